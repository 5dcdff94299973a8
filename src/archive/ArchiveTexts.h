// The fixed texts about the archive that every window working with it shows.
#pragma once

#include <QString>

namespace ArchiveTexts {

// Any failure while opening, creating, reading, writing or closing the
// archive.
QString accessError();
// The archive could not be opened because another program sharing the
// installation kept it beyond the wait.
QString busyError();
// The same with the system's own words for what went wrong (a full disk,
// a size limit) after it, when it gave any.
QString accessError(const QString &cause);
// A navigation command on an archive without records.
QString emptyArchive();

// The system's reasons for a failed action on a file, in the user's words.
// Each reads after a file's path (see fileReason) or after "Causa indicata
// dal sistema:", so it starts in lower case and has no final stop.

// The reason for the system's error number code (errno); a number without
// a text of its own is named with it.
QString systemReason(int code);
// The system failed without giving a number.
QString unspecifiedReason();
// Another program sharing the installation kept the shared files' lock
// beyond the wait.
QString sharedFilesBusy();
// A change of several data files that a program left half done (a restore
// cut short) could not be carried to its end; reason names the file.
QString changeUnfinished(const QString &reason);
// A data file's name that stands for a pipe, a device or a socket.
QString notRegularFile();
// A reason with the file it is about: "path: reason". Every reason that
// names its file is put so, once.
QString fileReason(const QString &path, const QString &reason);

// The register of changes could not be added to; reason names the file
// and why.
QString registerNotWritten(const QString &reason);

// The folder of an installation's data, and why one cannot be it. Each
// reason reads after the folder's name, as fileReason puts it.
namespace DataFolders {

QString notFolder();
QString unreachable();
QString notAbsolute();
QString notWritable(const QString &reason);
QString otherFiles();
// The program's delivered password store is missing.
QString noDeliveredStore();

} // namespace DataFolders

} // namespace ArchiveTexts
