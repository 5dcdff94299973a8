/*
 * Holds the shared files' lock against the program under test in two ways. ForeignLock locks
 * through an open file description of its own, inside the test process. startLockHolder instead
 * relaunches this executable with the holder option. runLockHolder, run first from main(), turns
 * that relaunch into a child that takes the exclusive lock, prints "held" and sleeps. The parent's
 * wait for that output is what tells it the lock is in place.
 */
#include "support/LockHolder.h"

#include "archive/DataLock.h"
#include "archive/ProgramDir.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr char kOption[] = "--hold-lock";
} // namespace

ForeignLock::ForeignLock() : ForeignLock(ProgramDir::filePath(DataLock::fileName())) {}

ForeignLock::ForeignLock(const QString &file)
{
    const QByteArray path = QFile::encodeName(file);
    m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (m_fd < 0)
        return;
    struct flock whole
    {
    };
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    // The zeroed l_start and l_len cover the whole file, and F_OFD_SETLK does not wait, so a
    // conflicting lock leaves held() false at once.
    m_held = ::fcntl(m_fd, F_OFD_SETLK, &whole) == 0;
}

ForeignLock::~ForeignLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool startLockHolder(QProcess &process, const QString &directory, int milliseconds)
{
    process.start(QCoreApplication::applicationFilePath(),
                  {QString::fromLatin1(kOption), directory, QString::number(milliseconds)});
    return process.waitForReadyRead(10000);
}

int runLockHolder(int argc, char *argv[])
{
    if (argc != 4 || std::strcmp(argv[1], kOption) != 0)
        return -1;
    QCoreApplication app(argc, argv);
    ProgramDir::setPath(QString::fromLocal8Bit(argv[2]));
    const DataLock lock(DataLock::Kind::Exclusive);
    if (!lock.held())
        return 2;
    std::printf("held\n");
    std::fflush(stdout);
    QThread::msleep(std::strtoul(argv[3], nullptr, 10));
    return 0;
}
