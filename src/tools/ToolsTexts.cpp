/*
 * Supplies the Italian texts of the tools window and its sections as free functions, grouped in
 * namespaces per section, next to window-wide captions, hints and help. Functions that take counts
 * choose singular or plural wording by testing for exactly 1, then fill in the numbers with
 * QString::arg. Some calls use the multi-argument arg, which substitutes in a single pass; others
 * chain arg calls, where each call fills the lowest placeholder still left. Names, paths, dates
 * and reasons come in already formatted and are placed as they stand.
 */
#include "tools/ToolsTexts.h"

#include "care/CareTexts.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace ToolsTexts {

QString caption()
{
    return u" Vallora - Strumenti"_s;
}

QString heading()
{
    return u"Strumenti"_s;
}

QString sectionsName()
{
    return u"Sezioni degli strumenti"_s;
}

QString helpHint()
{
    return u"Visualizza la pagina della guida sensibile al contesto."_s;
}

QString closeHint()
{
    return u"Esci da questo ambiente di lavoro."_s;
}

// The date arrives as text already formatted by the caller; it is only placed after the words.
QString printDate(const QString &date)
{
    return u"Stampa eseguita in data %1"_s.arg(date);
}

// Chained arg: page fills %1, then pages fills the %2 that remains, so (2, 5) gives "Pagina 2 di
// 5".
QString printPage(int page, int pages)
{
    return u"Pagina %1 di %2"_s.arg(page).arg(pages);
}

namespace Badges {

// Each namespace's section() and about() give that section's list line and its status-line text.
// frmStrumenti adds them in its own order, which differs from the order of the namespaces in this
// file.
QString section()
{
    return u"Tesserini in scadenza"_s;
}

QString about()
{
    return u"Tesserini scaduti o in scadenza entro i giorni indicati: scegliere quelli da stampare su fogli A4."_s;
}

QString daysCaption()
{
    return u"Tesserini che scadono entro:"_s;
}

QString daysSuffix()
{
    return u"giorni"_s;
}

// The ampersand marks the mnemonic letter: Qt shows the A underlined and makes Alt+A press the
// button.
QString refreshCommand()
{
    return u"&Aggiorna"_s;
}

QString refreshHint()
{
    return u"Rilegge l'archivio e aggiorna la lista dei tesserini in scadenza."_s;
}

QString expiryColumn()
{
    return u"Scadenza"_s;
}

QString nameColumn()
{
    return u"Cognome e nome"_s;
}

QString numberColumn()
{
    return u"N."_s;
}

QString stateColumn()
{
    return u"Stato"_s;
}

QString allCommand()
{
    return u"&Tutti"_s;
}

QString allHint()
{
    return u"Sceglie tutti i tesserini della lista."_s;
}

QString noneCommand()
{
    return u"&Nessuno"_s;
}

QString noneHint()
{
    return u"Toglie la scelta da tutti i tesserini della lista."_s;
}

QString previewHint()
{
    return u"Anteprima dei tesserini scelti su fogli A4."_s;
}

QString printHint()
{
    return u"Stampa i tesserini scelti su fogli A4."_s;
}

QString calibrationHint()
{
    return u"Mostra la pagina di taratura, da stampare o salvare in PDF, per regolare i margini della "
           u"stampante."_s;
}

// Builds three parts and joins them in one pass. For example, (3, 1, 0) gives "3 tesserini scadono
// oggi o sono già scaduti: 1 scelto.", and (5, 2, 30) gives "5 tesserini scadono entro 30 giorni o
// sono già scaduti: 2 scelti.".
QString count(qsizetype listed, qsizetype chosen, int days)
{
    const QString badges = listed == 1 ? u"1 tesserino scade"_s : u"%1 tesserini scadono"_s.arg(listed);
    // Zero days reads as "oggi" with no number, one day as the singular "entro 1 giorno", and any
    // other value as "entro N giorni".
    const QString within = days == 0   ? u"oggi"_s
                           : days == 1 ? u"entro 1 giorno"_s
                                       : u"entro %1 giorni"_s.arg(days);
    // Only exactly 1 takes the singular, so zero chosen reads "0 scelti".
    const QString picked = chosen == 1 ? u"1 scelto"_s : u"%1 scelti"_s.arg(chosen);
    return u"%1 %2 o sono già scaduti: %3."_s.arg(badges, within, picked);
}

// Follows the same three cases as the day wording in count: 0 gives "oggi", 1 gives the singular,
// and anything else gives the number of days.
QString noneListed(int days)
{
    if (days == 0)
        return u"Nessun tesserino scade oggi."_s;
    return days == 1 ? u"Nessun tesserino scade entro 1 giorno."_s
                     : u"Nessun tesserino scade entro %1 giorni."_s.arg(days);
}

QString notRead()
{
    return u"L'archivio non è stato letto: la lista è vuota."_s;
}

// The CR LF pairs leave a blank line between the message and the instruction under it.
QString noneChosen()
{
    return u"Nessun tesserino scelto.\r\n\r\nSpuntare nella lista i tesserini da stampare, oppure fare clic "
           u"su Tutti."_s;
}

// number fills %1 on its own first; then name and state fill %2 and %3 together, so neither one is
// scanned for placeholders again.
QString openedRecord(qint64 number, const QString &name, const QString &state)
{
    return u"Scheda %1 aperta dai tesserini in scadenza. %2: %3."_s.arg(number).arg(name, state);
}

} // namespace Badges

