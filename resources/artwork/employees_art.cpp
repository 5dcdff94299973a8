// The pictures of the employee records window: the round command buttons of
// its command bar and photo strip, the labelled wide buttons, the small
// buttons beside the identifier fields, and the heading over the fields.
// vallora-artwork writes them under images/employees, one file per control,
// named after it. The help and exit commands use the launcher's icons.

#include "ArtworkDrawing.h"
#include "Pictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace Art;

namespace {

// ---------------------------------------------------------------- glyphs

void duplicateGlyph(QPainter &p, const QRectF &d)
{
    // Two sheets of the same size, 0.34 by 0.44 of the width, the second moved 0.16 of the width
    // right and down and painted after the first so it covers it; with a 20 pixel box they start
    // at (4.8, 4) and (8, 7.2).
    const qreal s = d.width();
    whiteSheet(p, QRectF(d.left() + s * 0.24, d.top() + s * 0.20, s * 0.34, s * 0.44));
    whiteSheet(p, QRectF(d.left() + s * 0.40, d.top() + s * 0.36, s * 0.34, s * 0.44));
}

// A diskette: body, label and shutter.
void drawDiskette(QPainter &p, const QRectF &r)
{
    // Every detail is placed by fractions of the width alone, while the body reaches r's bottom,
    // so the parts keep their proportions only when r is square; the body is a pentagon whose top
    // right corner is cut at 0.18 of the width.
    const qreal s = r.width();
    QPainterPath body;
    body.moveTo(r.topLeft());
    body.lineTo(r.right() - s * 0.18, r.top());
    body.lineTo(r.right(), r.top() + s * 0.18);
    body.lineTo(r.bottomRight());
    body.lineTo(r.bottomLeft());
    body.closeSubpath();
    p.fillPath(body, Qt::white);
    // The dark shutter spans 0.22 to 0.72 of the width across the top; the white slot inside it
    // and the pale label below are painted over it in that order, and the brush is cleared at the
    // end so later fills by the caller start with none.
    p.setBrush(kSteelDeep);
    p.drawRect(QRectF(r.left() + s * 0.22, r.top(), s * 0.50, s * 0.30));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(r.left() + s * 0.52, r.top() + s * 0.05, s * 0.12, s * 0.20));
    p.setBrush(kPale);
    p.drawRect(QRectF(r.left() + s * 0.16, r.top() + s * 0.50, s * 0.68, s * 0.38));
    p.setBrush(Qt::NoBrush);
}

void saveGlyph(QPainter &p, const QRectF &d)
{
    const qreal s = d.width();
    // The diskette takes the middle 0.46 of the box with 0.27 left on each side, so 0.27 + 0.46 +
    // 0.27 fills it; a 20 pixel box gives a 9.2 pixel diskette at 5.4 from the corner.
    drawDiskette(p, QRectF(d.left() + s * 0.27, d.top() + s * 0.27, s * 0.46, s * 0.46));
}

void drawMagnifier(QPainter &p, const QRectF &d, bool plus)
{
    // The lens sits a little left of and above the centre, with a radius of 0.17 of the width.
    const qreal s = d.width();
    const QPointF lens(d.left() + s * 0.44, d.top() + s * 0.43);
    const qreal r = s * 0.17;
    p.setPen(whitePen(s * 0.075));
    p.drawEllipse(lens, r, r);
    p.setPen(whitePen(s * 0.11));
    // The handle starts at 0.78 of the radius along both axes, about 1.1 radii from the centre, so
    // it begins just outside the ring, and it is drawn thicker than the ring.
    p.drawLine(lens + QPointF(r * 0.78, r * 0.78), QPointF(d.left() + s * 0.70, d.top() + s * 0.70));
    if (plus) {
        p.setPen(whitePen(s * 0.055));
        p.drawLine(lens - QPointF(r * 0.5, 0), lens + QPointF(r * 0.5, 0));
        p.drawLine(lens - QPointF(0, r * 0.5), lens + QPointF(0, r * 0.5));
    }
    // The pen is cleared so later fills by the caller are not outlined in white.
    p.setPen(Qt::NoPen);
}

// Both wrappers give drawMagnifier the two argument form the button builders take.
void findGlyph(QPainter &p, const QRectF &d)
{
    drawMagnifier(p, d, false);
}
void zoomGlyph(QPainter &p, const QRectF &d)
{
    drawMagnifier(p, d, true);
}

