#include "badges/BadgeSheet.h"

#include "badges/BadgeTexts.h"

namespace BadgeSheet {

QRectF cardRect(int slot, double top, double left)
{
    const int column = slot % kColumns;
    const int row = slot / kColumns;
    const double width = kColumns * BadgeTemplate::kCardWidth + (kColumns - 1) * kGapX;
    const double height = kRows * BadgeTemplate::kCardHeight + (kRows - 1) * kGapY;
    const double x = (210.0 - width) / 2 + column * (BadgeTemplate::kCardWidth + kGapX) + left;
    const double y = (297.0 - height) / 2 + row * (BadgeTemplate::kCardHeight + kGapY) + top;
    return QRectF(x, y, BadgeTemplate::kCardWidth, BadgeTemplate::kCardHeight);
}

Pages::Pages(qint64 badges, CardContent content, Margins margins)
    : m_badges(badges), m_content(std::move(content)), m_margins(margins)
{
}

QString Pages::title() const
{
    return BadgeTexts::templateName();
}

int Pages::count() const
{
    return int((m_badges + kCardsPerPage - 1) / kCardsPerPage);
}

QSizeF Pages::paper(int) const
{
    return QSizeF(210, 297);
}

std::optional<Report::PreparedPage> Pages::page(int, QString *) const
{
    return std::nullopt;
}

Report::Template Pages::pageTemplate(int, QString *) const
{
    return {};
}

Pages storedSheet(const QString &, const std::vector<qint64> &numbers, Margins margins)
{
    return Pages(qint64(numbers.size()), {}, margins);
}

Report::Template calibrationTemplate(Margins, bool)
{
    return {};
}

} // namespace BadgeSheet
