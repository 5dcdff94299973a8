// The process-wide date and number formats: dates as dd/mm/yyyy and
// decimal numbers with a comma, whatever the system's regional settings.
#pragma once

#include <QDate>
#include <QString>

namespace Formats {

// "dd/mm/yyyy": two-digit day and month, four-digit year; an invalid date
// gives the empty text.
QString shortDate(const QDate &date);

// The value with the given number of decimals, ',' before them and no
// separator between thousands ("1234,50").
QString decimal(double value, int decimals);

// Run by the windows when they are created. Makes Qt's own number
// formatting (QLocale(), spin boxes, validators) use ',' before the
// decimals: when the system's locale already does, it stays the default
// locale untouched; otherwise the default locale becomes Italian (Italy),
// the settings the program is made for. The system locale itself, the
// date separator and everything else are not changed. Calling it again
// changes nothing.
void apply();

} // namespace Formats
