/*
 * Decides which check window a tax code goes to and builds the quoted mailto link for the e-mail
 * command.
 */
#include "employees/EmployeeCommands.h"

#include "archive/TextRules.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace EmployeeCommands {

TaxCodeRoute taxCodeRoute(QStringView codFisc)
{
    const QString text = TextRules::trimmed(codFisc);
    // Only the ASCII digits 0 to 9 count, so "0123" is digits-only, while an empty text and any
    // text with a letter go to the codice fiscale check.
    const bool digitsOnly = !text.isEmpty() && std::all_of(text.cbegin(), text.cend(),
                                                           [](QChar c) { return c >= u'0' && c <= u'9'; });
    return {digitsOnly ? TaxCodeWindow::PartitaIva : TaxCodeWindow::CodiceFiscale, text};
}

QString mailCommand(QStringView email)
{
    return u"\"mailto:"_s + TextRules::trimmed(email) + u"\""_s;
}

} // namespace EmployeeCommands
