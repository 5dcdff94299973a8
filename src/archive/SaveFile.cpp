#include "archive/SaveFile.h"

#include "archive/DataLock.h"
#include "archive/SystemError.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SaveFile {

namespace {

std::atomic<int> renamesToFail{-1};
std::atomic<int> renameFailure{EBUSY};

// A refused rename worth trying again: a Windows server's sharing violation
// as Linux's SMB client gives it (EBUSY; EACCES where the server answers a
// rename over an open file with access denied, ETXTBSY on some clients),
// or a signal.
bool refusedForAMoment(int code)
{
    return code == EBUSY || code == EACCES || code == ETXTBSY || code == EINTR;
}

// A refused rename is tried again for this long at most, after pauses that
// grow from the first to the longest: another computer's read or a virus
// scanner's look at the file passes in a moment; a program keeping the file
// open does not, and the refusal then stands.
constexpr int kRenameRetryMs = 1500;
constexpr int kFirstRenamePauseMs = 10;
constexpr int kLongestRenamePauseMs = 320;

int renameOnce(const QByteArray &from, const QByteArray &to)
{
    int left = renamesToFail.load();
    while (left > 0 && !renamesToFail.compare_exchange_weak(left, left - 1)) {
    }
    if (left > 0)
        return renameFailure.load();
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

} // namespace

int renameOver(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    const QDeadlineTimer deadline(kRenameRetryMs);
    int pause = kFirstRenamePauseMs;
    while (true) {
        const int code = renameOnce(source, target);
        if (code == 0 || !refusedForAMoment(code) || deadline.hasExpired())
            return code;
        QThread::msleep(std::min<qint64>(pause, std::max<qint64>(1, deadline.remainingTime())));
        pause = std::min(pause * 2, kLongestRenamePauseMs);
    }
}

void failRenames(int count, int error)
{
    renameFailure.store(error);
    renamesToFail.store(count < 0 ? -1 : count);
}

int renamesLeftToFail()
{
    return std::max(0, renamesToFail.load());
}

bool writeAll(QFileDevice &file, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qint64 written = file.write(bytes.data(), bytes.size());
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

namespace {

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

// The file changed in place, for when no temporary file can be made beside
// it. Refusing to write there would keep an installation on such a shared
// folder from saving anything at all (the password among them); writing
// straight over the file, as QSaveFile's direct-write fallback does, would
// truncate it first and lose it to a full disk or a size limit. So the file
// first grows to the new length, the only step that needs more room, while
// its old bytes are all still in place: if that fails the file is cut back
// to its old length. Then the new bytes replace the old ones, which needs no
// more room; should even that fail, the old bytes are written back. Last the
// file is cut to the new length.
bool writeInPlace(const QString &path, const QByteArray &content, QString *error)
{
    QFile file(path);
    // Unbuffered: a write that fails must fail at once, not at a later flush.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return fail(error, SystemError::reasonOf(file));
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(error, SystemError::reasonOf(file));
    const auto writeAt = [&file](qint64 offset, QByteArrayView bytes) {
        return file.seek(offset) && writeAll(file, bytes);
    };
    if (content.size() > old.size() && !writeAt(old.size(), QByteArrayView(content).sliced(old.size()))) {
        const QString reason = SystemError::reasonOf(file);
        file.resize(old.size());
        return fail(error, reason);
    }
    const qsizetype common = qMin(old.size(), content.size());
    bool replaced = writeAt(0, QByteArrayView(content).first(common)) && file.resize(content.size());
    QString reason = replaced ? QString() : SystemError::reasonOf(file);
    // A shared folder's server may refuse what was written only when asked
    // to keep it: asked here, while the old bytes can still be put back.
    if (replaced && ::fsync(file.handle()) != 0) {
        replaced = false;
        reason = SystemError::reason(errno);
    }
    if (!replaced) {
        writeAt(0, QByteArrayView(old).first(common));
        file.resize(old.size());
        return fail(error, reason);
    }
    return true;
}

// A new temporary file beside target, named after it, with the permissions
// target has or, when there is none, a new file's. Its descriptor, or -1
// with errno set.
int makeBeside(const QString &target, QString *name)
{
    struct stat old = {};
    const bool exists = ::stat(QFile::encodeName(target).constData(), &old) == 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = target + u'.' + QString::number(QRandomGenerator::global()->generate() % 0x7fffffff, 36);
        const int fd =
            ::open(QFile::encodeName(*name).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (exists)
                ::fchmod(fd, old.st_mode & 07777);
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

bool replace(const QString &path, const QByteArray &content, QString *error)
{
    // Through a link, the file it leads to is replaced, not the link.
    const QString target = DataLock::resolvedPath(path);
    const QFileInfo existing(target);
    if (existing.isDir())
        return fail(error, SystemError::reason(EISDIR));
    if (existing.exists() && !existing.isWritable())
        return fail(error, SystemError::reason(EACCES));
    QString temporary;
    const int fd = makeBeside(target, &temporary);
    if (fd < 0) {
        const int cause = errno;
        if (existing.isFile())
            return writeInPlace(target, content, error);
        return fail(error, SystemError::reason(cause));
    }
    // Unbuffered, so that a write that fails (a full disk, a size limit)
    // fails here with its reason; the temporary file then goes, and only a
    // complete one on the disk takes the old file's place.
    QFile file;
    file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
    QString reason;
    if (!writeAll(file, content))
        reason = SystemError::reasonOf(file);
    else if (::fsync(fd) != 0)
        reason = SystemError::reason(errno);
    file.close();
    if (reason.isEmpty() && file.error() != QFileDevice::NoError)
        reason = SystemError::reasonOf(file);
    if (const int code = reason.isEmpty() ? renameOver(temporary, target) : 0; code != 0)
        reason = SystemError::reason(code);
    if (!reason.isEmpty()) {
        ::unlink(QFile::encodeName(temporary).constData());
        return fail(error, reason);
    }
    return true;
}

} // namespace

bool write(const QString &path, const QByteArray &content, QString *error)
{
    const DataLock lock(path, DataLock::Kind::Exclusive);
    if (!lock.held())
        return fail(error, lock.errorString());
    return replace(path, content, error);
}

bool writeOutput(const QString &path, const QByteArray &content, QString *error)
{
    return replace(path, content, error);
}

bool sync(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    const int cause = errno;
    ::close(fd);
    errno = cause;
    return synced;
}

} // namespace SaveFile
