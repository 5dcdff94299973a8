/*
 * Runs the "check" verb in one of two ways: it checks values read one per line from the input as a
 * single kind, or it walks an archive and reports every stored codice fiscale, partita IVA or IBAN
 * whose check fails. Both ways turn verdicts into the same printed words. Both return Ok when
 * every checked value is valid, Anomalies when any is not, and Failure when the arguments are
 * wrong or the input or archive cannot be read.
 */
#include "tool/CheckCommands.h"

#include "archive/EmployeeRecord.h"
#include "archive/TextRules.h"
#include "checks/CheckVerdict.h"
#include "tool/ToolCommands.h"

using namespace Qt::StringLiterals;

namespace Tool {

namespace {

// The word printed after each value; the empty string at the end is reached only for a value
// outside the three enumerators.
QString verdictWord(CheckVerdict verdict)
{
    switch (verdict) {
    case CheckVerdict::Valid:
        return u"VALIDO"_s;
    case CheckVerdict::Wrong:
        return u"ERRATO"_s;
    case CheckVerdict::Length:
        return u"LUNGHEZZA"_s;
    }
    return {};
}

// The kinds the line-by-line mode accepts; "archive" is matched separately by check.
bool isValueKind(const QString &kind)
{
    return kind == u"codfisc"_s || kind == u"partitaiva"_s || kind == u"iban"_s;
}

// One value's result; office is filled only by the partita IVA check and stays empty for the other
// kinds.
struct Finding
{
    CheckVerdict verdict;
    QString office;
};

// Any kind other than partitaiva and iban is checked as a codice fiscale, so callers must have
// passed it through isValueKind first.
Finding checkValue(const QString &kind, QStringView value)
{
    if (kind == u"partitaiva"_s) {
        PartitaIvaVerdict result = checkPartitaIva(value);
        return {result.verdict, std::move(result.office)};
    }
    return {kind == u"iban"_s ? checkIban(value) : checkCodFisc(value), {}};
}

// The verdict the records window's buttons lead to for one stored field: a
// codice fiscale of digits only goes to the partita IVA check.
CheckVerdict checkField(EmployeeField field, const QString &value)
{
    // Only the three fields of kChecked reach here, so the default case covers the IBAN alone.
    switch (field) {
    case EmployeeField::CodFisc:
        // A codice fiscale that isNumericCodFisc accepts is judged by the partita IVA rules, and
        // that check's office is dropped.
        return isNumericCodFisc(value) ? checkPartitaIva(value).verdict : checkCodFisc(value);
    case EmployeeField::PartitaIva:
        return checkPartitaIva(value).verdict;
    default:
        return checkIban(value);
    }
}

} // namespace

QString checkUsage()
{
    // Every line opens with a seven-space indent, so it lines up under "usage: " when printed
    // after the combined usage lines.
    return u"       vallora-tool check codfisc|partitaiva|iban < VALUES\n"
           u"       vallora-tool check archive FILE\n"_s;
}

int check(const QStringList &arguments, QTextStream &in, QTextStream &out, QTextStream &err)
{
    // One argument naming a kind reads values from in; exactly two, the first "archive", check a
    // file; any other shape falls to the usage.
    if (arguments.size() == 1 && isValueKind(arguments[0]))
        return checkValues(arguments[0], in, out, err);
    if (arguments.size() == 2 && arguments[0] == u"archive"_s)
        return checkArchive(arguments[1], out, err);
    // "usage:" takes the place of the first line's indent.
    err << u"usage:"_s << checkUsage().mid(6);
    return Failure;
}

int checkValues(const QString &kind, QTextStream &in, QTextStream &out, QTextStream &err)
{
    if (!isValueKind(kind)) {
        err << u"unknown check: "_s << kind << '\n';
        return Failure;
    }
    bool allValid = true;
    QString line;
    // Each input line gives exactly one output line: the trimmed text is checked, but the line as
    // read is echoed, escaped so that it stays on one line.
    while (in.readLineInto(&line)) {
        const Finding finding = checkValue(kind, TextRules::trimmedView(line));
        out << escaped(line) << '\t' << verdictWord(finding.verdict);
        // The office follows only a valid partita IVA, as a third tab-separated column.
        if (kind == u"partitaiva"_s && finding.verdict == CheckVerdict::Valid)
            out << '\t' << finding.office;
        out << '\n';
        // One failing value makes the result Anomalies, but reading goes on to the end so that
        // every line is reported.
        allValid = allValid && finding.verdict == CheckVerdict::Valid;
    }
    // Checked after the loop so that a read error is told apart from the plain end of the input.
    if (in.status() != QTextStream::Ok) {
        err << u"cannot read the values\n"_s;
        return Failure;
    }
    return allValid ? Ok : Anomalies;
}

int checkArchive(const QString &path, QTextStream &out, QTextStream &err)
{
    ArchiveFile file(path);
    if (!file.open(RecordFile::Mode::ReadOnly)) {
        err << file.errorString() << '\n';
        return Failure;
    }
    constexpr EmployeeField kChecked[] = {EmployeeField::CodFisc, EmployeeField::PartitaIva,
                                          EmployeeField::Iban};
    qint64 wrongFields = 0;
    qint64 wrongRecords = 0;
    EmployeeRecord record;
    // readNext gives false both at the end and on a read error; the errorString test below tells
    // the two apart.
    while (file.readNext(record)) {
        bool recordWrong = false;
        for (const EmployeeField field : kChecked) {
            const QString &value = record[field];
            // Empty fields are skipped, not counted as wrong.
            if (TextRules::isBlank(value))
                continue;
            const CheckVerdict verdict = checkField(field, value);
            if (verdict == CheckVerdict::Valid)
                continue;
            // One tab-separated line for each wrong field: the position after readNext (the number
            // of the record just read), the employee, the field's name in the layout, the escaped
            // value and the verdict word.
            out << file.position() << '\t' << escaped(record[EmployeeField::Dipendente]) << '\t'
                << EmployeeRecord::layout().field(int(field)).name << '\t' << escaped(value) << '\t'
                << verdictWord(verdict) << '\n';
            ++wrongFields;
            recordWrong = true;
        }
        // A record with several wrong fields counts once here but once per field in wrongFields:
        // two wrong fields in one record of ten prints "2 wrong identifiers in 1 of 10 records".
        if (recordWrong)
            ++wrongRecords;
    }
    if (!file.errorString().isEmpty()) {
        err << file.errorString() << '\n';
        return Failure;
    }
    const qint64 count = file.count();
    if (wrongFields == 0) {
        out << u"no wrong identifiers in %1 records"_s.arg(count) << '\n';
        return Ok;
    }
    out << u"%1 wrong identifiers in %2 of %3 records"_s.arg(wrongFields).arg(wrongRecords).arg(count)
        << '\n';
    return Anomalies;
}

} // namespace Tool
