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

#include "badges/BadgeContent.h"
#include "badges/BadgeTemplate.h"
#include "reports/PageSource.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <vector>

namespace BadgeSheet {

// The sheet: A4 portrait, cards kGap apart both ways, the outermost at
// least kMinEdge from the paper's edges (room for the crop marks and for
// printers that cannot reach the edge), the grid centred on the paper.
inline constexpr double kPaperWidth = 210.0;
inline constexpr double kPaperHeight = 297.0;
inline constexpr double kGap = 10.0;
inline constexpr double kMinEdge = 10.0;
inline constexpr int kColumns = int((kPaperWidth - 2 * kMinEdge + kGap) / (BadgeTemplate::kCardWidth + kGap));
inline constexpr int kRows = int((kPaperHeight - 2 * kMinEdge + kGap) / (BadgeTemplate::kCardHeight + kGap));
inline constexpr int kCardsPerPage = kColumns * kRows;
static_assert(kCardsPerPage >= 8);

// A crop mark: a line kCropLength long on the line of a card's edge, from
// kCropGap outside the card's corner outwards, so that it never touches a
// card and the two marks that face each other across a gap never meet.
inline constexpr double kCropGap = 1.0;
inline constexpr double kCropLength = 3.0;
static_assert(2 * (kCropGap + kCropLength) < kGap);

// How far the stored print settings move what is printed, in mm.
struct Margins
{
    double top = 0;  // down
    double left = 0; // right
};

// The card in slot (0 .. kCardsPerPage - 1, row by row) of a page, in mm
// from the paper's top-left corner.
QRectF cardRect(int slot, Margins margins = {});

// Builds the content of badge index (0-based); false with the reason in
// error when it cannot.
using CardContent = std::function<bool(qint64 index, BadgeTemplate::Content &content, QString *error)>;

// The pages of a sheet of a number of badges.
class Pages : public Report::PageSource
{
public:
    Pages(qint64 badges, CardContent content, Margins margins = {});

    QString title() const override;
    int count() const override;
    QSizeF paper(int index) const override;
    std::optional<Report::PreparedPage> page(int index, QString *error = nullptr) const override;

    // Page index as a template: its cards, then their crop marks.
    std::optional<Report::Template> pageTemplate(int index, QString *error = nullptr) const;

private:
    qint64 m_badges;
    CardContent m_content;
    Margins m_margins;
};

// The photo's largest size as printed: its box at the printout's resolution.
QSize printedPhotoSize();

// The badges of these records of the archive at archivePath, as the badge
// window shows them, with the company data and logo of the archive's folder,
// read once; each record, and its photo reduced to its printed size while
// it is decoded, only when its page is built. A record the archive does not
// hold, or an archive that cannot be read, fails its page.
Pages storedSheet(const QString &archivePath, std::vector<qint64> numbers, Margins margins = {});
// Whether the archive holds every one of these records; false with the
// reason in error when one is missing or the archive cannot be read.
bool recordsPresent(const QString &archivePath, const std::vector<qint64> &numbers, QString *error = nullptr);

// The calibration page: the single badge's outline where it prints with
// these margins, a cross at its top-left corner, a millimetre ruler from the
// left edge of the paper and one from its top edge to the cross, and the
// line of instructions below the card.
Report::Template calibrationTemplate(Margins margins, bool landscape);

} // namespace BadgeSheet
