#include "badges/BadgeFit.h"

#include "platform/Fonts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QTextBoundaryFinder>

#include <cmath>
#include <vector>

namespace BadgeFit {

namespace {

// Device pixels per 96th of an inch of the screens at their usual zooms and
// of the printers: hinting can make a text a little wider at one than at
// another, and the box cuts whatever passes it.
constexpr double kScales[] = {1.0, 1.25, 1.5, 2.0, 6.25, 12.5};

// Sizes are tried in steps of a hundredth of a pixel.
constexpr double kStep = 0.01;

struct Face
{
    QString family;
    bool bold;
    double points;
    QFontMetricsF metrics;
};

// The metrics of a face at a size, as a device of 96 dots per inch measures
// them, like the renderer's (kerning off). Kept per thread: a sheet asks for
// the same few faces thousands of times.
const QFontMetricsF &metrics(const QString &family, bool bold, double points)
{
    thread_local std::vector<Face> faces;
    thread_local QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    for (const Face &face : faces) {
        if (face.points == points && face.bold == bold && face.family == family)
            return face.metrics;
    }
    if (faces.size() > 256)
        faces.clear();
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setKerning(false);
    faces.push_back({family, bold, points, QFontMetricsF(font, &device)});
    return faces.back().metrics;
}

// The longest run of whole characters from the start of text no wider than
// available, without the blanks it would end with.
QString cut(const QString &text, const QString &fontName, bool bold, double pixelHeight, double available)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype fits = 0;
    for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary()) {
        if (width(text.left(end), fontName, bold, pixelHeight) > available)
            break;
        fits = end;
    }
    while (fits > 0 && text.at(fits - 1).isSpace())
        --fits;
    return text.left(fits);
}

} // namespace

double width(const QString &text, const QString &fontName, bool bold, double pixelHeight)
{
    const QString family = Fonts::familyFor(fontName);
    double widest = 0;
    for (const double scale : kScales) {
        const QFontMetricsF &m = metrics(family, bold, pixelHeight * scale * 72.0 / 96.0);
        widest = std::max(widest, m.horizontalAdvance(text) / scale);
    }
    return widest;
}

Fitted fit(const QString &text, const QString &fontName, bool bold, double pixelHeight, double available)
{
    const double wide = width(text, fontName, bold, pixelHeight);
    if (text.isEmpty() || wide <= available)
        return {text, pixelHeight};
    const double minimum = std::min(pixelHeight, Report::points(kMinimumPoints));
    // The width grows with the size; hinting makes it grow in small steps,
    // so the size in proportion is a first guess, checked downwards.
    double size = available > 0 ? std::floor(pixelHeight * available / wide / kStep) * kStep : minimum;
    while (size > minimum && width(text, fontName, bold, size) > available)
        size -= kStep;
    if (size > minimum)
        return {text, size};
    if (width(text, fontName, bold, minimum) <= available)
        return {text, minimum};
    return {cut(text, fontName, bold, minimum, available), minimum};
}

void fitObject(Report::Object &text, double statedPixelHeight)
{
    Report::TextStyle &style = text.style;
    const double available = text.box.width() - 2 * Report::kTextInsetX;
    double size = statedPixelHeight;
    for (const QString &line : std::as_const(text.lines))
        size =
            std::min(size, fit(line, style.fontName, style.bold, statedPixelHeight, available).pixelHeight);
    style.pixelHeight = size;
    for (QString &line : text.lines) {
        if (width(line, style.fontName, style.bold, size) > available)
            line = cut(line, style.fontName, style.bold, size, available);
    }
}

} // namespace BadgeFit
