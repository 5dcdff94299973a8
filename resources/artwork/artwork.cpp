// Draws every picture of the program (logos, launcher tiles, icons, the
// photo and logo placeholders) and writes them as PNG files under the
// images folder given on the command line. The pictures are committed; run
// scripts/make-artwork after changing anything here.
//
// All drawing is vector work with QPainter, so the output depends only on
// this file, Qt and the DejaVu fonts.

#include "ArtworkBasics.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <cmath>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;
using namespace Art;

namespace {

// ---------------------------------------------------------------- basics

QFont font(qreal pixelSize, QFont::Weight weight = QFont::Normal, const QString &family = u"DejaVu Sans"_s)
{
    QFont f(family);
    f.setPixelSize(qRound(pixelSize));
    f.setWeight(weight);
    f.setHintingPreference(QFont::PreferVerticalHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont condensed(qreal pixelSize, QFont::Weight weight = QFont::Bold)
{
    QFont f = font(pixelSize, weight);
    f.setStretch(QFont::SemiCondensed);
    return f;
}

qreal textWidth(const QFont &f, const QString &text)
{
    return QFontMetricsF(f).horizontalAdvance(text);
}

// Draws text with its cap height centred on cy; x is the left edge.
void textAt(QPainter &p, qreal x, qreal cy, const QString &text, const QFont &f, const QColor &color)
{
    const QFontMetricsF fm(f);
    p.setFont(f);
    p.setPen(color);
    p.drawText(QPointF(x, cy + fm.capHeight() / 2.0), text);
    p.setPen(Qt::NoPen);
}

void textCentred(QPainter &p, qreal cx, qreal cy, const QString &text, const QFont &f, const QColor &color)
{
    textAt(p, cx - textWidth(f, text) / 2.0, cy, text, f, color);
}

QPainterPath roundRect(const QRectF &r, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

QLinearGradient diagonal(const QRectF &r, const QColor &from, const QColor &to)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    return g;
}

// Three passes of a box blur over an 8-bit alpha image: close enough to a
// Gaussian for soft shadows.
void blurAlpha(QImage &alpha, int radius)
{
    if (radius < 1)
        return;
    const int w = alpha.width();
    const int h = alpha.height();
    std::vector<int> line(std::max(w, h));
    auto pass = [&](bool horizontal) {
        const int outer = horizontal ? h : w;
        const int inner = horizontal ? w : h;
        for (int o = 0; o < outer; ++o) {
            auto at = [&](int i) -> uchar & {
                return horizontal ? alpha.scanLine(o)[i] : alpha.scanLine(i)[o];
            };
            for (int i = 0; i < inner; ++i)
                line[i] = at(i);
            int sum = 0;
            for (int i = -radius; i <= radius; ++i)
                sum += line[std::clamp(i, 0, inner - 1)];
            for (int i = 0; i < inner; ++i) {
                at(i) = uchar(sum / (2 * radius + 1));
                sum += line[std::min(i + radius + 1, inner - 1)] - line[std::max(i - radius, 0)];
            }
        }
    };
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }
}

// A blurred copy of the path's shape under whatever is drawn next.
void softShadow(QPainter &p, const QPainterPath &shape, const QPointF &offset, int blur, const QColor &color)
{
    const QRect device(QPoint(0, 0), p.device() ? QSize(p.device()->width(), p.device()->height()) : QSize());
    QImage alpha(device.size(), QImage::Format_Alpha8);
    alpha.fill(0);
    {
        QPainter a(&alpha);
        a.setRenderHint(QPainter::Antialiasing);
        a.setTransform(p.transform());
        a.translate(offset);
        a.fillPath(shape, Qt::black);
    }
    blurAlpha(alpha, blur);
    QImage tinted(device.size(), QImage::Format_ARGB32_Premultiplied);
    tinted.fill(color);
    {
        QPainter t(&tinted);
        t.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        t.drawImage(0, 0, alpha);
    }
    p.save();
    p.resetTransform();
    p.drawImage(0, 0, tinted);
    p.restore();
}

// ---------------------------------------------------------------- motifs

// Head and shoulders, scaled to the box's width and cut at its bottom; the
// optional gap round the head is drawn in the background colour.
void drawPerson(QPainter &p, const QRectF &box, const QBrush &fill, const QColor &gap = Qt::transparent,
                qreal gapWidth = 0)
{
    const qreal w = box.width();
    const qreal r = w * 0.205;
    const QPointF headCentre(box.center().x(), box.top() + w * 0.25);
    QPainterPath body;
    body.addEllipse(QRectF(box.left(), box.top() + w * 0.53, w, w * 0.95));
    QPainterPath frame;
    frame.addRect(box);
    p.fillPath(body.intersected(frame), fill);
    if (gapWidth > 0) {
        p.setBrush(gap);
        p.drawEllipse(headCentre, r + gapWidth, r * 1.1 + gapWidth);
    }
    p.setBrush(fill);
    p.drawEllipse(headCentre, r, r * 1.1);
    p.setBrush(Qt::NoBrush);
}

void bar(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setBrush(c);
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    p.setBrush(Qt::NoBrush);
}

// The product's emblem: a steel-blue rounded square holding a white badge
// on an amber clip.
void drawEmblem(QPainter &p, const QRectF &sq, bool withShadow = true)
{
    const qreal s = sq.width();
    const QPainterPath tile = roundRect(sq, s * 0.22);
    if (withShadow)
        softShadow(p, tile, QPointF(0, s * 0.03), std::max(1, int(s * 0.03)), QColor(20, 45, 70, 70));
    p.fillPath(tile, diagonal(sq, QColor(0x6C, 0x9A, 0xC4), QColor(0x33, 0x64, 0x8E)));
    // Soft sheen over the upper half.
    QLinearGradient sheen(sq.topLeft(), QPointF(sq.left(), sq.top() + s * 0.6));
    sheen.setColorAt(0, QColor(255, 255, 255, 46));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(tile, sheen);
    p.setPen(QPen(QColor(0x2A, 0x55, 0x7C, 90), std::max(1.0, s * 0.008)));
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
    p.drawRoundedRect(clip, s * 0.035, s * 0.035);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawRoundedRect(QRectF(clip.left() + s * 0.03, clip.top() + s * 0.035, clip.width() - s * 0.06, s * 0.05),
                      s * 0.012, s * 0.012);
    p.setBrush(Qt::NoBrush);
    // Photo and name.
    const QRectF photo(card.center().x() - s * 0.125, card.top() + s * 0.105, s * 0.25, s * 0.25);
    p.setBrush(kMist);
    p.drawEllipse(photo);
    p.save();
    QPainterPath round;
    round.addEllipse(photo);
    p.setClipPath(round);
    drawPerson(p, photo.adjusted(s * 0.045, s * 0.045, -s * 0.045, 0), kSteelMid);
    p.restore();
    bar(p, QRectF(card.left() + s * 0.07, card.top() + s * 0.415, card.width() - s * 0.14, s * 0.05), kSteelDeep);
    bar(p, QRectF(card.left() + s * 0.12, card.top() + s * 0.50, card.width() - s * 0.24, s * 0.04), kPale);
}

// A sheet of paper with a folded corner.
QPainterPath pageShape(const QRectF &r, qreal fold)
{
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    return path;
}

void drawPage(QPainter &p, const QRectF &r, qreal fold, const QColor &edge, qreal edgeWidth)
{
    const QPainterPath page = pageShape(r, fold);
    p.fillPath(page, vertical(r, Qt::white, QColor(0xF1, 0xF5, 0xF9)));
    p.setPen(QPen(edge, edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(page);
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    corner.closeSubpath();
    p.setBrush(kMist);
    p.drawPath(corner);
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::NoPen);
}

// A bold arrow along a quadratic curve, head at the end.
void drawCurvedArrow(QPainter &p, const QPointF &from, const QPointF &control, const QPointF &to, qreal width,
                     const QBrush &brush)
{
    QPainterPath shaft;
    shaft.moveTo(from);
    shaft.quadTo(control, to);
    const QPointF dir = to - control;
    const qreal len = std::hypot(dir.x(), dir.y());
    const QPointF u(dir.x() / len, dir.y() / len);
    const QPointF n(-u.y(), u.x());
    const qreal headLen = width * 2.1;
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
    shape = shape.united(head);
    p.fillPath(shape, brush);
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
        const qreal dx = std::sqrt(r * r - dy * dy) * 0.97;
        p.drawLine(QPointF(c.x() - dx, c.y() - dy), QPointF(c.x() + dx, c.y() - dy));
        p.drawLine(QPointF(c.x() - dx, c.y() + dy), QPointF(c.x() + dx, c.y() + dy));
    }
    p.setPen(Qt::NoPen);
}

// A round button face: gradient disc, thin darker ring, light sheen.
void drawDisc(QPainter &p, const QRectF &r, const QColor &light, const QColor &dark)
{
    p.setBrush(vertical(r, light, dark));
    p.drawEllipse(r);
    QRectF sheen = r.adjusted(r.width() * 0.12, r.height() * 0.05, -r.width() * 0.12, -r.height() * 0.48);
    QLinearGradient g(sheen.topLeft(), sheen.bottomLeft());
    g.setColorAt(0, QColor(255, 255, 255, 80));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(g);
    p.drawEllipse(sheen);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(dark.darker(130), 150), std::max(1.0, r.width() / 40.0)));
    p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(Qt::NoPen);
}

