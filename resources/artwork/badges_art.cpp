// The pictures of the badge windows: the badge window's command buttons,
// the silhouette and the frame that stand for a missing photo and logo on
// the badge, its instructions and decorations, the picture of the company
// data dialog, and the explanations of the badge print and preview windows.
// vallora-artwork writes them under images/badges.

#include "ArtworkDrawing.h"
#include "Pictures.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace Art;

namespace {

QImage logoPlaceholder()
{
    return drawn(
        119, 118,
        [](QPainter &p) {
            const QRectF frame(6.5, 6.5, 106, 105);
            p.setBrush(QColor(0xF4, 0xF7, 0xFA));
            p.setPen(QPen(QColor(0xB3, 0xC3, 0xD2), 1.5, Qt::DashLine));
            p.drawRoundedRect(frame, 10, 10);
            p.setPen(Qt::NoPen);
            // A neutral mark: three overlapping shapes.
            const QPointF c(59.5, 48);
            p.setBrush(QColor(0xBF, 0xCD, 0xDA));
            p.drawEllipse(QPointF(c.x() - 10, c.y() + 2), 14, 14);
            p.setBrush(QColor(0xA6, 0xB8, 0xC9, 220));
            p.drawRoundedRect(QRectF(c.x() - 2, c.y() - 12, 24, 24), 4, 4);
            QPainterPath tri;
            tri.moveTo(c.x() - 4, c.y() - 22);
            tri.lineTo(c.x() + 8, c.y() - 2);
            tri.lineTo(c.x() - 16, c.y() - 2);
            tri.closeSubpath();
            p.fillPath(tri, QColor(0x90, 0xA5, 0xB9, 200));
            QFont f = font(17, QFont::Bold);
            f.setLetterSpacing(QFont::AbsoluteSpacing, 3);
            textCentred(p, 59.5 + 1.5, 88, u"LOGO"_s, f, QColor(0x8A, 0x9E, 0xB2));
        },
        Qt::white);
}

QImage companyPicture()
{
    return drawn(157, 174, [](QPainter &p) {
        launcherTile(p, QRectF(0, 0, 157, 174));

        // Office building.
        const QRectF tower(34, 22, 66, 108);
        softShadow(p, roundRect(tower, 3), QPointF(0, 3), 4, QColor(20, 50, 80, 60));
        p.fillPath(roundRect(tower, 3), diagonal(tower, QColor(0x5F, 0x93, 0xC2), kSteelDeep));
        const QRectF wing(96, 62, 34, 68);
        p.fillPath(roundRect(wing, 3), diagonal(wing, kSteelSoft, QColor(0x3E, 0x64, 0x86)));
        p.setBrush(QColor(255, 255, 255, 210));
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 3; ++c)
                p.drawRect(QRectF(tower.left() + 10 + c * 18, tower.top() + 10 + r * 14, 10, 8));
        p.setBrush(QColor(255, 255, 255, 160));
        for (int r = 0; r < 3; ++r)
            p.drawRect(QRectF(wing.left() + 8, wing.top() + 10 + r * 14, 18, 7));
        p.fillRect(QRectF(24, 129, 116, 3), QColor(0x9F, 0xB6, 0xCB));
        p.setBrush(Qt::NoBrush);

        // Company card in front.
        const QRectF card(14, 112, 98, 50);
        softShadow(p, roundRect(card, 6), QPointF(0, 3), 4, QColor(20, 50, 80, 80));
        p.fillPath(roundRect(card, 6), vertical(card, Qt::white, QColor(0xF1, 0xF5, 0xF9)));
        p.setPen(QPen(kLine, 1));
        p.drawPath(roundRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 6));
        p.setPen(Qt::NoPen);
        p.save();
        p.setClipPath(roundRect(card, 6));
        p.fillRect(QRectF(card.left(), card.top(), 6, card.height()), kAccent);
        p.restore();
        bar(p, QRectF(card.left() + 14, card.top() + 11, 58, 6), kInk);
        bar(p, QRectF(card.left() + 14, card.top() + 23, 72, 4), kLine);
        bar(p, QRectF(card.left() + 14, card.top() + 32, 50, 4), kLine);
    });
}

// ---------------------------------------------------------------- glyphs

