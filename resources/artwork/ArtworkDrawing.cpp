// The drawing pieces every window's pictures share (see ArtworkDrawing.h).

#include "ArtworkDrawing.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QRadialGradient>
#include <QTextDocument>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace Art {

// The callback receives a painter already set up by smooth(), so it starts with antialiasing on
// and no outline; the image it paints on has the given size and starts filled with the fill
// colour.
QImage drawn(int width, int height, const Draw &draw, const QColor &fill)
{
    QImage image = canvas(width, height, fill);
    QPainter p(&image);
    smooth(p);
    draw(p);
    return image;
}

// ---------------------------------------------------------------- text

QFont font(qreal pixelSize, QFont::Weight weight, Smoothing smoothing)
{
    // Every picture's text uses this one family. The pixel size is rounded to a whole pixel, so
    // 13.5 becomes 14. Vertical-only hinting keeps glyph advances unsnapped, so measured widths
    // stay fractional.
    QFont f(u"DejaVu Sans"_s);
    f.setPixelSize(qRound(pixelSize));
    f.setWeight(weight);
    f.setHintingPreference(QFont::PreferVerticalHinting);
    // Only Smoothing::Always asks for antialiasing; any other choice leaves the style strategy at
    // its default.
    if (smoothing == Smoothing::Always)
        f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont condensed(qreal pixelSize, QFont::Weight weight)
{
    // Built on font() with its default smoothing, then narrowed to the semi-condensed stretch.
    QFont f = font(pixelSize, weight);
    f.setStretch(QFont::SemiCondensed);
    return f;
}

qreal textWidth(const QFont &f, const QString &text)
{
    // A fractional advance, so centring by half of it lands on sub-pixel positions.
    return QFontMetricsF(f).horizontalAdvance(text);
}

// cy is the vertical centre of the capitals, not the baseline. The baseline goes half a cap height
// below it, so with a cap height of 10 at cy 16 the baseline is at 21.
void textAt(QPainter &p, qreal x, qreal cy, const QString &text, const QFont &f, const QColor &color)
{
    const QFontMetricsF fm(f);
    p.setFont(f);
    p.setPen(color);
    p.drawText(QPointF(x, cy + fm.capHeight() / 2.0), text);
    // The pen goes back to none, keeping smooth()'s rule that shapes drawn next have no outline.
    p.setPen(Qt::NoPen);
}

void textCentred(QPainter &p, qreal cx, qreal cy, const QString &text, const QFont &f, const QColor &color)
{
    // Shifts the left edge by half the measured width, so the text's centre lands on cx.
    textAt(p, cx - textWidth(f, text) / 2.0, cy, text, f, color);
}

namespace {

void layOut(QTextDocument &doc, qreal width, const QString &html, int pixels)
{
    // paragraphHeight and paragraph both lay text out through here, so a height measured in
    // advance equals the height drawn.
    doc.setDefaultFont(font(pixels, QFont::Normal, Smoothing::SystemChoice));
    // No margin, so the text's top-left corner is exactly the point paragraph() translates to.
    doc.setDocumentMargin(0);
    // Plain text takes the ink colour and <b> runs the navy. The html is wrapped in <body> so that
    // the body rule applies to it.
    doc.setDefaultStyleSheet(u"body { color: %1; } b { color: %2; }"_s.arg(kInk.name(), kNavy.name()));
    doc.setHtml(u"<body>"_s + html + u"</body>"_s);
    // The width is set last, so the wrapping uses the font and style set above.
    doc.setTextWidth(width);
}

} // namespace

qreal paragraphHeight(qreal width, const QString &html, int pixels)
{
    // Lays the text out without painting it, so a caller can reserve room before drawing.
    QTextDocument doc;
    layOut(doc, width, html, pixels);
    return doc.size().height();
}

qreal paragraph(QPainter &p, const QPointF &at, qreal width, const QString &html, int pixels)
{
    QTextDocument doc;
    layOut(doc, width, html, pixels);
    // save and restore around the translation leave the caller's transform as it was.
    p.save();
    p.translate(at);
    doc.drawContents(&p);
    p.restore();
    // Returns the same height as paragraphHeight would for the same arguments.
    return doc.size().height();
}

// ---------------------------------------------------------------- shapes

QPainterPath roundRect(const QRectF &r, qreal radius)
{
    QPainterPath path;
    // One radius for both axes, in the rectangle's own units.
    path.addRoundedRect(r, radius, radius);
    return path;
}

QLinearGradient diagonal(const QRectF &r, const QColor &from, const QColor &to)
{
    // Runs corner to corner, from top-left to bottom-right, so the colour changes along both axes
    // at once.
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    return g;
}

void bar(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setBrush(c);
    // A radius of half the height makes the ends semicircles, giving a pill when the bar is wider
    // than it is tall. The brush is cleared afterwards.
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    p.setBrush(Qt::NoBrush);
}

namespace {

// Three passes of a box blur over an 8-bit alpha image: close enough to a
// Gaussian for soft shadows.
void blurAlpha(QImage &alpha, int radius)
{
    // A radius below 1 leaves the mask unchanged.
    if (radius < 1)
        return;
    const int w = alpha.width();
    const int h = alpha.height();
    // One buffer sized for the longer side holds either a row or a column.
    std::vector<int> line(std::max(w, h));
    auto pass = [&](bool horizontal) {
        const int outer = horizontal ? h : w;
        const int inner = horizontal ? w : h;
        for (int o = 0; o < outer; ++o) {
            auto at = [&](int i) -> uchar & {
                return horizontal ? alpha.scanLine(o)[i] : alpha.scanLine(i)[o];
            };
            // The row or column is copied first, because the loop below writes results in place
            // and the running sum must read the values as they were before this pass.
            for (int i = 0; i < inner; ++i)
                line[i] = at(i);
            int sum = 0;
            // The first window sums 2·radius+1 samples, with indices past either end clamped to
            // the edge pixel.
            for (int i = -radius; i <= radius; ++i)
                sum += line[std::clamp(i, 0, inner - 1)];
            for (int i = 0; i < inner; ++i) {
                at(i) = uchar(sum / (2 * radius + 1));
                // Slides the window one step: the next sample on the right comes in and the
                // leftmost one drops out, both clamped. With radius 1, a row 0,0,255,0 becomes
                // 0,85,85,85.
                sum += line[std::min(i + radius + 1, inner - 1)] - line[std::max(i - radius, 0)];
            }
        }
    };
    // Three horizontal and vertical pairs. The integer division truncates, so each pass can only
    // lower a value or keep it.
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }
}

} // namespace

