// The installation's data in one zip file, and the installation made again
// from such a file: the archive, photos and logo, work logs, attached files,
// password store and INI files (the program directory's list), for the
// tools window and vallora-tool alike.
#pragma once

#include <QString>

namespace Backup {

struct Outcome
{
    bool ok = false;
    QString error; // one sentence for the user when not ok
    qint64 files = 0;
    qint64 bytes = 0;
};

// Every data file of the installation in programDir, copied under the
// installation's shared lock (so that they agree with each other while the
// programs sharing the folder go on reading; a save waits for the copy),
// then written into zipPath, which is replaced only once whole and on the
// disk. A copy takes as much room beside zipPath as the data, for the
// length of the backup.
Outcome backup(const QString &programDir, const QString &zipPath);

// Whether programDir holds any data file or folder of an installation.
bool holdsInstallation(const QString &programDir);

// The installation in programDir (made when missing) made what the backup in
// zipPath holds. Nothing is replaced before every entry has been read whole
// with its CRC right, its name is one of the installation's, and the archive
// in it is whole records. Then, under the installation's exclusive lock,
// each data file and folder takes its place by a rename, the one it replaces
// moved aside; a rename that fails puts every one back. Data the backup does
// not hold (a photo added since) goes with the rest: the installation is
// the backup's.
Outcome restore(const QString &zipPath, const QString &programDir);

// Tests: the rename after this many fails once, as a lost network folder
// would make it (negative: none fails).
void failRenameAfterForTests(int renames);

} // namespace Backup