// A small horizontal badge like the one the badge window shows: light blue
// card, dark blue header, the photo on the left and lines of text.
void cardBadge(QPainter &p, const QRectF &card)
{
    const qreal u = card.width() / 100.0;
    const QPainterPath body = roundRect(card, 5 * u);
    p.fillPath(body, QColor(0xE0, 0xEB, 0xF1));
    p.save();
    p.setClipPath(body);
    p.fillRect(QRectF(card.left(), card.top(), card.width(), card.height() * 0.24), kNavy);
    p.restore();
    bar(p, QRectF(card.left() + 24 * u, card.top() + card.height() * 0.08, 52 * u, 5 * u),
        QColor(255, 255, 255, 210));
    const QRectF photo(card.left() + 7 * u, card.top() + card.height() * 0.33, 24 * u, card.height() * 0.56);
    QPainterPath frame;
    frame.addRect(photo);
    drawPortrait(p, frame, photo.adjusted(3 * u, 4 * u, -3 * u, 2 * u), vertical(photo, kSteel, kSteelDeep));
    p.setPen(QPen(Qt::white, 1.5 * u));
    p.drawRect(photo);
    p.setPen(Qt::NoPen);
    const qreal x = photo.right() + 8 * u;
    bar(p, QRectF(x, photo.top() + 2 * u, card.right() - 8 * u - x, 6 * u), kInk);
    bar(p, QRectF(x, photo.top() + 13 * u, (card.right() - 8 * u - x) * 0.7, 4.5 * u), kSteel);
    bar(p, QRectF(x, photo.top() + 22 * u, (card.right() - 8 * u - x) * 0.5, 4.5 * u),
        QColor(0xA0, 0x6A, 0x3C));
}

// An archive card with an amber arrow bringing it in: the import command.
void importGlyph(QPainter &p, const QRectF &d)
{
    const qreal s = d.width();
    const QRectF card(d.left() + s * 0.30, d.top() + s * 0.16, s * 0.64, s * 0.56);
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, s * 0.07, s * 0.07);
    p.setBrush(Qt::NoBrush);
    const QRectF photo(card.left() + s * 0.07, card.top() + s * 0.08, s * 0.20, s * 0.26);
    drawPortrait(p, roundRect(photo, s * 0.03), photo.adjusted(s * 0.025, s * 0.04, -s * 0.025, s * 0.02),
                 kSteelMid);
    bar(p, QRectF(photo.right() + s * 0.06, photo.top() + s * 0.02, s * 0.22, s * 0.07), kSteelDeep);
    bar(p, QRectF(photo.right() + s * 0.06, photo.top() + s * 0.14, s * 0.16, s * 0.06), kLine);
    bar(p, QRectF(card.left() + s * 0.07, card.bottom() - s * 0.13, s * 0.48, s * 0.06), kLine);
    drawCurvedArrow(p, QPointF(d.left() + s * 0.04, d.top() + s * 0.34),
                    QPointF(d.left() + s * 0.06, d.top() + s * 0.86),
                    QPointF(d.left() + s * 0.52, d.top() + s * 0.84), s * 0.13, kAccent);
}

// The new record glyph of the round buttons, grown to fill a pill's glyph
// box: the sheet and its plus badge take up its middle.
void blankBadgeGlyph(QPainter &p, const QRectF &d)
{
    const qreal s = d.height() * 1.45;
    newRecordGlyph(p, QRectF(d.center().x() - s * 0.555, d.center().y() - s * 0.525, s, s));
}

// A pale round backdrop for the decorations of the white work area.
QPainterPath backdrop(QPainter &p, const QPointF &centre, qreal radius)
{
    QPainterPath round;
    round.addEllipse(centre, radius, radius);
    QRadialGradient glow(centre - QPointF(0, radius * 0.3), radius * 1.2);
    glow.setColorAt(0, kCloud);
    glow.setColorAt(1, kMist);
    p.fillPath(round, glow);
    return round;
}

// A printer, body and details in the program's blues, with a badge coming
// out of it; the box is the printer's square.
void badgePrinter(QPainter &p, const QRectF &box)
{
    const qreal s = box.width();
    softShadow(p,
               roundRect(QRectF(box.left() + s * 0.06, box.top() + s * 0.32, s * 0.88, s * 0.40), s * 0.08),
               QPointF(0, s * 0.03), 3, QColor(20, 50, 80, 70));
    drawPrinter(p, box, kFaceLight, kSteelDeep);
    const QRectF card(box.left() + s * 0.18, box.top() + s * 0.60, s * 0.64, s * 0.40);
    softShadow(p, roundRect(card, s * 0.03), QPointF(0, s * 0.02), 2, QColor(20, 50, 80, 70));
    cardBadge(p, card);
}

// ---------------------------------------------------------------- instructions

// A line of instruction on the white work area: an information disc and the
// text, both centred on the picture's height.
QImage instruction(int width, int height, const QString &html)
{
    return drawn(
        width, height,
        [&](QPainter &p) {
            const qreal disc = 22;
            infoDisc(p, QRectF(6, (height - disc) / 2, disc, disc));
            const qreal textWidth = width - 46;
            const qreal textHeight = paragraphHeight(textWidth, html, 12);
            paragraph(p, QPointF(40, (height - textHeight) / 2), textWidth, html, 12);
        },
        Qt::white);
}