void softShadow(QPainter &p, const QPainterPath &shape, const QPointF &offset, int blur, const QColor &color)
{
    // The mask covers the painter's whole device, so the cost of each call grows with the device's
    // size, not the shape's. A painter with no device gets an empty size.
    const QRect device(QPoint(0, 0), p.device() ? QSize(p.device()->width(), p.device()->height()) : QSize());
    QImage alpha(device.size(), QImage::Format_Alpha8);
    alpha.fill(0);
    {
        QPainter a(&alpha);
        a.setRenderHint(QPainter::Antialiasing);
        // The mask painter copies the caller's transform and then applies the offset in the
        // shape's own coordinates, so the offset is scaled along with the shape.
        a.setTransform(p.transform());
        a.translate(offset);
        // In an Alpha8 image only coverage is kept, so black here just means fully covered.
        a.fillPath(shape, Qt::black);
    }
    blurAlpha(alpha, blur);
    QImage tinted(device.size(), QImage::Format_ARGB32_Premultiplied);
    tinted.fill(color);
    {
        QPainter t(&tinted);
        // DestinationIn keeps the solid colour only where the mask has coverage, scaled by it. The
        // colour's own alpha therefore caps the shadow's darkness.
        t.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        t.drawImage(0, 0, alpha);
    }
    p.save();
    // The tinted image is already in device pixels, so it is drawn at the origin with no
    // transform. Callers draw the shape itself after this, so it covers its shadow.
    p.resetTransform();
    p.drawImage(0, 0, tinted);
    p.restore();
}

void fillSteel(QPainter &p, const QPainterPath &tile, const QRectF &r, qreal sheenDepth, int sheenAlpha)
{
    // A steel base running from light at the top-left to dark at the bottom-right.
    p.fillPath(tile, diagonal(r, QColor(0x6C, 0x9A, 0xC4), QColor(0x33, 0x64, 0x8E)));
    QLinearGradient sheen(r.topLeft(), QPointF(r.left(), r.top() + sheenDepth));
    // A white sheen fades from sheenAlpha at the top to nothing sheenDepth lower. Past that depth
    // the gradient pads with its transparent end colour, so the lower tile is untouched.
    sheen.setColorAt(0, QColor(255, 255, 255, sheenAlpha));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(tile, sheen);
}

// ---------------------------------------------------------------- motifs

namespace {

// The shapes of the head and shoulders in a box: the shoulders already cut
// at the box's bottom, the head an ellipse round its centre.
struct PersonShape
{
    QPainterPath body;
    QPointF headCentre;
    qreal headRadius;
};

PersonShape personShape(const QRectF &box)
{
    // Every measure is a fraction of the box's width, so the height only decides where the
    // shoulders are cut.
    const qreal w = box.width();
    QPainterPath body;
    // The shoulders are an ellipse 0.95 widths tall, starting 0.53 widths below the top.
    // Intersecting it with the box cuts it at the bottom whenever the box is shorter than 1.48
    // widths. In the placeholder's 215×256 box the ellipse would reach y 456 and is cut at 394.
    body.addEllipse(QRectF(box.left(), box.top() + w * 0.53, w, w * 0.95));
    QPainterPath frame;
    frame.addRect(box);
    // The head's centre is a quarter width below the top. Its radius is 0.205 widths across, and
    // callers stretch it to 1.1 times that vertically.
    return {body.intersected(frame), QPointF(box.center().x(), box.top() + w * 0.25), w * 0.205};
}

} // namespace

void drawPerson(QPainter &p, const QRectF &box, const QBrush &fill, const QColor &gap, qreal gapWidth)
{
    const PersonShape person = personShape(box);
    const qreal r = person.headRadius;
    p.fillPath(person.body, fill);
    // The ring in the gap colour is painted over the shoulders and then covered by the head. A
    // band gapWidth wide is left between head and shoulders. A gapWidth of zero or less skips it.
    if (gapWidth > 0) {
        p.setBrush(gap);
        p.drawEllipse(person.headCentre, r + gapWidth, r * 1.1 + gapWidth);
    }
    p.setBrush(fill);
    p.drawEllipse(person.headCentre, r, r * 1.1);
    p.setBrush(Qt::NoBrush);
}

QImage photoPlaceholder(int width, int height)
{
    return drawn(width, height, [&](QPainter &p) {
        // Drawn in a 307×394 design space and scaled to any other size, unevenly if the aspect
        // ratio differs.
        if (width != 307 || height != 394)
            p.scale(width / 307.0, height / 394.0);
        const QRectF all(0, 0, 307, 394);
        p.fillRect(all, vertical(all, QColor(0xF4, 0xF7, 0xFA), QColor(0xE2, 0xE9, 0xF0)));
        const QRectF box(46, 138, 215, 256);
        drawPerson(p, box, vertical(box, QColor(0xCF, 0xDA, 0xE4), QColor(0xB7, 0xC6, 0xD4)));
    });
}

void drawPortrait(QPainter &p, const QPainterPath &frame, const QRectF &figure, const QBrush &fill)
{
    // The frame's background is filled first, so the figure stands on the pale mist wherever it
    // does not reach.
    p.fillPath(frame, kMist);
    // Qt's SVG writer leaves clip paths out: for it the figure is cut at the
    // frame as shapes, so that the scalable icon looks as the pictures do.
    if (p.paintEngine() && p.paintEngine()->type() == QPaintEngine::SVG) {
        const PersonShape person = personShape(figure);
        QPainterPath head;
        head.addEllipse(person.headCentre, person.headRadius, person.headRadius * 1.1);
        p.fillPath(person.body.intersected(frame), fill);
        p.fillPath(head.intersected(frame), fill);
        return;
    }
    // save and restore also take the clip away again, so later drawing is not cut by the frame.
    p.save();
    p.setClipPath(frame);
    drawPerson(p, figure, fill);
    p.restore();
}

