/*
 * Returns the fixed Italian texts of the three check windows, grouped by window. Only
 * PartitaIva::valid builds its text, by appending the town of the issuing office.
 */
#include "checks/CheckTexts.h"

using namespace Qt::StringLiterals;

namespace CheckTexts {

namespace Commands {

QString check()
{
    return u"Controlla"_s;
}

QString close()
{
    return u"Chiudi"_s;
}

} // namespace Commands

namespace CodFisc {

QString caption()
{
    // The caption starts with a space, and so do the other two captions.
    return u" Controllo codice fiscale"_s;
}

QString prompt()
{
    return u"Immettere il codice fiscale e premere il pulsante di controllo."_s;
}

QString valid()
{
    return u"Il codice fiscale digitato è VALIDO."_s;
}

QString wrong()
{
    return u"Attenzione: il codice fiscale digitato è ERRATO."_s;
}

QString length()
{
    // The 16 here matches kCodFiscLength, the length the check requires.
    return u"Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."_s;
}

} // namespace CodFisc

namespace PartitaIva {

QString caption()
{
    return u" Controllo partita IVA"_s;
}

QString prompt()
{
    return u"Immettere il numero di partita IVA e premere il pulsante di controllo."_s;
}

QString valid(const QString &office)
{
    // The blank line (\r\n\r\n) separates the verdict from the office. The office is joined with
    // +, not arg, so its text is never read for placeholders.
    return u"Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' stato rilasciato dall'Ufficio IVA "
           u"del "
           u"Comune di "_s +
           office + u"."_s;
}

QString wrong()
{
    return u"Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\nNon è quindi possibile "
           u"fornire "
           u"informazioni relative all'Ufficio IVA che lo ha rilasciato."_s;
}

QString length()
{
    // The 11 here matches kPartitaIvaLength.
    return u"Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."_s;
}

} // namespace PartitaIva

namespace Iban {

QString caption()
{
    return u" Controllo IBAN"_s;
}

QString prompt()
{
    return u"Immettere l'IBAN e premere il pulsante di controllo."_s;
}

QString valid()
{
    return u"L'IBAN digitato è VALIDO."_s;
}

QString wrong()
{
    return u"Attenzione: l'IBAN digitato è ERRATO!"_s;
}

QString length()
{
    // The 27 here matches kIbanLength; blanks inside the IBAN count towards it.
    return u"Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."_s;
}

} // namespace Iban

} // namespace CheckTexts