// The letter "i" of information, drawn as shapes so it stays crisp.
void drawInfoGlyph(QPainter &p, const QRectF &disc, const QColor &c)
{
    const qreal s = disc.width();
    const QPointF centre = disc.center();
    p.setBrush(c);
    p.drawEllipse(QPointF(centre.x(), disc.top() + s * 0.27), s * 0.075, s * 0.075);
    p.drawRoundedRect(QRectF(centre.x() - s * 0.065, disc.top() + s * 0.40, s * 0.13, s * 0.38), s * 0.04, s * 0.04);
    p.setBrush(Qt::NoBrush);
}

// Fading rules either side of a centred label.
void fadingRules(QPainter &p, qreal y, qreal left, qreal right, qreal gapLeft, qreal gapRight, const QColor &c,
                 qreal thickness)
{
    QLinearGradient l(QPointF(left, y), QPointF(gapLeft, y));
    l.setColorAt(0, withAlpha(c, 0));
    l.setColorAt(1, c);
    p.fillRect(QRectF(left, y - thickness / 2, gapLeft - left, thickness), l);
    QLinearGradient r(QPointF(gapRight, y), QPointF(right, y));
    r.setColorAt(0, c);
    r.setColorAt(1, withAlpha(c, 0));
    p.fillRect(QRectF(gapRight, y - thickness / 2, right - gapRight, thickness), r);
}

