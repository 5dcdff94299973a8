/*
 * Keeps an append-only, tab-separated register of changes in the data folder, one line per change.
 * append holds the installation's exclusive DataLock for its whole run and builds every line
 * first. It then trims any unfinished tail the file was left with, writes, syncs and closes. If a
 * write fails, it truncates the file back, so none of its lines stay. read parses the whole lines
 * back, stopping at an unfinished one and skipping malformed ones. The time, computer and user
 * come from the system unless setStamp has put a fixed Stamp in place.
 */
#include "archive/ChangeRegister.h"

#include "archive/ArchiveTexts.h"
#include "archive/DataLock.h"
#include "archive/ProgramDir.h"
#include "archive/SystemError.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace ChangeRegister {

namespace {

// read parses with the same format that append writes, so changing it makes older lines' times
// parse as invalid.
const QString kTimeFormat = u"yyyy-MM-dd HH:mm:ss"_s;

// A function-local static, so the override exists whenever it is first used; nullopt means the
// system's values.
std::optional<Stamp> &testStamp()
{
    static std::optional<Stamp> stamp;
    return stamp;
}

QString userName()
{
    // Uses the effective user's account name, and falls back to the USER variable when there is no
    // entry or no name.
    if (const passwd *entry = ::getpwuid(::geteuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}

Stamp stampNow()
{
    if (testStamp())
        return *testStamp();
    // One stamp serves a whole append, so all of its lines carry the same time.
    return {QDateTime::currentDateTime(), QSysInfo::machineHostName(), userName()};
}

// A word of a line: no tab or line break can split the line.
QString word(QString text)
{
    // Tabs separate a line's columns and a line feed ends it, so replacing them keeps every line
    // at exactly six columns.
    for (QChar &c : text)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    return text.trimmed();
}

QByteArray lineOf(const Stamp &stamp, const Change &change)
{
    QStringList fields;
    for (const QString &field : change.fields)
        fields.append(word(field).replace(u',', u' '));
    const QStringList words{
        stamp.when.toString(kTimeFormat), word(stamp.computer), word(stamp.user), word(change.kind),
        QString::number(change.record),   fields.join(u',')};
    // For example, kind "Scheda", record 42 and fields {IBAN, Nome} give time, computer, user,
    // Scheda, 42 and "IBAN,Nome", joined by tabs and ended by '\n'.
    return words.join(u'\t').toUtf8() + '\n';
}

Failure failed(const QString &path, int code)
{
    // The Failure carries the full warning for the user and, separately, the "path: reason" text
    // alone.
    const QString reason =
        ArchiveTexts::fileReason(QDir::toNativeSeparators(path), SystemError::reason(code));
    return {ArchiveTexts::registerNotWritten(reason), reason, false};
}

// Where the register's whole lines end: after its last line feed. A line a
// program ended part-way left behind is after it.
off_t wholeLinesEnd(int fd, off_t size)
{
    // The scan reads backwards from the end in 4096-byte blocks, so usually only the file's tail
    // is read.
    char block[4096];
    for (off_t end = size; end > 0;) {
        // For a size of 10000, the blocks read are 5904–10000, then 1808–5904, then 0–1808.
        const off_t start = end > off_t(sizeof block) ? end - off_t(sizeof block) : 0;
        const ssize_t got = ::pread(fd, block, size_t(end - start), start);
        // A short read or an error gives -1, and append then reports errno.
        if (got != end - start)
            return -1;
        for (ssize_t i = got - 1; i >= 0; --i)
            if (block[i] == '\n')
                return start + i + 1;
        end = start;
    }
    // With no line feed at all, the whole file is one unfinished line and is truncated to empty.
    return 0;
}

} // namespace

QStringList changedFields(const RecordLayout &layout, std::span<const QString> before,
                          std::span<const QString> after)
{
    QStringList names;
    // Only the layout's fields are compared; a value missing on either side counts as empty, so
    // spans shorter than the layout are never read past their end.
    for (int i = 0; i < layout.fieldCount(); ++i) {
        const QString &old = size_t(i) < before.size() ? before[size_t(i)] : QString();
        const QString &now = size_t(i) < after.size() ? after[size_t(i)] : QString();
        if (old != now)
            names.append(QString::fromLatin1(layout.field(i).name));
    }
    return names;
}

Failure append(const QString &folder, const Change &change)
{
    return append(folder, std::span<const Change>(&change, 1));
}

Failure append(const QString &folder, std::span<const Change> changes)
{
    // With nothing to record, no lock is taken and no register file is created.
    if (changes.empty())
        return {};
    const QString path = DataFiles::changeRegister(folder);
    // The lock lives until return, so two appends cannot interleave lines or trim each other's
    // line while it is being written.
    const DataLock lock(path, DataLock::Kind::Exclusive);
    if (!lock.held())
        return Failure::onLock(lock, path, ArchiveTexts::registerNotWritten);
    const Stamp stamp = stampNow();
    QByteArray lines;
    for (const Change &change : changes)
        lines += lineOf(stamp, change);

    const QByteArray name = QFile::encodeName(path);
    // With O_APPEND, every write lands at the current end, which is also the end after the trim
    // below. The mode 0666 is reduced by the umask.
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0)
        return failed(path, errno);
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        // A path that is not a regular file is reported with EISDIR's reason text.
        const int code = S_ISREG(info.st_mode) ? errno : EISDIR;
        ::close(fd);
        return failed(path, code);
    }
    off_t end = info.st_size;
    const off_t whole = end > 0 ? wholeLinesEnd(fd, end) : 0;
    // A leftover unfinished line is removed before writing, so the first new line cannot join onto
    // it.
    if (whole < 0 || (whole != end && ::ftruncate(fd, whole) != 0)) {
        const int code = errno;
        ::close(fd);
        return failed(path, code);
    }
    end = whole;
    qsizetype written = 0;
    while (written < lines.size()) {
        const ssize_t n = ::write(fd, lines.constData() + written, size_t(lines.size() - written));
        // A write interrupted by a signal is simply retried.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A disk that takes no more: none of these lines stays.
            const int code = n < 0 ? errno : ENOSPC;
            // end is the length after the trim, so truncating to it removes every byte of this
            // append, including its finished lines.
            if (::ftruncate(fd, end) != 0) {
                // The next append takes the line cut short back.
            }
            ::close(fd);
            return failed(path, code);
        }
        written += n;
    }
    // Success is reported only once the data has reached the disk; a sync failure is reported even
    // though the lines may already be in the file.
    if (::fdatasync(fd) != 0) {
        const int code = errno;
        ::close(fd);
        return failed(path, code);
    }
    if (::close(fd) != 0)
        return failed(path, errno);
    return {};
}