namespace Import {

QString section()
{
    return u"Importazione dipendenti"_s;
}

QString about()
{
    return u"Aggiunge o aggiorna schede dei dipendenti da un foglio di calcolo."_s;
}

QString chooseCommand()
{
    return u"&Scegli il file..."_s;
}

QString chooseHint()
{
    return u"Sceglie il foglio di calcolo o il file CSV con i dipendenti da importare."_s;
}

QString noFile()
{
    return u"Nessun file scelto."_s;
}

QString dialogTitle()
{
    return u"Selezionare il file con i dipendenti da importare."_s;
}

// Qt file-dialog filters in the form "description (patterns)". The first lists the accepted
// spreadsheet and text extensions, and the second lets any file be picked.
QStringList dialogFilters()
{
    return {u"Fogli di calcolo e file di testo (*.xlsx *.ods *.xls *.htm *.html *.csv *.tsv *.txt)"_s,
            u"Tutti i file (*)"_s};
}

QString updateOption()
{
    return u"A&ggiorna le schede dei dipendenti già in archivio"_s;
}

QString updateHint()
{
    // Names the three ways a row is matched to an existing record: the record number in the N.
    // column, the same fiscal code, or the same name together with the birth date.
    return u"Le righe dei dipendenti già in archivio (la scheda indicata nella colonna N., o lo stesso "
           u"codice fiscale, o lo stesso nome e data di nascita) aggiornano la loro scheda."_s;
}

QString addPresentOption()
{
    return u"Aggiungi anche i dipendenti già in a&rchivio"_s;
}

QString addPresentHint()
{
    return u"Aggiunge di nuovo anche i dipendenti che l'archivio contiene già (stesso codice fiscale, o "
           u"stesso "
           u"nome e data di nascita)."_s;
}

QString previewCaption()
{
    return u"&Anteprima delle schede da aggiungere:"_s;
}

QString fateHeading()
{
    return u"Esito"_s;
}

// Describes what will happen to one imported row. record is used only by the three cases that
// refer to an existing record, and changes only by Update.
QString fate(SpreadsheetImport::Fate fate, qint64 record, const QList<EmployeeField> &changes)
{
    using Fate = SpreadsheetImport::Fate;
    switch (fate) {
    case Fate::Add:
        return u"da aggiungere"_s;
    case Fate::Present:
        return u"già in archivio (scheda n. %1)"_s.arg(CareTexts::number(record));
    case Fate::Unchanged:
        return u"scheda n. %1 già così"_s.arg(CareTexts::number(record));
    // Lists the changed fields by their import names, joined with commas: record 12 with two
    // changed fields gives "aggiorna la scheda n. 12: " followed by the two names.
    case Fate::Update: {
        QStringList fields;
        for (const EmployeeField field : changes)
            fields.append(CareTexts::importFieldName(field));
        return u"aggiorna la scheda n. %1: %2"_s.arg(CareTexts::number(record), fields.join(u", "_s));
    }
    }
    // Reached only for a value outside the four enumerators, which then yields empty text.
    return {};
}

QString problemsCaption()
{
    return u"&Problemi e avvisi:"_s;
}

QString importCommand()
{
    return u"&Importa"_s;
}

QString importHint()
{
    return u"Scrive nell'archivio i dipendenti dell'anteprima."_s;
}

// Only counts above zero get a part, and the parts are joined with "; " and closed with a full
// stop. So (2, 0, 1) gives "2 dipendenti da aggiungere; 1 già in archivio, lasciato fuori." and
// three zeros give just ".".
QString ready(qint64 added, qint64 updated, qint64 leftOut)
{
    QStringList parts;
    if (added > 0)
        parts.append(added == 1 ? u"1 dipendente da aggiungere"_s
                                : u"%1 dipendenti da aggiungere"_s.arg(CareTexts::number(added)));
    if (updated > 0)
        parts.append(updated == 1 ? u"1 scheda da aggiornare"_s
                                  : u"%1 schede da aggiornare"_s.arg(CareTexts::number(updated)));
    if (leftOut > 0)
        parts.append(leftOut == 1 ? u"1 già in archivio, lasciato fuori"_s
                                  : u"%1 già in archivio, lasciati fuori"_s.arg(CareTexts::number(leftOut)));
    return parts.join(u"; "_s) + u'.';
}

QString problemsFound(qint64 problems)
{
    // For exactly one problem the sentence starts with the word "Un" instead of a number, and the
    // verb becomes singular.
    return problems == 1
               ? u"Un problema impedisce l'importazione: correggere il file e sceglierlo di nuovo."_s
               : u"%1 problemi impediscono l'importazione: correggere il file e sceglierlo di nuovo."_s.arg(
                     CareTexts::number(problems));
}

QString nothingToImport()
{
    return u"Il file non contiene dipendenti da importare."_s;
}

QString nothingNew()
{
    return u"Nulla da importare: i dipendenti del file sono già in archivio."_s;
}

QString leftOutRow(qint64 line, qint64 record, const QString &employee)
{
    // One pass fills line, employee and record, so text inside the employee's name is never read
    // as a placeholder. The employee sits in the middle of the sentence, as %2.
    return u"Riga %1: %2 è già in archivio (scheda n. %3) e non viene aggiunto."_s.arg(
        CareTexts::number(line), employee, CareTexts::number(record));
}

QString notice(const QString &text)
{
    // Prefixes the word "Avviso: " to the caller's text, which is kept unchanged.
    return u"Avviso: "_s + text;
}

} // namespace Import
namespace Archive {

QString section()
{
    return u"Controllo archivio"_s;
}

QString about()
{
    return u"Cerca gli errori nelle schede dell'archivio e apre la scheda da correggere."_s;
}

QString explanation()
{
    return u"Controlla in ogni scheda codice fiscale, partita IVA e IBAN, il codice fiscale rispetto a data "
           u"e luogo di nascita e sesso, i codici fiscali ripetuti e le date del tesserino."_s;
}

QString checkCommand()
{
    return u"&Controlla"_s;
}

QString checkHint()
{
    return u"Controlla tutte le schede dell'archivio ed elenca quello che c'è da correggere."_s;
}

QString stopCommand()
{
    return u"&Interrompi"_s;
}

QString stopHint()
{
    return u"Interrompe il controllo in corso: l'elenco mostra quanto trovato fin lì."_s;
}

QString numberColumn()
{
    return u"N."_s;
}

QString nameColumn()
{
    return u"Dipendente"_s;
}

QString fieldColumn()
{
    return u"Campo"_s;
}

QString valueColumn()
{
    return u"Valore"_s;
}

QString verdictColumn()
{
    return u"Esito"_s;
}

QString explanationColumn()
{
    return u"Spiegazione"_s;
}

QString listName()
{
    return u"Segnalazioni del controllo archivio"_s;
}

QString openHint()
{
    return u"Fare doppio clic su una segnalazione, o premere Invio, per aprire la scheda"_s;
}

// Single pass, so a name or field holding "%2" is not filled a second time: ("Rossi", "IBAN", "x")
// gives "Rossi, IBAN: x".
QString findingDetail(const QString &name, const QString &field, const QString &explanation)
{
    return u"%1, %2: %3"_s.arg(name, field, explanation);
}

QString openedRecord(qint64 number, const QString &detail)
{
    // detail is substituted last, after the number, so any placeholder-like text inside it is left
    // as it is.
    return u"Scheda %1 aperta dal controllo dell'archivio. %2"_s.arg(number).arg(detail);
}

QString previewHint()
{
    return u"Anteprima dell'elenco delle segnalazioni."_s;
}

QString printHint()
{
    return u"Stampa l'elenco delle segnalazioni."_s;
}

QString notYetChecked()
{
    return u"Fare clic su Controlla per controllare l'archivio."_s;
}

QString starting()
{
    return u"Controllo in corso: lettura dell'archivio..."_s;
}

QString running(qint64 checked, qint64 records)
{
    // Chained: (40, 120) gives "Controllo in corso: 40 schede su 120...".
    return u"Controllo in corso: %1 schede su %2..."_s.arg(checked).arg(records);
}

namespace {

QString counted(qint64 n, const QString &one, const QString &many)
{
    // Exactly 1 gives "1 " plus the singular; every other value, zero included, gives the number
    // and the plural, as in "0 segnalazioni".
    return n == 1 ? u"1 "_s + one : u"%1 "_s.arg(n) + many;
}

} // namespace

QString count(qint64 findings, qint64 records, qint64 withFindings)
{
    // Each count is worded by counted, then all three are placed in one pass: (4, 120, 2) gives "4
    // segnalazioni su 120 dipendenti (2 schede da correggere).".
    return u"%1 su %2 (%3 da correggere)."_s.arg(counted(findings, u"segnalazione"_s, u"segnalazioni"_s),
                                                 counted(records, u"dipendente"_s, u"dipendenti"_s),
                                                 counted(withFindings, u"scheda"_s, u"schede"_s));
}

QString clean(qint64 records)
{
    // An empty archive gets its own sentence, because "no findings" would say nothing about zero
    // records.
    if (records == 0)
        return u"L'archivio non contiene nessuna scheda: non c'è nulla da controllare."_s;
    if (records == 1)
        return u"Nessuna segnalazione: l'unica scheda dell'archivio è in ordine."_s;
    return u"Nessuna segnalazione: le %1 schede dell'archivio sono in ordine."_s.arg(records);
}

QString stopped(qint64 findings, qint64 checked, qint64 records)
{
    // checked fills %1, records fills %2, and the worded findings fill %3: (3, 50, 200) gives
    // "Controllo interrotto dopo 50 schede su 200: 3 segnalazioni fin qui.".
    return u"Controllo interrotto dopo %1 schede su %2: %3 fin qui."_s.arg(checked).arg(records).arg(
        counted(findings, u"segnalazione"_s, u"segnalazioni"_s));
}

QString notChecked()
{
    return u"L'archivio non è stato letto: il controllo non è stato fatto."_s;
}

QString damagedTail()
{
    // The leading space keeps this sentence apart from any text it is appended to.
    return u" In fondo all'archivio c'è una scheda incompleta, che non è stata controllata."_s;
}

QString recordGone(qint64 number)
{
    // The CR LF pairs put the instruction to check again in a paragraph of its own.
    return u"La scheda %1 non è più nell'archivio.\r\n\r\nFare clic su Controlla per aggiornare l'elenco."_s
        .arg(number);
}

QString nothingToPrint()
{
    return u"L'elenco non contiene nessuna segnalazione da stampare."_s;
}

QString printTitle()
{
    return u"Controllo archivio: segnalazioni"_s;
}

QString printFailed(const QString &reason)
{
    // With no reason, the sentence ends without a colon instead of showing an empty clause.
    if (reason.isEmpty())
        return u"L'elenco delle segnalazioni non è stato stampato."_s;
    return u"L'elenco delle segnalazioni non è stato stampato: %1."_s.arg(reason);
}

} // namespace Archive