// White fading to pale blue, with a soft light behind the lettering.
void paleBackground(QPainter &p, const QRectF &all, const QPointF &light, qreal radius)
{
    p.fillRect(all, vertical(all, Qt::white, QColor(0xEC, 0xF3, 0xF9)));
    QRadialGradient glow(light, radius);
    glow.setColorAt(0, QColor(0xD6, 0xE6, 0xF4, 155));
    glow.setColorAt(1, QColor(0xD6, 0xE6, 0xF4, 0));
    p.fillRect(all, glow);
}

const QColor kDiscLight(0x62, 0x9A, 0xCB);

// A round button face on its shadow, steel blue unless told otherwise.
void shadowedDisc(QPainter &p, const QRectF &disc, qreal drop, int blur, const QColor &light = kDiscLight,
                  const QColor &dark = kSteelDeep)
{
    QPainterPath round;
    round.addEllipse(disc);
    softShadow(p, round, QPointF(0, drop), blur, QColor(20, 40, 60, 88));
    drawDisc(p, disc, light, dark);
}

// ---------------------------------------------------------------- pictures

QImage loginLogo()
{
    QImage image = canvas(420, 110);
    QPainter p(&image);
    smooth(p);
    paleBackground(p, QRectF(0, 0, 420, 110), QPointF(330, 20), 220);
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
    p.fillRect(QRectF(117, 74, 24, 3), kAccent);
    textAt(p, 150, 75.5, u"Archivio dipendenti e tesserini"_s, font(15), kMuted);
    return image;
}

QImage launcherTitle()
{
    QImage image = canvas(560, 64);
    QPainter p(&image);
    smooth(p);
    const QFont name = font(44, QFont::Bold);
    const qreal emblem = 50;
    const qreal gap = 16;
    const qreal total = emblem + gap + textWidth(name, u"Vallora"_s);
    const qreal x = (560 - total) / 2;
    drawEmblem(p, QRectF(x, 6, emblem, emblem));
    textAt(p, x + emblem + gap, 31, u"Vallora"_s, name, kInk);
    return image;
}

QImage launcherSubtitle()
{
    QImage image = canvas(900, 28);
    QPainter p(&image);
    smooth(p);
    const QFont f = font(16);
    const QFont dotFont = font(16, QFont::Bold);
    const QStringList parts{u"Archivio dipendenti"_s, u"Stampa tesserini"_s, u"Esportazione dati"_s};
    const QString dot = u"  \u00B7  "_s;
    qreal total = 0;
    for (int i = 0; i < parts.size(); ++i)
        total += textWidth(f, parts[i]) + (i ? textWidth(dotFont, dot) : 0);
    qreal x = (900 - total) / 2;
    const qreal cy = 14;
    fadingRules(p, cy, 40, 860, x - 18, x + total + 18, kPale, 1.5);
    for (int i = 0; i < parts.size(); ++i) {
        if (i) {
            textAt(p, x, cy, dot, dotFont, kAccent);
            x += textWidth(dotFont, dot);
        }
        textAt(p, x, cy, parts[i], f, kMuted);
        x += textWidth(f, parts[i]);
    }
    return image;
}

