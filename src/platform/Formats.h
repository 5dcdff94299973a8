// The program's date and number formats: dates as dd/mm/yyyy and decimal
// numbers with a comma, whatever the system's regional settings. Everything
// the program shows or reads as a date or a decimal goes through here; the
// default locale, and with it every other regional setting, stays the
// system's.
#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

namespace Formats {

// "dd/mm/yyyy": two-digit day and month, four-digit year; an invalid date
// gives the empty text.
QString shortDate(const QDate &date);

// The value with the given number of decimals, ',' before them and no
// separator between thousands ("1234,50").
QString decimal(double value, int decimals);

// A decimal number as the program writes it: an optional sign, the digits
// 0-9 with at most one ',' before the decimals, blanks (codes 32 or lower)
// allowed around it. No '.', no separator between thousands, no exponent:
// anything else is no number.
std::optional<double> parseDecimal(QStringView text);

} // namespace Formats