namespace Deadlines {

QString section()
{
    return u"Scadenze"_s;
}

QString about()
{
    return u"Visite mediche, corsi, patenti, documenti e tesserini che scadono entro i giorni indicati o sono già scaduti."_s;
}

QString daysCaption()
{
    return u"Scadenze entro:"_s;
}

QString typeCaption()
{
    return u"&Tipo:"_s;
}

QString allTypes()
{
    return u"Tutti i tipi"_s;
}

QString typeHint()
{
    return u"Mostra solo le scadenze del tipo scelto."_s;
}

QString refreshHint()
{
    return u"Rilegge le scadenze e l'archivio e aggiorna la lista."_s;
}

QString typeColumn()
{
    return u"Tipo"_s;
}

QString noteColumn()
{
    return u"Note"_s;
}

QString listName()
{
    return u"Scadenze dei dipendenti"_s;
}

QString openHint()
{
    // The text in brackets says where a badge row leads: to its record, while other rows lead to
    // the employee's deadlines.
    return u"Doppio clic o Invio su una riga: le scadenze del dipendente (per un tesserino, la sua scheda)."_s;
}

QString previewHint()
{
    return u"Mostra l'anteprima di stampa della lista delle scadenze."_s;
}

QString printHint()
{
    return u"Stampa la lista delle scadenze su fogli A4."_s;
}

QString calendarCommand()
{
    return u"&Esporta nel calendario..."_s;
}

QString calendarHint()
{
    return u"Salva tutte le scadenze in vigore in un file da importare nel calendario dell'ufficio."_s;
}

QString employeeCommand()
{
    return u"Scadenze del &dipendente..."_s;
}

QString typesCommand()
{
    return u"Tipi di &scadenza..."_s;
}

QString typesHint()
{
    return u"Cambia i tipi di scadenza: la validità in mesi e i giorni di preavviso."_s;
}

QString employeeHint()
{
    return u"Apre le scadenze di un dipendente: aggiungerle, modificarle, rinnovarle o rimuoverle."_s;
}

namespace {

QString ofType(const QString &type)
{
    // An empty type gives empty text, so the sentence carries no type clause. Otherwise it gives a
    // leading space and the name in guillemets, as in " di tipo «Corso»".
    return type.isEmpty() ? QString() : u" di tipo \u00ab%1\u00bb"_s.arg(type);
}

} // namespace

QString count(qsizetype listed, qsizetype overdue, int days, const QString &type)
{
    // One pass over the text: a type's name may hold a "%1" of its own.
    QString line =
        listed == 1 ? u"1 scadenza%1 entro %2 giorni o già passata"_s.arg(ofType(type), QString::number(days))
                    : u"%1 scadenze%2 entro %3 giorni o già passate"_s.arg(
                          QString::number(listed), ofType(type), QString::number(days));
    // One overdue item among one listed means the listed item is the overdue one, hence ", già
    // scaduta"; among more it reads ", di cui 1 già scaduta". Zero overdue adds nothing. For
    // example, (5, 2, 30, "Corso") gives "5 scadenze di tipo «Corso» entro 30 giorni o già
    // passate, di cui 2 già scadute.".
    if (overdue == 1)
        line += listed == 1 ? u", già scaduta"_s : u", di cui 1 già scaduta"_s;
    else if (overdue > 1)
        line += u", di cui %1 già scadute"_s.arg(overdue);
    return line + u'.';
}

QString noneListed(int days, const QString &type)
{
    // The type clause and the day count go in one pass, for the same reason as in count: with no
    // type, (30, "") gives "Nessuna scadenza entro 30 giorni, e nessuna già passata.".
    return u"Nessuna scadenza%1 entro %2 giorni, e nessuna già passata."_s.arg(ofType(type),
                                                                               QString::number(days));
}

QString notRead()
{
    return u"Le scadenze non sono state lette."_s;
}

QString nothingToPrint()
{
    return u"La lista non contiene nessuna scadenza da stampare."_s;
}

QString printTitle()
{
    return u"Scadenze dei dipendenti"_s;
}

QString printFailed(const QString &reason)
{
    // An empty reason drops the colon clause, just as in the other printFailed texts.
    if (reason.isEmpty())
        return u"La lista delle scadenze non è stata stampata."_s;
    return u"La lista delle scadenze non è stata stampata: %1."_s.arg(reason);
}

QString calendarTitle()
{
    return u"Esporta le scadenze nel calendario"_s;
}

QString calendarFilters()
{
    // A single filter for iCalendar files, the .ics format read by calendar programs.
    return u"Calendario (*.ics)"_s;
}

QString calendarProposedName()
{
    return u"Scadenze Vallora.ics"_s;
}

// Builds the report in three steps: the count and path, an optional sentence for cancelled events,
// and a closing instruction that is always added. For example, (3, 1, path) reports "3 scadenze
// scritte", then the path, then "1 scadenza rinnovata o rimossa viene tolta dal calendario.".
QString calendarDone(qsizetype events, qsizetype cancelled, const QString &path)
{
    QString text = events == 1 ? u"1 scadenza scritta"_s : u"%1 scadenze scritte"_s.arg(events);
    text += u" nel file\n\r%1"_s.arg(path);
    // Zero cancelled events add no sentence; one takes the singular, and more take the plural with
    // their number.
    if (cancelled == 1)
        text += u"\n\r\n\r1 scadenza rinnovata o rimossa viene tolta dal calendario."_s;
    else if (cancelled > 1)
        text += u"\n\r\n\r%1 scadenze rinnovate o rimosse vengono tolte dal calendario."_s.arg(cancelled);
    return text +
           u"\n\r\n\rImportare il file nel calendario dell'ufficio: un'importazione successiva aggiorna gli "
           u"stessi eventi senza raddoppiarli."_s;
}

QString openedRecord(qint64 number, const QString &name, const QString &state)
{
    // Chained like Badges::openedRecord: number first, then name and state in a single pass.
    return u"Scheda %1 aperta dalle scadenze. %2: tesserino, %3."_s.arg(number).arg(name, state);
}

} // namespace Deadlines

