// The pictures of the tools window: its round icon, which the launcher's
// tools button shows too (a spanner), and the calibration command beside
// the preview and print commands of the badge section (a cross-hair on a
// sheet). vallora-artwork writes them under images/icons and images/tools.

#include "ArtworkDrawing.h"
#include "Pictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;
using namespace Art;

namespace {

// A white open-ended spanner lying from bottom left to top right.
void spannerGlyph(QPainter &p, const QRectF &d)
{
    const qreal s = d.width();
    const QPointF head(d.left() + s * 0.62, d.top() + s * 0.38);
    const qreal r = s * 0.17;
    QPainterPath jaw;
    jaw.arcMoveTo(QRectF(head.x() - r, head.y() - r, 2 * r, 2 * r), 80);
    jaw.arcTo(QRectF(head.x() - r, head.y() - r, 2 * r, 2 * r), 80, 290);
    p.strokePath(jaw, whitePen(s * 0.11));
    p.setPen(whitePen(s * 0.14));
    p.drawLine(head + QPointF(-r * 0.72, r * 0.72), QPointF(d.left() + s * 0.27, d.top() + s * 0.73));
    p.setPen(Qt::NoPen);
}

// A sheet with a cross-hair at its top left corner: where the printer
// starts the page.
void calibrationGlyph(QPainter &p, const QRectF &d)
{
    const qreal s = d.width();
    const QRectF sheet(d.left() + s * 0.16, d.top() + s * 0.06, s * 0.62, s * 0.84);
    whiteSheet(p, sheet);
    const QPointF mark(sheet.left() + s * 0.20, sheet.top() + s * 0.24);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kAccent, s * 0.07));
    p.drawEllipse(mark, s * 0.12, s * 0.12);
    p.setPen(QPen(kAccent, s * 0.05, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(mark - QPointF(s * 0.20, 0), mark + QPointF(s * 0.20, 0));
    p.drawLine(mark - QPointF(0, s * 0.20), mark + QPointF(0, s * 0.20));
    p.setPen(Qt::NoPen);
}

} // namespace

namespace Art {

Pictures toolsPictures()
{
    return {
        {"icons/strumenti.png", [] { return roundIcon(kFaceLight, kSteelDeep, spannerGlyph); }},
        {"tools/cmdTaratura.png", [] { return labelledButton(148, 32, u"Taratura"_s, calibrationGlyph); }},
    };
}

} // namespace Art
