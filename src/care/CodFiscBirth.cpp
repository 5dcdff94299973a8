/*
 * Reads birth data straight from the code's fixed places, once its 16 characters are upper-cased.
 * Year digits sit at 6–7, the month letter at 8, day digits at 9–10, and the place's letter and
 * digits at 11–14. Each digit place takes a digit or a replacement letter, which digitAt turns
 * back into 0–9.
 */
#include "care/CodFiscBirth.h"

#include "archive/TextRules.h"

namespace {

// A letter's index here is its month less one: the letter at index 0 gives month 1.
constexpr QStringView kMonthLetters = u"ABCDEHLMPRST";
// The letters standing for 0 to 9 where a code made unique replaced a digit.
constexpr QStringView kDigitLetters = u"LMNPQRSTUV";
// February allows 29 in any year, since a two-digit year cannot say whether it is a leap year.
constexpr int kDaysIn[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The digit at a digit's place, or -1.
int digitAt(QStringView code, qsizetype i)
{
    const QChar c = code[i];
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    return int(kDigitLetters.indexOf(c));
}

bool isLetter(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

} // namespace

std::optional<CodFiscBirth> readCodFiscBirth(QStringView text)
{
    const QStringView trimmed = TextRules::trimmedView(text);
    if (trimmed.size() != 16)
        return std::nullopt;
    char16_t upper[16];
    for (qsizetype i = 0; i < 16; ++i)
        upper[i] = TextRules::toUpperAscii(trimmed[i].unicode());
    const QStringView code(upper, 16);
    for (qsizetype i = 0; i < 6; ++i) {
        if (!isLetter(code[i]))
            return std::nullopt;
    }
    int digits[7];
    constexpr qsizetype kDigitPlaces[7] = {6, 7, 9, 10, 12, 13, 14};
    for (int i = 0; i < 7; ++i) {
        digits[i] = digitAt(code, kDigitPlaces[i]);
        if (digits[i] < 0)
            return std::nullopt;
    }
    const qsizetype month = kMonthLetters.indexOf(code[8]);
    if (month < 0 || !isLetter(code[11]) || !isLetter(code[15]))
        return std::nullopt;
    CodFiscBirth birth;
    birth.year = digits[0] * 10 + digits[1];
    birth.month = int(month) + 1;
    int day = digits[2] * 10 + digits[3];
    // Women's days carry 40 more: a day of 45 reads as female, born on the 5th.
    birth.female = day > 40;
    if (birth.female)
        day -= 40;
    if (day < 1 || day > kDaysIn[month])
        return std::nullopt;
    birth.day = day;
    // The place is rebuilt with real digits, so a code with letters in those places still yields
    // the plain cadastral code.
    const char16_t place[4] = {upper[11], char16_t(u'0' + digits[4]), char16_t(u'0' + digits[5]),
                               char16_t(u'0' + digits[6])};
    birth.place = QStringView(place, 4).toString();
    return birth;
}

bool birthYearFits(int codeYear, int fullYear)
{
    // Example: code year 85 fits 1985 and 2085, but not 1885 or 1986.
    return (fullYear / 100 == 19 || fullYear / 100 == 20) && fullYear % 100 == codeYear;
}
