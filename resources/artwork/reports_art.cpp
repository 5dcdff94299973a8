// The pictures of the printing windows: the explanations inside the panels
// of the employee sheet's preview and print windows, the information icon
// beside them, the picture that stands for a missing photo on the sheet,
// and the tool bar icons of the preview window. vallora-artwork writes them
// under images/reports.

#include "ArtworkDrawing.h"
#include "Pictures.h"

#include <QFont>
#include <QImage>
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

// What the explanations of the employee sheet's windows work on.
const QString kSheetSubtitle = u"Scheda anagrafica del dipendente"_s;

// ---------------------------------------------------------------- glyphs

void printGlyph(QPainter &p, const QRectF &d)
{
    drawPrinter(p, d, Qt::white, kSteelDeep);
}

// ---------------------------------------------------------------- pictures

// imgLogo01 of the preview window.
QImage previewHeading()
{
    return drawn(302, 56, [](QPainter &p) {
        explanationHeading(p, u"Anteprima di stampa"_s, kSheetSubtitle, previewPageGlyph);
    });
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
        explanationHeading(p, u"Stampa documento"_s, kSheetSubtitle, printGlyph);
        explanationRule(p, QRectF(0, 60, 302, 4));
        infoNotes(p, 78, 302,
                  {
                      u"La stampa riporta sulla scheda i dati inseriti nei campi di testo."_s,
                      u"Fai clic su <b>Stampa</b> per avviare la stampa della scheda."_s,
                      u"Fai clic su <b>Annulla</b> per chiudere la finestra senza stampare."_s,
                  });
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
    linedSheet(p, QRectF(4.5, 1.5, 15, 20), kSteelDeep);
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
