#include "tools/ExpiringBadgeRows.h"

#include "archive/TextRules.h"
#include "badges/BadgeExpiry.h"
#include "tools/ToolsTexts.h"

namespace ExpiringBadgeRows {

ExpiringBadgeRow row(const ExpiringBadge &badge, QDate today)
{
    ExpiringBadgeRow line;
    line.number = badge.number;
    line.expiry = badge.expiryText;
    line.name = badge.name;
    line.expired = badge.expired;
    if (badge.expiry) {
        const qint64 days = today.daysTo(*badge.expiry);
        line.state = days < 0 ? ToolsTexts::Badges::expired(-days) : ToolsTexts::Badges::dueIn(days);
    } else {
        line.unreadable = true;
        line.state = TextRules::isBlank(badge.expiryText) ? ToolsTexts::Badges::missingDate()
                                                          : ToolsTexts::Badges::unreadableDate();
    }
    return line;
}

Rows list(const QString &archivePath, QDate today, int days)
{
    const ExpiryList found = BadgeExpiry::list(archivePath, today, days);
    Rows rows;
    rows.failure = found.failure;
    if (rows.failure)
        return rows;
    rows.rows.reserve(found.badges.size());
    for (const ExpiringBadge &badge : found.badges)
        rows.rows.push_back(row(badge, today));
    return rows;
}

} // namespace ExpiringBadgeRows