void attachGlyph(QPainter &p, const QRectF &d)
{
    // A paper clip: three nested U turns of one wire, tilted.
    const qreal s = d.width();
    // Saving and restoring keeps the translation and the 35 degree rotation from reaching the
    // caller; the path is built around the box's centre.
    p.save();
    p.translate(d.center());
    p.rotate(35);
    const qreal w = s * 0.13;
    QPainterPath clip;
    clip.moveTo(w, s * 0.08);
    clip.lineTo(w, -s * 0.20);
    // The first arc starts exactly at the current point and turns over the top; the second starts
    // at 1.55 times the half width, so arcTo adds a short line out from the straight wire before
    // the wider turn along the bottom.
    clip.arcTo(QRectF(-w, -s * 0.20 - w, 2 * w, 2 * w), 0, 180);
    clip.lineTo(-w, s * 0.17);
    clip.arcTo(QRectF(-w * 1.55, s * 0.17 - w * 1.55, 3.1 * w, 3.1 * w), 180, 180);
    clip.lineTo(w * 1.55, -s * 0.14);
    p.setPen(whitePen(s * 0.06));
    p.drawPath(clip);
    p.restore();
    p.setPen(Qt::NoPen);
}

// Triangles pointing left or right, with an optional end bar.
void drawStep(QPainter &p, const QRectF &d, bool forward, int triangles, bool bar)
{
    // Each triangle is 0.20 of the width wide and 0.34 high; the bar reserves 0.09, a 0.07 bar
    // plus a 0.02 gap, and the whole group is centred: for width 20 with one triangle and a bar
    // the group is 5.8 wide and starts 2.9 left of the centre.
    const qreal s = d.width();
    const qreal h = s * 0.34;
    const qreal w = s * 0.20;
    const qreal total = triangles * w + (bar ? s * 0.09 : 0);
    qreal x = d.center().x() - total / 2;
    const qreal cy = d.center().y();
    const auto triangle = [&](qreal left) {
        QPainterPath t;
        if (forward) {
            t.moveTo(left, cy - h / 2);
            t.lineTo(left + w, cy);
            t.lineTo(left, cy + h / 2);
        } else {
            t.moveTo(left + w, cy - h / 2);
            t.lineTo(left, cy);
            t.lineTo(left + w, cy + h / 2);
        }
        t.closeSubpath();
        p.fillPath(t, Qt::white);
    };
    const auto endBar = [&](qreal left) {
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(left, cy - h / 2, s * 0.07, h), s * 0.02, s * 0.02);
        p.setBrush(Qt::NoBrush);
    };
    // Going back, the bar comes first on the left and the triangles move right past it; going
    // forward, it follows the last triangle after the same 0.02 gap.
    if (bar && !forward) {
        endBar(x);
        x += s * 0.09;
    }
    for (int i = 0; i < triangles; ++i)
        triangle(x + i * w);
    if (bar && forward)
        endBar(x + triangles * w + s * 0.02);
}

void slideshowGlyph(QPainter &p, const QRectF &d)
{
    const qreal s = d.width();
    // A screen outline with its stand and foot, and an accent play triangle over the screen's
    // centre.
    const QRectF screen(d.left() + s * 0.24, d.top() + s * 0.28, s * 0.52, s * 0.40);
    p.setPen(whitePen(s * 0.06));
    p.drawRoundedRect(screen, s * 0.04, s * 0.04);
    p.drawLine(QPointF(d.center().x(), screen.bottom()), QPointF(d.center().x(), screen.bottom() + s * 0.08));
    p.drawLine(QPointF(d.center().x() - s * 0.10, screen.bottom() + s * 0.09),
               QPointF(d.center().x() + s * 0.10, screen.bottom() + s * 0.09));
    p.setPen(Qt::NoPen);
    QPainterPath play;
    const QPointF c = screen.center();
    play.moveTo(c.x() - s * 0.06, c.y() - s * 0.09);
    play.lineTo(c.x() + s * 0.09, c.y());
    play.lineTo(c.x() - s * 0.06, c.y() + s * 0.09);
    play.closeSubpath();
    p.fillPath(play, kAccent);
}

