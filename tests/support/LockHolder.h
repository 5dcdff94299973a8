// Another program sharing the installation, played by the test executable
// itself: started with startLockHolder(), it takes the shared files' lock
// of a program directory, says so on its output, holds the lock a while
// and ends. A test's main() first hands its arguments to runLockHolder().
#pragma once

#include <QProcess>
#include <QString>

// Another program's lock played within the test itself: an open file
// description of its own holds the shared files' lock of the current
// program directory exclusively, which the program's own lock cannot share
// even in one process. Released when destroyed. Given a file, the lock is
// on that file (a data file, as locked where no lock file can be made).
class ForeignLock
{
public:
    ForeignLock();
    explicit ForeignLock(const QString &file);
    ~ForeignLock();
    ForeignLock(const ForeignLock &) = delete;
    ForeignLock &operator=(const ForeignLock &) = delete;
    bool held() const { return m_held; }

private:
    int m_fd = -1;
    bool m_held = false;
};

// Starts this executable as the holder of the lock of directory for
// milliseconds; true once it holds it.
bool startLockHolder(QProcess &process, const QString &directory, int milliseconds);

// When the arguments are a holder's, plays it and gives its exit code;
// otherwise -1, and the test runs as usual.
int runLockHolder(int argc, char *argv[]);
