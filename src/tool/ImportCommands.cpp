/*
 * Runs the "import" verb. It reads a spreadsheet file and, if any problem is found, reports them
 * all and leaves the archive untouched. Otherwise it appends the records to the archive and
 * reports the numbers they were given, along with any files set aside or damaged tail kept on the
 * way.
 */
#include "tool/ImportCommands.h"

#include "care/SpreadsheetImport.h"
#include "tool/ToolCommands.h"

using namespace Qt::StringLiterals;

namespace Tool {

QString importUsage()
{
    return u"       vallora-tool import ARCHIVE FILE\n"_s;
}

int importRecords(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    // -1 is not an exit code: runVerb takes it to mean the arguments were not understood and
    // prints the usage instead.
    if (arguments.size() != 2)
        return -1;
    const QString &archive = arguments[0];
    const QString &file = arguments[1];
    SpreadsheetImport sheet;
    sheet.read(file);
    if (sheet.problemCount() > 0) {
        for (const SpreadsheetImport::Problem &problem : sheet.problems()) {
            err << file;
            // The line and column are printed only when positive, giving "FILE:LINE:COLUMN: why",
            // or less when they are unknown.
            if (problem.line > 0)
                err << ':' << problem.line;
            if (problem.column > 0)
                err << ':' << problem.column;
            err << ": " << problem.why << '\n';
        }
        // problems() may list fewer problems than problemCount reports; the rest are summed up in
        // a single line.
        if (const qint64 more = sheet.problemCount() - qint64(sheet.problems().size()); more > 0)
            err << file << u": %1 more problems not listed"_s.arg(more) << '\n';
        err << archive << ": nothing imported\n";
        return Failure;
    }
    // An empty sheet leaves the archive untouched and still succeeds.
    if (sheet.records() == 0) {
        out << "no records imported\n";
        return Ok;
    }
    const SpreadsheetImport::Outcome outcome = sheet.append(archive);
    if (!outcome.ok) {
        err << outcome.detail << '\n';
        return Failure;
    }
    for (const auto &[path, aside] : outcome.setAside)
        err << path << u": no record had this number; moved aside to "_s << aside << '\n';
    if (!outcome.keptTail.isEmpty())
        err << archive << u": the damaged end of the file was kept in "_s << outcome.keptTail << '\n';
    // Numbers are consecutive from first: a first number of 41 with a count of 3 prints "numbers
    // 41 to 43".
    out << u"%1 records imported, numbers %2 to %3"_s.arg(outcome.count)
               .arg(outcome.first)
               .arg(outcome.first + outcome.count - 1)
        << '\n';
    return Ok;
}

} // namespace Tool
