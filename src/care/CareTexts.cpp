/*
 * Italian texts for the care tools: a verdict word and a sentence for each kind of record finding,
 * the sentences for failed backups and restores with the reasons put into them, and the messages
 * of an import, from problems found in a file to the confirmation and the result. Reasons are
 * lower-case and have no final stop, so that backupFailed, restoreFailed, damagedBackup,
 * importProblemLine or importFileProblem can set them inside a sentence. Counts meant for the user
 * go through number() for the Italian digit grouping, and byte counts go through size().
 */
#include "care/CareTexts.h"

#include "archive/TextRules.h"

#include "export/ExportGrid.h"
#include "export/ExportTexts.h"

#include <QLocale>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace CareTexts {

// A single upper-case word for each kind. An enum value the switch does not name falls through to
// an empty string.
QString verdictWord(RecordFinding::Kind kind)
{
    using Kind = RecordFinding::Kind;
    switch (kind) {
    case Kind::Wrong:
        return u"ERRATO"_s;
    case Kind::Length:
        return u"LUNGHEZZA"_s;
    case Kind::Differs:
        return u"DIVERSO"_s;
    case Kind::Duplicate:
        return u"DOPPIO"_s;
    case Kind::Unreadable:
        return u"ILLEGGIBILE"_s;
    case Kind::Earlier:
        return u"ANTERIORE"_s;
    }
    return {};
}

// Builds the sentence for a finding from its kind. The Differs, Duplicate and Earlier kinds also
// fill in detail, or otherRecord and otherName.
QString explanation(const RecordFinding &finding)
{
    using Kind = RecordFinding::Kind;
    switch (finding.kind) {
    case Kind::Wrong:
        return u"Il valore non supera il controllo."_s;
    case Kind::Length:
        return u"Il valore non ha la lunghezza richiesta."_s;
    case Kind::Differs:
        return u"Il codice fiscale indica invece %1."_s.arg(finding.detail);
    // The chained arg calls fill %1 with the other record's number and then %2 with its name.
    case Kind::Duplicate:
        return u"Lo stesso codice fiscale è nella scheda %1 (%2)."_s.arg(finding.otherRecord)
            .arg(finding.otherName);
    case Kind::Unreadable:
        // On the codice fiscale field, Unreadable means the code gave no birth date and place. On
        // any other field the value is a date.
        if (finding.field == EmployeeField::CodFisc)
            return u"Dal codice fiscale non si leggono data e luogo di nascita."_s;
        // Written in the right form, but no day of the calendar.
        if (QRegularExpression(u"^\\s*\\d{1,2}/\\d{1,2}/\\d{4}\\s*$"_s).match(finding.value).hasMatch())
            return u"Il giorno %1 non esiste nel calendario."_s.arg(TextRules::trimmed(finding.value));
        // Reached when the value is not digits/digits/four digits: "2024-02-30" gets this
        // sentence, while "30/02/2024" matched the pattern above and was reported as a day the
        // calendar lacks.
        return u"La data non si legge nella forma gg/mm/aaaa."_s;
    case Kind::Earlier:
        return u"La scadenza precede il rilascio (%1)."_s.arg(finding.detail);
    }
    return {};
}

} // namespace CareTexts

