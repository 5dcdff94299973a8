// Badges for many: A4 sheets of printed badges, as many 86 × 54 mm cards to
// a page as fit with room between them for cutting, crop marks outside the
// cards, the whole sheet moved by the stored top and left margins. Each card
// is the printed badge itself. Pages are built one at a time, each with its
// own photos, so a sheet of a thousand badges never holds a thousand photos.
//
// Also the calibration page: the single badge's outline where it prints with
// the stored margins and orientation, rulers from the paper's edges, so the
// user reads the printer's offset and corrects the margins in one try.
#pragma once

#include "badges/BadgeTemplate.h"
#include "reports/PageSource.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace BadgeSheet {

// The sheet's grid on A4 portrait, in mm from the paper's top-left corner
// before the margins move it.
inline constexpr int kColumns = 2;
inline constexpr int kRows = 5;
inline constexpr int kCardsPerPage = kColumns * kRows;
inline constexpr double kGapX = 10.0;    // between two cards side by side
inline constexpr double kGapY = 6.0;     // between two rows
inline constexpr double kCropMark = 4.0; // length of a crop mark
inline constexpr double kCropGap = 1.0;  // between a crop mark and its card

// The card in slot (0 .. kCardsPerPage - 1) of a page, in mm from the
// paper's top-left corner, with the margins given.
QRectF cardRect(int slot, double top = 0, double left = 0);

// Where the badges of a sheet come from: the company part once, each card's
// employee part from one record.
struct Margins
{
    double top = 0;  // mm, down
    double left = 0; // mm, right
};

// Builds the content of card i (0-based, of count()); false with the reason
// in error when its record cannot be read.
using CardContent = std::function<bool(qint64 index, BadgeTemplate::Content &content, QString *error)>;

// The pages of a sheet of count badges.
class Pages : public Report::PageSource
{
public:
    Pages(qint64 badges, CardContent content, Margins margins = {});

    QString title() const override;
    int count() const override;
    QSizeF paper(int index) const override;
    std::optional<Report::PreparedPage> page(int index, QString *error = nullptr) const override;

    // The template of page index, filled: the cards, then the crop marks.
    Report::Template pageTemplate(int index, QString *error = nullptr) const;

private:
    qint64 m_badges;
    CardContent m_content;
    Margins m_margins;
};

// The badges of these records of the archive in the installation at
// directory: company data and logo read once, each record and its photo when
// its page is built; the photo reduced to its printed size as it is read.
// A record that is not there, or an archive that cannot be read, fails the
// page with the archive's reason.
Pages storedSheet(const QString &directory, const std::vector<qint64> &numbers, Margins margins = {});

// The calibration page: one page, portrait or landscape.
Report::Template calibrationTemplate(Margins margins, bool landscape);

} // namespace BadgeSheet