namespace Privacy {

QString section()
{
    return u"Privacy"_s;
}

QString about()
{
    return u"I dati personali dei dipendenti: cancellarli quando non vanno più conservati e vedere chi li ha modificati."_s;
}

QString findCaption()
{
    return u"&Cerca:"_s;
}

QString findHint()
{
    return u"Mostra solo i dipendenti il cui nome contiene il testo scritto."_s;
}

QString leftCaption()
{
    return u"Solo chi ha il tesserino scad&uto da più di"_s;
}

QString leftHint()
{
    return u"Mostra solo i dipendenti il cui tesserino è scaduto da più anni di quelli indicati."_s;
}

QString yearsSuffix()
{
    return u"anni"_s;
}

QString expiryColumn()
{
    return u"Scadenza tesserino"_s;
}

QString listName()
{
    return u"Dipendenti"_s;
}

QString leftState()
{
    return u"Uscito da tempo"_s;
}

QString erasedState()
{
    return u"Dati cancellati"_s;
}

// Both the people count and the years span switch to the singular only at exactly 1.
QString count(qsizetype listed, qsizetype left, int years)
{
    const QString people = listed == 1 ? u"1 dipendente"_s : u"%1 dipendenti"_s.arg(listed);
    const QString span = years == 1 ? u"1 anno"_s : u"%1 anni"_s.arg(years);
    // No one left gets the word "nessuno" instead of "0": (12, 0, 5) gives "12 dipendenti; nessuno
    // con il tesserino scaduto da più di 5 anni.".
    if (left == 0)
        return u"%1; nessuno con il tesserino scaduto da più di %2."_s.arg(people, span);
    // left is turned into text here so that all three values go in through one multi-argument arg.
    return u"%1; %2 con il tesserino scaduto da più di %3."_s.arg(people, QString::number(left), span);
}

QString notRead()
{
    return u"L'archivio non è stato letto."_s;
}

QString eraseCommand()
{
    return u"Cancella i &dati..."_s;
}

QString eraseHint()
{
    return u"Cancella i dati personali del dipendente scelto, dopo aver chiesto conferma due volte."_s;
}

QString registerCommand()
{
    return u"&Registro delle modifiche..."_s;
}

QString registerHint()
{
    return u"Mostra chi ha modificato i dati, e quando: per dipendente e per periodo."_s;
}

QString exportCommand()
{
    return u"&Esporta i dati..."_s;
}

QString exportHint()
{
    return u"Raccoglie in un file zip tutti i dati del dipendente scelto, da consegnargli se li chiede."_s;
}

QString exportTitle()
{
    return u"Esporta i dati del dipendente"_s;
}

QString exportFilters()
{
    return u"Archivio zip (*.zip)"_s;
}

QString exportProposedName(const QString &name)
{
    // An empty name falls back to the word "dipendente", so the file is never named "Dati di
    // .zip".
    QString file = u"Dati di %1.zip"_s.arg(name.isEmpty() ? u"dipendente"_s : name);
    // A name is no path.
    file.replace(u'/', u'-').replace(u'\\', u'-');
    // Forward and back slashes have been replaced by hyphens, so "Rossi/Bianchi" gives "Dati di
    // Rossi-Bianchi.zip".
    return file;
}

QString exported(const QString &name, const QString &path, qsizetype entries, const QStringList &leftOut)
{
    // path and the entry count go in with the name in one pass, so a path holding "%3" is left as
    // it is.
    QString text = u"I dati di %1 sono stati raccolti nel file\n\r%2\n\r(%3 documenti, con il file "
                   u"Leggimi.txt che li descrive)."_s.arg(name, path, QString::number(entries));
    // Each item that could not be included goes on its own line after "- "; with an empty list the
    // whole paragraph is left out.
    if (!leftOut.isEmpty())
        text += u"\n\r\n\rNon è stato possibile includere:\n\r- "_s + leftOut.join(u"\n\r- "_s);
    return text;
}

QString noneChosen()
{
    return u"Scegliere prima un dipendente nella lista."_s;
}

QString alreadyErased(qint64 record)
{
    return u"I dati della scheda n. %1 sono già stati cancellati."_s.arg(record);
}

QString eraseQuestion(qint64 record, const QString &name, const QStringList &pieces)
{
    // The pieces become a list with one item per line: the first item gets its "- " here and the
    // join adds one before each of the rest. An empty list still leaves a lone "- ".
    return u"Cancellare i dati personali di %1 (scheda n. %2)?\n\r\n\rVerranno cancellati:\n\r%3\n\r\n\r"
           u"La scheda resta al suo posto con il solo nome «Scheda cancellata il» e la data. "
           u"Le copie di sicurezza fatte finora contengono ancora questi dati."_s.arg(
               name, QString::number(record), u"- "_s + pieces.join(u"\n\r- "_s));
}

QString eraseConfirmation(qint64 record, const QString &name)
{
    // The second question of the two-step confirmation: it names the record again and points out
    // that only a backup can bring the data back.
    return u"Confermare ancora una volta: i dati di %1 (scheda n. %2) non si potranno più recuperare, "
           u"se non da una copia di sicurezza."_s.arg(name, QString::number(record));
}

QString erased(qint64 record, const QString &name)
{
    return u"I dati personali di %1 (scheda n. %2) sono stati cancellati.\n\r\n\rLe copie di sicurezza "
           u"fatte prima di oggi li contengono ancora: vanno conservate o distrutte secondo le regole "
           u"dell'azienda."_s.arg(name, QString::number(record));
}

QString fieldsPiece(qsizetype fields)
{
    // Singular only at exactly 1: 1 gives "1 campo della scheda", and 7 gives "7 campi della
    // scheda".
    return fields == 1 ? u"1 campo della scheda"_s : u"%1 campi della scheda"_s.arg(fields);
}

QString photoPiece()
{
    return u"la foto"_s;
}

QString workLogPiece()
{
    return u"i lavori svolti"_s;
}

QString attachmentsPiece(const QStringList &names)
{
    // The attachment names are joined with commas after the colon, in the order given.
    return u"i documenti allegati: %1"_s.arg(names.join(u", "_s));
}

QString sharedPiece(const QStringList &names)
{
    // Wrapped in brackets and listing, with commas, the shared attachments that are kept.
    return u"(restano, perché allegati anche ad altre schede: %1)"_s.arg(names.join(u", "_s));
}

QString deadlinesPiece(qint64 count)
{
    // Same singular-or-plural rule: 1 gives "1 scadenza", and any other count gives the number and
    // "scadenze".
    return count == 1 ? u"1 scadenza"_s : u"%1 scadenze"_s.arg(count);
}

QString spreadsheetPiece()
{
    return u"l'ultima esportazione in Excel, che si può rifare"_s;
}

} // namespace Privacy

