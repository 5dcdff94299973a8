// The fixed texts about the archive that every window working with it shows.
#pragma once

#include <QString>

namespace ArchiveTexts {

// Any failure while opening, creating, reading, writing or closing the
// archive.
QString accessError();
// The same with the system's own words for what went wrong (a full disk,
// a size limit) after it, when it gave any.
QString accessError(const QString &cause);
// A navigation command on an archive without records.
QString emptyArchive();

} // namespace ArchiveTexts
