/*
 * Runs privacy export. It checks the shape (folder, record number, output zip, with neither path
 * starting with "--"), then has PersonExport::write gather the record's data into the zip, stamped
 * with the local time. The entries written are listed on out under a count line. Each item the
 * record names that could not be added goes on err as "left out", and any such item makes the exit
 * code Anomalies instead of Ok.
 */
#include "commandline/PrivacyCommands.h"

#include "commandline/ToolCommands.h"

#include "privacy/PersonExport.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace Tool {

int privacyExport(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    // A path that starts with "--" is taken as a misplaced option, so the call is not understood
    // rather than a file being written with that name.
    if (arguments.size() != 3 || arguments[0].startsWith(u"--"_s) || arguments[2].startsWith(u"--"_s))
        return NotUnderstood;
    bool ok = false;
    const qint64 number = arguments[1].toLongLong(&ok);
    if (!ok || number < 1) {
        err << arguments[1] << ": not a record number\n";
        return Failure;
    }
    const PersonExport::Outcome outcome =
        PersonExport::write(arguments[0], number, arguments[2], QDateTime::currentDateTime());
    // The detail if any, else the user's sentence on one line.
    const auto told = [](const ::Failure &failure) {
        return failure.detail.isEmpty() ? failure.text.simplified() : failure.detail;
    };
    if (outcome.failure) {
        err << told(outcome.failure) << '\n';
        return Failure;
    }
    for (const ::Failure &left : outcome.leftOut)
        err << "left out: " << told(left) << '\n';
    // The count line comes first, then one indented line per entry.
    out << arguments[2] << ": " << outcome.entries.size() << " files on record " << number << '\n';
    for (const QString &entry : outcome.entries)
        out << '\t' << entry << '\n';
    // Something the record names that could not go in is an anomaly.
    return outcome.leftOut.empty() ? Ok : Anomalies;
}

} // namespace Tool