// Background shared by the three large launcher pictures.
void launcherTile(QPainter &p, const QRectF &r)
{
    const QPainterPath tile = roundRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 12);
    p.fillPath(tile, vertical(r, QColor(0xF6, 0xFA, 0xFD), QColor(0xDC, 0xE8, 0xF3)));
    QRadialGradient glow(QPointF(r.center().x(), r.top() + r.height() * 0.45), r.width() * 0.5);
    glow.setColorAt(0, QColor(255, 255, 255, 230));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(tile, glow);
    p.setPen(QPen(kPale, 1));
    p.drawPath(tile);
    p.setPen(Qt::NoPen);
}

// One record card of the archive picture.
void recordCard(QPainter &p, const QRectF &card, bool detailed)
{
    const QPainterPath body = roundRect(card, 7);
    p.fillPath(body, vertical(card, Qt::white, QColor(0xF2, 0xF6, 0xFA)));
    p.setPen(QPen(kLine, 1));
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    if (!detailed) {
        bar(p, QRectF(card.left() + 14, card.top() + 14, card.width() * 0.45, 6), kMist);
        return;
    }
    const QRectF photo(card.left() + 12, card.top() + 16, 48, 58);
    p.setBrush(kMist);
    p.drawRoundedRect(photo, 5, 5);
    p.save();
    p.setClipPath(roundRect(photo, 5));
    drawPerson(p, photo.adjusted(7, 9, -7, 4), vertical(photo, kSteel, kSteelDeep));
    p.restore();
    const qreal x = photo.right() + 12;
    const qreal right = card.right() - 12;
    bar(p, QRectF(x, card.top() + 20, (right - x) * 0.85, 8), kInk);
    for (int i = 0; i < 3; ++i) {
        const qreal y = card.top() + 38 + i * 13;
        bar(p, QRectF(x, y, 18, 5), kPale);
        bar(p, QRectF(x + 24, y, (right - x - 24) * (i == 1 ? 0.55 : 0.8), 5), kLine);
    }
    bar(p, QRectF(card.left() + 12, card.bottom() - 16, 34, 6), kAccent);
    bar(p, QRectF(card.left() + 52, card.bottom() - 16, card.width() - 64, 6), kMist);
}

QImage staffPicture()
{
    QImage image = canvas(260, 220);
    QPainter p(&image);
    smooth(p);
    launcherTile(p, QRectF(0, 0, 260, 220));

    // Cabinet drawer tab and the stack of cards behind.
    const QRectF front(44, 76, 172, 112);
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
    tab.addRoundedRect(QRectF(front.left() + 16, front.top() - 14, 58, 24), 6, 6);
    p.fillPath(tab, vertical(QRectF(0, front.top() - 14, 1, 24), kSteel, kSteelDeep));
    softShadow(p, roundRect(front, 7), QPointF(0, 5), 6, QColor(20, 50, 80, 70));
    recordCard(p, front, true);
    bar(p, QRectF(front.left() + 26, front.top() - 8, 38, 4), QColor(255, 255, 255, 190));

    return image;
}