void drawEmblem(QPainter &p, const QRectF &sq, bool withShadow)
{
    // Every measure is a fraction of the square's width. At a width of 64 the tile's radius is
    // 14.08, and the shadow's offset 1.92 gives a blur of int(1.92) = 1.
    const qreal s = sq.width();
    const QPainterPath tile = roundRect(sq, s * 0.22);
    if (withShadow)
        softShadow(p, tile, QPointF(0, s * 0.03), std::max(1, int(s * 0.03)), QColor(20, 45, 70, 70));
    fillSteel(p, tile, sq, s * 0.6, 46);
    p.setPen(QPen(QColor(0x2A, 0x55, 0x7C, 90), std::max(1.0, s * 0.008)));
    // The rim is inset by 0.4 percent of the width, so the stroke stays inside the tile's
    // antialiased edge.
    p.drawPath(roundRect(sq.adjusted(s * 0.004, s * 0.004, -s * 0.004, -s * 0.004), s * 0.22));
    p.setPen(Qt::NoPen);

    // Card.
    const QRectF card(sq.left() + s * 0.27, sq.top() + s * 0.25, s * 0.46, s * 0.60);
    const QPainterPath cardPath = roundRect(card, s * 0.06);
    if (withShadow)
        softShadow(p, cardPath, QPointF(0, s * 0.025), std::max(1, int(s * 0.025)), QColor(10, 30, 50, 90));
    p.fillPath(cardPath, vertical(card, Qt::white, QColor(0xEE, 0xF3, 0xF8)));
    // Slot.
    bar(p, QRectF(card.center().x() - s * 0.07, card.top() + s * 0.045, s * 0.14, s * 0.032), kPale);
    // Clip above the card.
    const QRectF clip(card.center().x() - s * 0.055, sq.top() + s * 0.12, s * 0.11, s * 0.19);
    p.setBrush(vertical(clip, kAccent, kAccentDeep));
    // The clip runs from 0.12 to 0.31 widths down and the card starts at 0.25. Because it is drawn
    // after the card, it overlaps the card's top edge.
    p.drawRoundedRect(clip, s * 0.035, s * 0.035);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawRoundedRect(
        QRectF(clip.left() + s * 0.03, clip.top() + s * 0.035, clip.width() - s * 0.06, s * 0.05), s * 0.012,
        s * 0.012);
    p.setBrush(Qt::NoBrush);
    // Photo and name.
    const QRectF photo(card.center().x() - s * 0.125, card.top() + s * 0.105, s * 0.25, s * 0.25);
    QPainterPath round;
    round.addEllipse(photo);
    // The figure is inset on three sides but not at the bottom, so the shoulders reach the circle
    // and are cut by it.
    drawPortrait(p, round, photo.adjusted(s * 0.045, s * 0.045, -s * 0.045, 0), kSteelMid);
    bar(p, QRectF(card.left() + s * 0.07, card.top() + s * 0.415, card.width() - s * 0.14, s * 0.05),
        kSteelDeep);
    bar(p, QRectF(card.left() + s * 0.12, card.top() + s * 0.50, card.width() - s * 0.24, s * 0.04), kPale);
}

QPainterPath pageShape(const QRectF &r, qreal fold)
{
    // Five corners, with the top-right corner cut off diagonally by fold. For a 10×14 page at the
    // origin with fold 3: (0,0), (7,0), (10,3), (10,14), (0,14).
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    return path;
}

PageLook documentLook(const QRectF &r, const QColor &edge, qreal width)
{
    PageLook look;
    look.paper = vertical(r, Qt::white, QColor(0xF1, 0xF5, 0xF9));
    look.edge = QPen(edge, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // A flap corner, filled with mist and outlined with the same pen as the page.
    look.corner = PageLook::Corner::Flap;
    look.flap = kMist;
    return look;
}

void drawPage(QPainter &p, const QRectF &r, qreal fold, const PageLook &look)
{
    const QPainterPath page = pageShape(r, fold);
    p.fillPath(page, look.paper);
    p.strokePath(page, look.edge);
    // Only the two legs of the fold triangle, running down from the cut and across to the right
    // edge. The diagonal is already part of the page outline.
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    switch (look.corner) {
    case PageLook::Corner::Plain:
        break;
    case PageLook::Corner::Crease:
        // A crease strokes the two legs as an open L with the crease pen.
        p.strokePath(corner, look.crease);
        break;
    case PageLook::Corner::Flap:
        // A flap closes the legs into a triangle. save and restore keep the caller's pen and
        // brush.
        corner.closeSubpath();
        p.save();
        p.setPen(look.edge);
        p.setBrush(look.flap);
        p.drawPath(corner);
        p.restore();
        break;
    }
}

void drawCurvedArrow(QPainter &p, const QPointF &from, const QPointF &control, const QPointF &to, qreal width,
                     const QBrush &brush)
{
    // The head points along the curve's tangent at its end, which runs from the control point to
    // the end point. The two must therefore differ, since their distance divides the direction.
    const QPointF dir = to - control;
    const qreal len = std::hypot(dir.x(), dir.y());
    const QPointF u(dir.x() / len, dir.y() / len);
    const QPointF n(-u.y(), u.x());
    const qreal headLen = width * 2.1;
    // The shaft stops at base, 0.55 head lengths short of to, and the tip goes 0.45 head lengths
    // past it. At width 4 the head is 8.4 long, with its base 4.62 before to and its tip 3.78
    // beyond.
    const QPointF base = to - u * headLen * 0.55;
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    QPainterPath shaftCut;
    shaftCut.moveTo(from);
    shaftCut.quadTo(control, base);
    QPainterPath shape = stroker.createStroke(shaftCut);
    QPainterPath head;
    head.moveTo(to + u * headLen * 0.45);
    head.lineTo(base + n * width * 1.25);
    head.lineTo(base - n * width * 1.25);
    head.closeSubpath();
    // Shaft and head are merged into one outline and filled once, so a translucent brush does not
    // show a darker overlap.
    shape = shape.united(head);
    p.fillPath(shape, brush);
}

void drawLens(QPainter &p, const QPointF &lens, qreal radius, const QColor &rim, const QColor &glass)
{
    p.setBrush(glass);
    p.setPen(QPen(rim, radius * 0.45));
    p.drawEllipse(lens, radius, radius);
    p.setPen(QPen(rim, radius * 0.7, Qt::SolidLine, Qt::RoundCap));
    const qreal d = radius * 0.78;
    // The handle starts on the rim, at 0.78 radii along each axis, and runs down to the right to
    // 1.9 radii.
    p.drawLine(lens + QPointF(d, d), lens + QPointF(radius * 1.9, radius * 1.9));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::NoBrush);
}