// One short line over the badge, as large as fits up to 12 pixels.
QImage smallInstruction()
{
    return drawn(
        480, 20,
        [](QPainter &p) {
            const QString text = u"Fare clic sul logo o sui dati dell'azienda per inserirli o modificarli."_s;
            int pixels = 12;
            while (pixels > 8 && textWidth(font(pixels, QFont::Normal, Smoothing::SystemChoice), text) > 470)
                --pixels;
            textCentred(p, 240, 10, text, font(pixels, QFont::Normal, Smoothing::SystemChoice), kSteelDeep);
        },
        Qt::white);
}

// ---------------------------------------------------------------- decorations

QImage lanyardDecoration()
{
    return drawn(140, 140, [](QPainter &p) {
        const QPainterPath round = backdrop(p, QPointF(70, 72), 64);
        // The launcher's badge, 260 × 220, scaled to hang inside the disc.
        const qreal scale = 0.56;
        QTransform place;
        place.translate(70 - 130 * scale, 6);
        place.scale(scale, scale);
        p.setTransform(place);
        badgeOnLanyard(p, place.inverted().map(round));
    });
}

QImage printerDecoration()
{
    return drawn(140, 140, [](QPainter &p) {
        backdrop(p, QPointF(70, 72), 64);
        badgePrinter(p, QRectF(22, 22, 96, 96));
    });
}

// ---------------------------------------------------------------- explanations

// imgMargini of the print window: a white sheet with the printer and how
// the two margins move the print.
QImage margins()
{
    return drawn(449, 161, [](QPainter &p) {
        const QRectF sheet(0.5, 0.5, 448, 160);
        p.fillPath(roundRect(sheet, 10), Qt::white);
        p.setPen(QPen(kLine, 1));
        p.drawPath(roundRect(sheet, 10));
        p.setPen(Qt::NoPen);
        badgePrinter(p, QRectF(16, 24, 112, 112));
        const QString text =
            u"Impostare i <b>margini superiore e sinistro</b> adatti al modello di stampante, procedendo per "
            u"tentativi. I valori sono in <b>millimetri</b>: <b>aumentarli</b> per spostare la stampa in "
            u"basso "
            u"e a destra, <b>diminuirli</b>, anche fino a valori negativi, per spostarla in alto e a sinistra."_s;
        const qreal width = 449 - 146 - 14;
        const qreal height = paragraphHeight(width, text, 13);
        paragraph(p, QPointF(146, (161 - height) / 2), width, text, 13);
    });
}

// imgStampante of the preview window: heading, rule, and what the preview
// does.
QImage previewExplanation()
{
    return drawn(
        311, 182,
        [](QPainter &p) {
            explanationHeading(p, u"Anteprima di stampa"_s, QString(), previewPageGlyph);
            explanationRule(p, QRectF(0, 60, 311, 4));
            infoNotes(
                p, 78, 311,
                {
                    u"L'operazione mostra sullo schermo i dati che compariranno nella stampa del "
                    u"tesserino."_s,
                    u"Fai clic su <b>Mostra anteprima</b> per vedere il documento prima di stamparlo su "
                    u"carta."_s,
                });
        },
        Qt::white);
}

} // namespace

namespace Art {

Pictures badgesPictures()
{
    return {
        {"badges/logo_placeholder.png", logoPlaceholder},
        {"badges/datiente.png", companyPicture},
        {"badges/cmdNuovo.png", [] { return labelledButton(148, 32, u"Nuovo"_s, blankBadgeGlyph); }},
        {"badges/cmdTrova.png", [] { return labelledButton(148, 32, u"Importa"_s, importGlyph); }},
        {"badges/cmdAnteprima.png", previewCommand},
        {"badges/cmdStampa.png", printCommand},
        {"badges/imgGuida.png", [] { return labelledButton(197, 40, u"Guida"_s, helpGlyph); }},
        {"badges/imgEsci.png",
         [] { return labelledButton(197, 40, u"Esci"_s, exitGlyph, kRedLight, kExitDeep); }},
        {"badges/btnCancella.png", [] { return roundButton(22, 22, deleteGlyph, kRedLight, kExitDeep); }},
        {"badges/imgBianco.png", [] { return photoPlaceholder(136, 174); }},
        {"badges/icoInstructions_01.png",
         [] {
             return instruction(
                 790, 44,
                 u"Per richiamare i dati di un dipendente fare clic sul pulsante <b>Importa</b> "
                 u"oppure usare le frecce di scorrimento dell'archivio."_s);
         }},
        {"badges/icoInstructions_02.png", smallInstruction},
        {"badges/icoInstructions_03.png",
         [] {
             return instruction(
                 880, 44,
                 u"Il logo e i dati dell'azienda vengono salvati automaticamente all'uscita da "
                 u"questa finestra."_s);
         }},
        {"badges/icoDecoro01.png", [] { return appIcon(badgeAppGlyph, 48); }},
        {"badges/icoDecoro02.png", lanyardDecoration},
        {"badges/icoDecoro03.png", printerDecoration},
        {"badges/imgMargini.png", margins},
        {"badges/imgStampante.png", previewExplanation},
    };
}

} // namespace Art