QImage exportPicture()
{
    QImage image = canvas(260, 220);
    QPainter p(&image);
    smooth(p);
    launcherTile(p, QRectF(0, 0, 260, 220));

    // Worksheet.
    const QRectF sheet(24, 34, 150, 128);
    softShadow(p, roundRect(sheet, 6), QPointF(0, 5), 6, QColor(20, 50, 80, 70));
    p.fillPath(roundRect(sheet, 6), Qt::white);
    const int cols = 4;
    const int rows = 6;
    const qreal headerH = 22;
    const qreal firstW = 26;
    const qreal cellW = (sheet.width() - firstW) / (cols);
    const qreal cellH = (sheet.height() - headerH) / (rows - 1);
    p.save();
    p.setClipPath(roundRect(sheet, 6));
    p.fillRect(QRectF(sheet.left(), sheet.top(), sheet.width(), headerH), vertical(sheet, kSteel, kSteelMid));
    p.fillRect(QRectF(sheet.left(), sheet.top() + headerH, firstW, sheet.height()), kMist);
    p.setPen(QPen(QColor(0xD3, 0xDF, 0xEA), 1));
    for (int r = 1; r < rows; ++r) {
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
    const qreal widths[5][4] = {{0.8, 0.6, 0.7, 0.4}, {0.6, 0.8, 0.5, 0.7}, {0.7, 0.5, 0.8, 0.5},
                                {0.5, 0.7, 0.6, 0.8}, {0.8, 0.4, 0.7, 0.6}};
    for (int r = 0; r < rows - 1; ++r) {
        const qreal y = sheet.top() + headerH + r * cellH + cellH / 2 - 2.5;
        bar(p, QRectF(sheet.left() + 8, y, firstW - 16, 5), kLine);
        for (int c = 0; c < cols; ++c)
            bar(p, QRectF(sheet.left() + firstW + c * cellW + 6, y, (cellW - 12) * widths[r][c], 5),
                r == 1 ? kSteel : kPale);
    }
    p.restore();
    p.setPen(QPen(kLine, 1));
    p.drawPath(roundRect(sheet.adjusted(0.5, 0.5, -0.5, -0.5), 6));
    p.setPen(Qt::NoPen);

    // The exported file.
    const QRectF file(162, 92, 72, 92);
    softShadow(p, pageShape(file, 20), QPointF(0, 4), 5, QColor(20, 50, 80, 70));
    drawPage(p, file, 20, kLine, 1.2);
    for (int i = 0; i < 3; ++i)
        bar(p, QRectF(file.left() + 12, file.top() + 30 + i * 9, file.width() - 24 - (i == 2 ? 14 : 0), 4), kPale);
    const QRectF tag(file.left() - 10, file.bottom() - 34, 56, 22);
    p.setBrush(vertical(tag, QColor(0x3A, 0x94, 0x63), kSheetGreen));
    p.drawRoundedRect(tag, 4, 4);
    textCentred(p, tag.center().x(), tag.center().y(), u"XLS"_s, font(13, QFont::Bold), Qt::white);

    // Arrow from the grid to the file.
    QLinearGradient arrow(QPointF(120, 0), QPointF(200, 0));
    arrow.setColorAt(0, kAccent);
    arrow.setColorAt(1, kAccentDeep);
    softShadow(p, [&] {
        QPainterPath path;
        path.moveTo(140, 60);
        path.quadTo(204, 44, 201, 78);
        QPainterPathStroker s;
        s.setWidth(10);
        return s.createStroke(path);
    }(), QPointF(0, 2), 2, QColor(120, 60, 0, 50));
    drawCurvedArrow(p, QPointF(140, 60), QPointF(204, 44), QPointF(201, 80), 10, arrow);
    return image;
}

// A vertical badge of the kind worn on a lanyard.
void wornBadge(QPainter &p, const QRectF &card, qreal unit)
{
    const qreal u = unit;
    const QPainterPath body = roundRect(card, 8 * u);
    p.fillPath(body, vertical(card, Qt::white, QColor(0xEF, 0xF4, 0xF9)));
    p.save();
    p.setClipPath(body);
    const QRectF header(card.left(), card.top(), card.width(), 34 * u);
    p.fillRect(header, vertical(header, QColor(0x2B, 0x50, 0x75), kNavy));
    p.fillRect(QRectF(card.left(), card.bottom() - 16 * u, card.width(), 16 * u), kNavy);
    p.restore();
    bar(p, QRectF(card.center().x() - 12 * u, card.top() + 7 * u, 24 * u, 5 * u), QColor(255, 255, 255, 90));
    bar(p, QRectF(card.left() + 12 * u, card.top() + 18 * u, card.width() * 0.55, 5 * u), QColor(255, 255, 255, 220));
    bar(p, QRectF(card.left() + 12 * u, card.top() + 26 * u, card.width() * 0.35, 3.5 * u), QColor(255, 255, 255, 140));
    p.setBrush(kAccent);
    p.drawEllipse(QPointF(card.right() - 16 * u, card.top() + 22 * u), 6 * u, 6 * u);
    // Photo.
    const QRectF photo(card.left() + 12 * u, card.top() + 44 * u, 44 * u, 54 * u);
    p.setBrush(kMist);
    p.drawRect(photo);
    p.save();
    p.setClipRect(photo);
    drawPerson(p, photo.adjusted(6 * u, 8 * u, -6 * u, 4 * u), vertical(photo, kSteel, kSteelDeep));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 2 * u));
    p.drawRect(photo.adjusted(-1 * u, -1 * u, 1 * u, 1 * u));
    p.setPen(Qt::NoPen);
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

QImage badgesPicture()
{
    QImage image = canvas(260, 220);
    QPainter p(&image);
    smooth(p);
    launcherTile(p, QRectF(0, 0, 260, 220));

    // Lanyard.
    QPainterPath strap;
    strap.moveTo(84, 0);
    strap.lineTo(100, 0);
    strap.lineTo(133, 50);
    strap.lineTo(127, 54);
    strap.closeSubpath();
    QPainterPath strap2;
    strap2.moveTo(176, 0);
    strap2.lineTo(160, 0);
    strap2.lineTo(127, 50);
    strap2.lineTo(133, 54);
    strap2.closeSubpath();
    p.save();
    p.setClipPath(roundRect(QRectF(0.5, 0.5, 259, 219), 12));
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
    softShadow(p, roundRect(card, 8), QPointF(0, 6), 7, QColor(20, 50, 80, 80));
    wornBadge(p, card, 1.0);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(122, 72, 16, 6), 3, 3);
    p.setBrush(Qt::NoBrush);
    return image;
}