namespace Register {

QString caption()
{
    return u" Vallora - Registro delle modifiche"_s;
}

QString title()
{
    return u"Registro delle modifiche"_s;
}

QString recordCaption()
{
    return u"&Scheda n.:"_s;
}

QString everyRecord()
{
    return u"tutte"_s;
}

QString fromCaption()
{
    return u"&Dal:"_s;
}

QString toCaption()
{
    return u"A&l:"_s;
}

QString refresh()
{
    return u"&Aggiorna"_s;
}

QString print()
{
    return u"Stampa"_s;
}

QString close()
{
    return u"Chiudi"_s;
}

QString listName()
{
    return u"Modifiche dei dati"_s;
}

QStringList headings()
{
    // Six column headings, in this order: time, computer, user, change, record and changed fields.
    return {u"Data e ora"_s, u"Computer"_s, u"Utente"_s, u"Modifica"_s, u"Scheda"_s, u"Campi modificati"_s};
}

QString count(qsizetype shown, qsizetype all)
{
    // Chained: lines fills %1, then all fills %2, so (1, 40) gives "1 modifica su 40 registrate."
    // followed by the note that only field names are logged.
    const QString lines = shown == 1 ? u"1 modifica"_s : u"%1 modifiche"_s.arg(shown);
    return u"%1 su %2 registrate. Il registro dice quali campi sono cambiati, mai i loro valori."_s.arg(lines)
        .arg(all);
}

QString notRead()
{
    return u"Il registro delle modifiche non è stato letto."_s;
}

QString badDay(const QString &text)
{
    // The rejected text is quoted as typed, between guillemets, and followed by the expected
    // day/month/year form.
    return u"«%1» non è una data: scriverla come gg/mm/aaaa, oppure lasciare il campo vuoto."_s.arg(text);
}

QString nothingToPrint()
{
    return u"La lista non contiene nessuna modifica da stampare."_s;
}

QString printTitle()
{
    return u"Registro delle modifiche"_s;
}

QString printFailed(const QString &reason)
{
    if (reason.isEmpty())
        return u"Il registro delle modifiche non è stato stampato."_s;
    return u"Il registro delle modifiche non è stato stampato: %1."_s.arg(reason);
}

} // namespace Register

