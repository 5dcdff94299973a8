// The fixed texts about the archive that every window working with it shows.
#pragma once

#include <QString>

class RecordFile;

namespace ArchiveTexts {

// Any failure while opening, creating, reading, writing or closing the
// archive.
QString accessError();
// The archive could not be opened because another program sharing the
// installation kept it beyond the wait.
QString busyError();
// What a failed opening of the file says: busy, or no access.
QString openError(const RecordFile &file);
// The same with the system's own words for what went wrong (a full disk,
// a size limit) after it, when it gave any.
QString accessError(const QString &cause);
// A navigation command on an archive without records.
QString emptyArchive();

} // namespace ArchiveTexts
