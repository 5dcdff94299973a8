// A date as typed in a record (date of birth, badge issue and expiry, hiring):
// the fields are free text, so each reader of dates reads them the same way.
#pragma once

#include <QDate>
#include <QStringView>

#include <compare>
#include <optional>

namespace RecordDate {

// A day of the calendar as numbers; ordered as the days are.
struct Day
{
    int year;
    int month;
    int day;
    auto operator<=>(const Day &) const = default;

    QDate date() const { return QDate(year, month, day); }
};

// Day and month of one or two digits and a year of four, separated by "/",
// blanks around allowed ("1/2/2003", "01/02/2003"); nothing when the text is
// anything else or no day of the calendar ("29/02/2023", "01-02-2003",
// "01/02/03").
std::optional<Day> read(QStringView text);

} // namespace RecordDate
