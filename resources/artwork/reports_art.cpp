// The pictures of the printing windows: the explanations inside the panels
// of the employee sheet's preview and print windows, the information icon
// beside them, the picture that stands for a missing photo on the sheet,
// and the tool bar icons of the preview window. vallora-artwork writes them
// under images/reports.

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

// The printing windows' text, in the system's choice of glyph smoothing.
QFont dejaVu(int pixels, QFont::Weight weight = QFont::Normal)
{
    return font(pixels, weight, Smoothing::SystemChoice);
}

// ---------------------------------------------------------------- glyphs

// A sheet of paper with a folded corner and a few lines of text.
void drawSheet(QPainter &p, const QRectF &r, const QColor &edge)
{
    PageLook look;
    look.edge = QPen(edge, qMax(1.0, r.width() / 16.0), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    look.corner = PageLook::Corner::Crease;
    look.crease = QPen(edge, qMax(1.0, r.width() / 20.0));
    drawPage(p, r, r.width() * 0.28, look);
    const qreal line = qMax(1.0, r.height() / 16.0);
    for (int i = 0; i < 4; ++i) {
        const qreal y = r.top() + r.height() * (0.38 + i * 0.15);
        const qreal right = i == 3 ? r.left() + r.width() * 0.55 : r.right() - r.width() * 0.2;
        p.fillRect(QRectF(r.left() + r.width() * 0.2, y, right - r.left() - r.width() * 0.2, line),
                   QColor(edge.red(), edge.green(), edge.blue(), 150));
    }
}

void drawPrinter(QPainter &p, const QRectF &d, const QColor &body, const QColor &detail)
{
    const qreal s = d.width();
    p.fillRect(QRectF(d.left() + s * 0.26, d.top() + s * 0.06, s * 0.48, s * 0.30), Qt::white);
    p.setPen(QPen(detail, qMax(1.0, s / 22.0)));
    p.drawRect(QRectF(d.left() + s * 0.26, d.top() + s * 0.06, s * 0.48, s * 0.30));
    p.setPen(Qt::NoPen);
    const QRectF case_(d.left() + s * 0.06, d.top() + s * 0.32, s * 0.88, s * 0.40);
    p.setBrush(body);
    p.drawRoundedRect(case_, s * 0.08, s * 0.08);
    p.setBrush(kAccent);
    p.drawEllipse(QPointF(case_.right() - s * 0.13, case_.top() + s * 0.11), s * 0.045, s * 0.045);
    p.setBrush(Qt::NoBrush);
    const QRectF out(d.left() + s * 0.24, d.top() + s * 0.58, s * 0.52, s * 0.36);
    p.fillRect(out, Qt::white);
    p.setPen(QPen(detail, qMax(1.0, s / 22.0)));
    p.drawRect(out);
    p.drawLine(QPointF(out.left() + s * 0.08, out.top() + s * 0.16),
               QPointF(out.right() - s * 0.08, out.top() + s * 0.16));
    p.drawLine(QPointF(out.left() + s * 0.08, out.top() + s * 0.26),
               QPointF(out.right() - s * 0.18, out.top() + s * 0.26));
    p.setPen(Qt::NoPen);
}

void previewGlyph(QPainter &p, const QRectF &d)
{
    const qreal s = d.width();
    drawSheet(p, QRectF(d.left() + s * 0.08, d.top(), s * 0.62, s * 0.86), kSteelDeep);
    drawLens(p, QPointF(d.left() + s * 0.62, d.top() + s * 0.58), s * 0.17, kAccent,
             QColor(255, 255, 255, 210));
}

void printGlyph(QPainter &p, const QRectF &d)
{
    drawPrinter(p, d, Qt::white, kSteelDeep);
}

// The heading of an explanation: a tile with the glyph, the title and a
// line under it saying what the window works on.
void heading(QPainter &p, const QString &title, const Glyph &glyph)
{
    drawTile(p, QRectF(2, 4, 46, 46), glyph);
    p.setFont(dejaVu(18, QFont::Bold));
    p.setPen(kNavy);
    p.drawText(QPointF(62, 25), title);
    p.setFont(dejaVu(11));
    p.setPen(kMuted);
    p.drawText(QPointF(63, 43), u"Scheda anagrafica del dipendente"_s);
    p.setPen(Qt::NoPen);
}

void infoDisc(QPainter &p, const QRectF &disc)
{
    drawDisc(p, disc, kFaceLight, kSteelDeep, Finish::Flat);
    drawInfoGlyph(p, disc, Qt::white, {.dotRadius = 0.08, .stemTop = 0.41, .stemWidth = 0.14});
}

// ---------------------------------------------------------------- pictures

// imgLogo01 of the preview window.
QImage previewHeading()
{
    return drawn(302, 56, [](QPainter &p) { heading(p, u"Anteprima di stampa"_s, previewGlyph); });
}

// imgSezione04 of the preview window: two notes, each level with its
// information icon (icoInf01 and icoInf02, 60 pixels apart).
QImage previewNotes()
{
    return drawn(268, 120, [](QPainter &p) {
        paragraph(
            p, QPointF(0, 4), 266,
            u"L'anteprima mostra sullo schermo i dati della scheda così come appariranno nella stampa."_s);
        paragraph(
            p, QPointF(0, 64), 266,
            u"Fai clic su <b>Mostra anteprima</b> per vedere il documento prima di stamparlo su carta."_s);
    });
}

QImage infoIcon()
{
    return drawn(24, 24, [](QPainter &p) { infoDisc(p, QRectF(1, 1, 22, 22)); });
}

// imgLogo01 of the print window: heading, a steel blue bar fading to white,
// then what the two buttons do.
QImage printExplanation()
{
    return drawn(302, 195, [](QPainter &p) {
        heading(p, u"Stampa documento"_s, printGlyph);
        QLinearGradient bar(QPointF(0, 0), QPointF(302, 0));
        bar.setColorAt(0, kSteel);
        bar.setColorAt(1, Qt::white);
        p.fillRect(QRectF(0, 60, 302, 4), bar);
        const QString notes[] = {
            u"La stampa riporta sulla scheda i dati inseriti nei campi di testo."_s,
            u"Fai clic su <b>Stampa</b> per avviare la stampa della scheda."_s,
            u"Fai clic su <b>Annulla</b> per chiudere la finestra senza stampare."_s,
        };
        qreal y = 78;
        for (const QString &note : notes) {
            infoDisc(p, QRectF(2, y, 20, 20));
            const qreal height = paragraph(p, QPointF(34, y + 2), 262, note);
            y += qMax<qreal>(height, 20) + 14;
        }
    });
}

// imgTemp: what the sheet shows when the records window has no picture at
// all to give.
QImage missingPhoto()
{
    return drawn(297, 184, [](QPainter &p) {
        const QRectF all(0, 0, 297, 184);
        p.fillRect(all, vertical(all, QColor(0xF4, 0xF7, 0xFA), QColor(0xE2, 0xE9, 0xF0)));
        // Head and shoulders in the placeholder's pale blue.
        const QColor figure(0xC3, 0xD0, 0xDC);
        p.setBrush(figure);
        p.drawEllipse(QPointF(148.5, 62), 27, 27);
        QPainterPath shoulders;
        shoulders.addRoundedRect(QRectF(94, 98, 109, 70), 40, 40);
        p.setClipRect(QRectF(0, 0, 297, 150));
        p.fillPath(shoulders, figure);
        p.setClipping(false);
        p.setBrush(Qt::NoBrush);
        p.setFont(dejaVu(12, QFont::Bold));
        p.setPen(kMuted);
        p.drawText(QRectF(0, 154, 297, 24), Qt::AlignCenter, u"Foto non disponibile"_s);
    });
}

// ---------------------------------------------------------------- tool bar icons

void arrowHead(QPainter &p, const QPointF &tip, bool right, qreal size)
{
    QPainterPath head;
    const qreal dx = right ? -size : size;
    head.moveTo(tip);
    head.lineTo(tip.x() + dx, tip.y() - size);
    head.lineTo(tip.x() + dx, tip.y() + size);
    head.closeSubpath();
    p.fillPath(head, kSteelDeep);
}

Draw step(bool forward, bool toEnd)
{
    return [=](QPainter &p) {
        // Alone the arrow is centred; with its bar, the two together.
        const qreal shift = toEnd ? 1.5 : 0;
        const qreal tip = forward ? 15.5 + shift : 8.5 - shift;
        arrowHead(p, QPointF(tip, 12), forward, 7);
        if (toEnd)
            p.fillRect(QRectF(forward ? tip + 1 : tip - 3.5, 5, 2.5, 14), kSteelDeep);
    };
}

void zoomIcon(QPainter &p, bool plus)
{
    drawLens(p, QPointF(10, 10), 6, kSteelDeep, Qt::white);
    p.setPen(QPen(kAccent, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7, 10), QPointF(13, 10));
    if (plus)
        p.drawLine(QPointF(10, 7), QPointF(10, 13));
    p.setPen(Qt::NoPen);
}

void fullScreenIcon(QPainter &p)
{
    p.setPen(QPen(kSteelDeep, 1.6));
    p.setBrush(kPale);
    p.drawRoundedRect(QRectF(3.5, 5.5, 17, 13), 1.5, 1.5);
    p.setBrush(Qt::NoBrush);
    QPen corner(kSteelDeep, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(corner);
    const qreal l = 7, r = 17, t = 9, b = 15, a = 3;
    p.drawPolyline(QList<QPointF>{{l, t + a}, {l, t}, {l + a, t}});
    p.drawPolyline(QList<QPointF>{{r - a, t}, {r, t}, {r, t + a}});
    p.drawPolyline(QList<QPointF>{{l, b - a}, {l, b}, {l + a, b}});
    p.drawPolyline(QList<QPointF>{{r - a, b}, {r, b}, {r, b - a}});
    p.setPen(Qt::NoPen);
}

void closeIcon(QPainter &p)
{
    drawDisc(p, QRectF(2, 2, 20, 20), kRedLight, kExitDeep, Finish::Flat);
    p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 8), QPointF(16, 16));
    p.drawLine(QPointF(16, 8), QPointF(8, 16));
    p.setPen(Qt::NoPen);
}

