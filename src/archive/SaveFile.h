// Files written whole: the INI files and the password store, the photos, the
// PDFs. Whatever fails, a failed write leaves the earlier file as it was.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QFileDevice;

namespace SaveFile {

// Makes content the whole of the file at path. The content goes to a
// temporary file beside it, which takes the old file's place once complete.
// Where no file can be made beside it but the file itself may be changed (a
// shared folder often allows just that), the file is changed in place in an
// order that keeps its old content whole if the write fails. False when the
// file could not be written, with error set to why; the earlier file is then
// as it was.
// The write takes the lock guarding the data file (DataLock).
bool write(const QString &path, const QByteArray &content, QString *error = nullptr);
// The same for a file the program makes for the user wherever the user
// wants it (a PDF, a picture), none of the shared data files: no lock, and
// so no lock file left beside it.
bool writeOutput(const QString &path, const QByteArray &content, QString *error = nullptr);

// Writes on until every byte is in or the system refuses, so that a failure
// leaves the system's reason behind (SystemError::reasonOf): a write that
// takes only part of the bytes sets no error, the next one does. The file
// must be open unbuffered for that.
bool writeAll(QFileDevice &file, QByteArrayView bytes);

} // namespace SaveFile
