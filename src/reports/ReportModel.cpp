/*
 * Builds and edits report templates. It makes rectangles in millimetres and objects of each kind,
 * sets up an A4 page with equal margins, and turns a page's paper and margins between
 * orientations. It also finds objects and bands by name, ignoring letter case.
 */
#include "reports/ReportModel.h"

#include "archive/TextRules.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace Report {

QRectF mmRect(double left, double top, double width, double height)
{
    return QRectF(mm(left), mm(top), mm(width), mm(height));
}

void Object::setText(const QString &text)
{
    // CR LF is matched first, so a Windows break is not taken as two breaks. "a\nb\n" splits into
    // "a", "b" and an empty string, and the empty one is dropped. Empty text leaves no lines,
    // while "a\n\n" keeps one empty line.
    static const QRegularExpression lineBreak(u"\r\n|\n|\r"_s);
    lines = text.split(lineBreak);
    // A break at the very end does not start another line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
}

namespace {

// All other fields keep their defaults; the factories below fill in what each kind uses.
Object object(Object::Kind kind, const QString &name, const QRectF &box)
{
    Object o;
    o.kind = kind;
    o.name = name;
    o.box = box;
    return o;
}

} // namespace

Object textObject(const QString &name, const QRectF &box, const TextStyle &style, const QString &text,
                  bool expressions)
{
    Object o = object(Object::Kind::Text, name, box);
    o.style = style;
    o.expressions = expressions;
    o.setText(text);
    return o;
}

Object shapeObject(const QString &name, const QRectF &box, const QColor &fill, const QColor &outline)
{
    Object o = object(Object::Kind::Shape, name, box);
    o.fill = fill;
    o.outline = outline;
    return o;
}

Object pictureObject(const QString &name, const QRectF &box)
{
    return object(Object::Kind::Picture, name, box);
}

// The page starts upright at 210 × 297 mm, so only Landscape swaps anything, and equal margins
// stay equal.
Page a4Page(Orientation orientation, double margins)
{
    Page page;
    page.sizeCode = kPaperA4;
    page.leftMargin = page.rightMargin = page.topMargin = page.bottomMargin = margins;
    page.setOrientation(orientation);
    return page;
}

void Page::setOrientation(Orientation o)
{
    // Returning early keeps a repeated call from swapping the paper back.
    if (o == orientation)
        return;
    std::swap(paperWidth, paperHeight);
    const double left = leftMargin, right = rightMargin, top = topMargin, bottom = bottomMargin;
    // Margins turn with the paper. Portrait left 10, right 20, top 30, bottom 40 become landscape
    // left 30, right 40, top 20, bottom 10, and turning back restores the original values.
    if (o == Orientation::Landscape) {
        leftMargin = top;
        rightMargin = bottom;
        topMargin = right;
        bottomMargin = left;
    } else {
        leftMargin = bottom;
        rightMargin = top;
        topMargin = left;
        bottomMargin = right;
    }
    orientation = o;
}

namespace {

// One template serves const and non-const pages, and the return type follows the constness. The
// page's own objects are searched before band objects, and the first match wins.
template <class PageT> auto findObjectIn(PageT &page, QStringView name) -> decltype(&page.objects.front())
{
    for (auto &o : page.objects) {
        if (TextRules::equalsCaseFolded(o.name, name))
            return &o;
    }
    for (auto &band : page.bands) {
        for (auto &o : band.objects) {
            if (TextRules::equalsCaseFolded(o.name, name))
                return &o;
        }
    }
    return nullptr;
}

template <class PageT> auto findBandIn(PageT &page, QStringView name) -> decltype(&page.bands.front())
{
    for (auto &band : page.bands) {
        if (TextRules::equalsCaseFolded(band.name, name))
            return &band;
    }
    return nullptr;
}

} // namespace

Object *Template::findObject(QStringView objectName)
{
    return findObjectIn(page, objectName);
}
const Object *Template::findObject(QStringView objectName) const
{
    return findObjectIn(page, objectName);
}
Band *Template::findBand(QStringView bandName)
{
    return findBandIn(page, bandName);
}
const Band *Template::findBand(QStringView bandName) const
{
    return findBandIn(page, bandName);
}

} // namespace Report