std::vector<Line> read(const QString &folder, Failure *failure)
{
    std::vector<Line> lines;
    const QString path = DataFiles::changeRegister(folder);
    QFile file(path);
    // A missing register is not a failure: the list comes back empty and failure is left
    // untouched.
    if (!file.exists())
        return lines;
    const DataLock lock(path, DataLock::Kind::Shared);
    if (!file.open(QIODevice::ReadOnly)) {
        if (failure)
            *failure = {ArchiveTexts::accessError(SystemError::reasonOf(file)), SystemError::onFile(file),
                        false};
        return lines;
    }
    while (!file.atEnd()) {
        const QByteArray raw = file.readLine();
        // Only the last line can lack its line feed, so reading stops there.
        if (!raw.endsWith('\n'))
            break; // cut short by a program that ended part-way
        const QStringList words = QString::fromUtf8(raw.chopped(1)).split(u'\t');
        // A line without exactly six columns is skipped, and the lines after it are still read.
        if (words.size() != 6)
            continue;
        Line line;
        // A time that does not match the format gives an invalid QDateTime.
        line.when = QDateTime::fromString(words[0], kTimeFormat);
        line.computer = words[1];
        line.user = words[2];
        line.kind = words[3];
        // A record that is not a number reads as 0, the same as a change about no record.
        line.record = words[4].toLongLong();
        // An empty column must give no names, because splitting an empty string would give one
        // empty name.
        line.fields = words[5].isEmpty() ? QStringList() : words[5].split(u',');
        lines.push_back(std::move(line));
    }
    return lines;
}

void setStamp(std::optional<Stamp> stamp)
{
    // Passing nullopt returns to the system's time, computer and user.
    testStamp() = std::move(stamp);
}

} // namespace ChangeRegister
