// The printed badge: a card of 86 × 54 mm drawn 10 mm from the top-left
// corner of an A4 page, in two variants. The print variant is laid out with
// the orientation and margins of the print window, which move the whole
// card; the preview variant always shows it in portrait without margins.
// The print variant's card can also be placed anywhere on a page, as often
// as the page has room for.
#pragma once

#include "reports/ReportModel.h"

#include <QImage>
#include <QPointF>
#include <QString>

#include <array>

namespace BadgeTemplate {

// What the badge window shows, in the order the texts are set: company
// name, the two detail lines, annotations, employee, department,
// qualification, issue and expiry dates.
struct Content
{
    // texts[0] to texts[kCompanyTexts - 1] are the company's.
    static constexpr size_t kCompanyTexts = 4;
    std::array<QString, 9> texts;
    QImage logo;
    QImage photo;
};

// The names of the objects that receive Content::texts, in the same order.
const std::array<QStringView, 9> &textObjects();

// The card outline of the print variant, in mm from the printable origin.
inline constexpr double kCardLeft = 10.0;
inline constexpr double kCardTop = 10.0;
inline constexpr double kCardWidth = 86.0;
inline constexpr double kCardHeight = 54.0;

Report::Template printTemplate();
Report::Template previewTemplate();

// The pictures, then the nine texts, each trimmed and fitted to its box
// (BadgeFit).
void fill(Report::Template &badge, const Content &content);

// Appends to the page the objects of one card of the print variant, filled
// with content, the card's top-left corner at corner (mm from the printable
// origin). At (kCardLeft, kCardTop) they are the print template's own.
void placeCard(Report::Page &page, const Content &content, QPointF corner);

} // namespace BadgeTemplate
