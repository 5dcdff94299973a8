// Files written whole or not at all: the new content goes to a temporary
// file that takes the old file's place only once it is complete.
#pragma once

#include <QSaveFile>

namespace SaveFile {

// QSaveFile::commit() does not notice a write that fails while the buffer is
// flushed on close (a full disk, a size limit), and would put the truncated
// file in place of the good one: flush first. Without a commit the
// temporary file is discarded and the old file stays as it was.
inline bool commit(QSaveFile &file)
{
    return file.flush() && file.commit();
}

} // namespace SaveFile
