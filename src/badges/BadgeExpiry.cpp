/*
 * Lists the badges running out: list opens the archive read-only, scans each record once and sorts
 * out those whose trimmed DataSca is a readable date up to today plus days. Records with text that
 * is no date are kept apart and appended at the end. stateOf turns one entry's text and date into
 * the state shown for it.
 */
#include "badges/BadgeExpiry.h"

#include "archive/ArchiveTexts.h"
#include "archive/EmployeeRecord.h"
#include "archive/RecordDate.h"
#include "archive/TextRules.h"
#include "badges/BadgeTexts.h"

#include <QFileInfo>

#include <algorithm>

namespace BadgeExpiry {

ExpiryList list(const QString &archivePath, QDate today, int days)
{
    ExpiryList result;
    // A missing archive yields an empty list with no failure, and no file is created.
    if (!QFileInfo::exists(archivePath))
        return result;
    ArchiveFile file(archivePath);
    if (!file.open(RecordFile::Mode::ReadOnly)) {
        result.failure = Failure::onFile(file);
        return result;
    }
    // Negative days count as 0, so only expired badges and today's are listed; for example today
    // 10 March and days 30 give last 9 April, and a badge expiring 10 April is left out.
    const QDate last = today.addDays(std::max(days, 0));
    std::vector<ExpiringBadge> unreadable;
    const bool read = file.scan([&](qint64 number, const EmployeeRecord &record) {
        QString text = TextRules::trimmed(record[EmployeeField::DataSca]);
        if (text.isEmpty())
            return;
        const std::optional<RecordDate::Day> day = RecordDate::read(text);
        const std::optional<QDate> expiry = day ? std::optional(day->date()) : std::nullopt;
        if (expiry && *expiry > last)
            return;
        ExpiringBadge badge;
        badge.number = number;
        badge.name = TextRules::trimmed(record[EmployeeField::Dipendente]);
        badge.expiryText = std::move(text);
        badge.expiry = expiry;
        // Only a date strictly before today is expired: a badge expiring today is not, and stateOf
        // gives it dueIn(0).
        badge.expired = expiry && *expiry < today;
        (expiry ? result.badges : unreadable).push_back(std::move(badge));
    });
    // The error text is taken before the file is closed.
    const QString detail = file.errorString();
    file.close();
    if (!read) {
        result.failure = {ArchiveTexts::accessError(), detail};
        // On a failed scan the badges gathered so far are dropped, so a failure never comes with a
        // partial list.
        result.badges.clear();
        return result;
    }
    // Records come in number order: a stable sort by date keeps them so
    // among badges of the same day.
    std::stable_sort(result.badges.begin(), result.badges.end(),
                     [](const ExpiringBadge &a, const ExpiringBadge &b) { return *a.expiry < *b.expiry; });
    // Unreadable dates go after the sorted ones, in the order the scan met them.
    result.badges.insert(result.badges.end(), std::make_move_iterator(unreadable.begin()),
                         std::make_move_iterator(unreadable.end()));
    return result;
}

QString stateOf(const QString &text, const std::optional<QDate> &expiry, QDate today)
{
    if (!expiry)
        return TextRules::isBlank(text) ? BadgeTexts::missingDate() : BadgeTexts::unreadableDate();
    // Positive when the expiry is ahead; for today 10 March and expiry 7 March days is -3, giving
    // expired(3).
    const qint64 days = today.daysTo(*expiry);
    return days < 0 ? BadgeTexts::expired(-days) : BadgeTexts::dueIn(days);
}

} // namespace BadgeExpiry