QImage captionStrip(const QString &text)
{
    QImage image = canvas(260, 44);
    QPainter p(&image);
    smooth(p);
    const QRectF r(0.5, 0.5, 259, 43);
    const QPainterPath body = roundRect(r, 9);
    p.fillPath(body, vertical(r, QColor(0x55, 0x8F, 0xC1), QColor(0x3A, 0x6D, 0x99)));
    p.save();
    p.setClipPath(body);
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
    return image;
}

// Rounded-square application icon; the glyph draws in a 64-unit box.
QImage appIcon(const std::function<void(QPainter &)> &glyph)
{
    QImage image = canvas(64, 64);
    QPainter p(&image);
    smooth(p);
    const QRectF sq(3, 2, 58, 58);
    const QPainterPath tile = roundRect(sq, 13);
    softShadow(p, tile, QPointF(0, 1.5), 1, QColor(20, 45, 70, 80));
    p.fillPath(tile, diagonal(sq, QColor(0x6C, 0x9A, 0xC4), QColor(0x33, 0x64, 0x8E)));
    QLinearGradient sheen(sq.topLeft(), QPointF(sq.left(), sq.top() + 34));
    sheen.setColorAt(0, QColor(255, 255, 255, 50));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(tile, sheen);
    glyph(p);
    return image;
}

void staffGlyph(QPainter &p)
{
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawRoundedRect(QRectF(17, 14, 34, 24), 4, 4);
    const QRectF card(12, 20, 40, 30);
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, 4, 4);
    p.setBrush(kMist);
    p.drawRoundedRect(QRectF(16, 24, 13, 16), 2, 2);
    p.save();
    p.setClipRect(QRectF(16, 24, 13, 16));
    drawPerson(p, QRectF(17.5, 26, 10, 14), kSteelMid);
    p.restore();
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
        p.drawLine(QPointF(sheet.left() + 2, sheet.top() + 9 + i * 6.3), QPointF(sheet.right() - 2, sheet.top() + 9 + i * 6.3));
    for (int i = 1; i <= 2; ++i)
        p.drawLine(QPointF(sheet.left() + i * 10.7, sheet.top() + 9), QPointF(sheet.left() + i * 10.7, sheet.bottom() - 2));
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(sheet.left(), sheet.top(), sheet.width(), 3.5), Qt::transparent);
    drawCurvedArrow(p, QPointF(34, 26), QPointF(52, 24), QPointF(50, 44), 5.5, kAccent);
}

void badgeGlyph(QPainter &p)
{
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawRoundedRect(QRectF(27, 8, 10, 12), 3, 3);
    const QRectF card(17, 15, 30, 38);
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, 4, 4);
    p.save();
    p.setClipPath(roundRect(card, 4));
    p.fillRect(QRectF(card.left(), card.top(), card.width(), 8), kNavy);
    p.restore();
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(28, 12, 8, 7), 2, 2);
    p.setBrush(kMist);
    p.drawEllipse(QPointF(32, 31), 7.5, 7.5);
    p.save();
    QPainterPath round;
    round.addEllipse(QPointF(32, 31), 7.5, 7.5);
    p.setClipPath(round);
    drawPerson(p, QRectF(27, 25.5, 10, 12), kSteelMid);
    p.restore();
    bar(p, QRectF(22, 42, 20, 3.5), kInk);
    bar(p, QRectF(25, 47, 14, 2.5), kLine);
}

QImage siteStrip()
{
    QImage image = canvas(900, 40);
    QPainter p(&image);
    smooth(p);
    const QFont f = font(18, QFont::Bold);
    const QString text = u"www.vallora.it"_s;
    const qreal globe = 22;
    const qreal total = globe + 10 + textWidth(f, text);
    const qreal x = (900 - total) / 2;
    const qreal cy = 20;
    fadingRules(p, cy, 60, 840, x - 22, x + total + 22, kPale, 1.5);
    p.setBrush(kMist);
    p.drawEllipse(QPointF(x + globe / 2, cy), globe / 2, globe / 2);
    drawGlobe(p, QPointF(x + globe / 2, cy), globe / 2 - 1, kSteel, 1.6);
    textAt(p, x + globe + 10, cy, text, f, kSteelDeep);
    return image;
}

QImage roundIcon(const QColor &light, const QColor &dark, const std::function<void(QPainter &, const QRectF &)> &glyph)
{
    QImage image = canvas(48, 48);
    QPainter p(&image);
    smooth(p);
    const QRectF disc(3, 2, 42, 42);
    shadowedDisc(p, disc, 1.5, 1, light, dark);
    glyph(p, disc);
    return image;
}

QImage infoIcon()
{
    return roundIcon(kDiscLight, kSteelDeep,
                     [](QPainter &p, const QRectF &d) { drawInfoGlyph(p, d, Qt::white); });
}

