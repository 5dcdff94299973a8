// The lock every program sharing one installation takes around its work on
// the shared files (the archive, the work logs, the INI files and password
// store, photos and attachments): exclusive around a change, from reading
// what the change depends on (the number of records, the old content) to
// the end of the write; shared around a read. Two programs on one machine
// or on two PCs opening the installation on a network folder never give
// the same record number twice nor lose each other's changes.
//
// It is a lock of the operating system (an open-file-description record
// lock, carried over NFS and SMB by their lock protocols) on the file
// Vallora.lock in the program directory, which is made when missing and
// never holds data. The system drops a lock when its program ends, however
// it ends, so no lock is ever left stale. Within one program the lock
// nests: an inner lock taken while an outer one is held costs nothing, and
// a shared lock held becomes exclusive for as long as an exclusive one
// nested in it lives.
//
// Where the lock file cannot be made (a folder that may not be written to)
// the work goes on unlocked, as nothing in such a folder could be changed
// by anyone anyway.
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

    // Waits for the lock up to timeoutMs (the program's wait when negative);
    // held() tells whether it came.
    explicit DataLock(Kind kind, int timeoutMs = -1);
    ~DataLock();
    DataLock(const DataLock &) = delete;
    DataLock &operator=(const DataLock &) = delete;

    bool held() const { return m_held; }
    // Why the lock was not had: another program held it all along, or the
    // system refused it.
    QString errorString() const { return m_error; }

    // How long the program waits for a lock another program holds: a few
    // seconds, longer than any change of the shared files takes.
    static constexpr int kDefaultTimeoutMs = 5000;
    static int defaultTimeout();
    // Tests shorten the wait; a negative value restores the program's.
    static void setDefaultTimeout(int timeoutMs);
    // The lock file's name in the program directory.
    static QString fileName();

private:
    Kind m_kind;
    bool m_held = false;
    bool m_upgraded = false;
    QString m_error;
};
