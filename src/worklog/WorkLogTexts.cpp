/*
 * Gives each fixed text of the work-log window as a new QString, one function per text. The two
 * indexed texts, the field captions and the missing-field messages, share one index in the Enter
 * order and go through pick(), which checks it.
 */
#include "worklog/WorkLogTexts.h"

#include <array>

using namespace Qt::StringLiterals;

namespace WorkLogTexts {

namespace {

// An index outside 0 to N-1 gives a null QString, so fieldCaption(-1) or fieldMissing(5) returns
// an empty text instead of reading out of the array.
template <std::size_t N> QString pick(const std::array<const char16_t *, N> &texts, int index)
{
    return index >= 0 && index < int(N) ? QString::fromUtf16(texts[std::size_t(index)]) : QString();
}

} // namespace

QString caption()
{
    return u" Riepilogo lavori svolti"_s;
}

QString title(const QString &name)
{
    return u"Lavori svolti da "_s + name;
}

QString designTitle()
{
    return u"Lavori svolti da dipendente"_s;
}

QString findHint()
{
    return u"Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e premere il "
           u"pulsante Trova."_s;
}

QString modifyHint()
{
    return u"Per modificare una voce in elenco, selezionarla con un clic e premere il pulsante Modifica "
           u"attività."_s;
}

QString totalCaption()
{
    return u"TOTALE ATTIVITA':"_s;
}

QString instructions()
{
    return u"Immettere i dati nei campi sottostanti e premere Salva."_s;
}

QString listName()
{
    return u"Lavori svolti"_s;
}

QString quickFind()
{
    return u"Trova"_s;
}

QString close()
{
    return u"Chiudi"_s;
}

QString add()
{
    return u"Aggiungi attività"_s;
}

QString modify()
{
    return u"Modifica attività"_s;
}

QString print()
{
    return u"Stampa riepilogo"_s;
}

QString save()
{
    return u"Salva"_s;
}

QString today()
{
    return u"Data odierna"_s;
}

QString fieldCaption(int index)
{
    // Index 0 to 4: date, activity, place, time, total hours, the same order as WorkLogField.
    static constexpr std::array<const char16_t *, 5> captions = {
        u"Data:", u"Attività svolta:", u"Luogo:", u"Orario:", u"Totale ore:",
    };
    return pick(captions, index);
}

QString fieldMissing(int index)
{
    // Each message sits at the index of the caption of the field it asks for.
    static constexpr std::array<const char16_t *, 5> messages = {
        u"Attenzione: per salvare la scheda è necessario indicare la data in cui l'attività è stata svolta.",
        u"Attenzione: per salvare la scheda è necessario indicare la tipologia di attività svolta.",
        u"Attenzione: per salvare la scheda è necessario indicare il luogo in cui l'attività è stata svolta.",
        u"Attenzione: per salvare la scheda è necessario indicare l'orario in cui l'attività è stata svolta.",
        u"Attenzione: per salvare la scheda è necessario indicare la durata totale in ore dell'attività "
        u"svolta.",
    };
    return pick(messages, index);
}

QString modifyEmptyList()
{
    return u"Modifica non applicabile: la lista non contiene nessuna voce."_s;
}

QString modifyNoSelection()
{
    return u"Attenzione: selezionare una voce dall'elenco prima di premere il pulsante di modifica."_s;
}

QString saved()
{
    return u"Le modifiche apportate alla scheda corrente sono state salvate in archivio."_s;
}

QString added()
{
    return u"La scheda corrente è stata inserita in archivio."_s;
}

// keptFile replaces %1.
QString damagedEndKept(const QString &keptFile)
{
    return u"Attenzione: la fine dell'archivio dei lavori svolti era danneggiata. I byte incompleti sono "
           u"stati conservati nel file %1."_s.arg(keptFile);
}

QString printRule()
{
    // A rule of 26 dashes.
    return QString(26, u'-');
}

QString printTotal(const QString &count)
{
    // The count follows the caption and six spaces, as given, with no padding of its own.
    return u"TOTALE ATTIVITA':      "_s + count;
}

QString registerKind()
{
    // The kind that saveEntry() writes into the register of changes for each saved entry.
    return u"Lavori svolti"_s;
}

} // namespace WorkLogTexts
