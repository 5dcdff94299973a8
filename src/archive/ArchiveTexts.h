// The fixed texts about the archive that every window working with it shows.
#pragma once

#include <QString>

namespace ArchiveTexts {

// Any failure while opening, creating, reading, writing or closing the
// archive.
QString accessError();
// A navigation command on an archive without records.
QString emptyArchive();

} // namespace ArchiveTexts
