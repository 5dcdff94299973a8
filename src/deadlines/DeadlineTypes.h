// The table of the kinds of deadline (Scadenze.ini in the data folder): for
// each type its name, how many months a deadline of it stays valid (none
// where a doctor or an office sets the date) and how many days ahead the
// lists and the calendar warn. A table the user may change; while the file
// is missing the delivered table stands. The file also keeps the
// installation's identifier for the calendar's events.
#pragma once

#include "archive/Failure.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

struct DeadlineType
{
    QString name;
    std::optional<int> months; // nothing: no fixed validity
    int warningDays = 30;
    bool operator==(const DeadlineType &) const = default;
};

struct DeadlineTypeTable
{
    std::vector<DeadlineType> types;
    bool delivered = false; // the file is missing: the delivered table

    // The type of this name (the case of a–z aside), or nullptr.
    const DeadlineType *find(const QString &name) const;
    // Its warning days, or the usual ones for a type not in the table.
    int warningDays(const QString &name) const;
};

namespace DeadlineTypes {

// Days ahead when the table says none, or says something that is no number.
inline constexpr int kDefaultWarningDays = 30;
// The most a table may say, of months and of days (ten years).
inline constexpr int kMaxMonths = 120;
inline constexpr int kMaxWarningDays = 3650;

// The types a new installation starts with.
std::vector<DeadlineType> delivered();

// The table of the data folder: the file's types in its order, or the
// delivered ones when the file is missing. A Mesi that is no number from 1
// to kMaxMonths reads as no fixed validity; a Preavviso that is no number
// from 0 to kMaxWarningDays as kDefaultWarningDays.
DeadlineTypeTable read(const QString &dataFolder);

// Writes the table whole, in place of the file's types (the calendar's
// identifier kept), under the lock, all or none. Names must be unique and
// not blank; the failure says so otherwise and nothing is written.
Failure write(const QString &dataFolder, const std::vector<DeadlineType> &types);

// The installation's identifier for the calendar's events: read from the
// file, or made (random) and written there the first time.
struct Identifier
{
    QString id;
    Failure failure;
};
Identifier calendarId(const QString &dataFolder);

// The day a deadline done on done runs out after months: the same day of
// the month months later, or the last day of that month when it is shorter
// (31/01 + 1 month is 28/02, or 29/02 in a leap year).
QDate expiryAfter(QDate done, int months);

} // namespace DeadlineTypes
