#include "checks/CheckVerdict.h"

#include "archive/TextRules.h"
#include "checks/IdentifierChecks.h"

#include <algorithm>

namespace {

// The codice fiscale and IBAN fields trim and upper-case the text as the user
// types; the check then wants an exact length.
CheckVerdict checkTypedField(QStringView text, qsizetype length, bool (*valid)(QStringView))
{
    const QString typed = TextRules::toUpperAscii(TextRules::trimmedView(text));
    if (typed.size() != length)
        return CheckVerdict::Length;
    return valid(typed) ? CheckVerdict::Valid : CheckVerdict::Wrong;
}

} // namespace

CheckVerdict checkCodFisc(QStringView text)
{
    return checkTypedField(text, kCodFiscLength, CodFiscValido);
}

PartitaIvaVerdict checkPartitaIva(QStringView text)
{
    const QString number = TextRules::toUpperAscii(text);
    if (number.size() != kPartitaIvaLength)
        return {CheckVerdict::Length, {}};
    if (!PartitaIvaValida(number))
        return {CheckVerdict::Wrong, {}};
    return {CheckVerdict::Valid, vatOfficeName(QStringView(number).mid(7, 3))};
}

CheckVerdict checkIban(QStringView text)
{
    return checkTypedField(text, kIbanLength, IbanValido);
}

bool isNumericCodFisc(QStringView text)
{
    const QStringView code = TextRules::trimmedView(text);
    return !code.isEmpty() &&
           std::all_of(code.begin(), code.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}
