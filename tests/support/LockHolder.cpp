#include "support/LockHolder.h"

#include "archive/DataLock.h"
#include "archive/ProgramDir.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
constexpr char kOption[] = "--hold-lock";
} // namespace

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
