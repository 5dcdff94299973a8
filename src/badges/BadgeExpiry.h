// Which badges run out soon: the records of the archive whose expiry date
// (DataSca) falls within a number of days from today, those already expired
// included, and those whose expiry date cannot be read, so that nobody is
// left out of a round of new badges without being told.
#pragma once

#include "archive/Failure.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

struct ExpiringBadge
{
    qint64 number = 0;           // record number
    QString name;                // Dipendente, trimmed
    QString expiryText;          // DataSca as stored, trimmed
    std::optional<QDate> expiry; // nothing when DataSca is no date (RecordDate)
    bool expired = false;        // expiry before today
};

struct ExpiryList
{
    Failure failure; // the archive could not be read
    std::vector<ExpiringBadge> badges;
};

namespace BadgeExpiry {

// Records whose DataSca falls within days days from today (expired ones
// included), sorted by date then record number; records whose DataSca is
// not empty but cannot be read come after them, listed as such, by record
// number. An empty DataSca is not listed. The archive is read in one pass
// and never created or changed; a missing archive holds no record.
ExpiryList list(const QString &archivePath, QDate today, int days);

// What a list says of an expiry date against today (BadgeTexts' states):
// expired, due in so many days, or, when expiry is nothing, a date missing
// (text blank) or one that cannot be read.
QString stateOf(const QString &text, const std::optional<QDate> &expiry, QDate today);

} // namespace BadgeExpiry
