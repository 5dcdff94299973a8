#include "archive/FileStamp.h"

#include <QDateTime>

#include <sys/stat.h>

namespace {

// How long ago a file must have been written for its stamp to tell it from
// the file after any later write.
constexpr qint64 kSettledNanoseconds = qint64(3) * 1000 * 1000 * 1000;

qint64 nanoseconds(const timespec &t)
{
    return qint64(t.tv_sec) * 1000 * 1000 * 1000 + qint64(t.tv_nsec);
}

} // namespace

bool FileStamp::sameAs(const FileStamp &other) const
{
    return isValid() && *this == other;
}

FileStamp FileStamp::of(int fd)
{
    struct stat info = {};
    if (fd < 0 || ::fstat(fd, &info) != 0)
        return {};
    FileStamp stamp;
    stamp.modified = nanoseconds(info.st_mtim);
    stamp.changed = nanoseconds(info.st_ctim);
    stamp.device = quint64(info.st_dev);
    stamp.inode = quint64(info.st_ino);
    const qint64 now = QDateTime::currentMSecsSinceEpoch() * 1000 * 1000;
    if (now - stamp.modified < kSettledNanoseconds)
        return {};
    stamp.size = qint64(info.st_size);
    return stamp;
}
