/*
 * Turns the archive's expiring badges into the texts and marks of the tools window's list, keeping
 * their order.
 */
#include "tools/ExpiringBadgeRows.h"

#include "badges/BadgeExpiry.h"

namespace ExpiringBadgeRows {

ExpiringBadgeRow row(const ExpiringBadge &badge, QDate today)
{
    ExpiringBadgeRow line;
    line.number = badge.number;
    line.expiry = badge.expiryText;
    line.name = badge.name;
    line.expired = badge.expired;
    // A line with no readable date is marked unreadable.
    line.unreadable = !badge.expiry;
    line.state = BadgeExpiry::stateOf(badge.expiryText, badge.expiry, today);
    return line;
}

Rows list(const QString &archivePath, QDate today, int days)
{
    const ExpiryList found = BadgeExpiry::list(archivePath, today, days);
    Rows rows;
    rows.failure = found.failure;
    // On failure the rows stay empty and only the failure is returned.
    if (rows.failure)
        return rows;
    rows.rows.reserve(found.badges.size());
    for (const ExpiringBadge &badge : found.badges)
        rows.rows.push_back(row(badge, today));
    return rows;
}

} // namespace ExpiringBadgeRows
