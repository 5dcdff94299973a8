/*
 * Gives a test its own temporary program directory: ProgramDir points at it while the fixture
 * lives and is reset in the destructor, and helpers write, read and list files relative to it.
 * ReadOnlyGuard removes write permission from a path and, for root, also sets the immutable flag
 * through ioctl. permissionsEnforced tells whether such a guard can stop this process at all.
 */
#include "support/TempProgramDir.h"

#include "archive/DataLock.h"
#include "archive/ProgramDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QTemporaryDir>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Root passes over permissions, but not over the immutable flag of the
// file systems that have one: set, nobody may write, rename or remove the
// path, nor add to a folder. Whether it could be changed.
bool setImmutable(const QString &path, bool on)
{
    // A read-only open is enough for the flag ioctls.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        // Only the immutable bit changes; every other flag read back is written again as it was.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

} // namespace

TempProgramDir::TempProgramDir()
{
    // m_dir is a member, so it exists before this body runs and its path can be handed to
    // ProgramDir.
    ProgramDir::setPath(m_dir.path());
}

TempProgramDir::~TempProgramDir()
{
    ProgramDir::reset();
}

void TempProgramDir::writeFile(const QString &relative, const QByteArray &bytes) const
{
    const QString path = filePath(relative);
    // Missing folders are made; a file that cannot be opened is skipped without any report.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QStringList TempProgramDir::files(const QString &relative) const
{
    QStringList names = QDir(filePath(relative)).entryList(QDir::Files | QDir::Hidden);
    // The shared-files lock is left out, so callers see only the other files in the folder.
    names.removeAll(DataLock::fileName());
    return names;
}

QByteArray TempProgramDir::readFile(const QString &relative) const
{
    QFile file(filePath(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ReadOnlyGuard::ReadOnlyGuard(QString path) : m_path(std::move(path))
{
    QFile::setPermissions(m_path, QFile::permissions(m_path) & ~(QFile::WriteOwner | QFile::WriteUser |
                                                                 QFile::WriteGroup | QFile::WriteOther));
    // Root is not stopped by permission bits, so only the immutable flag can stop it; m_immutable
    // records whether setting it worked, for the destructor.
    if (geteuid() == 0)
        m_immutable = setImmutable(m_path, true);
}

ReadOnlyGuard::~ReadOnlyGuard()
{
    // The immutable flag is cleared first, because the permissions cannot be changed while it is
    // set. Write permission is then given back to the owner only.
    if (m_immutable)
        setImmutable(m_path, false);
    QFile::setPermissions(m_path, QFile::permissions(m_path) | QFile::WriteOwner | QFile::WriteUser);
}

bool permissionsEnforced()
{
    if (geteuid() != 0)
        return true;
    // Root: where the temporary folders' file system has the immutable flag.
    static const bool immutableFlag = [] {
        const QTemporaryDir probe;
        if (!probe.isValid() || !setImmutable(probe.path(), true))
            return false;
        setImmutable(probe.path(), false);
        return true;
    }();
    return immutableFlag;
}
