// The pictures of the employee search window: the explanation over the
// filters, the tall picture beside them, the banner and the instruction of
// the result panel, and the magnifier beside the quick-find box.
// vallora-artwork writes them under images/search.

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

// A magnifier in white, inside a tile or on the banner's steel blue.
void whiteLensGlyph(QPainter &p, const QRectF &d)
{
    const qreal s = d.width();
    drawLens(p, QPointF(d.left() + s * 0.42, d.top() + s * 0.42), s * 0.22, Qt::white,
             QColor(255, 255, 255, 60));
}

// A record card of the archive: the photo on the left and lines of text.
void recordCard(QPainter &p, const QRectF &card)
{
    const qreal u = card.width() / 60.0;
    softShadow(p, roundRect(card, 4 * u), QPointF(0, 1.5 * u), 4, QColor(0, 0, 0, 60));
    p.fillPath(roundRect(card, 4 * u), vertical(card, Qt::white, kCloud));
    const QRectF photo(card.left() + 5 * u, card.top() + 5 * u, 16 * u, card.height() - 10 * u);
    QPainterPath frame;
    frame.addRoundedRect(photo, 2 * u, 2 * u);
    drawPortrait(p, frame, photo.adjusted(2 * u, 3 * u, -2 * u, 2 * u),
                 vertical(photo, kFaceLight, kSteelDeep));
    const qreal x = photo.right() + 5 * u;
    const qreal w = card.right() - 5 * u - x;
    bar(p, QRectF(x, card.top() + 6 * u, w, 4 * u), kInk);
    bar(p, QRectF(x, card.top() + 13 * u, w * 0.8, 3 * u), kLine);
    bar(p, QRectF(x, card.top() + 19 * u, w * 0.6, 3 * u), kLine);
}

// imgSpiega: what the filter panel does, beside a tile with the magnifier.
QImage explanation()
{
    return drawn(
        771, 61,
        [](QPainter &p) {
            drawTile(p, QRectF(8, 8, 44, 44), whiteLensGlyph);
            paragraph(p, QPointF(70, 13), 690,
                      u"Compilare uno o più campi e premere <b>Cerca</b>: vengono elencate le schede in cui "
                      u"compaiono tutti i testi indicati.<br>Senza alcun testo vengono elencate tutte le "
                      u"schede dell'archivio."_s,
                      12);
        },
        Qt::white);
}

// imgTrova01: a column fading from steel blue to white with the archive's
// cards stacked in it and the magnifier looking over them.
QImage column()
{
    return drawn(98, 350, [](QPainter &p) {
        const QRectF all(0, 0, 98, 350);
        p.fillRect(all, vertical(all, kSteel, Qt::white));
        QLinearGradient sheen(QPointF(0, 0), QPointF(98, 0));
        sheen.setColorAt(0, QColor(255, 255, 255, 0));
        sheen.setColorAt(0.5, QColor(255, 255, 255, 40));
        sheen.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(all, sheen);
        for (int i = 0; i < 4; ++i)
            recordCard(p, QRectF(i % 2 ? 24 : 14, 66 + i * 46, 60, 34));
        softShadow(p, roundRect(QRectF(30, 222, 52, 52), 26), QPointF(0, 2), 6, QColor(0, 0, 0, 70));
        drawLens(p, QPointF(50, 242), 17, kSteelDeep, QColor(255, 255, 255, 150));
        bar(p, QRectF(20, 306, 58, 5), withAlpha(kSteel, 90));
        bar(p, QRectF(28, 318, 42, 4), withAlpha(kSteel, 60));
    });
}

// imgLogo: the banner of the result panel.
QImage banner()
{
    return drawn(817, 53, [](QPainter &p) {
        steelBanner(p, QRectF(0, 0, 817, 53), 0.55);
        // Lines of a list fading out on the right.
        for (int i = 0; i < 3; ++i)
            bar(p, QRectF(620 + i * 18, 14 + i * 10, 170 - i * 30, 5), QColor(255, 255, 255, 70));
        drawTile(p, QRectF(8, 6, 40, 40), whiteLensGlyph);
        textAt(p, 64, 26, u"Schede dipendenti trovate in archivio"_s, font(21, QFont::Bold), Qt::white);
    });
}

// icoIstruzioni01: how to find a word in the list.
QImage instruction()
{
    return drawn(645, 31, [](QPainter &p) {
        const QRectF all(0, 0, 645, 31);
        p.fillRect(all, vertical(all, Qt::white, QColor(0xE6, 0xEF, 0xF7)));
        const QRectF disc(5, 4.5, 22, 22);
        drawDisc(p, disc, kFaceLight, kSteelDeep, Finish::Flat);
        drawInfoGlyph(p, disc, Qt::white);
        paragraph(p, QPointF(38, 7), 600,
                  u"Scrivere una parola e premere <b>Trova</b> per cercarla nell'elenco"_s, 12);
    });
}

// imgLente: the magnifier beside the quick-find box.
QImage lens()
{
    return drawn(
        64, 41, [](QPainter &p) { drawLens(p, QPointF(27, 16.5), 10, kSteelDeep, kPale); }, Qt::white);
}

} // namespace

namespace Art {

Pictures searchPictures()
{
    return {
        {"search/imgSpiega.png", explanation}, {"search/imgTrova01.png", column},
        {"search/imgLogo.png", banner},        {"search/icoIstruzioni01.png", instruction},
        {"search/imgLente.png", lens},
    };
}

} // namespace Art