void saveIcon(QPainter &p)
{
    drawSheet(p, QRectF(4.5, 1.5, 15, 20), kSteelDeep);
    p.setBrush(kExitDeep);
    p.drawRoundedRect(QRectF(2, 12, 14, 8), 1.5, 1.5);
    p.setBrush(Qt::NoBrush);
    p.setFont(dejaVu(6, QFont::Bold));
    p.setPen(Qt::white);
    p.drawText(QRectF(2, 12, 14, 8), Qt::AlignCenter, u"PDF"_s);
    p.setPen(Qt::NoPen);
}

} // namespace

namespace Art {

Pictures reportsPictures()
{
    const auto icon = [](Draw glyph) { return [glyph] { return drawn(24, 24, glyph); }; };
    return {
        {"reports/anteprima_titolo.png", previewHeading},
        {"reports/anteprima_testo.png", previewNotes},
        {"reports/icoInf.png", infoIcon},
        {"reports/stampa.png", printExplanation},
        {"reports/imgTemp.png", missingPhoto},
        {"reports/preview_stampa.png",
         icon([](QPainter &p) { drawPrinter(p, QRectF(1, 1, 22, 22), kFaceLight, kSteelDeep); })},
        {"reports/preview_salva.png", icon(saveIcon)},
        {"reports/preview_riduci.png", icon([](QPainter &p) { zoomIcon(p, false); })},
        {"reports/preview_ingrandisci.png", icon([](QPainter &p) { zoomIcon(p, true); })},
        {"reports/preview_schermo_intero.png", icon(fullScreenIcon)},
        {"reports/preview_prima.png", icon(step(false, true))},
        {"reports/preview_precedente.png", icon(step(false, false))},
        {"reports/preview_successiva.png", icon(step(true, false))},
        {"reports/preview_ultima.png", icon(step(true, true))},
        {"reports/preview_chiudi.png", icon(closeIcon)},
    };
}

} // namespace Art
