// Checks arbitrary text as a codice fiscale, a partita IVA and an IBAN, and
// holds each check to what defines it: exactly one check character or digit
// completes any well-formed start, the IBAN remainder is the remainder of
// the whole number, and the window verdicts agree with the checks.
//
// The input is read as UTF-8, so that any character reaches the checks.
#include "FuzzCheck.h"
#include "archive/TextRules.h"
#include "checks/CheckVerdict.h"
#include "checks/IdentifierChecks.h"

#include <QString>

#include <algorithm>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// How many of the characters from '0' to last make start a valid whole.
int rightEndings(QStringView start, char16_t last, bool (*valid)(QStringView))
{
    QString candidate = start.toString() + u'?';
    int right = 0;
    for (char16_t c = u'0'; c <= last; ++c) {
        candidate.back() = QChar(c);
        right += valid(candidate) ? 1 : 0;
    }
    return right;
}

// A codice fiscale start of 15 characters in '0'–'Z' has exactly one right
// last letter, and nothing else after it is right.
void codiceFiscale(QStringView text)
{
    const QStringView start = text.first(std::min<qsizetype>(text.size(), 15));
    const bool wellFormed = start.size() == 15 && std::all_of(start.begin(), start.end(),
                                                              [](QChar c) { return c >= u'0' && c <= u'Z'; });
    check(rightEndings(start, u'Z', CodFiscValido) == (wellFormed ? 1 : 0));
    const bool valid = CodFiscValido(text);
    check(!valid || (text.size() == 16 && wellFormed && text[15] >= u'A' && text[15] <= u'Z'));

    // The window's field trims and upper-cases what is typed.
    const QString typed = TextRules::toUpperAscii(TextRules::trimmedView(text));
    const CheckVerdict verdict = checkCodFisc(text);
    check((verdict == CheckVerdict::Length) == (typed.size() != kCodFiscLength));
    check((verdict == CheckVerdict::Valid) == (typed.size() == kCodFiscLength && CodFiscValido(typed)));
}

// Ten digits have exactly one check digit; anything not 11 digits is wrong.
void partitaIva(QStringView text)
{
    const QStringView start = text.first(std::min<qsizetype>(text.size(), 10));
    const bool digits = start.size() == 10 && std::all_of(start.begin(), start.end(), isDigit);
    check(rightEndings(start, u'9', PartitaIvaValida) == (digits ? 1 : 0));
    const bool valid = PartitaIvaValida(text);
    check(!valid || (text.size() == 11 && digits && isDigit(text[10])));

    const PartitaIvaVerdict verdict = checkPartitaIva(text);
    check(valid == (verdict.verdict == CheckVerdict::Valid));
    check(verdict.verdict == CheckVerdict::Valid || verdict.office.isEmpty());
    if (valid)
        check(verdict.office == vatOfficeName(text.mid(7, 3)));
    (void)vatOfficeName(text.first(std::min<qsizetype>(text.size(), 3)));
}

// The remainder modulo 97 of the number an IBAN stands for, one digit at a
// time: what the piecewise reduction must equal.
int remainderOfWhole(QStringView text)
{
    QString iban = TextRules::toUpperAscii(text);
    if (const qsizetype at = iban.indexOf(u"IBAN"_s); at >= 0)
        iban.remove(at, 4);
    iban = iban.mid(4) + iban.left(4);
    int remainder = 0;
    for (const QChar c : iban) {
        int value;
        if (isDigit(c))
            value = c.unicode() - u'0';
        else if (c >= u'A' && c <= u'Z')
            value = c.unicode() - u'A' + 10;
        else
            return 0;
        remainder = (remainder * (value >= 10 ? 100 : 10) + value) % 97;
    }
    return remainder;
}

void iban(QStringView text)
{
    const int remainder = IbanResto97(text);
    check(remainder >= 0 && remainder < 97);
    check(remainder == remainderOfWhole(text));
    QString compact = text.toString();
    compact.remove(u' ');
    check(IbanValido(text) == (IbanResto97(compact) == 1));

    const QString typed = TextRules::toUpperAscii(TextRules::trimmedView(text));
    const CheckVerdict verdict = checkIban(text);
    check((verdict == CheckVerdict::Length) == (typed.size() != kIbanLength));
    check((verdict == CheckVerdict::Valid) == (typed.size() == kIbanLength && IbanValido(typed)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    codiceFiscale(text);
    partitaIva(text);
    iban(text);
    (void)isNumericCodFisc(text);
    (void)IbanLettereInNumeri(text);
    return 0;
}
