/*
 * Builds the Italian problem texts for reading a workbook, one function per text. Fixed texts are
 * literals; the others fill their placeholders with QString::arg. Any count passes through
 * number() first, so it is written with Italian digit grouping. Part names and references are put
 * between « and » exactly as they are given.
 */
#include "care/WorkbookTexts.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace WorkbookTexts {

namespace {

// The Italian locale groups thousands with a period: 1048576 comes out as "1.048.576". Lines,
// mebibytes, rows, columns and lengths all pass through here.
QString number(qint64 n)
{
    return QLocale(QLocale::Italian).toString(n);
}

} // namespace

QString protectedByPassword()
{
    return u"il file è protetto da una password: aprilo con il programma che lo ha scritto e salvalo di "
           u"nuovo "
           u"senza password"_s;
}

QString oldExcel()
{
    return u"il file è nel formato di Excel 97-2003 (.xls), che non si può leggere: aprilo con il programma "
           u"di fogli di calcolo e salvalo come .xlsx o .ods"_s;
}

QString otherCompound()
{
    return u"il file è un documento di Office in formato binario, non un foglio di calcolo .xlsx o .ods"_s;
}

QString notWorkbook()
{
    return u"il file non è un foglio di calcolo .xlsx o .ods"_s;
}

QString zipNotWorkbook()
{
    return u"il file è un archivio zip che non contiene un foglio di calcolo .xlsx o .ods"_s;
}

// The reason is one of the part texts below, or the text of a zip problem, shown in parentheses:
// "… leggibile (manca la parte «x»)".
QString unreadable(const QString &reason)
{
    return u"il file non è un foglio di calcolo leggibile (%1)"_s.arg(reason);
}

QString partMissing(const QString &part)
{
    return u"manca la parte «%1»"_s.arg(part);
}

QString partDamaged(const QString &part, const QString &reason)
{
    // The multi-argument arg fills %1 and %2 in a single pass, so a "%2" inside the part name is
    // not filled again with the reason.
    return u"la parte «%1» è danneggiata: %2"_s.arg(part, reason);
}

QString partNotXml(const QString &part, qint64 line, const QString &message)
{
    return u"la parte «%1» non è XML valido alla riga %2: %3"_s.arg(part, number(line), message);
}

QString partWithDoctype(const QString &part)
{
    return u"la parte «%1» contiene una dichiarazione DOCTYPE, che un foglio di calcolo non ha"_s.arg(part);
}

QString partPackedBeyondData(const QString &part)
{
    return u"la parte «%1» è compressa oltre ogni misura possibile per dei dati"_s.arg(part);
}

QString partTooLarge(const QString &part, qint64 mebibytes)
{
    // The size arrives already in mebibytes, and the text calls it MB.
    return u"la parte «%1» supera i %2 MB, più di quanti ne possa avere un foglio di dipendenti"_s.arg(
        part, number(mebibytes));
}

QString partPieceTooLong(const QString &part, qint64 mebibytes)
{
    return u"la parte «%1» contiene un testo o un elemento di oltre %2 MB senza interruzioni, più di quanto "
           u"ne "
           u"abbia un foglio di dipendenti"_s.arg(part, number(mebibytes));
}

QString partUnknownPacking(const QString &part)
{
    return u"la parte «%1» è compressa in un modo che i fogli di calcolo non usano"_s.arg(part);
}

QString noWorksheet()
{
    return u"il file non contiene alcun foglio di lavoro"_s;
}

QString beyondLastRow(qint64 lastRow)
{
    return u"il foglio va oltre la riga %1, l'ultima di un foglio di calcolo: il resto non viene letto"_s.arg(
        number(lastRow));
}

QString rowOutOfOrder(qint64 row, qint64 previous)
{
    // With row 5 met after row 9, this reads "la riga 5 viene nel file dopo la riga 9": the late
    // row is named first.
    return u"la riga %1 viene nel file dopo la riga %2: non viene letta"_s.arg(number(row), number(previous));
}

QString badRowReference(const QString &reference)
{
    // The reference stays text, not a number, because it is exactly what did not parse as a row
    // number.
    return u"il numero di riga «%1» non è valido: la riga non viene letta"_s.arg(reference);
}

QString cellOutOfOrder()
{
    return u"la cella viene nel file dopo una cella che le sta a destra: non viene letta"_s;
}

QString badCellReference(const QString &reference)
{
    return u"il riferimento di cella «%1» non è valido: la cella non viene letta"_s.arg(reference);
}

QString tooManyColumns(int most)
{
    return u"la riga ha valori oltre la colonna %1, più di quante ne possa avere un foglio di dipendenti: "
           u"non vengono letti"_s.arg(number(most));
}

QString cellTooLong(qsizetype longest)
{
    return u"la cella supera i %1 caratteri: il resto non viene letto"_s.arg(number(longest));
}

QString missingSharedString(const QString &index)
{
    // The index is quoted as the file gives it, without being parsed.
    return u"la cella rimanda al testo «%1» della tabella dei testi, che il file non ha"_s.arg(index);
}

QString trueValue()
{
    // A logical cell is given this word as its text, as the header describes, in place of a
    // number.
    return u"VERO"_s;
}

QString falseValue()
{
    return u"FALSO"_s;
}

} // namespace WorkbookTexts
