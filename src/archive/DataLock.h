// The lock every program sharing the data files takes around its work on
// them (the archive, the work logs, the INI files and password store, photos
// and attachments): exclusive around a change, from reading what the change
// depends on (the number of records, the old content) to the end of the
// write; shared around a read. Two programs on one machine or on two PCs
// opening the files on a network folder never give the same record number
// twice nor lose each other's changes.
//
// The lock belongs to the data, not to the program: it is a lock of the
// operating system (an open-file-description record lock, carried over NFS
// and SMB by their lock protocols) on the file Vallora.lock in the folder of
// the data file, made when missing and never holding data. A data file in
// one of an installation's own subfolders (Anagrafica, Archivio_Lavori,
// Documenti_Allegati) is guarded by the lock of the folder above it, the
// installation's. So every file of an installation has the one lock in the
// program folder, and any copy of the program, or vallora-tool run from
// anywhere on a file of that installation, takes that same lock. The folder
// is the one the file really lies in: a data file reached through a
// symbolic link (of the file or of a folder on its way) is guarded by the
// lock beside the file the link leads to, as is everything kept beside it
// (RecordFile's note of an unfinished append, the kept damaged ends), so
// that two installations sharing one archive through a link share its lock.
//
// On SMB a byte-range lock is mandatory: bytes locked through one
// descriptor can be neither read nor written through any other, this
// program's own included. So the lock never covers data: it is one byte far
// beyond the end of any file (kLockedByte), in Vallora.lock as in a data file
// locked itself, as databases lock bytes they never store anything in.
//
// The system drops a lock when its program ends, however it ends, so no lock
// is ever left stale. Within one program the lock nests: an inner lock taken
// while an outer one on the same file is held costs nothing, and a shared
// lock held becomes exclusive for as long as an exclusive one nested in it
// lives.
//
// No lock, no write. Where Vallora.lock is missing and cannot be made (a
// shared folder may let its users change the files but not make new ones),
// the data file itself is locked instead: every program in such a folder is
// in the same case, so they all lock the file they work on. A data file that
// is not there cannot be locked so: a change of it is refused with the
// system's reason (it could not have been made there anyway), a read finds
// nothing to read and goes on. A Vallora.lock that is there but may only be
// read gives shared locks and refuses changes.
#pragma once

#include <QString>

class DataLock
{
public:
    enum class Kind
    {
        Shared,
        Exclusive
    };

    // The lock guarding dataFile. Waits for it up to timeoutMs (the
    // program's wait when negative); held() tells whether it came.
    DataLock(const QString &dataFile, Kind kind, int timeoutMs = -1);
    // The lock of the program's own installation, the program folder's.
    explicit DataLock(Kind kind, int timeoutMs = -1);
    ~DataLock();
    DataLock(const DataLock &) = delete;
    DataLock &operator=(const DataLock &) = delete;

    bool held() const { return m_held; }
    // Whether the lock was not had because another program held it all
    // along, rather than because the system refused it.
    bool busy() const { return m_busy; }
    // Why the lock was not had: another program held it all along, or the
    // system's reason for refusing it.
    QString errorString() const { return m_error; }

    // How long the program waits for a lock another program holds: a few
    // seconds, longer than any change of the shared files takes.
    static constexpr int kDefaultTimeoutMs = 5000;
    // While it waits, it tries again at least this often: a program that
    // lets the lock go for longer than this between two holds lets a
    // waiting one in.
    static constexpr int kLongestRetryPauseMs = 50;
    // The byte locked: at 2^62 (4 EiB), beyond the largest file any file
    // system keeps, yet well inside the signed 64-bit offsets of POSIX
    // locks and of the NFS and SMB lock protocols, with room for its length
    // so that no server refuses or wraps it. An older program's lock of the
    // whole file covers it too, so they still keep each other out.
    static constexpr qint64 kLockedByte = qint64(1) << 62;
    static int defaultTimeout();
    // Tests shorten the wait; a negative value restores the program's.
    static void setDefaultTimeout(int timeoutMs);
    // The lock file's name.
    static QString fileName();
    // The folder whose Vallora.lock guards dataFile: the folder of the file
    // the path leads to (resolvedPath), or the installation's for a file in
    // one of the installation's subfolders.
    static QString folderOf(const QString &dataFile);
    // The file path leads to, absolute, with every symbolic link of it and
    // of the folders on its way resolved: the one name of a file however it
    // is reached. A file that is not there (yet) is named in its folder's
    // resolved path; a link to a file that is not there, by its target.
    static QString resolvedPath(const QString &path);

private:
    void take(const QString &lockFile, const QString &dataFile, Kind kind, int timeoutMs);

    QString m_key; // the file locked, empty when nothing was
    Kind m_kind;
    bool m_held = false;
    bool m_busy = false;
    bool m_upgraded = false;
    QString m_error;
};
