// How a text that is too long for its box goes on a badge: drawn smaller
// until it fits, down to a readable minimum, then cut after the last whole
// character that fits. Nothing is ever printed as half a letter, and a text
// that fits keeps its stated size. Every badge that is printed, previewed or
// put on a sheet is fitted here.
#pragma once

#include "reports/ReportModel.h"

#include <QString>

namespace BadgeFit {

// The smallest size a badge's text is drawn at: 6 pt, the usual floor for
// print meant to be read (a card is read at arm's length, and below it the
// letters of a bold face begin to fill in on a card printer). A text stated
// at less keeps its own size.
inline constexpr double kMinimumPoints = 6.0;

struct Fitted
{
    QString text;
    double pixelHeight = 0; // at 96 pixels per inch
};

// The text in the face fontName (a report's font name), bold or not, at
// pixelHeight or less, no wider than width (pixels at 96 per inch). The
// width is taken as the widest of what screens and printers draw, so the
// text fits on any of them.
Fitted fit(const QString &text, const QString &fontName, bool bold, double pixelHeight, double width);

// A text object of a badge as it is to be drawn: each of its lines fitted
// into the width within its box, at the same size for all, starting from
// statedPixelHeight.
void fitObject(Report::Object &text, double statedPixelHeight);

// How wide the text is drawn, the widest of screens and printers (pixels at
// 96 per inch).
double width(const QString &text, const QString &fontName, bool bold, double pixelHeight);

} // namespace BadgeFit