// A landscape photo: frame, sun and two hills.
void photoGlyph(QPainter &p, const QRectF &d)
{
    // The frame is 0.88 by 0.68 of the width; the inner picture is inset by 0.08 on every side.
    const qreal s = d.width();
    const QRectF frame(d.left() + s * 0.06, d.top() + s * 0.16, s * 0.88, s * 0.68);
    p.setBrush(Qt::white);
    p.drawRoundedRect(frame, s * 0.06, s * 0.06);
    const QRectF inner = frame.adjusted(s * 0.08, s * 0.08, -s * 0.08, -s * 0.08);
    p.fillRect(inner, kPale);
    p.setBrush(kAccent);
    p.drawEllipse(QPointF(inner.right() - s * 0.16, inner.top() + s * 0.13), s * 0.07, s * 0.07);
    QPainterPath hills;
    // The hills run from the bottom left corner up to a peak at 35 percent of the width, down to a
    // valley, up to a lower peak at 75 percent, and close along the bottom edge.
    hills.moveTo(inner.bottomLeft());
    hills.lineTo(inner.left() + inner.width() * 0.35, inner.top() + inner.height() * 0.35);
    hills.lineTo(inner.left() + inner.width() * 0.60, inner.top() + inner.height() * 0.70);
    hills.lineTo(inner.left() + inner.width() * 0.75, inner.top() + inner.height() * 0.52);
    hills.lineTo(inner.bottomRight());
    hills.closeSubpath();
    p.fillPath(hills, kSteelDeep);
    p.setBrush(Qt::NoBrush);
}

void webcamGlyph(QPainter &p, const QRectF &d)
{
    const qreal s = d.width();
    // The lens is three discs painted in turn, white, dark and a small accent highlight moved up
    // and left, over a neck and base below it.
    const QPointF eye(d.center().x(), d.top() + s * 0.43);
    p.setBrush(Qt::white);
    p.drawEllipse(eye, s * 0.23, s * 0.23);
    p.setBrush(kSteelDeep);
    p.drawEllipse(eye, s * 0.12, s * 0.12);
    p.setBrush(kAccent);
    p.drawEllipse(eye + QPointF(-s * 0.035, -s * 0.035), s * 0.035, s * 0.035);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(d.center().x() - s * 0.20, d.top() + s * 0.71, s * 0.40, s * 0.07), s * 0.03,
                      s * 0.03);
    p.drawRect(QRectF(d.center().x() - s * 0.03, d.top() + s * 0.64, s * 0.06, s * 0.08));
    p.setBrush(Qt::NoBrush);
}

void checkGlyph(QPainter &p, const QRectF &d)
{
    const qreal s = d.width();
    QPainterPath tick;
    tick.moveTo(d.left() + s * 0.28, d.top() + s * 0.52);
    tick.lineTo(d.left() + s * 0.44, d.top() + s * 0.67);
    tick.lineTo(d.left() + s * 0.73, d.top() + s * 0.33);
    p.setPen(whitePen(s * 0.14));
    p.drawPath(tick);
    p.setPen(Qt::NoPen);
}

