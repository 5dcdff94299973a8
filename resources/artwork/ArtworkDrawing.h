// The drawing pieces the pictures of every window share: a canvas to paint
// on, the DejaVu fonts and text placement, rounded shapes, soft shadows, the
// button faces and the motifs that recur from one window to the next (the
// person, the product's emblem, the folded page, the badge, the globe).
#pragma once

#include "ArtworkBasics.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>

namespace Art {

// What a picture paints, and what a glyph paints into the box it is given.
using Draw = std::function<void(QPainter &)>;
using Glyph = std::function<void(QPainter &, const QRectF &)>;

// A picture of that size, transparent unless filled, with whatever draw
// puts on it through a smooth painter.
QImage drawn(int width, int height, const Draw &draw, const QColor &fill = Qt::transparent);

// ---------------------------------------------------------------- text

// Whether glyphs are antialiased whatever the system prefers, or as the
// system's font settings say (the records and printing windows' pictures).
enum class Smoothing
{
    Always,
    SystemChoice
};

// DejaVu Sans at a whole number of pixels, hinted vertically only.
QFont font(qreal pixelSize, QFont::Weight weight = QFont::Normal, Smoothing smoothing = Smoothing::Always);
QFont condensed(qreal pixelSize, QFont::Weight weight = QFont::Bold);
qreal textWidth(const QFont &f, const QString &text);

// Draws text with its cap height centred on cy; x is the left edge.
void textAt(QPainter &p, qreal x, qreal cy, const QString &text, const QFont &f, const QColor &color);
void textCentred(QPainter &p, qreal cx, qreal cy, const QString &text, const QFont &f, const QColor &color);

// A paragraph of simple rich text (<b> for the names of buttons) wrapped to
// the width, its top at the point, in DejaVu Sans smoothed as the system
// chooses; returns the height it took.
qreal paragraph(QPainter &p, const QPointF &at, qreal width, const QString &html, int pixels = 11);
// The height the paragraph would take, to place it before drawing it.
qreal paragraphHeight(qreal width, const QString &html, int pixels = 11);

// ---------------------------------------------------------------- shapes

QPainterPath roundRect(const QRectF &r, qreal radius);
QLinearGradient diagonal(const QRectF &r, const QColor &from, const QColor &to);

// A bar with fully rounded ends, the stand-in for a line of text.
void bar(QPainter &p, const QRectF &r, const QColor &c);

// A blurred copy of the path's shape under whatever is drawn next.
void softShadow(QPainter &p, const QPainterPath &shape, const QPointF &offset, int blur, const QColor &color);

// Fading rules either side of a centred label.
void fadingRules(QPainter &p, qreal y, qreal left, qreal right, qreal gapLeft, qreal gapRight,
                 const QColor &c, qreal thickness);

// White fading to pale blue, with a soft light behind the lettering.
void paleBackground(QPainter &p, const QRectF &all, const QPointF &light, qreal radius);

// The pale rounded tile behind the launcher's large pictures and the
// picture of the company data dialog.
void launcherTile(QPainter &p, const QRectF &r);

// The steel blue of the emblem and the application icons, lit from the top
// left, with a sheen fading out sheenDepth pixels below the top.
void fillSteel(QPainter &p, const QPainterPath &tile, const QRectF &r, qreal sheenDepth, int sheenAlpha);

// ---------------------------------------------------------------- button faces

// A glossy face has a light sheen and a darker rim; a flat one only its two
// tones.
enum class Finish
{
    Glossy,
    Flat
};

// A round face in two tones from top to bottom; glossy, with an oval sheen
// and a thin darker ring.
void drawDisc(QPainter &p, const QRectF &r, const QColor &light, const QColor &dark,
              Finish finish = Finish::Glossy);

// A glossy round face on a soft shadow, steel blue unless told otherwise.
void shadowedDisc(QPainter &p, const QRectF &disc, qreal drop, int blur, const QColor &light = kFaceLight,
                  const QColor &dark = kSteelDeep);

// A face of any shape (disc, pill, tile) in two tones over a hard shadow
// dropped below it; glossy, with a sheen over its upper half and a rim.
void drawFace(QPainter &p, const QPainterPath &face, const QColor &light, const QColor &dark,
              qreal drop = 1.2, int shadowAlpha = 60, Finish finish = Finish::Glossy);

// The banner over a window's panel: a rounded band fading from deep steel
// blue on the left to pale blue on the right, the steel blue middle at
// middle (0 to 1 of the width), with a light sheen along its top.
void steelBanner(QPainter &p, const QRectF &all, qreal middle);
// A rounded steel blue tile on a hard shadow carrying a glyph.
void drawTile(QPainter &p, const QRectF &tile, const Glyph &glyph);

// The round command buttons of the windows' command bars: the disc as
// large as the picture allows, centred, with the glyph drawn into it.
QImage roundButton(int width, int height, const Glyph &glyph, const QColor &light = kFaceLight,
                   const QColor &dark = kSteelDeep);

// A pill-shaped command button with a glyph on the left and its label beside it,
// steel blue unless told otherwise.
QImage labelledButton(int width, int height, const QString &label, const Glyph &glyph,
                      const QColor &light = kFaceLight, const QColor &dark = kSteelDeep);

// The labelled preview and print buttons of the windows that show or print
// a document.
QImage previewCommand();
QImage printCommand();

// The program's 48-pixel round icons: a glossy disc on a soft shadow.
QImage roundIcon(const QColor &light, const QColor &dark, const Glyph &glyph);

// The letter "i" of information, drawn as shapes so it stays crisp; the
// printing windows draw it a little bolder.
struct InfoGlyphLook
{
    qreal dotRadius = 0.075;
    qreal stemTop = 0.40;
    qreal stemWidth = 0.13;
};
void drawInfoGlyph(QPainter &p, const QRectF &disc, const QColor &c, const InfoGlyphLook &look = {});

// The flat information disc beside the printing windows' notes.
void infoDisc(QPainter &p, const QRectF &disc);

// Rounded-square application icon of the launcher, size pixels wide; the
// glyph draws in a 64-unit box.
QImage appIcon(const Draw &glyph, int size = 64);

// ---------------------------------------------------------------- glyphs

// A round-capped white pen, the ink of the glyphs on the button faces.
QPen whitePen(qreal width);

// A white sheet of paper with a folded corner, in the box.
void whiteSheet(QPainter &p, const QRectF &r);

// A sheet of paper with a folded corner and a few lines of text.
void linedSheet(QPainter &p, const QRectF &r, const QColor &edge);

// The glyphs of the buttons that begin a new record, delete, show help and
// leave; they draw into the face's box.
void newRecordGlyph(QPainter &p, const QRectF &d);
void deleteGlyph(QPainter &p, const QRectF &d);
void helpGlyph(QPainter &p, const QRectF &d);
void exitGlyph(QPainter &p, const QRectF &d);

// A page under a magnifier: the glyph of the print previews.
void previewPageGlyph(QPainter &p, const QRectF &d);

// The badge on its clip, in the 64-unit box of an application icon.
void badgeAppGlyph(QPainter &p);

// ---------------------------------------------------------------- explanations

// The heading of an explanation: a tile with the glyph, the title and, when
// there is one, a line under it saying what the window works on.
void explanationHeading(QPainter &p, const QString &title, const QString &subtitle, const Glyph &glyph);

// The steel blue rule fading to white under an explanation's heading.
void explanationRule(QPainter &p, const QRectF &r);

// Notes one under the other from top, each level with an information disc,
// wrapped to width; returns where the last one ends.
qreal infoNotes(QPainter &p, qreal top, qreal width, const QStringList &notes);

// ---------------------------------------------------------------- motifs

// Head and shoulders, scaled to the box's width and cut at its bottom; the
// optional gap round the head is drawn in the background colour.
void drawPerson(QPainter &p, const QRectF &box, const QBrush &fill, const QColor &gap = Qt::transparent,
                qreal gapWidth = 0);

// The head and shoulders in pale blue that stand for a missing photo,
// drawn for 307 × 394 pixels and scaled to the size asked for; opaque.
QImage photoPlaceholder(int width = 307, int height = 394);

// A photo: the person in the frame's pale blue, cut at the frame.
void drawPortrait(QPainter &p, const QPainterPath &frame, const QRectF &figure, const QBrush &fill);

// The product's emblem: a steel-blue rounded square holding a white badge
// on an amber clip.
void drawEmblem(QPainter &p, const QRectF &sq, bool withShadow = true);

// A vertical badge of the kind worn on a lanyard; unit scales its details.
void wornBadge(QPainter &p, const QRectF &card, qreal unit);

// The worn badge hanging from the two straps of a lanyard on an amber clip,
// in a 260 × 220 box with the straps cut at the clip path.
void badgeOnLanyard(QPainter &p, const QPainterPath &strapClip);

// A sheet of paper whose top right corner is folded down by fold pixels.
QPainterPath pageShape(const QRectF &r, qreal fold);

// How a folded page is drawn: its paper and outline, and its corner left
// as the outline shows it, marked by a crease, or filled as a flap drawn
// with the outline's pen.
struct PageLook
{
    enum class Corner
    {
        Plain,
        Crease,
        Flap
    };
    QBrush paper = Qt::white;
    QPen edge;
    Corner corner = Corner::Plain;
    QPen crease = Qt::NoPen;
    QBrush flap = Qt::NoBrush;
};
void drawPage(QPainter &p, const QRectF &r, qreal fold, const PageLook &look);

// The look of the program's document pictures: paper fading to pale blue,
// an outline with round joins and the fold filled as a pale flap.
PageLook documentLook(const QRectF &r, const QColor &edge, qreal width);

// A bold arrow along a quadratic curve, head at the end.
void drawCurvedArrow(QPainter &p, const QPointF &from, const QPointF &control, const QPointF &to, qreal width,
                     const QBrush &brush);

// A magnifying glass: the lens round the point, its glass filled, and the
// handle running down to the right.
void drawLens(QPainter &p, const QPointF &lens, qreal radius, const QColor &rim, const QColor &glass);

// A printer with a sheet going in at the top and the printed sheet coming
// out at the front.
void drawPrinter(QPainter &p, const QRectF &d, const QColor &body, const QColor &detail);

// A globe of meridians and, where there is room, parallels.
void drawGlobe(QPainter &p, const QPointF &c, qreal r, const QColor &ring, qreal penWidth);

} // namespace Art