namespace Backups {

QString section()
{
    return u"Copia di sicurezza"_s;
}

QString about()
{
    return u"Salva in un file zip l'intera installazione, o la ripristina da una copia."_s;
}

QString explanation()
{
    return u"La copia di sicurezza raccoglie in un solo file zip l'archivio, le foto e il logo, i lavori "
           u"svolti, "
           u"i documenti allegati, la password e le impostazioni. Conviene conservarla su un altro disco o "
           u"su "
           u"una chiavetta."_s;
}

QString dataFolder(const QString &folder)
{
    return u"Cartella dei dati: %1"_s.arg(folder);
}

QString restoreExplanation()
{
    return u"Il ripristino riporta tutti i dati di Vallora a quelli di una copia di sicurezza: quanto è "
           u"stato "
           u"aggiunto o cambiato dopo la copia va perso."_s;
}

QString backupCommand()
{
    return u"&Copia di sicurezza"_s;
}

QString backupHint()
{
    return u"Salva tutti i dati di Vallora in un file zip."_s;
}

QString restoreCommand()
{
    return u"&Ripristina"_s;
}

QString restoreHint()
{
    return u"Sostituisce i dati di Vallora con quelli di una copia di sicurezza."_s;
}

QString saveTitle()
{
    return u"Salva la copia di sicurezza"_s;
}

QString openTitle()
{
    return u"Scegli la copia di sicurezza da ripristinare"_s;
}

QStringList filters()
{
    return {u"Copie di sicurezza (*.zip)"_s, u"Tutti i file (*.*)"_s};
}

QString proposedName(const QDate &date)
{
    // The date is written as zero-padded year-month-day, so the proposed file names sort
    // alphabetically in date order.
    return u"Vallora_copia_%1.zip"_s.arg(date.toString(u"yyyy-MM-dd"_s));
}

QString backingUp()
{
    return u"Copia di sicurezza in corso. Attendere..."_s;
}

QString restoring()
{
    return u"Ripristino in corso. Attendere..."_s;
}

QString records(qint64 count)
{
    // 1 gives "1 scheda", and any other count, zero included, gives the number with "schede".
    return count == 1 ? u"1 scheda"_s : u"%1 schede"_s.arg(count);
}

QString backupDone(qint64 records, qint64 files, qint64 bytes, qint64 zipBytes, const QString &path,
                   const QStringList &links)
{
    // One pass fills path, record count, file count, data size and zip size, with both sizes
    // worded by CareTexts::size.
    QString text =
        u"Copia di sicurezza eseguita in %1: %2 e %3 file (%4 di dati); il file zip occupa %5."_s.arg(
            path, Backups::records(records), QString::number(files), CareTexts::size(bytes),
            CareTexts::size(zipBytes));
    // Links that were not copied get a paragraph of their own, with their names joined by commas.
    if (!links.isEmpty())
        text += u"\r\n\r\nNon sono stati copiati questi collegamenti, che portano fuori dai dati di Vallora: "
                u"%1."_s.arg(links.join(u", "_s));
    return text;
}

QString restoreQuestion(const QString &path, const QDateTime &made, qint64 recordsThen, qint64 recordsNow)
{
    // The argument order is not the text order: recordsNow fills %1, path %2, the backup's day %3
    // as dd/MM/yyyy, its time %4 as HH:mm, and recordsThen %5.
    return u"I dati presenti (%1) saranno sostituiti da quelli della copia di sicurezza %2 del %3 alle %4 "
           u"(%5).\r\n\r\n"
           u"Quanto è stato aggiunto o cambiato dopo la copia (schede, foto, documenti allegati, lavori "
           u"svolti, impostazioni e password) andrà perso.\r\n\r\nRipristinare la copia di sicurezza?"_s.arg(
               Backups::records(recordsNow), path, made.toString(u"dd/MM/yyyy"_s), made.toString(u"HH:mm"_s),
               Backups::records(recordsThen));
}

QString restoreDone(qint64 records, qint64 files, qint64 bytes, const QString &path)
{
    // Same single-pass filling as backupDone, but without the zip size; the second paragraph is
    // always included.
    return u"Ripristino eseguito dalla copia %1: %2 e %3 file (%4).\r\n\r\n"
           u"Le finestre di Vallora mostrano i dati ripristinati quando vengono aperte; la password di "
           u"accesso è ora quella della copia."_s.arg(path, Backups::records(records), QString::number(files),
                                                      CareTexts::size(bytes));
}

} // namespace Backups

