#include "checks/CheckVerdict.h"

#include "archive/TextRules.h"
#include "checks/IdentifierChecks.h"

#include <QVarLengthArray>

#include <algorithm>

namespace {

// The codice fiscale and IBAN fields trim and upper-case the text as the user
// types; the check then wants an exact length.
CheckVerdict checkTypedField(QStringView text, qsizetype length, bool (*valid)(QStringView))
{
    const QStringView trimmed = TextRules::trimmedView(text);
    if (trimmed.size() != length)
        return CheckVerdict::Length;
    // Upper-cased where it lies: the archive check runs this on every record.
    QVarLengthArray<char16_t, 32> typed(length);
    std::transform(trimmed.begin(), trimmed.end(), typed.begin(),
                   [](QChar c) { return TextRules::toUpperAscii(c.unicode()); });
    return valid(QStringView(typed.constData(), length)) ? CheckVerdict::Valid : CheckVerdict::Wrong;
}

} // namespace

CheckVerdict checkCodFisc(QStringView text)
{
    return checkTypedField(text, kCodFiscLength, CodFiscValido);
}

PartitaIvaVerdict checkPartitaIva(QStringView text)
{
    const CheckVerdict verdict = partitaIvaVerdict(text);
    if (verdict != CheckVerdict::Valid)
        return {verdict, {}};
    return {CheckVerdict::Valid, vatOfficeName(text.mid(7, 3))};
}

CheckVerdict partitaIvaVerdict(QStringView text)
{
    // Upper-casing changes no digit: a valid number is valid as it stands.
    if (text.size() != kPartitaIvaLength)
        return CheckVerdict::Length;
    return PartitaIvaValida(text) ? CheckVerdict::Valid : CheckVerdict::Wrong;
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
