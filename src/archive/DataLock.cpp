#include "archive/DataLock.h"

#include "archive/ArchiveTexts.h"
#include "archive/MoveNote.h"
#include "archive/ProgramDir.h"
#include "archive/SystemError.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The program's hold on one locked file (a Vallora.lock, or a data file
// itself where no Vallora.lock can be made): its descriptor and how many
// locks of each kind on it are alive in the program.
struct Holder
{
    int fd = -1;
    bool writable = false;
    int shared = 0;
    int exclusive = 0;
};

QMutex &holdersMutex()
{
    static QMutex m;
    return m;
}

// By the locked file's absolute path; a file is open while a lock on it lives.
std::map<QString, Holder> &holders()
{
    static std::map<QString, Holder> h;
    return h;
}

// One attempt at the lock of that type on the locked byte, never on data
// (see the header); errno on failure.
bool tryLock(int fd, short type)
{
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = DataLock::kLockedByte;
    lock.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// Tries again until the deadline while another program holds the lock.
bool lockUntil(int fd, short type, int timeoutMs, QString *error, bool *busy)
{
    QDeadlineTimer deadline(timeoutMs);
    int wait = 1;
    while (true) {
        if (tryLock(fd, type))
            return true;
        const int cause = errno;
        if (cause != EAGAIN && cause != EACCES && cause != EINTR) {
            *error = SystemError::reason(cause);
            return false;
        }
        if (deadline.hasExpired()) {
            *error = ArchiveTexts::sharedFilesBusy();
            *busy = true;
            return false;
        }
        QThread::msleep(std::min<qint64>(wait, std::max<qint64>(1, deadline.remainingTime())));
        wait = std::min(wait * 2, DataLock::kLongestRetryPauseMs);
    }
}

int openFile(const QString &path, int flags, mode_t mode = 0)
{
    const QByteArray native = QFile::encodeName(path);
    return ::open(native.constData(), flags | O_CLOEXEC, mode);
}

// Opens a file to lock: for writing where it may be, else for reading where
// a shared lock is all that is wanted. -1 with errno set on failure.
int openToLock(const QString &path, DataLock::Kind kind, bool *writable)
{
    int fd = openFile(path, O_RDWR);
    *writable = fd >= 0;
    if (fd < 0 && errno != ENOENT && kind == DataLock::Kind::Shared)
        fd = openFile(path, O_RDONLY);
    return fd;
}

// Opens Vallora.lock, made when missing: made by any program, locked by all,
// so it must be writable by every user and not only by the one who made it.
// -1 with errno set on failure; missing tells that it is not there at all.
int openLockFile(const QString &path, DataLock::Kind kind, bool *writable, bool *missing)
{
    *missing = false;
    int fd = openToLock(path, kind, writable);
    if (fd >= 0 || errno != ENOENT)
        return fd;
    fd = openFile(path, O_RDWR | O_CREAT | O_EXCL, 0666);
    if (fd >= 0) {
        ::fchmod(fd, 0666); // whatever the program's umask
        *writable = true;
        return fd;
    }
    if (errno == EEXIST) // made meanwhile by another program
        return openToLock(path, kind, writable);
    *missing = true;
    return -1;
}

// Before a program reads or changes anything in a folder, a change of
// several files that a program left half done there (MoveNote: a restore
// cut short) is carried to its end, under the exclusive lock even when a
// shared one was asked for. Once in a program's life the work folders that
// ended programs left there are removed as well (WorkFolder). The holders'
// mutex is held.
bool settleChanges(Holder &h, const QString &folder, DataLock::Kind kind, int timeoutMs, QString *error,
                   bool *busy)
{
    static QSet<QString> swept;
    const bool noted = MoveNote::pending(folder);
    if (!noted && swept.contains(folder))
        return true;
    if (noted && !h.writable) {
        *error = ArchiveTexts::changeUnfinished(
            ArchiveTexts::fileReason(QDir::toNativeSeparators(folder), SystemError::reason(EACCES)));
        return false;
    }
    const bool upgrade = noted && kind == DataLock::Kind::Shared;
    if (upgrade && !lockUntil(h.fd, F_WRLCK, timeoutMs, error, busy))
        return false;
    QString reason;
    const bool settled = MoveNote::settle(folder, &reason);
    if (upgrade)
        tryLock(h.fd, F_RDLCK);
    if (!settled) {
        *error = ArchiveTexts::changeUnfinished(reason);
        return false;
    }
    swept.insert(folder);
    return true;
}

QString absolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Symbolic links followed at most, as the system does: a loop of links ends.
constexpr int kMostLinks = 40;

QString resolve(const QString &path, int links)
{
    const QFileInfo info(path);
    const QString real = info.canonicalFilePath();
    if (!real.isEmpty() || links > kMostLinks)
        return real.isEmpty() ? path : real;
    if (info.isSymLink())
        return resolve(absolute(info.symLinkTarget()), links + 1);
    const QString folder = info.path();
    if (folder == path)
        return path; // the root
    return QDir(resolve(folder, links + 1)).filePath(info.fileName());
}

// The folder whose Vallora.lock guards the data file at resolved path.
QString guardingFolder(const QString &resolved)
{
    const QString folder = QFileInfo(resolved).path();
    const QString name = QFileInfo(folder).fileName();
    for (const QString &own :
         {DataFiles::photoDirectory(), DataFiles::workLogDirectory(), DataFiles::attachmentsDirectory()}) {
        // Names as a Windows share gives them, in any case.
        if (name.compare(QFileInfo(own).fileName(), Qt::CaseInsensitive) == 0)
            return QFileInfo(folder).path();
    }
    return folder;
}

} // namespace

