/*
 * Reads a day/month/year text into a Day, found by the positions of its two slashes and kept only
 * when it names a real calendar day.
 */
#include "archive/RecordDate.h"

#include "archive/TextRules.h"

namespace RecordDate {

namespace {

// The number the count ASCII digits at text[at] make, or -1.
int digitsAt(QStringView text, qsizetype at, qsizetype count)
{
    int n = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c - u'0');
    }
    return n;
}

} // namespace

std::optional<Day> read(QStringView text)
{
    // d/m/yyyy to dd/mm/yyyy: the slashes stand after one or two digits.
    const QStringView date = TextRules::trimmedView(text);
    // The shortest form, 1/2/2003, has eight characters; the longest, 01/02/2003, has ten.
    if (date.size() < 8 || date.size() > 10)
        return std::nullopt;
    const qsizetype first = date[1] == u'/' ? 1 : 2;
    if (date[first] != u'/')
        return std::nullopt;
    const qsizetype second = date[first + 2] == u'/' ? first + 2 : first + 3;
    // The year must fill exactly the four characters after the second slash, so 01/02/03 stops
    // here.
    if (second >= date.size() || date[second] != u'/' || date.size() - second - 1 != 4)
        return std::nullopt;
    const Day day{digitsAt(date, second + 1, 4), digitsAt(date, first + 1, second - first - 1),
                  digitsAt(date, 0, first)};
    // A part holding a non-digit comes back as -1 and is refused here.
    if (day.year < 1 || day.month < 1 || day.month > 12 || day.day < 1)
        return std::nullopt;
    constexpr int kDaysIn[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = day.year % 4 == 0 && (day.year % 100 != 0 || day.year % 400 == 0);
    // February gains a day only in leap years: 29/02/2023 gives 29 > 28 and is refused.
    if (day.day > kDaysIn[day.month - 1] + (day.month == 2 && leap ? 1 : 0))
        return std::nullopt;
    return day;
}

} // namespace RecordDate
