// Laying a report template out into prepared pages: every object placed on
// the paper, expressions evaluated, pictures fitted, the summary list's bands
// stacked and its data band split over as many pages as it needs. Prepared
// pages are what the preview, the printer and the PDF writer draw.
#pragma once

#include "reports/ReportModel.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

namespace Report {

// One thing to draw, in units from the paper's top-left corner.
struct PreparedItem
{
    enum class Kind
    {
        Shape,
        Text,
        Picture
    };

    Kind kind = Kind::Shape;
    QString name; // the template object it comes from
    QRectF box;   // the object's whole box
    QRectF clip;  // what of it lies on this page: the box, or part of it where a band is split

    // Shape
    QColor fill;
    QColor outline;

    // Text: the lines on this page, already evaluated; line i occupies
    // [firstLineTop + i × pitch, … + pixelHeight].
    TextStyle style;
    QStringList lines;
    double firstLineTop = 0;

    // Picture: the image, possibly reduced for output, and where it goes.
    QImage picture;
    QRectF pictureRect;

    double lineTop(qsizetype i) const { return firstLineTop + double(i) * style.linePitch(); }
};

struct PreparedPage
{
    QSizeF paper; // mm, as the paper is turned
    int sizeCode = kPaperA4;
    QList<PreparedItem> items; // in drawing order

    Orientation orientation() const
    {
        return paper.width() > paper.height() ? Orientation::Landscape : Orientation::Portrait;
    }
    // The items made from the named object, letter case aside.
    QList<const PreparedItem *> itemsNamed(QStringView name) const;
    const PreparedItem *item(QStringView name) const; // the first one, or null
};

struct PreparedReport
{
    QString title; // the template's descriptive name
    QList<PreparedPage> pages;
};

// Pictures are reduced to this resolution at their printed size: enough for
// any printer, and a photo straight from a camera does not swell the output.
inline constexpr double kPictureDpi = 300;

// Lays the template out; today is the date "[DATE]" yields. Fails (with a
// reason in error) when a picture cannot be reduced for output, typically for
// lack of memory, or when the margins leave a banded page no room.
std::optional<PreparedReport> prepare(const Template &report, const QDate &today, QString *error = nullptr);

// Every part between square brackets replaced by its value; "[DATE]" is
// today as dd/mm/yyyy. Anything else stays as written, brackets included.
QString evaluateExpressions(const QString &text, const QDate &today);

// The largest rectangle of the picture's proportions inside box, centred.
QRectF fittedRect(const QSizeF &picture, const QRectF &box);

} // namespace Report
