// Files written whole: the INI files and the password store, the photos, the
// PDFs. Whatever fails, a failed write leaves the earlier file as it was.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QFileDevice;

namespace SaveFile {

// Makes content the whole of the file at path. The content goes to a
// temporary file beside it, which takes the old file's place once complete
// and on the disk (renameOver); where path is a symbolic link, the file it
// leads to is replaced.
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

// Renames the file from over the file to (replacing it whole, at once), as
// the last step of a safe write. On a shared folder a rename over a file
// another computer holds open is refused for a moment (a Windows server's
// sharing violation, which Linux's SMB client gives as EBUSY, or as EACCES
// once its own retries are spent): such a refusal is tried again, with
// growing pauses, for up to about a second and a half before it stands.
// Returns 0, or the system's error number (errno).
int renameOver(const QString &from, const QString &to);
// For tests: the next count renames fail with error as a refusal of the
// system would (count < 0: none), and how many of them are still to come.
void failRenames(int count, int error);
int renamesLeftToFail();

// Puts what the system keeps of the file or folder at path on the disk;
// false, with errno set, when it could not.
bool sync(const QString &path);

// Writes on until every byte is in or the system refuses, so that a failure
// leaves the system's reason behind (SystemError::reasonOf): a write that
// takes only part of the bytes sets no error, the next one does. The file
// must be open unbuffered for that.
bool writeAll(QFileDevice &file, QByteArrayView bytes);

} // namespace SaveFile