QImage helpIcon()
{
    return roundIcon(kDiscLight, kSteelDeep, [](QPainter &p, const QRectF &d) {
        // Question mark from strokes: an arc, a short stem and the dot.
        const qreal s = d.width();
        const QPointF c = d.center();
        QPainterPath hook;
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
    });
}

QImage makerIcon()
{
    return roundIcon(kDiscLight, kSteelDeep, [](QPainter &p, const QRectF &d) {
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
    return roundIcon(QColor(0xE8, 0x76, 0x4F), kExitDeep, [](QPainter &p, const QRectF &d) {
        const qreal s = d.width();
        const QPointF c = d.center() + QPointF(0, s * 0.02);
        const qreal r = s * 0.24;
        QPainterPath arc;
        arc.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 125);
        arc.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 125, 290);
        p.setPen(QPen(Qt::white, s * 0.09, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(arc);
        p.drawLine(QPointF(c.x(), c.y() - r * 1.25), QPointF(c.x(), c.y() - r * 0.15));
        p.setPen(Qt::NoPen);
    });
}

QImage pdfIcon()
{
    QImage image = canvas(24, 24);
    QPainter p(&image);
    smooth(p);
    const QRectF page(4.5, 1.5, 15, 21);
    drawPage(p, page, 5, QColor(0x8A, 0x9B, 0xAC), 1);
    bar(p, QRectF(7, 8, 7, 1.6), kLine);
    const QRectF band(1.5, 12, 17, 8);
    p.setBrush(QColor(0xCF, 0x3B, 0x2F));
    p.drawRoundedRect(band, 1.5, 1.5);
    QFont f = condensed(7.5, QFont::Bold);
    textCentred(p, band.center().x(), band.center().y(), u"PDF"_s, f, Qt::white);
    return image;
}

QImage emailIcon()
{
    QImage image = canvas(24, 24);
    QPainter p(&image);
    smooth(p);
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
    return image;
}

QImage webIcon()
{
    QImage image = canvas(24, 24);
    QPainter p(&image);
    smooth(p);
    p.setBrush(vertical(QRectF(2, 2, 20, 20), Qt::white, kMist));
    p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
    drawGlobe(p, QPointF(12, 12), 9.5, kSteelDeep, 1.3);
    return image;
}

QImage applicationIcon()
{
    QImage image = canvas(256, 256);
    QPainter p(&image);
    smooth(p);
    drawEmblem(p, QRectF(12, 8, 232, 232));
    return image;
}

QImage helpBanner()
{
    QImage image = canvas(560, 90);
    QPainter p(&image);
    smooth(p);
    const QRectF all(0, 0, 560, 90);
    QLinearGradient bg(0, 0, 560, 0);
    bg.setColorAt(0, Qt::white);
    bg.setColorAt(0.55, Qt::white);
    bg.setColorAt(1, QColor(0xDF, 0xEB, 0xF6));
    p.fillRect(all, bg);
    // Open book on the right, faint.
    p.save();
    p.setOpacity(0.9);
    QPainterPath left;
    left.moveTo(480, 30);
    left.cubicTo(462, 20, 440, 20, 424, 26);
    left.lineTo(424, 70);
    left.cubicTo(440, 64, 462, 64, 480, 74);
    left.closeSubpath();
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
    return image;
}

QImage infoHeading()
{
    QImage image = canvas(420, 110);
    QPainter p(&image);
    smooth(p);
    paleBackground(p, QRectF(0, 0, 420, 110), QPointF(360, 10), 200);
    const QRectF disc(22, 18, 74, 74);
    shadowedDisc(p, disc, 2.5, 3);
    drawInfoGlyph(p, disc, Qt::white);
    textAt(p, 116, 32, u"Vallora"_s, font(36, QFont::Bold), kInk);
    p.fillRect(QRectF(119, 64, 22, 3), kAccent);
    textAt(p, 149, 65.5, u"Versione 1.0"_s, font(15, QFont::Bold), kSteelDeep);
    textAt(p, 119, 88, u"Archivio dipendenti e tesserini"_s, font(13), kMuted);
    return image;
}

QImage makerPicture()
{
    QImage image = canvas(520, 300);
    QPainter p(&image);
    smooth(p);
    const QRectF all(0, 0, 520, 300);
    p.fillRect(all, diagonal(all, QColor(0x1B, 0x33, 0x4D), QColor(0x0E, 0x1C, 0x2B)));
    QRadialGradient glow(QPointF(150, 120), 300);
    glow.setColorAt(0, QColor(0x4A, 0x7F, 0xB0, 110));
    glow.setColorAt(1, QColor(0x4A, 0x7F, 0xB0, 0));
    p.fillRect(all, glow);
    // Wide arcs in the background.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 5; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 14 + i * 3), 1.2));
        const qreal r = 150 + i * 42;
        p.drawEllipse(QPointF(520, 320), r, r);
    }
    p.setPen(Qt::NoPen);

    drawEmblem(p, QRectF(40, 86, 116, 116));
    const qreal x = 182;
    textAt(p, x, 112, u"Vallora"_s, font(46, QFont::Bold), Qt::white);
    textAt(p, x + 2, 152, u"SOFTWARE"_s, [] {
        QFont f = font(19, QFont::Bold);
        f.setLetterSpacing(QFont::AbsoluteSpacing, 7);
        return f;
    }(), QColor(0xAF, 0xCB, 0xE6));
    p.fillRect(QRectF(x + 2, 174, 40, 3), kAccent);
    textAt(p, x + 2, 196, u"Soluzioni gestionali"_s, font(15), QColor(0xD5, 0xE2, 0xEE));
    textAt(p, x + 2, 216, u"per le piccole e medie imprese"_s, font(15), QColor(0xD5, 0xE2, 0xEE));
    p.fillRect(QRectF(0, 262, 520, 1), QColor(255, 255, 255, 30));
    textAt(p, 40, 281, u"Vallora 1.0 \u00B7 Archivio dipendenti e tesserini"_s, font(12), QColor(0x8F, 0xA9, 0xC2));
    const QFont small = font(12);
    const QString mail = u"assistenza@vallora.it"_s;
    textAt(p, 480 - textWidth(small, mail), 281, mail, small, QColor(0x8F, 0xA9, 0xC2));
    return image;
}

QImage photoPlaceholder()
{
    QImage image = canvas(307, 394);
    QPainter p(&image);
    smooth(p);
    const QRectF all(0, 0, 307, 394);
    p.fillRect(all, vertical(all, QColor(0xF4, 0xF7, 0xFA), QColor(0xE2, 0xE9, 0xF0)));
    const QRectF box(46, 138, 215, 256);
    drawPerson(p, box, vertical(box, QColor(0xCF, 0xDA, 0xE4), QColor(0xB7, 0xC6, 0xD4)));
    return image;
}

QImage logoPlaceholder()
{
    QImage image = canvas(119, 118, Qt::white);
    QPainter p(&image);
    smooth(p);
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
    return image;
}

QImage companyPicture()
{
    QImage image = canvas(157, 174);
    QPainter p(&image);
    smooth(p);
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
    return image;
}

// ---------------------------------------------------------------- output

struct Picture
{
    const char *path;
    std::function<QImage()> draw;
};

} // namespace

