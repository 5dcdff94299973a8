// The program-wide pictures: the login window's logo, the launcher's title,
// pictures, captions and application icons, the round icons and small file
// icons of the menus, the help window's banner, the information window's
// heading, the maker's splash picture and the picture that stands for a
// missing photo. vallora-artwork writes them under images/.

#include "ArtworkDrawing.h"
#include "Pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace Art;

namespace {

// Builds the 420 × 110 login logo. It lays down a pale background, then a three-stop rule along
// the bottom edge. The emblem goes in a 76-pixel box on the left, and to its right the bold name
// sits above a short amber dash and the tagline.
QImage loginLogo()
{
    return drawn(420, 110, [](QPainter &p) {
        paleBackground(p, QRectF(0, 0, 420, 110), QPointF(330, 20), 220);
        // The rule fills the bottom three pixels, y 107 to 110. Its gradient runs from x 0 to 420,
        // so the stop at 0.7 falls at x 294, and only the last 126 pixels turn toward the accent
        // colour.
        p.fillRect(QRectF(0, 107, 420, 3), [] {
            QLinearGradient g(0, 0, 420, 0);
            g.setColorAt(0, kSteelDeep);
            g.setColorAt(0.7, kSteel);
            g.setColorAt(1, kAccent);
            return g;
        }());

        drawEmblem(p, QRectF(20, 15, 76, 76));
        const QFont name = font(44, QFont::Bold);
        textAt(p, 114, 38, u"Vallora"_s, name, kInk);
        // The dash runs from x 117 to 141, and the tagline starts at x 150, nine pixels after it.
        // Both are drawn near y 75, so the dash reads as a lead-in to the tagline.
        p.fillRect(QRectF(117, 74, 24, 3), kAccent);
        textAt(p, 150, 75.5, u"Archivio dipendenti e tesserini"_s, font(15), kMuted);
    });
}

// Centres the emblem and the name as one group. The group's width is the 50-pixel emblem plus the
// 16-pixel gap plus the measured width of the name. For example, a name 200 pixels wide gives
// total 266 and x = (560 − 266) / 2 = 147, so the name starts at 213.
QImage launcherTitle()
{
    return drawn(560, 64, [](QPainter &p) {
        const QFont name = font(44, QFont::Bold);
        const qreal emblem = 50;
        const qreal gap = 16;
        const qreal total = emblem + gap + textWidth(name, u"Vallora"_s);
        const qreal x = (560 - total) / 2;
        drawEmblem(p, QRectF(x, 6, emblem, emblem));
        textAt(p, x + emblem + gap, 31, u"Vallora"_s, name, kInk);
    });
}

// Lays out three phrases on one centred line, with an amber middle dot between each pair. The
// whole line is measured first, and only then drawn.
QImage launcherSubtitle()
{
    return drawn(900, 28, [](QPainter &p) {
        const QFont f = font(16);
        const QFont dotFont = font(16, QFont::Bold);
        const QStringList parts{u"Archivio dipendenti"_s, u"Stampa tesserini"_s, u"Esportazione dati"_s};
        const QString dot = u"  \u00B7  "_s;
        // Each phrase adds its own width, and every phrase after the first also adds one
        // separator. Three phrases therefore add two separators. The separator is measured with
        // the bold font it is later drawn in, so the measured total matches what is painted.
        qreal total = 0;
        for (int i = 0; i < parts.size(); ++i)
            total += textWidth(f, parts[i]) + (i ? textWidth(dotFont, dot) : 0);
        qreal x = (900 - total) / 2;
        const qreal cy = 14;
        // fadingRules is given the line's centre y, the span 40 to 860, and the text's extent
        // widened by 18 pixels on each side.
        fadingRules(p, cy, 40, 860, x - 18, x + total + 18, kPale, 1.5);
        // The second pass draws in the same order and with the same fonts as the measuring pass,
        // so x ends exactly at the starting x plus total.
        for (int i = 0; i < parts.size(); ++i) {
            if (i) {
                textAt(p, x, cy, dot, dotFont, kAccent);
                x += textWidth(dotFont, dot);
            }
            textAt(p, x, cy, parts[i], f, kMuted);
            x += textWidth(f, parts[i]);
        }
    });
}

// One record card of the archive picture.
void recordCard(QPainter &p, const QRectF &card, bool detailed)
{
    // With detailed false, only the card's body, its outline and one bar at 45% of the width are
    // drawn. With detailed true, the card also gets a photo, a name bar, three label-and-value
    // rows and a footer line.
    const QPainterPath body = roundRect(card, 7);
    p.fillPath(body, vertical(card, Qt::white, QColor(0xF2, 0xF6, 0xFA)));
    p.setPen(QPen(kLine, 1));
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    if (!detailed) {
        bar(p, QRectF(card.left() + 14, card.top() + 14, card.width() * 0.45, 6), kMist);
        return;
    }
    // The 48 × 58 photo sits 12 pixels in from the left. The text column starts 12 pixels past the
    // photo's right edge and ends 12 pixels inside the card.
    const QRectF photo(card.left() + 12, card.top() + 16, 48, 58);
    drawPortrait(p, roundRect(photo, 5), photo.adjusted(7, 9, -7, 4), vertical(photo, kSteel, kSteelDeep));
    const qreal x = photo.right() + 12;
    const qreal right = card.right() - 12;
    bar(p, QRectF(x, card.top() + 20, (right - x) * 0.85, 8), kInk);
    for (int i = 0; i < 3; ++i) {
        const qreal y = card.top() + 38 + i * 13;
        bar(p, QRectF(x, y, 18, 5), kPale);
        // Worked example for the front card, which is 172 wide at x 44. The photo's right edge is
        // 104, so x = 116 and right = 204. Each value bar is (204 − 116 − 24) × 0.8 = 51.2 pixels
        // wide, except the middle row's, which uses 0.55 and comes to 35.2.
        bar(p, QRectF(x + 24, y, (right - x - 24) * (i == 1 ? 0.55 : 0.8), 5), kLine);
    }
    bar(p, QRectF(card.left() + 12, card.bottom() - 16, 34, 6), kAccent);
    bar(p, QRectF(card.left() + 52, card.bottom() - 16, card.width() - 64, 6), kMist);
}

QImage staffPicture()
{
    return drawn(260, 220, [](QPainter &p) {
        launcherTile(p, QRectF(0, 0, 260, 220));

        // Cabinet drawer tab and the stack of cards behind.
        const QRectF front(44, 76, 172, 112);
        // The loop counts down so that the farther card is painted first and the nearer one over
        // it. The farther card is lifted 32 pixels and turned −8°, the nearer one lifted 16 pixels
        // and turned +5°. Both turn about (130, 132), which is the centre of the front card. save
        // and restore keep each rotation off the next card and off the front card.
        for (int i = 2; i >= 1; --i) {
            p.save();
            p.translate(130, 132);
            p.rotate(i == 2 ? -8 : 5);
            p.translate(-130, -132);
            const QRectF back = front.translated(0, -16.0 * i);
            softShadow(p, roundRect(back, 7), QPointF(0, 3), 4, QColor(20, 50, 80, 45));
            recordCard(p, back, false);
            p.restore();
        }
        // Index tab of the front card.
        QPainterPath tab;
        // The tab is filled before the front card's shadow and body. The tab spans from 14 pixels
        // above the card to 10 pixels below its top, so the card then covers the tab's lower part.
        // The gradient rectangle is given the tab's own vertical extent, so the gradient runs the
        // tab's height.
        tab.addRoundedRect(QRectF(front.left() + 16, front.top() - 14, 58, 24), 6, 6);
        p.fillPath(tab, vertical(QRectF(0, front.top() - 14, 1, 24), kSteel, kSteelDeep));
        softShadow(p, roundRect(front, 7), QPointF(0, 5), 6, QColor(20, 50, 80, 70));
        recordCard(p, front, true);
        // A white highlight on the visible part of the tab, 8 pixels above the card's top.
        bar(p, QRectF(front.left() + 26, front.top() - 8, 38, 4), QColor(255, 255, 255, 190));
    });
}

QImage exportPicture()
{
    return drawn(260, 220, [](QPainter &p) {
        launcherTile(p, QRectF(0, 0, 260, 220));

        // Worksheet.
        const QRectF sheet(24, 34, 150, 128);
        softShadow(p, roundRect(sheet, 6), QPointF(0, 5), 6, QColor(20, 50, 80, 70));
        p.fillPath(roundRect(sheet, 6), Qt::white);
        const int cols = 4;
        const int rows = 6;
        const qreal headerH = 22;
        const qreal firstW = 26;
        // The grid is one header row and rows − 1 = 5 body rows. cellW = (150 − 26) / 4 = 31 and
        // cellH = (128 − 22) / 5 = 21.2.
        const qreal cellW = (sheet.width() - firstW) / (cols);
        const qreal cellH = (sheet.height() - headerH) / (rows - 1);
        p.save();
        // The clip keeps the header fill and the first-column fill inside the sheet's rounded
        // corners. The first-column rectangle reaches 22 pixels below the sheet, and the clip
        // trims that part. The restore below removes the clip before the outline is drawn.
        p.setClipPath(roundRect(sheet, 6));
        p.fillRect(QRectF(sheet.left(), sheet.top(), sheet.width(), headerH),
                   vertical(sheet, kSteel, kSteelMid));
        p.fillRect(QRectF(sheet.left(), sheet.top() + headerH, firstW, sheet.height()), kMist);
        p.setPen(QPen(QColor(0xD3, 0xDF, 0xEA), 1));
        for (int r = 1; r < rows; ++r) {
            // Each line position is rounded to a whole pixel and then moved by 0.5, so a 1-pixel
            // pen covers a single row of pixels instead of blurring over two. The last row line, r
            // = 5, falls at 34 + 22 + 106 = 162, which is the sheet's bottom edge.
            const qreal y = std::round(sheet.top() + headerH + r * cellH) + 0.5;
            p.drawLine(QPointF(sheet.left(), y), QPointF(sheet.right(), y));
        }
        for (int c = 0; c < cols; ++c) {
            const qreal x = std::round(sheet.left() + firstW + c * cellW) + 0.5;
            p.drawLine(QPointF(x, sheet.top() + headerH), QPointF(x, sheet.bottom()));
        }
        p.setPen(Qt::NoPen);
        for (int c = 0; c < cols; ++c)
            bar(p, QRectF(sheet.left() + firstW + c * cellW + 8, sheet.top() + 8, cellW - 16, 6),
                QColor(255, 255, 255, 210));
        // Five rows by four columns, matching the rows − 1 body rows and cols. Each value is the
        // fraction of a cell's inner width that its bar fills.
        const qreal widths[5][4] = {{0.8, 0.6, 0.7, 0.4},
                                    {0.6, 0.8, 0.5, 0.7},
                                    {0.7, 0.5, 0.8, 0.5},
                                    {0.5, 0.7, 0.6, 0.8},
                                    {0.8, 0.4, 0.7, 0.6}};
        for (int r = 0; r < rows - 1; ++r) {
            // Centres the 5-pixel bars vertically in each body row. For r = 0 that gives y = 34 +
            // 22 + 10.6 − 2.5 = 64.1.
            const qreal y = sheet.top() + headerH + r * cellH + cellH / 2 - 2.5;
            bar(p, QRectF(sheet.left() + 8, y, firstW - 16, 5), kLine);
            for (int c = 0; c < cols; ++c)
                bar(p, QRectF(sheet.left() + firstW + c * cellW + 6, y, (cellW - 12) * widths[r][c], 5),
                    r == 1 ? kSteel : kPale);
        }
        p.restore();
        p.setPen(QPen(kLine, 1));
        // The outline is drawn on the sheet inset by half a pixel, so the 1-pixel stroke falls
        // fully inside the sheet's edge.
        p.drawPath(roundRect(sheet.adjusted(0.5, 0.5, -0.5, -0.5), 6));
        p.setPen(Qt::NoPen);

        // The exported file.
        const QRectF file(162, 92, 72, 92);
        // The file's rectangle, x 162 to 234, overlaps the sheet, which ends at x 174. Because the
        // file is drawn later, it is painted over the sheet's right edge.
        softShadow(p, pageShape(file, 20), QPointF(0, 4), 5, QColor(20, 50, 80, 70));
        drawPage(p, file, 20, documentLook(file, kLine, 1.2));
        for (int i = 0; i < 3; ++i)
            bar(p,
                QRectF(file.left() + 12, file.top() + 30 + i * 9, file.width() - 24 - (i == 2 ? 14 : 0), 4),
                kPale);
        // The tag starts 10 pixels left of the file and stops 34 pixels above its bottom, covering
        // x 152 to 208 and y 150 to 172, so it hangs off the page's left side.
        const QRectF tag(file.left() - 10, file.bottom() - 34, 56, 22);
        p.setBrush(vertical(tag, QColor(0x3A, 0x94, 0x63), kSheetGreen));
        p.drawRoundedRect(tag, 4, 4);
        textCentred(p, tag.center().x(), tag.center().y(), u"XLS"_s, font(13, QFont::Bold), Qt::white);

        // Arrow from the grid to the file.
        QLinearGradient arrow(QPointF(120, 0), QPointF(200, 0));
        arrow.setColorAt(0, kAccent);
        arrow.setColorAt(1, kAccentDeep);
        // The shadow is cast by a 10-wide stroke, built with QPainterPathStroker, of a curve from
        // (140, 60) bent toward (204, 44). That is the same start, control point and width as the
        // arrow drawn next, so the shadow follows the arrow's body.
        softShadow(
            p,
            [&] {
                QPainterPath path;
                path.moveTo(140, 60);
                path.quadTo(204, 44, 201, 78);
                QPainterPathStroker s;
                s.setWidth(10);
                return s.createStroke(path);
            }(),
            QPointF(0, 2), 2, QColor(120, 60, 0, 50));
        drawCurvedArrow(p, QPointF(140, 60), QPointF(204, 44), QPointF(201, 80), 10, arrow);
    });
}

QImage badgesPicture()
{
    return drawn(260, 220, [](QPainter &p) {
        launcherTile(p, QRectF(0, 0, 260, 220));

        // badgeOnLanyard is passed the tile's outline: the full picture inset by half a pixel,
        // with 12-pixel corners.
        badgeOnLanyard(p, roundRect(QRectF(0.5, 0.5, 259, 219), 12));
    });
}

// Draws a 260 × 44 button strip around the given text. A clipped gloss covers its upper half. The
// text is drawn twice: first half a pixel lower in translucent dark blue as a shadow, then in
// white on top. The text is centred at x 128 instead of 130, which shifts it toward the left and
// away from the chevron at x 239 to 244.
QImage captionStrip(const QString &text)
{
    return drawn(260, 44, [&](QPainter &p) {
        const QRectF r(0.5, 0.5, 259, 43);
        const QPainterPath body = roundRect(r, 9);
        p.fillPath(body, vertical(r, QColor(0x55, 0x8F, 0xC1), QColor(0x3A, 0x6D, 0x99)));
        p.save();
        p.setClipPath(body);
        // The top 21 pixels get a faint white wash and row 1 a brighter line. The clip set just
        // above keeps both inside the rounded ends.
        p.fillRect(QRectF(0, 0, 260, 21), QColor(255, 255, 255, 22));
        p.fillRect(QRectF(0, 1, 260, 1), QColor(255, 255, 255, 70));
        p.restore();
        p.setPen(QPen(QColor(0x2E, 0x5C, 0x86), 1));
        p.drawPath(body);
        p.setPen(Qt::NoPen);
        const QFont f = font(16, QFont::Bold);
        textCentred(p, 128, 22.5, text, f, QColor(0x1D, 0x40, 0x60, 110));
        textCentred(p, 128, 22, text, f, Qt::white);
        // Amber chevron: the strip is a button.
        QPainterPath chevron;
        chevron.moveTo(239, 16);
        chevron.lineTo(244, 22);
        chevron.lineTo(239, 28);
        p.setPen(QPen(kAccent, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(chevron);
        p.setPen(Qt::NoPen);
    });
}

// A translucent card sits behind, offset up and to the right, with a white card in front. The
// front card holds a small portrait, a dark name bar, two grey lines and an amber footer bar.
void staffGlyph(QPainter &p)
{
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawRoundedRect(QRectF(17, 14, 34, 24), 4, 4);
    const QRectF card(12, 20, 40, 30);
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, 4, 4);
    drawPortrait(p, roundRect(QRectF(16, 24, 13, 16), 2), QRectF(17.5, 26, 10, 14), kSteelMid);
    bar(p, QRectF(32, 26, 16, 3.5), kInk);
    bar(p, QRectF(32, 32, 12, 3), kLine);
    bar(p, QRectF(32, 37, 14, 3), kLine);
    bar(p, QRectF(16, 44, 10, 3), kAccent);
}

void exportGlyph(QPainter &p)
{
    const QRectF sheet(12, 14, 32, 34);
    p.setBrush(Qt::white);
    p.drawRoundedRect(sheet, 3, 3);
    p.setBrush(kPale);
    p.drawRect(QRectF(sheet.left(), sheet.top() + 3, sheet.width(), 6));
    p.setPen(QPen(kLine, 1));
    for (int i = 1; i <= 3; ++i)
        p.drawLine(QPointF(sheet.left() + 2, sheet.top() + 9 + i * 6.3),
                   QPointF(sheet.right() - 2, sheet.top() + 9 + i * 6.3));
    for (int i = 1; i <= 2; ++i)
        p.drawLine(QPointF(sheet.left() + i * 10.7, sheet.top() + 9),
                   QPointF(sheet.left() + i * 10.7, sheet.bottom() - 2));
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(sheet.left(), sheet.top(), sheet.width(), 3.5), Qt::transparent);
    drawCurvedArrow(p, QPointF(34, 26), QPointF(52, 24), QPointF(50, 44), 5.5, kAccent);
}

// Uses the same centring as the title: the group is the 22-pixel globe, a 10-pixel gap and the
// measured text.
QImage siteStrip()
{
    return drawn(900, 40, [](QPainter &p) {
        const QFont f = font(18, QFont::Bold);
        const QString text = u"www.vallora.it"_s;
        const qreal globe = 22;
        const qreal total = globe + 10 + textWidth(f, text);
        const qreal x = (900 - total) / 2;
        const qreal cy = 20;
        fadingRules(p, cy, 60, 840, x - 22, x + total + 22, kPale, 1.5);
        p.setBrush(kMist);
        // A mist-coloured disc forms the globe's face. drawGlobe is given a radius one pixel
        // smaller, keeping its lines off the disc's edge.
        p.drawEllipse(QPointF(x + globe / 2, cy), globe / 2, globe / 2);
        drawGlobe(p, QPointF(x + globe / 2, cy), globe / 2 - 1, kSteel, 1.6);
        textAt(p, x + globe + 10, cy, text, f, kSteelDeep);
    });
}

QImage infoIcon()
{
    // drawInfoGlyph also takes a colour, so this lambda adapts it to the two-argument glyph
    // callback that roundIcon calls.
    return roundIcon(kFaceLight, kSteelDeep,
                     [](QPainter &p, const QRectF &d) { drawInfoGlyph(p, d, Qt::white); });
}

QImage helpIcon()
{
    return roundIcon(kFaceLight, kSteelDeep, helpGlyph);
}

// A white ring of radius 0.30 × the face's width, with a "C" inside it. The arc starts at 45° and
// sweeps 270° counter-clockwise, which leaves the opening on the right between 315° and 45°.
QImage makerIcon()
{
    return roundIcon(kFaceLight, kSteelDeep, [](QPainter &p, const QRectF &d) {
        const qreal s = d.width();
        const QPointF c = d.center();
        p.setPen(QPen(Qt::white, s * 0.06));
        p.drawEllipse(c, s * 0.30, s * 0.30);
        QPainterPath cee;
        const qreal r = s * 0.14;
        cee.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 45);
        cee.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 45, 270);
        p.setPen(QPen(Qt::white, s * 0.08, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(cee);
        p.setPen(Qt::NoPen);
    });
}

QImage exitIcon()
{
    return roundIcon(kRedLight, kExitDeep, exitGlyph);
}

// A 24 × 24 page icon. Its red label band starts at x 1.5, three pixels left of the page's edge at
// 4.5, so the band sticks out past the page.
QImage pdfIcon()
{
    return drawn(24, 24, [](QPainter &p) {
        const QRectF page(4.5, 1.5, 15, 21);
        drawPage(p, page, 5, documentLook(page, QColor(0x8A, 0x9B, 0xAC), 1));
        bar(p, QRectF(7, 8, 7, 1.6), kLine);
        const QRectF band(1.5, 12, 17, 8);
        p.setBrush(QColor(0xCF, 0x3B, 0x2F));
        p.drawRoundedRect(band, 1.5, 1.5);
        QFont f = condensed(7.5, QFont::Bold);
        textCentred(p, band.center().x(), band.center().y(), u"PDF"_s, f, Qt::white);
    });
}

QImage emailIcon()
{
    // The envelope and its flap share one pen. The flap is drawn with no brush, so it shows only
    // as a V from the two top corners to 8 pixels below the centre of the top edge.
    return drawn(24, 24, [](QPainter &p) {
        const QRectF env(2.5, 5.5, 19, 14);
        p.setBrush(vertical(env, Qt::white, kMist));
        p.setPen(QPen(kSteelDeep, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawRoundedRect(env, 1.8, 1.8);
        QPainterPath flap;
        flap.moveTo(env.left() + 0.8, env.top() + 1);
        flap.lineTo(env.center().x(), env.top() + 8);
        flap.lineTo(env.right() - 0.8, env.top() + 1);
        p.setBrush(Qt::NoBrush);
        p.drawPath(flap);
        p.setPen(Qt::NoPen);
    });
}

QImage webIcon()
{
    return drawn(24, 24, [](QPainter &p) {
        p.setBrush(vertical(QRectF(2, 2, 20, 20), Qt::white, kMist));
        p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
        drawGlobe(p, QPointF(12, 12), 9.5, kSteelDeep, 1.3);
    });
}

// The emblem in a square picture of size pixels, room left below for its
// shadow.
QImage applicationIcon(int size = 256)
{
    // unit scales the 256-pixel layout to the requested size. The 232-pixel box leaves 12 pixels
    // on each side, 8 above and 16 below for the shadow. For size 48, unit is 0.1875 and the box
    // is 43.5 wide at (2.25, 1.5).
    return drawn(size, size, [size](QPainter &p) {
        const qreal unit = size / 256.0;
        drawEmblem(p, QRectF(12 * unit, 8 * unit, 232 * unit, 232 * unit));
    });
}

QImage helpBanner()
{
    return drawn(560, 90, [](QPainter &p) {
        const QRectF all(0, 0, 560, 90);
        // The background stays white up to 55% of the width, then shades to pale blue at the right
        // edge, behind the book.
        QLinearGradient bg(0, 0, 560, 0);
        bg.setColorAt(0, Qt::white);
        bg.setColorAt(0.55, Qt::white);
        bg.setColorAt(1, QColor(0xDF, 0xEB, 0xF6));
        p.fillRect(all, bg);
        // Open book on the right, faint.
        p.save();
        // The opacity and the pens set for the book apply only until the restore below, so the
        // disc and the text are drawn at full opacity.
        p.setOpacity(0.9);
        QPainterPath left;
        left.moveTo(480, 30);
        left.cubicTo(462, 20, 440, 20, 424, 26);
        left.lineTo(424, 70);
        left.cubicTo(440, 64, 462, 64, 480, 74);
        left.closeSubpath();
        // translate(960) followed by scale(−1) maps x to 960 − x. The left page, spanning x 424 to
        // 480, becomes a right page spanning x 480 to 536, so the two pages meet at the spine, x =
        // 480.
        QTransform mirror;
        mirror.translate(960, 0);
        mirror.scale(-1, 1);
        const QPainterPath right = mirror.map(left);
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor(0xA9, 0xC2, 0xD9), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(left);
        p.drawPath(right);
        p.setPen(QPen(kPale, 2, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 3; ++i) {
            p.drawLine(QPointF(432, 36 + i * 9), QPointF(470, 38 + i * 9));
            p.drawLine(QPointF(490, 38 + i * 9), QPointF(528, 36 + i * 9));
        }
        p.setPen(Qt::NoPen);
        p.restore();

        const QRectF disc(20, 13, 64, 64);
        shadowedDisc(p, disc, 2, 2);
        // Book glyph inside the disc.
        const QPointF c = disc.center();
        // Both pages of the small book form one closed path: the top edge dips to the spine at c.y
        // − 9 and the bottom edge at c.y + 14. The white line drawn after it marks the spine.
        QPainterPath page;
        page.moveTo(c.x(), c.y() - 9);
        page.cubicTo(c.x() - 6, c.y() - 14, c.x() - 13, c.y() - 14, c.x() - 18, c.y() - 11);
        page.lineTo(c.x() - 18, c.y() + 12);
        page.cubicTo(c.x() - 13, c.y() + 9, c.x() - 6, c.y() + 9, c.x(), c.y() + 14);
        page.cubicTo(c.x() + 6, c.y() + 9, c.x() + 13, c.y() + 9, c.x() + 18, c.y() + 12);
        page.lineTo(c.x() + 18, c.y() - 11);
        page.cubicTo(c.x() + 13, c.y() - 14, c.x() + 6, c.y() - 14, c.x(), c.y() - 9);
        p.setBrush(Qt::white);
        p.drawPath(page);
        p.setPen(QPen(kSteelMid, 1.6));
        p.drawLine(QPointF(c.x(), c.y() - 8), QPointF(c.x(), c.y() + 12));
        p.setPen(Qt::NoPen);

        textAt(p, 102, 35, u"Guida all'utilizzo"_s, font(29, QFont::Bold), kInk);
        p.fillRect(QRectF(104, 55, 24, 3), kAccent);
        textAt(p, 136, 57, u"Vallora \u00B7 Archivio dipendenti e tesserini"_s, font(14), kMuted);
    });
}

QImage infoHeading()
{
    return drawn(420, 110, [](QPainter &p) {
        paleBackground(p, QRectF(0, 0, 420, 110), QPointF(360, 10), 200);
        const QRectF disc(22, 18, 74, 74);
        shadowedDisc(p, disc, 2.5, 3);
        drawInfoGlyph(p, disc, Qt::white);
        textAt(p, 116, 32, u"Vallora"_s, font(36, QFont::Bold), kInk);
        p.fillRect(QRectF(119, 64, 22, 3), kAccent);
        textAt(p, 149, 65.5, u"Versione 1.0"_s, font(15, QFont::Bold), kSteelDeep);
        textAt(p, 119, 88, u"Archivio dipendenti e tesserini"_s, font(13), kMuted);
    });
}

QImage makerPicture()
{
    // A dark diagonal fill, with a radial glow around (150, 120) that fades to transparent at
    // radius 300.
    return drawn(520, 300, [](QPainter &p) {
        const QRectF all(0, 0, 520, 300);
        p.fillRect(all, diagonal(all, QColor(0x1B, 0x33, 0x4D), QColor(0x0E, 0x1C, 0x2B)));
        QRadialGradient glow(QPointF(150, 120), 300);
        glow.setColorAt(0, QColor(0x4A, 0x7F, 0xB0, 110));
        glow.setColorAt(1, QColor(0x4A, 0x7F, 0xB0, 0));
        p.fillRect(all, glow);
        // Wide arcs in the background.
        p.setBrush(Qt::NoBrush);
        // Five rings share the centre (520, 320), which lies past the picture's lower-right
        // corner, so only their arcs show. Their radii run 150, 192 and so on up to 318, and their
        // alpha grows from 14 to 26 outward.
        for (int i = 0; i < 5; ++i) {
            p.setPen(QPen(QColor(255, 255, 255, 14 + i * 3), 1.2));
            const qreal r = 150 + i * 42;
            p.drawEllipse(QPointF(520, 320), r, r);
        }
        p.setPen(Qt::NoPen);

        drawEmblem(p, QRectF(40, 86, 116, 116));
        const qreal x = 182;
        textAt(p, x, 112, u"Vallora"_s, font(46, QFont::Bold), Qt::white);
        textAt(
            p, x + 2, 152, u"SOFTWARE"_s,
            [] {
                QFont f = font(19, QFont::Bold);
                // Adds 7 pixels of absolute spacing between letters.
                f.setLetterSpacing(QFont::AbsoluteSpacing, 7);
                return f;
            }(),
            QColor(0xAF, 0xCB, 0xE6));
        p.fillRect(QRectF(x + 2, 174, 40, 3), kAccent);
        textAt(p, x + 2, 196, u"Soluzioni gestionali"_s, font(15), QColor(0xD5, 0xE2, 0xEE));
        textAt(p, x + 2, 216, u"per le piccole e medie imprese"_s, font(15), QColor(0xD5, 0xE2, 0xEE));
        p.fillRect(QRectF(0, 262, 520, 1), QColor(255, 255, 255, 30));
        textAt(p, 40, 281, u"Vallora 1.0 \u00B7 Archivio dipendenti e tesserini"_s, font(12),
               QColor(0x8F, 0xA9, 0xC2));
        const QFont small = font(12);
        const QString mail = u"assistenza@vallora.it"_s;
        // The address is right-aligned to x 480 by starting it at 480 minus its measured width.
        textAt(p, 480 - textWidth(small, mail), 281, mail, small, QColor(0x8F, 0xA9, 0xC2));
    });
}

} // namespace

namespace Art {

Pictures appPictures()
{
    // Each path is relative to the images folder. Functions that take no argument are listed
    // directly. Those that need one are wrapped in a lambda: the caption text, the app glyph, and
    // applicationIcon, whose default argument does not make it callable as a zero-argument
    // function.
    return {
        {"login/logo.png", loginLogo},
        {"launcher/titolo.png", launcherTitle},
        {"launcher/sottotitolo.png", launcherSubtitle},
        {"launcher/staff.png", staffPicture},
        {"launcher/export.png", exportPicture},
        {"launcher/badges.png", badgesPicture},
        {"launcher/staff_caption.png", [] { return captionStrip(u"Archivio Dipendenti"_s); }},
        {"launcher/export_caption.png", [] { return captionStrip(u"Esporta in Excel"_s); }},
        {"launcher/badges_caption.png", [] { return captionStrip(u"Stampa Tesserini"_s); }},
        {"launcher/staff_app.png", [] { return appIcon(staffGlyph); }},
        {"launcher/export_app.png", [] { return appIcon(exportGlyph); }},
        {"launcher/badges_app.png", [] { return appIcon(badgeAppGlyph); }},
        {"launcher/sito.png", siteStrip},
        {"icons/info.png", infoIcon},
        {"icons/guida.png", helpIcon},
        {"icons/copyright.png", makerIcon},
        {"icons/esci.png", exitIcon},
        {"icons/pdf.png", pdfIcon},
        {"icons/email.png", emailIcon},
        {"icons/web.png", webIcon},
        {"icons/vallora.png", [] { return applicationIcon(); }},
        {"guida/banner.png", helpBanner},
        {"info/heading.png", infoHeading},
        {"splash/maker.png", makerPicture},
        {"photo/placeholder.png", [] { return photoPlaceholder(); }},
    };
}

Pictures desktopIcons()
{
    // Both sizes draw the same 256-pixel layout, scaled by applicationIcon.
    return {
        {"48.png", [] { return applicationIcon(48); }},
        {"128.png", [] { return applicationIcon(128); }},
    };
}

void drawScalableIcon(QPainter &p)
{
    // Without the shadows: they are blurred pictures, which an SVG would
    // carry as embedded bitmaps.
    drawEmblem(p, QRectF(12, 12, 232, 232), false);
}

} // namespace Art
