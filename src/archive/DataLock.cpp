#include "archive/DataLock.h"

#include "archive/ArchiveTexts.h"
#include "archive/ProgramDir.h"
#include "archive/SystemError.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QMutex>
#include <QThread>

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The program's one hold on the lock file: its descriptor and how many
// locks of each kind are alive in the program.
struct Holder
{
    QMutex mutex;
    QString path;
    int fd = -1;
    bool unlocked = false; // the lock file could not be made: work goes on without
    int shared = 0;
    int exclusive = 0;
};

Holder &holder()
{
    static Holder h;
    return h;
}

// One attempt at the lock of that type on the whole file; errno on failure.
bool tryLock(int fd, short type)
{
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0; // the whole file, however long
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// Tries again until the deadline while another program holds the lock.
bool lockUntil(int fd, short type, int timeoutMs, QString *error)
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
            return false;
        }
        QThread::msleep(std::min<qint64>(wait, std::max<qint64>(1, deadline.remainingTime())));
        wait = std::min(wait * 2, 50);
    }
}

// Opens the lock file of the current program directory, once per directory.
void openLockFile(Holder &h)
{
    const QString path = ProgramDir::filePath(DataLock::fileName());
    if (h.fd >= 0 && h.path == path)
        return;
    if (h.fd >= 0)
        ::close(h.fd);
    h.path = path;
    const QByteArray native = QFile::encodeName(path);
    h.fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    h.unlocked = h.fd < 0;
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

DataLock::DataLock(Kind kind, int timeoutMs) : m_kind(kind)
{
    if (timeoutMs < 0)
        timeoutMs = defaultTimeout();
    Holder &h = holder();
    QMutexLocker guard(&h.mutex);
    if (h.shared == 0 && h.exclusive == 0)
        openLockFile(h);
    if (h.unlocked) {
        m_held = true;
        m_kind = Kind::Shared; // nothing to give back
        ++h.shared;
        return;
    }
    if (kind == Kind::Exclusive) {
        if (h.exclusive == 0) {
            // Fresh, or a shared lock held by this program becoming exclusive.
            if (!lockUntil(h.fd, F_WRLCK, timeoutMs, &m_error))
                return;
            m_upgraded = h.shared > 0;
        }
        ++h.exclusive;
    } else {
        if (h.shared == 0 && h.exclusive == 0 && !lockUntil(h.fd, F_RDLCK, timeoutMs, &m_error))
            return;
        ++h.shared;
    }
    m_held = true;
}

DataLock::~DataLock()
{
    if (!m_held)
        return;
    Holder &h = holder();
    QMutexLocker guard(&h.mutex);
    if (m_kind == Kind::Exclusive)
        --h.exclusive;
    else
        --h.shared;
    if (h.unlocked || h.fd < 0)
        return;
    if (h.exclusive == 0 && h.shared == 0) {
        tryLock(h.fd, F_UNLCK);
    } else if (m_kind == Kind::Exclusive && h.exclusive == 0 && m_upgraded) {
        // Back to the shared lock the program held before.
        tryLock(h.fd, F_RDLCK);
    }
}