void drawPrinter(QPainter &p, const QRectF &d, const QColor &body, const QColor &detail)
{
    const qreal s = d.width();
    // The paper in the tray is drawn before the case, so the case, starting at 0.32 widths down,
    // covers the paper's lower end.
    p.fillRect(QRectF(d.left() + s * 0.26, d.top() + s * 0.06, s * 0.48, s * 0.30), Qt::white);
    // Lines are a twenty-second of the width, but never thinner than one pixel.
    p.setPen(QPen(detail, qMax(1.0, s / 22.0)));
    p.drawRect(QRectF(d.left() + s * 0.26, d.top() + s * 0.06, s * 0.48, s * 0.30));
    p.setPen(Qt::NoPen);
    const QRectF case_(d.left() + s * 0.06, d.top() + s * 0.32, s * 0.88, s * 0.40);
    p.setBrush(body);
    p.drawRoundedRect(case_, s * 0.08, s * 0.08);
    p.setBrush(kAccent);
    p.drawEllipse(QPointF(case_.right() - s * 0.13, case_.top() + s * 0.11), s * 0.045, s * 0.045);
    p.setBrush(Qt::NoBrush);
    // The output sheet is drawn after the case and overlaps it from 0.58 to 0.72 widths down. Its
    // two text lines differ in length, the second being shorter.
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

void drawGlobe(QPainter &p, const QPointF &c, qreal r, const QColor &ring, qreal penWidth)
{
    p.setPen(QPen(ring, penWidth));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    p.drawEllipse(c, r * 0.45, r);
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    if (r >= 12) {
        // Parallels only where there is room for them.
        const qreal dy = r * 0.52;
        // Each parallel ends just inside the ring: the chord's half-length is shortened by three
        // percent. At radius 20, dy is 10.4 and dx is about 16.6.
        const qreal dx = std::sqrt(r * r - dy * dy) * 0.97;
        p.drawLine(QPointF(c.x() - dx, c.y() - dy), QPointF(c.x() + dx, c.y() - dy));
        p.drawLine(QPointF(c.x() - dx, c.y() + dy), QPointF(c.x() + dx, c.y() + dy));
    }
    p.setPen(Qt::NoPen);
}

void wornBadge(QPainter &p, const QRectF &card, qreal unit)
{
    // Every measure is a multiple of unit. At unit 1 it fits the 140×136 card of badgeOnLanyard.
    const qreal u = unit;
    const QPainterPath body = roundRect(card, 8 * u);
    p.fillPath(body, vertical(card, Qt::white, QColor(0xEF, 0xF4, 0xF9)));
    p.save();
    // The header and footer are clipped to the rounded body, so their corners follow the card's
    // radius. The restore ends the clip before the rest is drawn.
    p.setClipPath(body);
    const QRectF header(card.left(), card.top(), card.width(), 34 * u);
    p.fillRect(header, vertical(header, QColor(0x2B, 0x50, 0x75), kNavy));
    p.fillRect(QRectF(card.left(), card.bottom() - 16 * u, card.width(), 16 * u), kNavy);
    p.restore();
    bar(p, QRectF(card.center().x() - 12 * u, card.top() + 7 * u, 24 * u, 5 * u), QColor(255, 255, 255, 90));
    bar(p, QRectF(card.left() + 12 * u, card.top() + 18 * u, card.width() * 0.55, 5 * u),
        QColor(255, 255, 255, 220));
    bar(p, QRectF(card.left() + 12 * u, card.top() + 26 * u, card.width() * 0.35, 3.5 * u),
        QColor(255, 255, 255, 140));
    p.setBrush(kAccent);
    p.drawEllipse(QPointF(card.right() - 16 * u, card.top() + 22 * u), 6 * u, 6 * u);
    // Photo.
    const QRectF photo(card.left() + 12 * u, card.top() + 44 * u, 44 * u, 54 * u);
    QPainterPath frame;
    frame.addRect(photo);
    drawPortrait(p, frame, photo.adjusted(6 * u, 8 * u, -6 * u, 4 * u), vertical(photo, kSteel, kSteelDeep));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 2 * u));
    // The white border lies one unit outside the photo, so it frames the portrait without covering
    // it.
    p.drawRect(photo.adjusted(-1 * u, -1 * u, 1 * u, 1 * u));
    p.setPen(Qt::NoPen);
    // The text bars fill the column from 10 units right of the photo to 12 units before the card's
    // edge.
    const qreal x = photo.right() + 10 * u;
    const qreal w = card.right() - 12 * u - x;
    bar(p, QRectF(x, photo.top() + 4 * u, w, 7 * u), kInk);
    bar(p, QRectF(x, photo.top() + 17 * u, w * 0.75, 5 * u), kSteel);
    bar(p, QRectF(x, photo.top() + 27 * u, w * 0.6, 5 * u), QColor(0xA0, 0x6A, 0x3C));
    p.setPen(QPen(QColor(0x48, 0x3D, 0x8B, 180), 1.5 * u));
    p.drawRoundedRect(QRectF(x, photo.top() + 40 * u, w * 0.9, 12 * u), 2 * u, 2 * u);
    p.setPen(Qt::NoPen);
    bar(p, QRectF(card.left() + 12 * u, photo.bottom() + 10 * u, card.width() - 24 * u, 4 * u), kPale);
    bar(p, QRectF(card.left() + 30 * u, card.bottom() - 10 * u, card.width() - 60 * u, 4 * u),
        QColor(255, 255, 255, 170));
}