// The employee records window's pictures (employees_art.cpp).
std::vector<std::pair<const char *, std::function<QImage()>>> employeesPictures();
// The printing windows' pictures (reports_art.cpp).
std::vector<std::pair<const char *, std::function<QImage()>>> reportsPictures();

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: vallora-artwork <images folder>\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));

    std::vector<Picture> pictures = {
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
        {"launcher/badges_app.png", [] { return appIcon(badgeGlyph); }},
        {"launcher/sito.png", siteStrip},
        {"icons/info.png", infoIcon},
        {"icons/guida.png", helpIcon},
        {"icons/copyright.png", makerIcon},
        {"icons/esci.png", exitIcon},
        {"icons/pdf.png", pdfIcon},
        {"icons/email.png", emailIcon},
        {"icons/web.png", webIcon},
        {"icons/vallora.png", applicationIcon},
        {"guida/banner.png", helpBanner},
        {"info/heading.png", infoHeading},
        {"splash/maker.png", makerPicture},
        {"photo/placeholder.png", photoPlaceholder},
        {"badges/logo_placeholder.png", logoPlaceholder},
        {"badges/datiente.png", companyPicture},
    };

    for (const auto &[path, draw] : employeesPictures())
        pictures.push_back({path, draw});
    for (const auto &[path, draw] : reportsPictures())
        pictures.push_back({path, draw});

    int failures = 0;
    for (const Picture &picture : pictures) {
        const QString path = out.filePath(QString::fromLatin1(picture.path));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image = picture.draw();
        // Opaque pictures are written without an alpha channel; the photo and
        // logo placeholders end up in JPEG and BMP files.
        if (image.convertToFormat(QImage::Format_RGB32).convertToFormat(image.format()) == image)
            image = image.convertToFormat(QImage::Format_RGB32);
        if (!image.save(path, "PNG")) {
            QTextStream(stderr) << "vallora-artwork: cannot write " << path << '\n';
            ++failures;
            continue;
        }
        QTextStream(stdout) << path << ' ' << image.width() << 'x' << image.height() << '\n';
    }
    return failures ? 1 : 0;
}