namespace CareTexts {

QString backupFailed(const QString &reason)
{
    return u"La copia di sicurezza non è stata fatta: %1."_s.arg(reason);
}

QString restoreFailed(const QString &reason)
{
    // Promises that the data are as before, so it fits only a failure that came before anything
    // was replaced.
    return u"Il ripristino non è stato fatto e i dati dell'installazione sono come prima: %1."_s.arg(reason);
}

QString restoreNotUndone(const QString &reason, const QString &folder)
{
    // The two-argument arg fills %1 and %2 in one pass, so a reason that happens to contain "%2"
    // is not taken for the folder's marker.
    return u"Il ripristino si è interrotto (%1) e non tutti i dati di prima sono tornati al loro posto: "
           u"Vallora ve li riporta la prossima volta che apre i dati; fino ad allora si trovano nella "
           u"cartella %2."_s.arg(reason, folder);
}

QString noInstallation()
{
    return u"la cartella non contiene dati di Vallora"_s;
}

QString installationPresent()
{
    return u"la cartella contiene già i dati di un'installazione"_s;
}

// The detail goes in parentheses after the sentence, as a lower-case fragment.
QString damagedBackup(const QString &detail)
{
    return u"la copia di sicurezza è danneggiata (%1)"_s.arg(detail);
}

QString foreignEntry(const QString &entry)
{
    return u"la copia di sicurezza contiene «%1», che non è un dato di Vallora"_s.arg(entry);
}

QString archiveNotWhole()
{
    return u"l'archivio nella copia di sicurezza non è fatto di schede intere"_s;
}

QString noArchiveInBackup()
{
    return u"la copia di sicurezza non contiene l'archivio dei dipendenti"_s;
}

QString entryTwice(const QString &entry)
{
    return u"la copia di sicurezza contiene due volte «%1»"_s.arg(entry);
}

QString linkEntry(const QString &entry)
{
    return u"la copia di sicurezza contiene «%1», che è un collegamento e non un file di dati"_s.arg(entry);
}

QString unknownPacking(const QString &entry)
{
    return u"la copia di sicurezza contiene «%1», compresso in un modo che Vallora non usa"_s.arg(entry);
}

QString packedBeyondData(const QString &entry)
{
    return u"la copia di sicurezza contiene «%1», compresso oltre ogni misura possibile per dei dati"_s.arg(
        entry);
}

QString manifestUnreadable()
{
    return u"l'elenco dei file della copia di sicurezza è danneggiato"_s;
}

QString manifestMismatch(const QString &entry)
{
    return u"la copia di sicurezza non corrisponde al suo elenco dei file («%1»)"_s.arg(entry);
}

QString noRoom(qint64 needed, qint64 available)
{
    // Both amounts go through size(), so they read in the same units as other sizes shown to the
    // user.
    return u"sul disco non c'è spazio per i dati della copia di sicurezza (servono %1, liberi %2)"_s.arg(
        size(needed), size(available));
}

QString size(qint64 bytes)
{
    // Powers of 1024, with the KB, MB and GB labels.
    constexpr qint64 kKilo = 1024;
    // Below 1 MiB the count is in whole KB, rounded up: 0 bytes gives "0 KB", 1 byte "1 KB" and
    // 1025 bytes "2 KB".
    if (bytes < kKilo * kKilo)
        return u"%1 KB"_s.arg((bytes + kKilo - 1) / kKilo);
    // One decimal, with the comma.
    const bool giga = bytes >= kKilo * kKilo * kKilo;
    const qint64 unit = giga ? kKilo * kKilo * kKilo : kKilo * kKilo;
    // Tenths rounded half up by integer arithmetic: 1,572,864 bytes gives (15,728,640 + 524,288) /
    // 1,048,576 = 15 tenths, shown as "1,5 MB", and exactly 1 GiB gives "1,0 GB".
    const qint64 tenths = (bytes * 10 + unit / 2) / unit;
    return u"%1,%2 %3"_s.arg(tenths / 10).arg(tenths % 10).arg(giga ? u"GB"_s : u"MB"_s);
}

QString zipSameNameTwice()
{
    return u"contiene due volte lo stesso nome"_s;
}

QString zipLargerThanStated()
{
    return u"un file è più grande di quanto dichiara"_s;
}

QString zipNotZip()
{
    return u"non è un file zip"_s;
}

QString zipInconsistent()
{
    return u"l'indice del file zip non corrisponde al contenuto"_s;
}

QString zipCrc()
{
    return u"un file non supera il controllo CRC"_s;
}

QString zipTruncated()
{
    return u"il file zip è incompleto"_s;
}

QString zipCompressedData()
{
    return u"i dati compressi di un file non sono validi"_s;
}

QString zipOther(int code)
{
    // The code is shown as the number it is, with no grouping.
    return u"errore zip n. %1"_s.arg(code);
}

} // namespace CareTexts

