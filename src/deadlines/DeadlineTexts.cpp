#include "deadlines/DeadlineTexts.h"

using namespace Qt::StringLiterals;

namespace DeadlineTexts {

QString badgeType()
{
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
    return u"Il tipo di scadenza \u00ab%1\u00bb compare due volte."_s.arg(name);
}

QString reservedType(const QString &name)
{
    return u"Il nome \u00ab%1\u00bb è riservato: scegliere un altro nome per il tipo di scadenza."_s.arg(
        name);
}

QString noEmployee()
{
    return u"Indicare il dipendente a cui la scadenza si riferisce."_s;
}

QString noRecord(qint64 number)
{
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
    return u"Impossibile salvare i tipi di scadenza.\n\r\n\rCausa indicata dal sistema: %1."_s.arg(reason);
}

QString eventSummary(const QString &type, const QString &name)
{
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

} // namespace DeadlineTexts