QString helpTitle()
{
    return u"Strumenti"_s;
}

QString helpText()
{
    // Each string is one paragraph of the help, and the join puts a blank line, as two CR LF
    // pairs, between them.
    return QStringList{
        u"La finestra degli strumenti raccoglie le funzioni di servizio di Vallora, divise in sezioni: si "
        u"sceglie la sezione nella lista a sinistra e si lavora nella parte destra della finestra."_s,
        u"La sezione Tesserini in scadenza elenca i dipendenti il cui tesserino scade entro il numero di "
        u"giorni indicato (30 se non si cambia), insieme a quelli già scaduti, in ordine di data di "
        u"scadenza. I tesserini scaduti sono segnati in rosso; una data di scadenza scritta in modo che non "
        u"si possa leggere compare in fondo alla lista, perché la si possa correggere nell'archivio."_s,
        u"Cambiato il numero di giorni, premere Invio o fare clic su Aggiorna. Nella lista si spuntano i "
        u"tesserini da rinnovare; Tutti e Nessuno mettono o tolgono la scelta a tutta la lista."_s,
        u"Anteprima mostra i tesserini scelti disposti su fogli A4, Stampa li manda alla stampante. Prima "
        u"di stampare su fogli di cartoncino conviene stampare la pagina di taratura, con Taratura, e "
        u"regolare i margini della stampante."_s,
        u"La sezione Controllo archivio controlla tutte le schede con Controlla ed elenca quello che c'è da "
        u"correggere: codici fiscali, partite IVA e IBAN che non superano il controllo (in rosso), il codice "
        u"fiscale che non corrisponde a data di nascita, sesso o luogo di nascita, lo stesso codice fiscale "
        u"in due schede, le "
        u"date che non si leggono e il tesserino che scade prima del rilascio. Interrompi ferma un controllo "
        u"lungo. Un doppio clic su una riga, o Invio, apre la scheda nell'archivio dipendenti; chiuso "
        u"l'archivio si torna alla lista. Anteprima e Stampa stampano la lista."_s,
        u"La sezione Importazione dipendenti aggiunge all'archivio i dipendenti di un foglio di calcolo: un "
        u"file di Excel o di LibreOffice Calc, il file dell'esportazione, anche dopo averlo modificato, "
        u"oppure un file CSV. La prima riga deve riportare i nomi delle colonne, come nell'esportazione. "
        u"Scelto il file, l'anteprima mostra che cosa succederà a ogni riga e le schede come saranno "
        u"salvate; "
        u"l'elenco indica, con riga e colonna, ogni valore che non si può salvare: corretto il file, lo si "
        u"sceglie di nuovo. I dipendenti già in archivio (stesso codice fiscale, o stesso nome e data di "
        u"nascita) non vengono aggiunti di nuovo; spuntando Aggiorna, le loro righe aggiornano la loro "
        u"scheda. Importa scrive tutto in una volta sola, dopo una conferma; se qualcosa va storto "
        u"l'archivio "
        u"resta com'era."_s,
        u"La sezione Copia di sicurezza salva tutti i dati di Vallora (archivio, foto, lavori svolti, "
        u"documenti "
        u"allegati, password e impostazioni) in un file zip; Ripristina riporta i dati a quelli di una "
        u"copia, "
        u"dopo aver chiesto conferma: quanto è stato aggiunto o cambiato dopo la copia va perso."_s,
        u"La sezione Scadenze elenca le visite mediche, i corsi, le abilitazioni, i documenti e i tesserini "
        u"che scadono entro il numero di giorni indicato, insieme a quelli già scaduti (in rosso), in "
        u"ordine di data; la casella Tipo mostra un solo tipo di scadenza. Un doppio clic su una riga apre "
        u"le scadenze del dipendente, dove si aggiungono, si modificano, si segnano come rinnovate oggi o si "
        u"rimuovono; per un tesserino apre la sua scheda. Esporta nel calendario salva tutte le scadenze in "
        u"un file da importare nel calendario dell'ufficio; Tipi di scadenza cambia la validità in mesi e i "
        u"giorni "
        u"di preavviso di ogni tipo."_s,
    }
        .join(u"\r\n\r\n"_s);
}

} // namespace ToolsTexts