void mailGlyph(QPainter &p, const QRectF &d)
{
    const qreal s = d.width();
    const QRectF letter(d.left() + s * 0.22, d.top() + s * 0.32, s * 0.56, s * 0.38);
    p.setBrush(Qt::white);
    p.drawRect(letter);
    p.setBrush(Qt::NoBrush);
    QPainterPath flap;
    flap.moveTo(letter.topLeft());
    flap.lineTo(letter.center().x(), letter.top() + letter.height() * 0.58);
    flap.lineTo(letter.topRight());
    // The flap is a V from the top corners down to 58 percent of the letter's height; its pen is
    // at least one pixel wide so the V still shows in small buttons.
    p.setPen(QPen(kSteelDeep, std::max(1.0, s * 0.06), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(flap);
    p.setPen(Qt::NoPen);
}

void workLogGlyph(QPainter &p, const QRectF &d)
{
    // The accent clip overlaps the board's top edge by 0.05 of the width.
    const qreal s = d.width();
    const QRectF board(d.left() + s * 0.16, d.top() + s * 0.10, s * 0.64, s * 0.82);
    p.setBrush(Qt::white);
    p.drawRoundedRect(board, s * 0.06, s * 0.06);
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(board.center().x() - s * 0.16, board.top() - s * 0.05, s * 0.32, s * 0.12),
                      s * 0.03, s * 0.03);
    p.setBrush(kSteelDeep);
    for (int i = 0; i < 3; ++i) {
        // The rows start 0.22, 0.40 and 0.58 of the width below the top of the board; with width
        // 20 that is 4.4, 8 and 11.6, each a bullet and a line.
        const qreal y = board.top() + s * (0.22 + i * 0.18);
        p.drawEllipse(QPointF(board.left() + s * 0.13, y + s * 0.03), s * 0.035, s * 0.035);
        p.drawRect(QRectF(board.left() + s * 0.22, y, s * 0.32, s * 0.06));
    }
    p.setBrush(Qt::NoBrush);
}

// ---------------------------------------------------------------- heading

// The record card emblem, the window's title and the archive's name,
// on the white sheet of the window.
QImage heading()
{
    // A 28 pixel emblem at the left holds a small record card: a photo dot and shoulders on its
    // left, two pale lines on its right.
    return drawn(600, 32, [](QPainter &p) {
        const QRectF badge(1, 2, 28, 28);
        drawFace(p, roundRect(badge, 6), kFaceLight, kSteelDeep);
        const QRectF card(badge.left() + 5, badge.top() + 8, 18, 13);
        p.setBrush(Qt::white);
        p.drawRoundedRect(card, 2, 2);
        p.setBrush(kSteelDeep);
        p.drawEllipse(QPointF(card.left() + 5, card.top() + 4.5), 2.4, 2.4);
        p.drawRoundedRect(QRectF(card.left() + 2, card.top() + 7.5, 6, 4), 2, 2);
        p.setBrush(kPale);
        p.drawRect(QRectF(card.left() + 10, card.top() + 3.5, 6, 1.8));
        p.drawRect(QRectF(card.left() + 10, card.top() + 7.5, 5, 1.8));
        p.setBrush(Qt::NoBrush);

        const QFont title = font(19, QFont::Bold, Smoothing::SystemChoice);
        const QString titleText = u"Scheda anagrafica del dipendente"_s;
        textAt(p, 40, 16, titleText, title, kNavy);
        // The accent dash begins 14 pixels after the title's measured width, so it follows the
        // text whatever width the font gives.
        const qreal after = 40 + textWidth(title, titleText) + 14;
        p.setPen(QPen(kAccent, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(after, 16), QPointF(after + 18, 16));
        p.setPen(Qt::NoPen);
        const QFont name = font(13, QFont::Normal, Smoothing::SystemChoice);
        const QString nameText = u"Archivio Dipendenti"_s;
        // The archive's name is aligned to the right, 4 pixels from the edge, by subtracting its
        // measured width from 596.
        textAt(p, 600 - 4 - textWidth(name, nameText), 16, nameText, name, kMuted);
    });
}

} // namespace

namespace Art {

Pictures employeesPictures()
{
    // Each factory returns a function rather than an image, so a button is drawn only when its
    // entry is called: command buttons are 37 by 39, photo strip buttons 42 by 40, side buttons 22
    // by 22.
    const auto command = [](Glyph glyph) { return [glyph] { return roundButton(37, 39, glyph); }; };
    const auto strip = [](Glyph glyph) { return [glyph] { return roundButton(42, 40, glyph); }; };
    const auto side = [](Glyph glyph) { return [glyph] { return roundButton(22, 22, glyph); }; };
    // The step factory copies its three settings into the function and adapts drawStep to the form
    // roundButton takes.
    const auto step = [](bool forward, int triangles, bool bar) {
        return [=] {
            return roundButton(
                37, 39, [=](QPainter &p, const QRectF &d) { drawStep(p, d, forward, triangles, bar); });
        };
    };
    // Of the four record navigation buttons, first and last add the end bar and the middle two
    // have one triangle alone; the three identifier checks share one glyph, and the save glyph
    // serves both the command bar and the photo strip at their own sizes.
    return {
        {"employees/cmdNuovo.png", command(newRecordGlyph)},
        {"employees/cmdDuplica.png", command(duplicateGlyph)},
        {"employees/cmdSalva.png", command(saveGlyph)},
        {"employees/cmdTrova.png", command(findGlyph)},
        {"employees/cmdFile.png", command(attachGlyph)},
        {"employees/cmdAnteprima.png", previewCommand},
        {"employees/cmdStampa.png", printCommand},
        {"employees/cmdPrimo.png", step(false, 1, true)},
        {"employees/cmdIndietro.png", step(false, 1, false)},
        {"employees/cmdAvanti.png", step(true, 1, false)},
        {"employees/cmdUltimo.png", step(true, 1, true)},
        {"employees/cmdSlideshow.png", command(slideshowGlyph)},
        {"employees/btnCaricaFoto.png", [] { return labelledButton(108, 40, u"Carica"_s, photoGlyph); }},
        {"employees/btnWebcam.png", strip(webcamGlyph)},
        {"employees/btnSalvaFoto.png", strip(saveGlyph)},
        {"employees/btnCancFoto.png", [] { return roundButton(42, 40, deleteGlyph, kRedLight, kExitDeep); }},
        {"employees/btnZoomFoto.png", strip(zoomGlyph)},
        {"employees/btnCodFisc.png", side(checkGlyph)},
        {"employees/btnPartitaIva.png", side(checkGlyph)},
        {"employees/btnIban.png", side(checkGlyph)},
        {"employees/btnEmail.png", side(mailGlyph)},
        {"employees/btnLavori.png", [] { return labelledButton(197, 40, u"Lavori svolti"_s, workLogGlyph); }},
        {"employees/icoIntestazione.png", heading},
    };
}

} // namespace Art