namespace CareTexts {

QString importKind()
{
    return u"Importazione"_s;
}

QString restoreKind()
{
    return u"Ripristino da copia di sicurezza"_s;
}

QString importCannotRead(const QString &reason)
{
    return u"il file non si può leggere (%1)"_s.arg(reason);
}

QString importNoTable()
{
    return u"il file non contiene una tabella"_s;
}

QString importNoHeader()
{
    return u"il file è vuoto: manca la riga di intestazione con i nomi delle colonne"_s;
}

QString importUnclosedQuote()
{
    return u"le virgolette aperte in questa cella non si chiudono più: il resto del file sarebbe una cella sola"_s;
}

QString importUnknownEscape(const QString &escape)
{
    return u"la sequenza «%1» non è fra quelle del file di vallora-tool dump (\\t, \\n, \\r, \\\\)"_s.arg(
        escape);
}

QString importBackslashAtEnd()
{
    return u"la barra rovesciata alla fine del valore non è seguita da nulla"_s;
}

QString importUnknownColumn(const QString &header)
{
    return u"l'intestazione «%1» non è il nome di un campo dell'archivio né di una colonna dell'esportazione"_s
        .arg(header);
}

QString importDuplicateColumn(const QString &header, const QString &field, const QString &firstColumn)
{
    return u"la colonna «%1» indica di nuovo il campo %2, già indicato dalla colonna %3"_s.arg(header, field,
                                                                                               firstColumn);
}

QString importValueWithoutHeader()
{
    return u"un valore in una colonna senza intestazione"_s;
}

QString importTooManyCells(qsizetype cells, int headerCells)
{
    return u"la riga ha %1 celle, più delle %2 dell'intestazione"_s.arg(cells).arg(headerCells);
}

QString importTooLong(qsizetype length, int width)
{
    return u"il valore è lungo %1 caratteri, il campo ne contiene al massimo %2"_s.arg(length).arg(width);
}

QString importNoByte(char32_t character)
{
    // A one-element UCS-4 array lets a character outside the BMP become its surrogate pair.
    const char32_t one[] = {character};
    // The code point is in upper-case hex, padded to four digits but never cut: 0xE9 gives "00E9"
    // and 0x1F600 gives "1F600".
    return u"il carattere «%1» (U+%2) non si può scrivere nell'archivio"_s.arg(
        QString::fromUcs4(one, 1), QString::number(uint(character), 16).toUpper().rightJustified(4, u'0'));
}

QString importInvalidUtf8()
{
    return u"la cella contiene un byte che non fa parte di un carattere UTF-8, la codifica del resto del file"_s;
}

QString importControlCharacter(char32_t character)
{
    return u"la cella contiene un carattere di controllo (U+%1), che un campo dell'archivio non può contenere"_s
        .arg(QString::number(uint(character), 16).toUpper().rightJustified(4, u'0'));
}

QString importNoSuchRecord(const QString &number, qint64 count)
{
    // An empty archive gets its own sentence, since "da 1 a 0" would name no range.
    if (count == 0)
        return u"«%1» non è il numero di una scheda: l'archivio è vuoto"_s.arg(number);
    return u"«%1» non è il numero di una scheda dell'archivio, che ha le schede da 1 a %2"_s.arg(
        number, CareTexts::number(count));
}

QString importOtherPerson(qint64 number)
{
    // The adjacent literals join into one string before arg fills %1.
    return u"la scheda n. %1 è di un'altra persona (il codice fiscale e il nome sono diversi): la riga non "
           u"può "
           u"aggiornarla"_s.arg(CareTexts::number(number));
}

QString importSeveralRecords(const std::vector<qint64> &records)
{
    // Each record number is formatted on its own and the list is joined with ", ": records 12 and
    // 1500 give "12, 1.500".
    QStringList numbers;
    for (const qint64 record : records)
        numbers.append(number(record));
    return u"il dipendente è in più schede dell'archivio (n. %1): la colonna N. indica quale aggiornare"_s
        .arg(numbers.join(u", "_s));
}

QString importCellTooLong(qsizetype longest)
{
    // The limit is written with the Italian thousands separator, so 100000 reads "100.000".
    return u"la cella supera i %1 caratteri: il resto non viene letto"_s.arg(
        QLocale(QLocale::Italian).toString(longest));
}

QString importTooManyColumns(int most)
{
    return u"la riga ha più di %1 colonne, più di quante ne possa avere un foglio di dipendenti: le altre non vengono lette"_s
        .arg(QLocale(QLocale::Italian).toString(most));
}

QString importLineTooLong(qsizetype longest)
{
    return u"la riga supera i %1 caratteri, più di quanti ne possa avere una scheda: non viene letta"_s.arg(
        QLocale(QLocale::Italian).toString(longest));
}

QString importComputedColumn(const QString &header, const QString &column)
{
    // The column goes to %1 and the header to %2, so the argument order differs from the parameter
    // order.
    return u"La colonna %1 («%2») è il numero della scheda che l'esportazione aggiunge: non viene importata, "
           u"e i nuovi dipendenti ricevono i numeri che seguono l'ultima scheda dell'archivio."_s.arg(column,
                                                                                                      header);
}

QString importMissingMandatory(const QStringList &fields)
{
    // A single field gets a singular sentence, and arg fills both occurrences of %1 with the same
    // name.
    if (fields.size() == 1)
        return u"Il file non ha una colonna per %1: le schede importate avranno vuoto il campo %1, e la "
               u"finestra dei dipendenti lo chiederà al primo salvataggio di ciascuna."_s.arg(fields.first());
    return u"Il file non ha colonne per %1: le schede importate li avranno vuoti, e la finestra dei "
           u"dipendenti "
           u"li chiederà al primo salvataggio di ciascuna."_s.arg(fields.join(u", "_s));
}

QString importBlankRows(qint64 rows)
{
    // Singular and plural sentences, with the count written only in the plural one.
    return rows == 1 ? u"Una riga senza dati da importare viene saltata."_s
                     : u"%1 righe senza dati da importare vengono saltate."_s.arg(number(rows));
}

QString importBestFit(qint64 line, const QString &column, const QString &asWritten, const QString &stored)
{
    return u"Riga %1, colonna %2: «%3» sarà scritto «%4», con le lettere che l'archivio può contenere."_s.arg(
        number(line), column, asWritten, stored);
}

QString importMoreBestFits(qint64 more)
{
    return more == 1 ? u"… e un'altra cella scritta allo stesso modo."_s
                     : u"… e altre %1 celle scritte allo stesso modo."_s.arg(number(more));
}

QString importLeftOut(qint64 rows)
{
    return rows == 1 ? u"Un dipendente del file è già in archivio e non viene aggiunto di nuovo."_s
                     : u"%1 dipendenti del file sono già in archivio e non vengono aggiunti di nuovo."_s.arg(
                           number(rows));
}

QString importComputedHeading(const QString &header)
{
    return u"%1\nnon importata"_s.arg(header);
}

QString importNumberHeading(const QString &header)
{
    return u"%1\nscheda da aggiornare"_s.arg(header);
}

QString importUnknownHeading(const QString &header)
{
    return u"%1\nsconosciuta"_s.arg(header);
}

QString importDuplicateHeading(const QString &header)
{
    return u"%1\nripetuta"_s.arg(header);
}

QString importProblemLine(qint64 line, const QString &column, const QString &why)
{
    // With no column the sentence names only the line.
    if (column.isEmpty())
        return u"Riga %1: %2."_s.arg(line).arg(why);
    return u"Riga %1, colonna %2: %3."_s.arg(line).arg(column, why);
}

QString importFileProblem(const QString &why)
{
    // Upper-cases the first character of a reason and adds the full stop. An empty reason gives a
    // lone ".".
    QString sentence = why;
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toUpper();
    return sentence + u'.';
}

QString importMoreProblems(qint64 more)
{
    return more == 1 ? u"… e un altro problema."_s : u"… e altri %1 problemi."_s.arg(more);
}

QString importFieldName(EmployeeField field)
{
    // Prefers the export header of the column that shows the field, searching from column 1, and
    // falls back to the field's name in the record layout, read as Latin-1.
    for (int column = 1; column < ExportGrid::ColumnCount; ++column) {
        if (ExportGrid::kColumns[size_t(column)].field == field)
            return ExportTexts::columnHeader(column);
    }
    return QString::fromLatin1(EmployeeRecord::layout().field(int(field)).name);
}

QString number(qint64 value)
{
    // Italian grouping: 1234567 gives "1.234.567".
    return QLocale(QLocale::Italian).toString(value);
}

QString importConfirm(qint64 added, qint64 updated)
{
    const QString add = added == 1 ? u"1 dipendente"_s : u"%1 dipendenti"_s.arg(number(added));
    const QString update = updated == 1 ? u"1 scheda"_s : u"%1 schede"_s.arg(number(updated));
    // If both counts are zero, this branch answers "Aggiungere 0 dipendenti all'archivio?".
    if (updated == 0)
        return u"Aggiungere %1 all'archivio?"_s.arg(add);
    if (added == 0)
        return u"Aggiornare %1 dell'archivio?"_s.arg(update);
    return u"Aggiungere %1 all'archivio e aggiornare %2?"_s.arg(add, update);
}

QString importDone(qint64 added, qint64 first, qint64 updated)
{
    QString text;
    // first is the number of the first record added, and the range runs to first + added - 1: 3
    // records from 10 give "dalla n. 10 alla n. 12".
    if (added == 1)
        text = u"1 dipendente è stato aggiunto all'archivio: scheda n. %1."_s.arg(number(first));
    else if (added > 1)
        text = u"%1 dipendenti sono stati aggiunti all'archivio: schede dalla n. %2 alla n. %3."_s.arg(
            number(added), number(first), number(first + added - 1));
    if (updated > 0) {
        // The blank is added only when an added sentence is already there. With both counts at
        // zero the text stays empty.
        if (!text.isEmpty())
            text += u' ';
        text += updated == 1 ? u"1 scheda è stata aggiornata."_s
                             : u"%1 schede sono state aggiornate."_s.arg(number(updated));
    }
    return text;
}

QString importSetAside(qsizetype files)
{
    // The file count is written with plain digits, not through number().
    return files == 1 ? u"Un file di foto o di lavori svolti rimasto con il numero di una nuova scheda è "
                        u"stato messo da "
                        u"parte (il suo nome ora termina in .precedente)."_s
                      : u"%1 file di foto o di lavori svolti rimasti con i numeri delle nuove schede sono "
                        u"stati messi da "
                        u"parte (i loro nomi ora terminano in .precedente)."_s.arg(files);
}

QString importNotDone()
{
    return u"Nessun dipendente è stato importato: l'archivio è com'era."_s;
}

QString importFileChanged()
{
    return u"Nessun dipendente è stato importato: il file è cambiato dopo l'anteprima, o l'archivio non "
           u"è più quello dell'anteprima. Scegliere di nuovo il file."_s;
}

QString importNothingNew()
{
    return u"Nessun dipendente è stato importato: i dipendenti del file sono già tutti in archivio, e le "
           u"schede da aggiornare sono già come nel file."_s;
}

QString importNothing()
{
    return u"Non c'è nulla da importare: scegliere un file di dipendenti senza problemi."_s;
}

} // namespace CareTexts
