// The pictures of the work-log window: the banner and the explanation of
// the entry panel, the hands pointing at the add and modify commands, the
// calendar leaf of the "today" button and the clipboard beside Salva. The
// magnifier beside the quick-find box is the search window's.
// vallora-artwork writes them under images/worklog.

#include "ArtworkDrawing.h"
#include "Pictures.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;
using namespace Art;

namespace {

// A clipboard with the lines of a log and a tick beside each, in the box.
void clipboard(QPainter &p, const QRectF &box, const QColor &board, const QColor &paper, const QColor &ink)
{
    const qreal u = box.width() / 40.0;
    const QRectF back(box.left() + 2 * u, box.top() + 3 * u, 36 * u, box.height() - 4 * u);
    p.fillPath(roundRect(back, 3 * u), board);
    const QRectF sheet = back.adjusted(4 * u, 6 * u, -4 * u, -4 * u);
    p.fillPath(roundRect(sheet, 1.5 * u), paper);
    p.fillPath(roundRect(QRectF(box.center().x() - 8 * u, box.top(), 16 * u, 7 * u), 2 * u), kAccent);
    const int rows = int((sheet.height() - 4 * u) / (6 * u));
    QPen tick(ink, 1.4 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (int i = 0; i < rows; ++i) {
        const qreal y = sheet.top() + 5 * u + i * 6 * u;
        QPainterPath mark;
        mark.moveTo(sheet.left() + 3 * u, y);
        mark.lineTo(sheet.left() + 4.5 * u, y + 1.5 * u);
        mark.lineTo(sheet.left() + 7 * u, y - 1.5 * u);
        p.strokePath(mark, tick);
        bar(p, QRectF(sheet.left() + 9 * u, y - 1 * u, (i % 2 ? 14 : 18) * u, 2 * u), withAlpha(ink, 150));
    }
}

void whiteClipboardGlyph(QPainter &p, const QRectF &d)
{
    clipboard(p, d.adjusted(d.width() * 0.2, d.height() * 0.14, -d.width() * 0.2, -d.height() * 0.14),
              Qt::white, kPale, kSteelDeep);
}

// imgTitolo: the banner over the entry panel.
QImage banner()
{
    return drawn(693, 48, [](QPainter &p) {
        steelBanner(p, QRectF(0, 0, 693, 48), 0.6);
        drawTile(p, QRectF(6, 5, 38, 38), whiteClipboardGlyph);
        textAt(p, 60, 24, u"Registro dei lavori svolti"_s, font(21, QFont::Bold), Qt::white);
    });
}

// imgGestioneCosti: what the entry panel is for, beside a clipboard on a
// pale tile.
QImage explanation()
{
    return drawn(
        783, 253,
        [](QPainter &p) {
            launcherTile(p, QRectF(24, 36, 180, 180));
            softShadow(p, roundRect(QRectF(64, 62, 100, 130), 8), QPointF(0, 3), 8, QColor(0, 0, 0, 60));
            clipboard(p, QRectF(62, 56, 104, 140), kSteelDeep, Qt::white, kSteelDeep);
            const qreal used = paragraph(
                p, QPointF(236, 40), 520,
                u"Per ogni attività svolta dal dipendente indicare la <b>data</b>, il <b>tipo di lavoro</b>, "
                u"il <b>luogo</b>, l'<b>orario</b> e il <b>totale delle ore</b>."_s,
                15);
            const qreal more = paragraph(
                p, QPointF(236, 40 + used + 16), 520,
                u"Il pulsante accanto alla data la imposta al giorno corrente; il tasto Invio passa al campo "
                u"successivo."_s,
                15);
            paragraph(p, QPointF(236, 40 + used + 16 + more + 16), 520,
                      u"Dopo il primo salvataggio, un nuovo clic su <b>Salva</b> aggiorna la stessa voce."_s,
                      15);
        },
        Qt::white);
}

// A hand with its index finger pointing sideways, on white.
QImage hand(bool pointsRight)
{
    return drawn(
        30, 30,
        [pointsRight](QPainter &p) {
            textCentred(p, 15, 15, QString(QChar(pointsRight ? 0x261B : 0x261A)), font(28), kSteelDeep);
        },
        Qt::white);
}

// impOggi: a calendar leaf.
QImage today()
{
    return drawn(22, 22, [](QPainter &p) {
        const QRectF leaf(1.5, 2.5, 19, 18);
        p.fillPath(roundRect(leaf, 2.5), Qt::white);
        p.setPen(QPen(kSteelDeep, 1));
        p.drawPath(roundRect(leaf, 2.5));
        QPainterPath top;
        top.addRect(QRectF(leaf.left(), leaf.top(), leaf.width(), 5));
        p.fillPath(top.intersected(roundRect(leaf, 2.5)), kExit);
        p.fillRect(QRectF(6, 0.5, 2, 4), kSteelDeep);
        p.fillRect(QRectF(14, 0.5, 2, 4), kSteelDeep);
        textCentred(p, 11, 14, u"31"_s, font(10, QFont::Bold), kInk);
    });
}

// icoDecoro: a clipboard and a clock, the time given to the work.
QImage decoration()
{
    return drawn(180, 84, [](QPainter &p) {
        clipboard(p, QRectF(40, 6, 56, 74), kSteelDeep, Qt::white, kSteelDeep);
        const QPointF c(118, 52);
        const qreal r = 24;
        softShadow(p, roundRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), r), QPointF(0, 2), 5,
                   QColor(0, 0, 0, 60));
        drawDisc(p, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), kFaceLight, kSteelDeep);
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, r - 5, r - 5);
        QPen hands(kInk, 2.5, Qt::SolidLine, Qt::RoundCap);
        p.setPen(hands);
        p.drawLine(c, c + QPointF(0, -13));
        p.drawLine(c, c + QPointF(9, 4));
        p.setBrush(kAccent);
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, 2.5, 2.5);
    });
}

} // namespace

namespace Art {

Pictures worklogPictures()
{
    return {
        {"worklog/imgTitolo.png", banner},
        {"worklog/imgGestioneCosti.png", explanation},
        {"worklog/icoMano01.png", [] { return hand(true); }},
        {"worklog/icoMano02.png", [] { return hand(false); }},
        {"worklog/impOggi.png", today},
        {"worklog/icoDecoro.png", decoration},
    };
}

} // namespace Art
