#include "badges/BadgeExpiry.h"

#include "archive/ArchiveTexts.h"
#include "archive/EmployeeRecord.h"
#include "archive/TextRules.h"

#include <QFileInfo>

#include <algorithm>

namespace BadgeExpiry {

std::optional<QDate> readDate(QStringView text)
{
    if (text.size() != 10 || text[2] != u'/' || text[5] != u'/')
        return std::nullopt;
    auto number = [text](qsizetype from, qsizetype length) {
        int value = 0;
        for (qsizetype i = from; i < from + length; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9')
                return -1;
            value = value * 10 + (c - u'0');
        }
        return value;
    };
    const int day = number(0, 2);
    const int month = number(3, 2);
    const int year = number(6, 4);
    if (day < 0 || month < 0 || year < 1)
        return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

ExpiryList list(const QString &archivePath, QDate today, int days)
{
    ExpiryList result;
    if (!QFileInfo::exists(archivePath))
        return result;
    ArchiveFile file(archivePath);
    if (!file.open(RecordFile::Mode::ReadOnly)) {
        result.ok = false;
        result.error = ArchiveTexts::openError(file);
        return result;
    }
    const QDate last = today.addDays(std::max(days, 0));
    std::vector<ExpiringBadge> unreadable;
    const bool read = file.scan([&](qint64 number, const EmployeeRecord &record) {
        QString text = TextRules::trimmed(record[EmployeeField::DataSca]);
        if (text.isEmpty())
            return;
        const std::optional<QDate> expiry = readDate(text);
        if (expiry && *expiry > last)
            return;
        ExpiringBadge badge;
        badge.number = number;
        badge.name = TextRules::trimmed(record[EmployeeField::Dipendente]);
        badge.expiryText = std::move(text);
        badge.expiry = expiry;
        badge.expired = expiry && *expiry < today;
        (expiry ? result.badges : unreadable).push_back(std::move(badge));
    });
    file.close();
    if (!read) {
        result.ok = false;
        result.error = ArchiveTexts::accessError();
        result.badges.clear();
        return result;
    }
    // Records come in number order: a stable sort by date keeps them so
    // among badges of the same day.
    std::stable_sort(result.badges.begin(), result.badges.end(),
                     [](const ExpiringBadge &a, const ExpiringBadge &b) { return *a.expiry < *b.expiry; });
    result.badges.insert(result.badges.end(), std::make_move_iterator(unreadable.begin()),
                         std::make_move_iterator(unreadable.end()));
    return result;
}

} // namespace BadgeExpiry