void badgeOnLanyard(QPainter &p, const QPainterPath &strapClip)
{
    // Lanyard: two straps, mirror images of each other, meeting at the clip.
    QPainterPath strap;
    strap.moveTo(84, 0);
    strap.lineTo(100, 0);
    strap.lineTo(133, 50);
    strap.lineTo(127, 54);
    strap.closeSubpath();
    // Mirrors the strap across x = 130 with x' = 260 − x, so (84,0) maps to (176,0).
    const QPainterPath strap2 = QTransform(-1, 0, 0, 1, 260, 0).map(strap);
    p.save();
    // Both straps are cut by the caller's path. The darker mirrored strap is drawn first, so the
    // lighter one lies over it.
    p.setClipPath(strapClip);
    // Only the vertical extent of this rectangle matters: the straps shade from y 0 to 54.
    p.fillPath(strap2, vertical(QRectF(0, 0, 1, 54), QColor(0x3A, 0x6D, 0x99), kSteelDeep));
    p.fillPath(strap, vertical(QRectF(0, 0, 1, 54), kSteel, kSteelMid));
    p.restore();
    // Clip.
    const QRectF ring(121, 44, 18, 18);
    p.setPen(QPen(QColor(0x9A, 0xA8, 0xB5), 3));
    p.drawEllipse(ring);
    p.setPen(Qt::NoPen);
    const QRectF clip(116, 56, 28, 22);
    p.setBrush(vertical(clip, kAccent, kAccentDeep));
    p.drawRoundedRect(clip, 5, 5);
    p.setBrush(Qt::NoBrush);

    const QRectF card(60, 70, 140, 136);
    // The card's shadow comes after the clip and straps and before the card, so only the card
    // itself sits over it.
    softShadow(p, roundRect(card, 8), QPointF(0, 6), 7, QColor(20, 50, 80, 80));
    wornBadge(p, card, 1.0);
    p.setBrush(Qt::white);
    // The white slot, drawn last, sits over the badge's header under the clip.
    p.drawRoundedRect(QRectF(122, 72, 16, 6), 3, 3);
    p.setBrush(Qt::NoBrush);
}

// ---------------------------------------------------------------- backgrounds

void fadingRules(QPainter &p, qreal y, qreal left, qreal right, qreal gapLeft, qreal gapRight,
                 const QColor &c, qreal thickness)
{
    QLinearGradient l(QPointF(left, y), QPointF(gapLeft, y));
    l.setColorAt(0, withAlpha(c, 0));
    l.setColorAt(1, c);
    // Each rule is thickness tall, centred on y. The left rule fades in from transparent at left
    // to full colour at gapLeft, and nothing is drawn between gapLeft and gapRight.
    p.fillRect(QRectF(left, y - thickness / 2, gapLeft - left, thickness), l);
    QLinearGradient r(QPointF(gapRight, y), QPointF(right, y));
    r.setColorAt(0, c);
    r.setColorAt(1, withAlpha(c, 0));
    // The mirror of the left rule: full colour at gapRight, fading out to transparent at right.
    p.fillRect(QRectF(gapRight, y - thickness / 2, right - gapRight, thickness), r);
}

void paleBackground(QPainter &p, const QRectF &all, const QPointF &light, qreal radius)
{
    p.fillRect(all, vertical(all, Qt::white, QColor(0xEC, 0xF3, 0xF9)));
    QRadialGradient glow(light, radius);
    glow.setColorAt(0, QColor(0xD6, 0xE6, 0xF4, 155));
    glow.setColorAt(1, QColor(0xD6, 0xE6, 0xF4, 0));
    // The glow is at alpha 155 at the light point and reaches zero at radius. Past the radius it
    // pads with its transparent end, leaving the background as it was.
    p.fillRect(all, glow);
}

void steelBanner(QPainter &p, const QRectF &all, qreal middle)
{
    // The half-pixel inset keeps the antialiased edge inside the rectangle.
    const QPainterPath shape = roundRect(all.adjusted(0.5, 0.5, -0.5, -0.5), 6);
    QLinearGradient fade(all.topLeft(), all.topRight());
    fade.setColorAt(0, kSteelDeep);
    // middle is a gradient stop position, so it must lie from 0 to 1. It sets where the deep steel
    // has turned to plain steel on the way to the pale right end.
    fade.setColorAt(middle, kSteel);
    fade.setColorAt(1, QColor(0x9C, 0xC0, 0xDE));
    p.fillPath(shape, fade);
    // A white sheen at alpha 50 along the top, fading to nothing at the bottom.
    p.fillPath(shape, vertical(all, QColor(255, 255, 255, 50), QColor(255, 255, 255, 0)));
}

void launcherTile(QPainter &p, const QRectF &r)
{
    const QPainterPath tile = roundRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 12);
    p.fillPath(tile, vertical(r, QColor(0xF6, 0xFA, 0xFD), QColor(0xDC, 0xE8, 0xF3)));
    // The glow centre is 45 percent down the tile, with a radius of half its width.
    QRadialGradient glow(QPointF(r.center().x(), r.top() + r.height() * 0.45), r.width() * 0.5);
    glow.setColorAt(0, QColor(255, 255, 255, 230));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(tile, glow);
    p.setPen(QPen(kPale, 1));
    p.drawPath(tile);
    p.setPen(Qt::NoPen);
}

// ---------------------------------------------------------------- button faces

