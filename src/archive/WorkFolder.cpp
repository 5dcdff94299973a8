#include "archive/WorkFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The file its program keeps locked in a folder in use.
const char kInUse[] = "in_uso";
// A folder without it is its program's for this long after it was made.
constexpr qint64 kMakingSeconds = 10 * 60;

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// An exclusive lock on the whole file, held by the open file description
// (the program) and dropped by the system when the program ends.
bool lockNow(int fd)
{
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// Whether the folder's program has ended: its lock file (or the one it was
// making) can be locked, or it has none and the folder is old.
bool abandoned(const QString &folder)
{
    for (const QString &name : {QString::fromLatin1(kInUse), QString::fromLatin1(kInUse) + u".nuovo"_s}) {
        const int fd =
            ::open(native(QDir(folder).filePath(name)).constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT)
            continue;
        if (fd < 0)
            return false;
        const bool gone = lockNow(fd);
        ::close(fd);
        return gone;
    }
    struct stat info = {};
    if (::lstat(native(folder).constData(), &info) != 0)
        return false;
    return QDateTime::currentSecsSinceEpoch() - qint64(info.st_mtime) > kMakingSeconds;
}

} // namespace

WorkFolder::WorkFolder(const QString &directory, const QString &prefix)
{
    QByteArray name = native(QDir(directory).filePath(prefix + u"XXXXXX"_s));
    if (!::mkdtemp(name.data())) {
        m_error = errno;
        return;
    }
    const QString made = QFile::decodeName(name);
    // Locked under another name first and then renamed: whoever finds the
    // lock file finds it locked.
    const QByteArray making = native(QDir(made).filePath(QString::fromLatin1(kInUse) + u".nuovo"_s));
    m_lock = ::open(making.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (m_lock < 0 || !lockNow(m_lock) ||
        ::rename(making.constData(), native(QDir(made).filePath(QString::fromLatin1(kInUse))).constData()) !=
            0) {
        m_error = errno != 0 ? errno : EIO;
        if (m_lock >= 0)
            ::close(m_lock);
        m_lock = -1;
        QDir(made).removeRecursively();
        return;
    }
    m_path = made;
}

WorkFolder::~WorkFolder()
{
    if (!m_path.isEmpty() && !m_keep)
        remove(m_path);
    if (m_lock >= 0)
        ::close(m_lock);
}

QString WorkFolder::name() const
{
    return QFileInfo(m_path).fileName();
}

QString WorkFolder::filePath(const QString &relative) const
{
    return QDir(m_path).filePath(relative);
}

QString WorkFolder::backupPrefix()
{
    return u".vallora-copia-"_s;
}

QString WorkFolder::restorePrefix()
{
    return u".vallora-ripristino-"_s;
}

QString WorkFolder::importPrefix()
{
    return u".vallora-importazione-"_s;
}

QString WorkFolder::changePrefix()
{
    return u".vallora-modifica-"_s;
}

bool WorkFolder::isWorkFolderName(const QString &name)
{
    return name.startsWith(backupPrefix()) || name.startsWith(restorePrefix()) ||
           name.startsWith(importPrefix()) || name.startsWith(changePrefix());
}

namespace {

// What a work folder is called while it is removed.
QString removedPrefix()
{
    return u".vallora-rimossa-"_s;
}

} // namespace

void WorkFolder::remove(const QString &path)
{
    const QFileInfo folder(path);
    if (!folder.isDir() || folder.isSymLink())
        return;
    const QString removed = QDir(folder.path()).filePath(removedPrefix() + folder.fileName());
    const bool renamed = ::rename(native(path).constData(), native(removed).constData()) == 0;
    QDir(renamed ? removed : path).removeRecursively();
}

void WorkFolder::sweep(const QString &directory, const QString &keep)
{
    const QStringList removed = QDir(directory).entryList(
        {removedPrefix() + u'*'}, QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QString &name : removed)
        QDir(QDir(directory).filePath(name)).removeRecursively();
    const QStringList names = QDir(directory).entryList(
        {backupPrefix() + u'*', restorePrefix() + u'*', importPrefix() + u'*', changePrefix() + u'*'},
        QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QString folder = QDir(directory).filePath(name);
        if (name != keep && abandoned(folder))
            QDir(folder).removeRecursively();
    }
}
