/*
 * Runs the import verb. It takes the --update and --add-present flags out of the arguments and has
 * SpreadsheetImport read the file. It then either lists every problem on err and writes nothing,
 * or reports the rows already in the archive and writes the rest with write(). The order matters:
 * problems are checked before anything is written, and canImport decides whether write is called
 * at all. The exit code is Failure only when problems are found or write fails. Rows that are all
 * already present, a failed register and files set aside still end in Ok.
 */
#include "commandline/ImportCommands.h"

#include "care/SpreadsheetImport.h"
#include "commandline/ToolCommands.h"

using namespace Qt::StringLiterals;

namespace Tool {

int importRecords(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QStringList files = arguments;
    SpreadsheetImport::Options options;
    // removeAll returns how many copies it took out, so a flag given twice counts as false. With
    // "--update --update A F", files keeps two words but arguments has four, and the test below
    // returns NotUnderstood.
    options.update = files.removeAll(u"--update"_s) == 1;
    options.addPresent = files.removeAll(u"--add-present"_s) == 1;
    if (files.size() != 2 || arguments.size() != files.size() + int(options.update) + int(options.addPresent))
        return NotUnderstood;
    const QString &archive = files[0];
    const QString &file = files[1];
    SpreadsheetImport sheet(archive, options);
    sheet.read(file);
    // Both the problem path and a failed write end the same way, naming the archive and returning
    // Failure.
    const auto nothing = [&] {
        err << archive << ": nothing imported\n";
        return Failure;
    };
    if (sheet.problemCount() > 0) {
        for (const SpreadsheetImport::Problem &problem : sheet.problems()) {
            err << file;
            // A zero line or column is left out, so a problem of the whole file reads "FILE: why".
            if (problem.line > 0)
                err << ':' << problem.line;
            if (problem.column > 0)
                err << ':' << problem.column;
            err << ": " << problem.why << '\n';
        }
        // problems() may hold fewer entries than problemCount; the rest are only counted. With 120
        // problems and 100 listed, this line says "20 more problems not listed".
        if (const qint64 more = sheet.problemCount() - qint64(sheet.problems().size()); more > 0)
            err << file << u": %1 more problems not listed"_s.arg(more) << '\n';
        return nothing();
    }
    for (const SpreadsheetImport::Named &row : sheet.presentRows())
        out << u"%1:%2: already in the archive as record %3 (%4), left out"_s.arg(file)
                   .arg(row.line)
                   .arg(row.record)
                   .arg(row.employee)
            << '\n';
    if (const qint64 more = sheet.present() - qint64(sheet.presentRows().size()); more > 0)
        out << file << u": %1 more rows already in the archive, left out"_s.arg(more) << '\n';
    // Nothing to import is not an error: the file was empty of records, or every row is already
    // present, and the exit code is Ok. records() chooses which sentence is written.
    if (!sheet.canImport()) {
        out << (sheet.records() == 0
                    ? u"no records imported"_s
                    : u"no records imported: %1 already in the archive"_s.arg(sheet.present()))
            << '\n';
        return Ok;
    }
    const SpreadsheetImport::Outcome outcome = sheet.write();
    if (outcome.failure) {
        err << outcome.failure.detail << '\n';
        return nothing();
    }
    // Each attached file that matched no record was moved aside; this is told on err, but the
    // import itself succeeded.
    for (const auto &[path, aside] : outcome.setAside)
        err << path << u": no record had this number; moved aside to "_s << aside << '\n';
    if (!outcome.keptTail.isEmpty())
        err << archive << u": the damaged end of the file was kept in "_s << outcome.keptTail << '\n';
    // The records are written even when the register could not be updated, so the failure is told
    // and the exit code stays Ok.
    if (outcome.registerFailure)
        err << outcome.registerFailure.detail << '\n';
    // The new records are numbered consecutively from first. For example, 3 records with first 41
    // are "numbers 41 to 43".
    if (outcome.count > 0)
        out << u"%1 records imported, numbers %2 to %3"_s.arg(outcome.count)
                   .arg(outcome.first)
                   .arg(outcome.first + outcome.count - 1)
            << '\n';
    if (outcome.updated > 0)
        out << u"%1 records updated"_s.arg(outcome.updated) << '\n';
    // leftOut counts every row skipped at write time. The excess over the rows present at the
    // first reading is those found present since: leftOut 5 and present 2 gives 3.
    if (outcome.leftOut > sheet.present())
        out << u"%1 rows found in the archive since the first reading, left out"_s.arg(outcome.leftOut -
                                                                                       sheet.present())
            << '\n';
    return Ok;
}

} // namespace Tool