namespace {
std::atomic<int> programWait{DataLock::kDefaultTimeoutMs};
} // namespace

int DataLock::defaultTimeout()
{
    return programWait.load();
}

void DataLock::setDefaultTimeout(int timeoutMs)
{
    programWait.store(timeoutMs < 0 ? kDefaultTimeoutMs : timeoutMs);
}

QString DataLock::fileName()
{
    return u"Vallora.lock"_s;
}

QString DataLock::folderOf(const QString &dataFile)
{
    return guardingFolder(resolvedPath(dataFile));
}

QString DataLock::resolvedPath(const QString &path)
{
    return resolve(absolute(path), 0);
}

DataLock::DataLock(const QString &dataFile, Kind kind, int timeoutMs) : m_kind(kind)
{
    const QString file = resolvedPath(dataFile);
    take(QDir(guardingFolder(file)).filePath(fileName()), file, kind, timeoutMs);
}

DataLock::DataLock(Kind kind, int timeoutMs) : m_kind(kind)
{
    take(QDir(resolvedPath(ProgramDir::path())).filePath(fileName()), QString(), kind, timeoutMs);
}

void DataLock::take(const QString &lockFile, const QString &dataFile, Kind kind, int timeoutMs)
{
    if (timeoutMs < 0)
        timeoutMs = defaultTimeout();
    QMutexLocker guard(&holdersMutex());
    auto &all = holders();
    // A lock this program holds already, on Vallora.lock or on the data file.
    auto it = all.find(lockFile);
    if (it == all.end() && !dataFile.isEmpty())
        it = all.find(dataFile);
    if (it == all.end()) {
        Holder fresh;
        bool missing = false;
        QString key = lockFile;
        fresh.fd = openLockFile(lockFile, kind, &fresh.writable, &missing);
        const int lockFileCause = errno;
        if (fresh.fd < 0 && missing && !dataFile.isEmpty()) {
            key = dataFile;
            fresh.fd = openToLock(dataFile, kind, &fresh.writable);
            if (fresh.fd < 0 && errno == ENOENT)
                errno = lockFileCause; // nothing to lock: why Vallora.lock is not there
        }
        if (fresh.fd < 0) {
            if (missing && kind == Kind::Shared) {
                // Nothing in the folder can be changed without a lock, and the
                // data file is not there to be locked: the read finds that.
                m_held = true;
                return;
            }
            m_error = SystemError::reason(errno);
            return;
        }
        it = all.emplace(key, fresh).first;
    }
    Holder &h = it->second;
    const bool fresh = h.shared == 0 && h.exclusive == 0;
    if (kind == Kind::Exclusive) {
        if (h.exclusive == 0) {
            // Fresh, or a shared lock held by this program becoming exclusive.
            if (!h.writable) {
                m_error = SystemError::reason(EACCES);
            } else if (lockUntil(h.fd, F_WRLCK, timeoutMs, &m_error, &m_busy)) {
                m_upgraded = h.shared > 0;
                m_held = true;
            }
        } else {
            m_held = true;
        }
        if (m_held)
            ++h.exclusive;
    } else {
        m_held = !fresh || lockUntil(h.fd, F_RDLCK, timeoutMs, &m_error, &m_busy);
        if (m_held)
            ++h.shared;
    }
    if (m_held && fresh && h.fd >= 0 &&
        !settleChanges(h, QFileInfo(lockFile).path(), kind, timeoutMs, &m_error, &m_busy)) {
        m_held = false;
        if (kind == Kind::Exclusive)
            --h.exclusive;
        else
            --h.shared;
        tryLock(h.fd, F_UNLCK);
    }
    if (m_held) {
        m_key = it->first;
    } else if (fresh) {
        ::close(h.fd);
        all.erase(it);
    }
}

DataLock::~DataLock()
{
    if (!m_held || m_key.isEmpty())
        return;
    QMutexLocker guard(&holdersMutex());
    auto &all = holders();
    const auto it = all.find(m_key);
    if (it == all.end())
        return;
    Holder &h = it->second;
    if (m_kind == Kind::Exclusive)
        --h.exclusive;
    else
        --h.shared;
    if (h.exclusive == 0 && h.shared == 0) {
        tryLock(h.fd, F_UNLCK);
        ::close(h.fd);
        all.erase(it);
    } else if (m_kind == Kind::Exclusive && h.exclusive == 0 && m_upgraded) {
        // Back to the shared lock the program held before.
        tryLock(h.fd, F_RDLCK);
    }
}
