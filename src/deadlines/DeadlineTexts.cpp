/*
 * Returns each Italian text of the deadlines as a fresh QString built from a UTF-16 literal, so
 * callers only fill in names, numbers and dates. Texts with placeholders fill them with
 * QString::arg, and names are set between « and » quotation marks. The Employee namespace holds
 * the captions, columns, commands and messages of the window of an employee's deadlines, and Types
 * holds those of the window of the kinds of deadline.
 */
#include "deadlines/DeadlineTexts.h"

using namespace Qt::StringLiterals;

namespace DeadlineTexts {

QString badgeType()
{
    // DeadlineTypes::write also refuses this as a type name, compared case-folded, so no user type
    // can share the badges' type.
    return u"Tesserino"_s;
}

QString unknownEmployee()
{
    return u"Dipendente non presente in archivio"_s;
}

QString blankType()
{
    return u"Il nome del tipo di scadenza non può essere vuoto."_s;
}

QString duplicateType(const QString &name)
{
    // DeadlineTypes::write gives this when two names match after trimming and lower-casing a–z.
    return u"Il tipo di scadenza \u00ab%1\u00bb compare due volte."_s.arg(name);
}

QString reservedType(const QString &name)
{
    // DeadlineTypes::write gives this for the names it keeps for itself, the calendar's section
    // and badgeType(), matched without regard to case.
    return u"Il nome \u00ab%1\u00bb è riservato: scegliere un altro nome per il tipo di scadenza."_s.arg(
        name);
}

QString bracketsInType(const QString &name)
{
    // Square brackets are refused because the type's name becomes the header of its section in the
    // types file.
    return u"Il nome del tipo di scadenza \u00ab%1\u00bb non può contenere parentesi quadre."_s.arg(name);
}

QString noEmployee()
{
    return u"Indicare il dipendente a cui la scadenza si riferisce."_s;
}

QString noRecord(qint64 number)
{
    // number is the record number, the deadline's identity, formatted in decimal: 42 gives "n.
    // 42".
    return u"La scadenza n. %1 non esiste."_s.arg(number);
}

QString notInForce()
{
    return u"La scadenza non è più in vigore: è già stata rinnovata o rimossa."_s;
}

QString noValidity(const QString &type)
{
    return u"Il tipo \u00ab%1\u00bb non ha una validità in mesi: indicare la nuova data di scadenza."_s.arg(
        type);
}

QString unreadableExpiry(const QString &text)
{
    return u"La data di scadenza \u00ab%1\u00bb non è una data valida (gg/mm/aaaa)."_s.arg(text);
}

QString typesNotWritten(const QString &reason)
{
    // reason is the file's errorString, as DeadlineTypes::write and calendarId pass it, and
    // follows the fixed message.
    return u"Impossibile salvare i tipi di scadenza.\n\r\n\rCausa indicata dal sistema: %1."_s.arg(reason);
}

QString addedKind()
{
    return u"Scadenza aggiunta"_s;
}

QString changedKind()
{
    return u"Scadenza modificata"_s;
}

QString removedKind()
{
    return u"Scadenza rimossa"_s;
}

QString renewedKind()
{
    return u"Scadenza rinnovata"_s;
}

QString eventSummary(const QString &type, const QString &name)
{
    // The two-argument arg fills %1 and %2 in one pass, so a type containing "%2" is not then
    // replaced by the name; an en dash joins the two.
    return u"%1 \u2013 %2"_s.arg(type, name);
}

QString eventDone(const QString &date)
{
    return u"Eseguita il %1"_s.arg(date);
}

QString eventNote(const QString &note)
{
    return u"Note: %1"_s.arg(note);
}

QString calendarNotWritten(const QString &reason)
{
    return u"Impossibile scrivere il file del calendario.\n\r\n\rCausa indicata dal sistema: %1."_s.arg(
        reason);
}

namespace Employee {

QString caption()
{
    return u" Vallora - Scadenze del dipendente"_s;
}

QString title()
{
    return u"Scadenze dei dipendenti"_s;
}

QString findHint()
{
    return u"Scrivere parte del nome e premere Trova per scegliere il dipendente nella lista."_s;
}

QString quickFind()
{
    return u"Trova"_s;
}

QString listName()
{
    return u"Dipendenti"_s;
}

QString line(qint64 number, const QString &name)
{
    // An empty name falls back to noName(), and both placeholders fill in one pass: line(4, empty)
    // gives "(senza nome)   (scheda 4)", where 4 is the record number.
    return u"%1   (scheda %2)"_s.arg(name.isEmpty() ? noName() : name, QString::number(number));
}

QString noName()
{
    return u"(senza nome)"_s;
}

QString shownFor(qint64 number, const QString &name)
{
    // Uses the same fallback and single-pass fill as line(), so the heading and the list's line
    // name a record alike.
    return u"Scadenze di %1, scheda %2"_s.arg(name.isEmpty() ? noName() : name, QString::number(number));
}

QString noneShown()
{
    return u"L'archivio non contiene nessun dipendente."_s;
}

QString deadlinesName()
{
    return u"Scadenze del dipendente"_s;
}

QString typeColumn()
{
    return u"Tipo"_s;
}

QString doneColumn()
{
    return u"Eseguita il"_s;
}

QString expiryColumn()
{
    return u"Scade il"_s;
}

QString stateColumn()
{
    return u"Stato"_s;
}

QString noteColumn()
{
    return u"Note"_s;
}

QString typeCaption()
{
    // The & marks the mnemonic letter; frmScadenzeDipendente drops it and the colon to name the
    // type list for a screen reader.
    return u"&Tipo:"_s;
}

QString doneCaption()
{
    return u"&Eseguita il:"_s;
}

QString expiryCaption()
{
    return u"&Scade il:"_s;
}

QString noteCaption()
{
    return u"&Note:"_s;
}

QString add()
{
    return u"&Aggiungi"_s;
}

QString modify()
{
    return u"&Modifica"_s;
}

QString renewed()
{
    return u"&Rinnovata oggi"_s;
}

QString remove()
{
    return u"R&imuovi"_s;
}

QString close()
{
    return u"Chiudi"_s;
}

QString noneChosen()
{
    return u"Scegliere prima una scadenza nella lista."_s;
}

QString noEmployee()
{
    return u"Scegliere prima un dipendente nella lista."_s;
}

QString noExpiry(const QString &type)
{
    // Adjacent literals join before _s applies, so the sentence is one string with a single %1.
    return u"Indicare la data di scadenza: il tipo \u00ab%1\u00bb non ha una validità in mesi da cui "
           u"calcolarla, oppure manca la data in cui è stata eseguita."_s.arg(type);
}

QString removeQuestion(const QString &type, const QString &expiry, const QString &name)
{
    // %1, %2 and %3 take the type, the expiry as listed and the employee's name, all filled in one
    // pass.
    return u"Rimuovere la scadenza \u00ab%1\u00bb del %2 di %3?\n\r\n\rLa scadenza non compare più in "
           u"nessuna lista; per una scadenza rispettata usare invece Rinnovata oggi, che ne conserva la "
           u"storia."_s.arg(type, expiry, name);
}

QString keptTail(const QString &path)
{
    return u"La fine del file delle scadenze era danneggiata: è stata conservata nel file\n\r%1"_s.arg(path);
}

} // namespace Employee

namespace Types {

QString caption()
{
    return u" Vallora - Tipi di scadenza"_s;
}

QString title()
{
    return u"Tipi di scadenza"_s;
}

QString explanation()
{
    return u"Per ogni tipo: la validità in mesi, da cui si calcola la scadenza (vuota se la data la "
           u"stabilisce "
           u"il medico o un ufficio), e quanti giorni prima avvisare. Verificare i periodi con il "
           u"responsabile "
           u"della sicurezza e con il medico competente."_s;
}

QString gridName()
{
    return u"Tipi di scadenza"_s;
}

QString nameColumn()
{
    return u"Tipo"_s;
}

QString monthsColumn()
{
    return u"Validità (mesi)"_s;
}

QString warningColumn()
{
    return u"Preavviso (giorni)"_s;
}

QString add()
{
    return u"&Aggiungi riga"_s;
}

QString remove()
{
    return u"&Elimina riga"_s;
}

QString save()
{
    return u"Salva"_s;
}

QString close()
{
    return u"Chiudi"_s;
}

QString noneChosen()
{
    return u"Scegliere prima la riga da eliminare."_s;
}

QString badMonths(int row, int most)
{
    // The arg calls are chained: row fills %1 first, then most fills the %2 left over, so
    // badMonths(3, 120) reads "Riga 3: … da 1 a 120 …".
    return u"Riga %1: la validità va scritta in mesi, da 1 a %2, oppure lasciata vuota."_s.arg(row).arg(most);
}

QString badWarning(int row, int most)
{
    // The same chained fill as badMonths: badWarning(2, 3650) gives "Riga 2: … da 0 a 3650."
    return u"Riga %1: il preavviso va scritto in giorni, da 0 a %2."_s.arg(row).arg(most);
}

QString closeUnsaved()
{
    return u"I tipi di scadenza cambiati non sono stati salvati. Chiudere senza salvarli?"_s;
}

} // namespace Types

} // namespace DeadlineTexts