void drawDisc(QPainter &p, const QRectF &r, const QColor &light, const QColor &dark, Finish finish)
{
    p.setBrush(vertical(r, light, dark));
    p.drawEllipse(r);
    if (finish == Finish::Glossy) {
        // Insets of 12 percent at the sides, 5 at the top and 48 at the bottom confine the sheen
        // to about the upper half of the disc.
        QRectF sheen = r.adjusted(r.width() * 0.12, r.height() * 0.05, -r.width() * 0.12, -r.height() * 0.48);
        QLinearGradient g(sheen.topLeft(), sheen.bottomLeft());
        g.setColorAt(0, QColor(255, 255, 255, 80));
        g.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(g);
        p.drawEllipse(sheen);
        // The rim is a darker shade of the dark colour at alpha 150. Its width is a fortieth of
        // the disc's, but at least one pixel.
        p.setPen(QPen(withAlpha(dark.darker(130), 150), std::max(1.0, r.width() / 40.0)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
        p.setPen(Qt::NoPen);
    }
    p.setBrush(Qt::NoBrush);
}

void shadowedDisc(QPainter &p, const QRectF &disc, qreal drop, int blur, const QColor &light,
                  const QColor &dark)
{
    QPainterPath round;
    round.addEllipse(disc);
    // The shadow comes first, so the disc hides all but its shifted lower part.
    softShadow(p, round, QPointF(0, drop), blur, QColor(20, 40, 60, 88));
    drawDisc(p, disc, light, dark);
}

void drawFace(QPainter &p, const QPainterPath &face, const QColor &light, const QColor &dark, qreal drop,
              int shadowAlpha, Finish finish)
{
    const QRectF r = face.boundingRect();
    // The shadow is the face moved down by drop and filled flat, so it shows only below the face's
    // lower edge.
    p.fillPath(face.translated(0, drop), QColor(20, 45, 70, shadowAlpha));
    p.fillPath(face, vertical(r, light, dark));
    // A flat finish stops after the gradient, with no sheen or rim.
    if (finish == Finish::Flat)
        return;
    QLinearGradient sheen(r.topLeft(), QPointF(r.left(), r.top() + r.height() * 0.55));
    sheen.setColorAt(0, QColor(255, 255, 255, 90));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    QPainterPath upper;
    upper.addRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.55));
    // The sheen covers only the upper 55 percent, cut to the face's outline.
    p.fillPath(face.intersected(upper), sheen);
    const QColor rim = dark.darker(135);
    // Only the alpha of the darkened rim colour is replaced, so the colour itself stays.
    p.strokePath(face, QPen(QColor(rim.red(), rim.green(), rim.blue(), 150), 1.0));
}

void drawTile(QPainter &p, const QRectF &tile, const Glyph &glyph)
{
    drawFace(p, roundRect(tile, tile.width() * 0.2), kFaceLight, kSteelDeep, 1.5, 50, Finish::Flat);
    // The glyph gets a box inset by 16 percent of the width on every side, so the tile is taken as
    // square.
    glyph(p, tile.adjusted(tile.width() * 0.16, tile.width() * 0.16, -tile.width() * 0.16,
                           -tile.width() * 0.16));
}

QImage roundButton(int width, int height, const Glyph &glyph, const QColor &light, const QColor &dark)
{
    return drawn(width, height, [&](QPainter &p) {
        // The diameter is the shorter side less 3 pixels, leaving room for the face's shadow. The
        // disc is centred and lifted 0.6 pixels. A 40×36 button gets a 33-pixel disc at (3.5,
        // 0.9).
        const qreal size = std::min(width, height) - 3.0;
        const QRectF disc((width - size) / 2.0, (height - size) / 2.0 - 0.6, size, size);
        QPainterPath face;
        face.addEllipse(disc);
        drawFace(p, face, light, dark);
        glyph(p, disc);
    });
}

QImage labelledButton(int width, int height, const QString &label, const Glyph &glyph, const QColor &light,
                      const QColor &dark)
{
    return drawn(width, height, [&](QPainter &p) {
        // Insets of 1.5 at the sides, 1 at the top and 2.5 at the bottom leave room for the shadow
        // below. At 148×32 the body is 145×28.5.
        const QRectF body(1.5, 1.0, width - 3.0, height - 3.5);
        drawFace(p, roundRect(body, body.height() / 2), light, dark);
        const qreal g = body.height() * 0.78;
        const QRectF glyphBox(body.left() + body.height() * 0.35, body.center().y() - g / 2, g, g);
        glyph(p, glyphBox);
        const qreal textLeft = glyphBox.right() + body.height() * 0.22;
        // The text has the room from just right of the glyph to 0.4 body heights before the right
        // end. At 148×32 that is about 95 pixels, starting near x 40.
        const qreal room = body.right() - body.height() * 0.4 - textLeft;
        // The largest size up to 14 pixels at which the label fits.
        const auto labelFont = [](int pixels) { return font(pixels, QFont::Bold, Smoothing::SystemChoice); };
        int pixels = std::min(14, int(std::round(body.height() * 0.44)));
        // The size shrinks one pixel at a time but never below 8. At that size a long label may
        // still overflow.
        while (pixels > 8 && textWidth(labelFont(pixels), label) > room)
            --pixels;
        const QFont f = labelFont(pixels);
        // A label that fits is centred in its room. One that does not starts at the room's left
        // edge.
        const qreal x = textLeft + std::max(0.0, (room - textWidth(f, label)) / 2);
        // A translucent black copy one pixel lower serves as the text's shadow under the white
        // label.
        textAt(p, x, body.center().y() + 1, label, f, QColor(0, 0, 0, 70));
        textAt(p, x, body.center().y(), label, f, Qt::white);
    });
}

