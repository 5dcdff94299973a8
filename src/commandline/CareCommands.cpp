/*
 * Runs the backup and restore verbs of the tool through Backup. A wrong argument count gives
 * NotUnderstood. A failure from Backup puts its text on err and gives Failure. Otherwise a
 * one-line summary of the counts goes to out, with Ok.
 */
#include "commandline/CareCommands.h"

#include "archive/ArchiveTexts.h"
#include "care/Backup.h"
#include "care/CareTexts.h"
#include "commandline/ToolCommands.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace Tool {

int backup(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    // Exactly two arguments are expected; arguments[1] is where the backup goes, as the summary
    // line names it.
    if (arguments.size() != 2)
        return NotUnderstood;
    const Backup::Outcome outcome = Backup::backup(arguments[0], arguments[1]);
    if (outcome.failure) {
        err << outcome.failure.text << '\n';
        return Failure;
    }
    out << u"%1 records, %2 files, %3 bytes of data, in %4 (%5 bytes)"_s.arg(outcome.records)
               .arg(outcome.files)
               .arg(outcome.bytes)
               .arg(arguments[1])
               .arg(outcome.zipBytes)
        << '\n';
    for (const QString &link : outcome.links)
        out << u"link left out: %1"_s.arg(link) << '\n';
    return Ok;
}

int restore(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QStringList files = arguments;
    // --force may stand anywhere, but only once. For a, --force, b, --force, files keeps 2 names
    // while arguments has 4, not 3, so the command is not understood.
    const bool force = files.removeAll(u"--force"_s) > 0;
    if (files.size() != 2 || arguments.size() != files.size() + (force ? 1 : 0))
        return NotUnderstood;
    // Without --force, a target that already holds an installation is refused before anything is
    // restored.
    if (!force && Backup::holdsInstallation(files[1])) {
        err << CareTexts::restoreFailed(ArchiveTexts::fileReason(QDir::toNativeSeparators(files[1]),
                                                                 CareTexts::installationPresent()))
            << u" (--force replaces it)"_s << '\n';
        return Failure;
    }
    const Backup::Outcome outcome = Backup::restore(files[0], files[1]);
    if (outcome.failure) {
        err << outcome.failure.text << '\n';
        return Failure;
    }
    out << u"%1 records, %2 files, %3 bytes, restored into %4"_s.arg(outcome.records)
               .arg(outcome.files)
               .arg(outcome.bytes)
               .arg(files[1])
        << '\n';
    // A failure to record the restore in the register is reported on err, but the exit code stays
    // Ok because the files are restored.
    if (outcome.registerFailure)
        err << outcome.registerFailure.detail << '\n';
    return Ok;
}

} // namespace Tool
