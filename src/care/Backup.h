// The installation's data in one zip file, and the installation made again
// from such a file: the archive, photos and logo, work logs, attached files,
// password store and INI files (the program directory's list), for the
// tools window and vallora-tool alike.
#pragma once

#include "archive/Failure.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace Backup {

struct Outcome
{
    Failure failure; // in one sentence for the user
    qint64 files = 0;
    qint64 bytes = 0;    // of data
    qint64 records = 0;  // in the archive backed up or restored
    qint64 zipBytes = 0; // the zip's size on the disk, for a backup
    // Symbolic links met in the data and left out of the backup, by their
    // names in it ("Documenti_Allegati/contratti"): a backup never follows
    // one.
    QStringList links;
    // Restored, but the register of changes could not tell it.
    Failure registerFailure;
};

// Every data file of the installation in programDir, copied under the
// installation's shared lock (so that they agree with each other while the
// programs sharing the folder go on reading; a save waits for the copy),
// then written into zipPath, which is replaced only once whole and on the
// disk. The zip holds a list of what it holds (each file with its size and
// CRC, the number of records, the date and time, the program's version),
// against which a restore checks it. A copy takes as much room beside
// zipPath as the data, for the length of the backup; what a backup ended
// half way leaves there goes at the next backup into that folder.
Outcome backup(const QString &programDir, const QString &zipPath);

// Whether programDir holds any data file or folder of an installation.
bool holdsInstallation(const QString &programDir);

// What a backup holds, for the question before a restore: when it was made
// and how many records its archive has. A backup made before backups held
// their list tells the time of its archive instead.
struct Description
{
    Failure failure; // in one sentence for the user
    QDateTime made;
    qint64 records = 0;
};
Description describe(const QString &zipPath);

// The number of records the archive in programDir shows, 0 when it has none.
qint64 recordsIn(const QString &programDir);

// The installation in programDir (made when missing) made what the backup in
// zipPath holds. Nothing is replaced before every entry has been read whole
// with its CRC right, its name is one of the installation's, no entry is a
// link, none is there twice, none is larger than it says nor packed beyond
// what data can be, the disk has room for them all, the archive in it is
// whole records and the entries are those the backup's list names. Then,
// under the installation's exclusive lock, each data file and folder takes
// its place by a rename, the one it replaces moved aside, as one change that
// is whole or none for every program after this one (MoveNote). Data the
// backup's list says the backed-up installation did not have goes; a backup
// made before backups held a list replaces only what it holds, and is taken
// only when it holds the archive.
Outcome restore(const QString &zipPath, const QString &programDir);

// The name of the list in the zip.
QString manifestName();

} // namespace Backup