namespace {

// A sheet under an amber magnifier.
void commandPreviewGlyph(QPainter &p, const QRectF &d)
{
    const qreal s = d.width();
    // The sheet is drawn first, so the lens and its translucent white glass lie over it.
    whiteSheet(p, QRectF(d.left() + s * 0.14, d.top() + s * 0.06, s * 0.56, s * 0.80));
    const QPointF lens(d.left() + s * 0.52, d.top() + s * 0.56);
    p.setBrush(QColor(255, 255, 255, 200));
    p.setPen(QPen(kAccent, s * 0.10));
    p.drawEllipse(lens, s * 0.17, s * 0.17);
    p.setPen(QPen(kAccent, s * 0.14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(lens + QPointF(s * 0.13, s * 0.13), lens + QPointF(s * 0.30, s * 0.30));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::NoBrush);
}

// A white printer with a sheet going in.
void commandPrintGlyph(QPainter &p, const QRectF &d)
{
    const qreal s = d.width();
    // The sheet going in is drawn before the body, which covers it from 0.34 widths down.
    whiteSheet(p, QRectF(d.left() + s * 0.28, d.top() + s * 0.04, s * 0.44, s * 0.36));
    const QRectF body(d.left() + s * 0.08, d.top() + s * 0.34, s * 0.84, s * 0.38);
    p.setBrush(Qt::white);
    p.drawRoundedRect(body, s * 0.08, s * 0.08);
    p.setBrush(kSteelDeep);
    p.drawRect(QRectF(d.left() + s * 0.24, d.top() + s * 0.58, s * 0.52, s * 0.08));
    p.setBrush(kAccent);
    p.drawEllipse(QPointF(body.right() - s * 0.12, body.top() + s * 0.11), s * 0.045, s * 0.045);
    p.setBrush(Qt::NoBrush);
    // The white output sheet is drawn last and covers the body below 0.66 widths down. It starts
    // exactly where the dark slot ends.
    p.fillRect(QRectF(d.left() + s * 0.28, d.top() + s * 0.66, s * 0.44, s * 0.26), Qt::white);
}

} // namespace

QImage previewCommand()
{
    // Both command buttons are 148×32 and keep labelledButton's default colours.
    return labelledButton(148, 32, u"Anteprima"_s, commandPreviewGlyph);
}

QImage printCommand()
{
    return labelledButton(148, 32, u"Stampa"_s, commandPrintGlyph);
}

QImage roundIcon(const QColor &light, const QColor &dark, const Glyph &glyph)
{
    return drawn(48, 48, [&](QPainter &p) {
        const QRectF disc(3, 2, 42, 42);
        // A 42-pixel disc at (3,2) on a 48-pixel canvas, with a 1.5-pixel drop and a blur of 1.
        // The glyph is drawn in the same disc.
        shadowedDisc(p, disc, 1.5, 1, light, dark);
        glyph(p, disc);
    });
}

void drawInfoGlyph(QPainter &p, const QRectF &disc, const QColor &c, const InfoGlyphLook &look)
{
    const qreal s = disc.width();
    const QPointF centre = disc.center();
    p.setBrush(c);
    // The dot sits 27 percent down the disc. Its radius and the stem's top and width are fractions
    // of the disc's width, while the stem's height is fixed at 0.38.
    p.drawEllipse(QPointF(centre.x(), disc.top() + s * 0.27), s * look.dotRadius, s * look.dotRadius);
    p.drawRoundedRect(QRectF(centre.x() - s * (look.stemWidth / 2), disc.top() + s * look.stemTop,
                             s * look.stemWidth, s * 0.38),
                      s * 0.04, s * 0.04);
    p.setBrush(Qt::NoBrush);
}

void infoDisc(QPainter &p, const QRectF &disc)
{
    drawDisc(p, disc, kFaceLight, kSteelDeep, Finish::Flat);
    // On a 20-pixel disc: a dot of radius 1.6 and a stem 2.8 wide and 7.6 tall, starting 8.2
    // pixels down.
    drawInfoGlyph(p, disc, Qt::white, {.dotRadius = 0.08, .stemTop = 0.41, .stemWidth = 0.14});
}

QImage appIcon(const Draw &glyph, int size)
{
    return drawn(size, size, [&](QPainter &p) {
        // Drawn in a 64×64 design space and scaled evenly for other sizes. The glyph callback also
        // draws in those 64-unit coordinates.
        if (size != 64)
            p.scale(size / 64.0, size / 64.0);
        const QRectF sq(3, 2, 58, 58);
        const QPainterPath tile = roundRect(sq, 13);
        softShadow(p, tile, QPointF(0, 1.5), 1, QColor(20, 45, 70, 80));
        // A 58-unit tile at (3,2): its shadow first, then the steel with a sheen 34 units deep.
        fillSteel(p, tile, sq, 34, 50);
        glyph(p);
    });
}

// ---------------------------------------------------------------- glyphs

QPen whitePen(qreal width)
{
    // Round caps and joins, so short strokes end in rounded tips.
    return QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void whiteSheet(QPainter &p, const QRectF &r)
{
    PageLook look;
    // The edge is 6 percent of the sheet's width but at least 0.8 pixels. The fold is a third of
    // the width. The page's other looks keep PageLook's defaults.
    look.edge = QPen(kSteelDeep, std::max(0.8, r.width() * 0.06));
    drawPage(p, r, r.width() * 0.32, look);
}

void linedSheet(QPainter &p, const QRectF &r, const QColor &edge)
{
    PageLook look;
    look.edge = QPen(edge, qMax(1.0, r.width() / 16.0), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    look.corner = PageLook::Corner::Crease;
    look.crease = QPen(edge, qMax(1.0, r.width() / 20.0));
    drawPage(p, r, r.width() * 0.28, look);
    const qreal line = qMax(1.0, r.height() / 16.0);
    for (int i = 0; i < 4; ++i) {
        // Four text lines at 38, 53, 68 and 83 percent of the height, all starting a fifth of the
        // width in.
        const qreal y = r.top() + r.height() * (0.38 + i * 0.15);
        // The last line ends at 55 percent of the width, shorter than the others, which stop a
        // fifth before the right edge.
        const qreal right = i == 3 ? r.left() + r.width() * 0.55 : r.right() - r.width() * 0.2;
        // The lines use the edge colour at alpha 150. They are a sixteenth of the height thick,
        // but never under one pixel.
        p.fillRect(QRectF(r.left() + r.width() * 0.2, y, right - r.left() - r.width() * 0.2, line),
                   QColor(edge.red(), edge.green(), edge.blue(), 150));
    }
}

namespace {

void drawPlusBadge(QPainter &p, const QPointF &c, qreal radius)
{
    p.setBrush(kAccent);
    p.drawEllipse(c, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(whitePen(radius * 0.38));
    // Each arm reaches half the radius from the centre.
    p.drawLine(QPointF(c.x() - radius * 0.5, c.y()), QPointF(c.x() + radius * 0.5, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - radius * 0.5), QPointF(c.x(), c.y() + radius * 0.5));
    p.setPen(Qt::NoPen);
}

} // namespace

void newRecordGlyph(QPainter &p, const QRectF &d)
{
    const qreal s = d.width();
    whiteSheet(p, QRectF(d.left() + s * 0.28, d.top() + s * 0.22, s * 0.40, s * 0.52));
    // The badge is centred on the sheet's right edge near its bottom and drawn after it, so it
    // overlaps the corner.
    drawPlusBadge(p, QPointF(d.left() + s * 0.68, d.top() + s * 0.68), s * 0.15);
}

void deleteGlyph(QPainter &p, const QRectF &d)
{
    const qreal s = d.width();
    const QRectF can(d.left() + s * 0.33, d.top() + s * 0.36, s * 0.34, s * 0.38);
    p.setBrush(Qt::white);
    p.drawRoundedRect(can, s * 0.04, s * 0.04);
    // The lid bar, and then the handle above it, which reaches 0.28 widths down and so overlaps
    // the lid's top.
    p.drawRoundedRect(QRectF(d.left() + s * 0.27, d.top() + s * 0.27, s * 0.46, s * 0.06), s * 0.02,
                      s * 0.02);
    p.drawRect(QRectF(d.center().x() - s * 0.07, d.top() + s * 0.23, s * 0.14, s * 0.05));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kExitDeep, s * 0.04, Qt::SolidLine, Qt::RoundCap));
    // Three ribs at 0.08 widths left of centre, at the centre and 0.08 right, each stopping 0.07
    // widths short of the can's top and bottom.
    for (const qreal x : {-0.08, 0.0, 0.08})
        p.drawLine(QPointF(d.center().x() + s * x, can.top() + s * 0.07),
                   QPointF(d.center().x() + s * x, can.bottom() - s * 0.07));
    p.setPen(Qt::NoPen);
}

void helpGlyph(QPainter &p, const QRectF &d)
{
    // Question mark from strokes: an arc, a short stem and the dot.
    const qreal s = d.width();
    const QPointF c = d.center();
    QPainterPath hook;
    // The first curve goes over the top from left to right. The second swings back to the centre
    // line and ends at the stem's foot, 0.09 widths below the centre.
    hook.moveTo(c.x() - s * 0.15, c.y() - s * 0.13);
    hook.cubicTo(c.x() - s * 0.15, c.y() - s * 0.32, c.x() + s * 0.17, c.y() - s * 0.32, c.x() + s * 0.15,
                 c.y() - s * 0.13);
    hook.cubicTo(c.x() + s * 0.14, c.y() - s * 0.02, c.x(), c.y() - s * 0.02, c.x(), c.y() + s * 0.09);
    p.setPen(QPen(Qt::white, s * 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(c.x(), c.y() + s * 0.25), s * 0.068, s * 0.068);
    p.setBrush(Qt::NoBrush);
}

void exitGlyph(QPainter &p, const QRectF &d)
{
    const qreal s = d.width();
    const QPointF c = d.center() + QPointF(0, s * 0.02);
    const qreal r = s * 0.24;
    QPainterPath arc;
    // Qt's angles run counter-clockwise from three o'clock. Starting at 125 degrees and sweeping
    // 290 leaves a 70-degree gap from 55 to 125, centred on the top.
    arc.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 125);
    arc.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 125, 290);
    p.setPen(QPen(Qt::white, s * 0.09, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arc);
    // The stroke drops through the gap, from 1.25 radii above the centre to 0.15 above it.
    p.drawLine(QPointF(c.x(), c.y() - r * 1.25), QPointF(c.x(), c.y() - r * 0.15));
    p.setPen(Qt::NoPen);
}

void previewPageGlyph(QPainter &p, const QRectF &d)
{
    const qreal s = d.width();
    linedSheet(p, QRectF(d.left() + s * 0.08, d.top(), s * 0.62, s * 0.86), kSteelDeep);
    // The lens sits at the sheet's lower right. Its translucent glass lets the lines show through.
    drawLens(p, QPointF(d.left() + s * 0.62, d.top() + s * 0.58), s * 0.17, kAccent,
             QColor(255, 255, 255, 210));
}

// Fixed coordinates in appIcon's 64-unit space. The card spans 17 to 47, so the card, tab, clip
// and portrait are all centred on x 32.
void badgeAppGlyph(QPainter &p)
{
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawRoundedRect(QRectF(27, 8, 10, 12), 3, 3);
    const QRectF card(17, 15, 30, 38);
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, 4, 4);
    p.save();
    // Only the header band is clipped to the card's rounded top.
    p.setClipPath(roundRect(card, 4));
    p.fillRect(QRectF(card.left(), card.top(), card.width(), 8), kNavy);
    p.restore();
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(28, 12, 8, 7), 2, 2);
    QPainterPath round;
    round.addEllipse(QPointF(32, 31), 7.5, 7.5);
    drawPortrait(p, round, QRectF(27, 25.5, 10, 12), kSteelMid);
    bar(p, QRectF(22, 42, 20, 3.5), kInk);
    bar(p, QRectF(25, 47, 14, 2.5), kLine);
}

