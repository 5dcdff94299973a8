// The employees as the privacy tools list them: every record of the
// archive with its name and its badge's expiry, those who left long ago
// (their badge expired more years ago than asked) marked, the records
// already erased marked too; and the register of changes filtered by
// record and by days.
#pragma once

#include "archive/ChangeRegister.h"
#include "archive/Failure.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

struct Person
{
    qint64 record = 0;
    QString name;
    QString expiryText;          // DataSca as stored, trimmed
    std::optional<QDate> expiry; // when it reads as a date
    bool leftLongAgo = false;    // the badge expired before the years asked
    bool erased = false;         // the record was erased already
};

namespace PersonList {

// How many years after the badge's expiry one counts as left long ago,
// unless the user asks otherwise, and the most one may ask.
inline constexpr int kDefaultYears = 10;
inline constexpr int kMaxYears = 100;

struct Listing
{
    Failure failure; // the archive was not read: nobody listed
    std::vector<Person> people;
};

// Every record of the data folder's archive, in record order, each marked
// as leftLongAgo says.
Listing read(const QString &dataFolder, QDate today, int years);

// Whether one counts as left long ago: not erased, and a badge expiry more
// than years before today.
bool leftLongAgo(const std::optional<QDate> &expiry, bool erased, QDate today, int years);

// The register's lines about record (0: any) from the day from to the day
// to (invalid: no bound), oldest first.
std::vector<ChangeRegister::Line> changes(const std::vector<ChangeRegister::Line> &lines, qint64 record,
                                          QDate from, QDate to);

} // namespace PersonList