// ---------------------------------------------------------------- explanations

void explanationHeading(QPainter &p, const QString &title, const QString &subtitle, const Glyph &glyph)
{
    // A 46-unit tile at (2,4), whose middle is at y 27.
    drawTile(p, QRectF(2, 4, 46, 46), glyph);
    const QFont titleFont = font(18, QFont::Bold, Smoothing::SystemChoice);
    if (subtitle.isEmpty()) {
        // With no subtitle, the title's capitals are centred on the tile's middle.
        textAt(p, 62, 27, title, titleFont, kNavy);
        return;
    }
    p.setFont(titleFont);
    p.setPen(kNavy);
    // With a subtitle, both baselines are placed directly, at 25 and 43, and the subtitle starts
    // one pixel further right.
    p.drawText(QPointF(62, 25), title);
    p.setFont(font(11, QFont::Normal, Smoothing::SystemChoice));
    p.setPen(kMuted);
    p.drawText(QPointF(63, 43), subtitle);
    p.setPen(Qt::NoPen);
}

void explanationRule(QPainter &p, const QRectF &r)
{
    // Only x matters for this gradient, so it runs from steel at the left edge to white at the
    // right.
    QLinearGradient bar(QPointF(r.left(), 0), QPointF(r.right(), 0));
    bar.setColorAt(0, kSteel);
    bar.setColorAt(1, Qt::white);
    p.fillRect(r, bar);
}

qreal infoNotes(QPainter &p, qreal top, qreal width, const QStringList &notes)
{
    qreal y = top;
    qreal end = top;
    for (const QString &note : notes) {
        infoDisc(p, QRectF(2, y, 20, 20));
        // The text starts at x 34, two pixels below the disc's top. It wraps 40 pixels short of
        // the width.
        const qreal height = paragraph(p, QPointF(34, y + 2), width - 40, note);
        // Each row is as tall as its text, but at least as tall as the 20-pixel disc. With heights
        // 15 and 40 from top 0, the rows end at 20 and 74.
        end = y + qMax<qreal>(height, 20);
        y = end + 14;
    }
    // Returns the last row's bottom, without the 14-pixel gap. An empty list returns top.
    return end;
}

} // namespace Art
