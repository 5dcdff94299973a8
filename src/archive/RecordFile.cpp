#include "archive/RecordFile.h"

#include "archive/ArchiveTexts.h"
#include "archive/SaveFile.h"
#include "archive/SystemError.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QStringLiteral>
#include <QTemporaryFile>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sequential reads fetch this many records at a time (about 800 KB of
// archive), unless a test asked for fewer.
constexpr qint64 kChunkRecords = 256;
qint64 chunkRecords = kChunkRecords;

// A name that stands for a pipe, a device or a socket: opening it may wait
// for another program, and reading it may never end.
bool isSpecial(const QString &path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

// Bytes moved at a time when part of a file is copied into another.
constexpr qint64 kCopyChunk = qint64(1) << 20;

// A snapshot holds the shared lock for about this long at a time, then lets
// it go for longer than a program waiting for the lock takes between two
// tries, so that such a program gets its turn.
constexpr int kSnapshotPieceMs = 500;
constexpr int kSnapshotPauseMs = DataLock::kLongestRetryPauseMs + 10;
// A snapshot sent back to the start this many times by changes of the file
// is given up: the file is busy.
constexpr int kSnapshotStarts = 4;
// How long a snapshot waits, the lock let go, for the stamp of a file just
// written to settle, and how often it looks.
constexpr int kSettleWaitMs = 10000;
constexpr int kSettleLookMs = 250;
std::atomic<int> snapshotDelayMs{0};

// Copies bytes from to to of source into target in pieces, so that any size
// takes little memory. Empty when done, else the system's reason.
QString copyRange(const QFile &source, qint64 from, qint64 to, QFileDevice &target)
{
    QByteArray piece;
    for (qint64 at = from; at < to; at += piece.size()) {
        piece.resize(std::min(kCopyChunk, to - at));
        const ssize_t got = ::pread(source.handle(), piece.data(), std::size_t(piece.size()), off_t(at));
        if (got <= 0)
            return SystemError::reason(got < 0 ? errno : EIO);
        piece.resize(got);
        if (!SaveFile::writeAll(target, piece))
            return SystemError::reasonOf(target);
    }
    return {};
}

// Makes the names in the folder of path (a file made, renamed or removed)
// reach the disk, so that a power cut cannot undo them after later writes.
bool syncFolder(const QString &path)
{
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    const bool synced = ::fsync(folder) == 0 || errno == EINVAL; // some file systems cannot
    ::close(folder);
    return synced;
}

// The length a note of an unfinished append holds: its decimal digits and a
// line feed. -1 when there is no note, -2 when it holds anything else.
qint64 readNote(const QString &path)
{
    QFile note(path);
    if (!note.open(QIODevice::ReadOnly))
        return note.exists() ? -2 : -1;
    QByteArray text = note.read(32);
    if (!text.endsWith('\n'))
        return -2;
    text.chop(1);
    bool ok = false;
    const qint64 length = text.toLongLong(&ok);
    const bool digits = std::all_of(text.cbegin(), text.cend(), [](char c) { return c >= '0' && c <= '9'; });
    return ok && digits && !text.isEmpty() ? length : -2;
}

} // namespace

RecordFile::RecordFile(QString path, const RecordLayout &layout)
    : m_path(std::move(path)), m_layout(layout), m_file(m_path)
{
}

RecordFile::~RecordFile()
{
    if (m_file.isOpen())
        m_file.close();
    m_lock.reset();
}

// The file and what failed, in the maintainers' words, with the system's
// reason when it gave one.
bool RecordFile::fail(const QString &what)
{
    if (m_file.error() == QFileDevice::NoError)
        return setError(what, QString());
    return setError(what, SystemError::reasonOf(m_file));
}

bool RecordFile::failWithCode(const QString &what, int error)
{
    m_systemError = SystemError::reason(error);
    return setError(what, m_systemError);
}

bool RecordFile::setError(const QString &what, const QString &reason)
{
    const QString failed = reason.isEmpty() ? what : QStringLiteral("%1 (%2)").arg(what, reason);
    m_error = ArchiveTexts::fileReason(m_path, failed);
    return false;
}

// Another program kept the lock, or the system refused it: never worked on
// unlocked.
bool RecordFile::takeLock(DataLock::Kind kind, const QString &what)
{
    m_lock = std::make_unique<DataLock>(m_path, kind);
    if (m_lock->held())
        return true;
    m_busy = m_lock->busy();
    if (m_busy) {
        m_error = ArchiveTexts::fileReason(m_path, m_lock->errorString());
    } else {
        m_systemError = m_lock->errorString();
        setError(what, m_systemError);
    }
    m_lock.reset();
    return false;
}

bool RecordFile::open(Mode mode)
{
    m_error.clear();
    m_systemError.clear();
    m_keptTail.clear();
    m_position = 0;
    m_bufferCount = 0;
    m_busy = false;
    m_written = false;
    m_noteLength = -1;
    m_appendFirst = -1;
    if (!takeLock(mode == Mode::ReadWrite ? DataLock::Kind::Exclusive : DataLock::Kind::Shared,
                  QStringLiteral("cannot open")))
        return false;
    if (isSpecial(m_path)) {
        setError(QStringLiteral("cannot open"), ArchiveTexts::notRegularFile());
        m_lock.reset();
        return false;
    }
    // ReadWrite creates a missing file and never truncates an existing one.
    // Unbuffered: reads are chunked here already, and a write that fails
    // must fail at once so that the file can be taken back.
    const QIODevice::OpenMode how = mode == Mode::ReadWrite ? QIODevice::ReadWrite : QIODevice::ReadOnly;
    if (!m_file.open(how | QIODevice::Unbuffered)) {
        fail(QStringLiteral("cannot open")); // before the lock's release can change errno
        m_lock.reset();
        return false;
    }
    if (!settleUnfinishedAppend(mode)) {
        m_file.close();
        m_lock.reset();
        return false;
    }
    if (mode == Mode::Snapshot) {
        const bool taken = takeSnapshot();
        m_lock.reset();
        return taken;
    }
    return true;
}

void RecordFile::setSnapshotDelay(int milliseconds)
{
    snapshotDelayMs.store(std::max(0, milliseconds));
}

// Copies the open file, as the programs reading it see it, into a temporary
// file, which is read from then on. The copy has no name left once open:
// nothing remains of it after close, however the program ends.
//
// The shared lock is held for a piece of the copy at a time and let go
// between pieces, so that a program saving meanwhile waits for one piece,
// however large the file and slow the disk or network. What was copied
// stays the file's as long as the file keeps the stamp it had when the copy
// began (FileStamp): any write changes it, and by the stamp an append cannot
// be told from a record changed in place, so a write between two pieces
// sends the copy back to the start, up to kSnapshotStarts times. A stamp
// taken moments after a write could be left alike by the next write: the
// copy then lets the lock go only once the stamp has settled.
bool RecordFile::takeSnapshot()
{
    QTemporaryFile copy(QDir::temp().filePath(QStringLiteral("vallora-XXXXXX")));
    if (!copy.open())
        return failSnapshot(SystemError::reasonOf(copy));
    int starts = 1;
    while (true) {
        const FileStamp stamp = FileStamp::of(m_file.handle());
        if (!copy.seek(0) || !copy.resize(0))
            return failSnapshot(SystemError::reasonOf(copy));
        // What an unfinished append added is left out of the copy as well.
        const CopyEnd end = copyPieces(copy, visibleSize(), stamp);
        if (end == CopyEnd::Done)
            break;
        if (end == CopyEnd::Failed)
            return false;
        if (end == CopyEnd::Changed && ++starts > kSnapshotStarts)
            return failSnapshot(QString(), true);
        if (end == CopyEnd::Unsettled) {
            const QDeadlineTimer settling(kSettleWaitMs);
            do {
                m_lock.reset();
                QThread::msleep(kSettleLookMs);
                if (!takeLock(DataLock::Kind::Shared, QStringLiteral("cannot make a copy to read")))
                    return failSnapshot(QString());
            } while (!FileStamp::of(m_file.handle()).isValid() && !settling.hasExpired());
            if (!FileStamp::of(m_file.handle()).isValid())
                return failSnapshot(QString(), true);
        }
        settleUnfinishedAppend(Mode::Snapshot); // the note as it is now
    }
    if (!copy.flush())
        return failSnapshot(SystemError::reasonOf(copy));
    m_file.close();
    m_noteLength = -1;
    m_file.setFileName(copy.fileName());
    const bool opened = m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    if (!opened)
        fail(QStringLiteral("cannot read the copy"));
    return opened;
}

// Copies the visible bytes up to end into copy from the start, a piece at a
// time while the file keeps stamp; the lock is held on return.
RecordFile::CopyEnd RecordFile::copyPieces(QFileDevice &copy, qint64 end, const FileStamp &stamp)
{
    QDeadlineTimer piece(kSnapshotPieceMs);
    for (qint64 at = 0; at < end;) {
        if (piece.hasExpired()) {
            if (!stamp.isValid())
                return CopyEnd::Unsettled;
            m_lock.reset();
            QThread::msleep(kSnapshotPauseMs);
            if (!takeLock(DataLock::Kind::Shared, QStringLiteral("cannot make a copy to read"))) {
                failSnapshot(QString());
                return CopyEnd::Failed;
            }
            if (!FileStamp::of(m_file.handle()).sameAs(stamp))
                return CopyEnd::Changed;
            piece.setRemainingTime(kSnapshotPieceMs);
        }
        const qint64 to = std::min(end, at + kCopyChunk);
        if (const QString error = copyRange(m_file, at, to, copy); !error.isEmpty()) {
            failSnapshot(error);
            return CopyEnd::Failed;
        }
        if (const int delay = snapshotDelayMs.load(); delay > 0)
            QThread::msleep(delay);
        at = to;
    }
    return CopyEnd::Done;
}

// A snapshot that could not be taken: why (empty when the reason is set
// already), or busy when other programs kept changing the file.
bool RecordFile::failSnapshot(const QString &reason, bool busy)
{
    if (busy) {
        m_busy = true;
        m_error = ArchiveTexts::fileReason(m_path, ArchiveTexts::sharedFilesBusy());
    } else if (!reason.isEmpty()) {
        setError(QStringLiteral("cannot make a copy to read"), reason);
    }
    m_file.close();
    return false;
}

QString RecordFile::notePath(const QString &path)
{
    return DataLock::resolvedPath(path) + QStringLiteral(".annulla");
}

// An append that a program could not finish (it was ended, the machine
// stopped) left its note. Under the shared lock the file cannot be changed:
// what lies beyond the noted length is not read. Under the exclusive lock
// the file is taken back to it, the bytes cut kept beside it first. A note
// that holds no length cannot say what to take back, so the file stays as
// it is and the note goes; a note being written when its program ended
// never took its name and is only a leftover.
bool RecordFile::settleUnfinishedAppend(Mode mode)
{
    const QString note = notePath(m_path);
    const qint64 length = readNote(note);
    if (mode != Mode::ReadWrite) {
        m_noteLength = length >= 0 ? length : -1;
        return true;
    }
    QFile::remove(note + QStringLiteral(".tmp"));
    if (length == -1)
        return true;
    const qint64 size = m_file.size();
    if (length >= 0 && size > length) {
        if (!keepTail(length, size))
            return false;
        if (::ftruncate(m_file.handle(), off_t(length)) != 0 || ::fsync(m_file.handle()) != 0)
            return failWithCode(QStringLiteral("cannot take back an unfinished append"), errno);
    }
    if (!QFile::remove(note) && QFile::exists(note))
        return failWithCode(QStringLiteral("cannot remove %1").arg(note), errno);
    syncFolder(m_path);
    return true;
}

qint64 RecordFile::visibleSize() const
{
    const qint64 size = m_file.size();
    return m_noteLength >= 0 ? std::min(size, m_noteLength) : size;
}

qint64 RecordFile::byteSize() const
{
    return visibleSize();
}

bool RecordFile::close()
{
    if (!m_file.isOpen()) {
        m_lock.reset();
        return true;
    }
    // A save is reported done only once it is on the disk (or the server's).
    // The reason is taken before the file and the lock are let go.
    bool completed = m_file.flush();
    if (!completed)
        fail(QStringLiteral("cannot complete the write"));
    else if (m_written && ::fsync(m_file.handle()) != 0)
        completed = failWithCode(QStringLiteral("cannot complete the write"), errno);
    m_file.close();
    if (completed && m_file.error() != QFileDevice::NoError)
        completed = fail(QStringLiteral("cannot complete the write"));
    m_file.setFileName(m_path); // after a snapshot's copy
    m_lock.reset();
    m_bufferCount = 0;
    return completed;
}

qint64 RecordFile::count() const
{
    return visibleSize() / m_layout.recordSize();
}

QByteArray RecordFile::readRaw(qint64 number)
{
    if (!m_file.isOpen())
        return fail(QStringLiteral("not open")), QByteArray();
    if (number < 1 || number > count())
        return fail(QStringLiteral("no record %1").arg(number)), QByteArray();
    const qint64 size = m_layout.recordSize();
    if (!m_file.seek((number - 1) * size))
        return fail(QStringLiteral("cannot position at record %1").arg(number)), QByteArray();
    QByteArray bytes = m_file.read(size);
    if (bytes.size() != size)
        return fail(QStringLiteral("cannot read record %1").arg(number)), QByteArray();
    m_position = number;
    m_bufferCount = 0;
    return bytes;
}

bool RecordFile::read(qint64 number, std::span<QString> values)
{
    const QByteArray bytes = readRaw(number);
    if (bytes.isEmpty())
        return false;
    m_layout.decode(bytes.constData(), values);
    return true;
}

void RecordFile::setChunkRecords(qint64 records)
{
    chunkRecords = records > 0 ? records : kChunkRecords;
}

bool RecordFile::seek(qint64 number)
{
    if (number < 1 || number > count() + 1)
        return fail(QStringLiteral("no record %1").arg(number));
    m_position = number - 1;
    return true;
}

bool RecordFile::fillBuffer()
{
    const qint64 size = m_layout.recordSize();
    const qint64 wanted = std::min(chunkRecords, count() - m_position);
    if (wanted <= 0)
        return false;
    if (!m_file.seek(m_position * size))
        return fail(QStringLiteral("cannot position at record %1").arg(m_position + 1));
    m_buffer.resize(wanted * size);
    const qint64 got = m_file.read(m_buffer.data(), wanted * size);
    if (got < size)
        return fail(QStringLiteral("cannot read record %1").arg(m_position + 1));
    m_bufferFirst = m_position;
    m_bufferCount = got / size;
    return true;
}

const char *RecordFile::readNextRaw()
{
    if (!m_file.isOpen())
        return fail(QStringLiteral("not open")), nullptr;
    if (m_position < m_bufferFirst || m_position >= m_bufferFirst + m_bufferCount) {
        if (!fillBuffer())
            return nullptr;
    }
    const char *record = m_buffer.constData() + (m_position - m_bufferFirst) * m_layout.recordSize();
    ++m_position;
    return record;
}

bool RecordFile::readNext(std::span<QString> values)
{
    const char *record = readNextRaw();
    if (!record)
        return false;
    m_layout.decode(record, values);
    return true;
}

// Written straight to the descriptor, on until every byte is in or the
// system refuses: a write may take only part of the bytes (a size limit
// reached, a signal, a network file system), and the refusal is what the
// error text must name, errno being lost once QFile has seen a short write.
bool RecordFile::writeFully(qint64 offset, QByteArrayView bytes)
{
    const int fd = m_file.handle();
    while (!bytes.isEmpty()) {
        const ssize_t written = ::pwrite(fd, bytes.data(), std::size_t(bytes.size()), off_t(offset));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return failWithCode(QStringLiteral("cannot write at byte %1").arg(offset), errno);
        if (written == 0)
            return fail(QStringLiteral("cannot write at byte %1: the system took no bytes").arg(offset));
        bytes = bytes.sliced(written);
        offset += written;
    }
    return true;
}

bool RecordFile::writeAt(qint64 index, const QByteArray &bytes)
{
    m_bufferCount = 0;
    if (!writeFully(index * m_layout.recordSize(), bytes))
        return false;
    m_position = index + bytes.size() / m_layout.recordSize();
    m_written = true;
    return true;
}

bool RecordFile::overwrite(qint64 number, std::span<const QString> values)
{
    if (!m_file.isOpen())
        return fail(QStringLiteral("not open"));
    if (number < 1 || number > count())
        return fail(QStringLiteral("no record %1").arg(number));
    return writeAt(number - 1, m_layout.encode(values));
}

bool RecordFile::keepTail(qint64 from, qint64 to)
{
    // A new file each time: an earlier kept end may be all that is left of
    // another record, and adding to it would blur where each one starts.
    // Beside the file the path leads to, as the note is.
    const QString base = DataLock::resolvedPath(m_path);
    for (int n = 1; n < 10000; ++n) {
        const QString name =
            n == 1 ? base + QStringLiteral(".resto") : base + QStringLiteral(".resto.%1").arg(n);
        QFile kept(name);
        if (kept.exists())
            continue;
        if (!kept.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            const QString reason = SystemError::reasonOf(kept);
            if (kept.exists())
                continue;
            m_systemError = reason;
            m_error = ArchiveTexts::fileReason(
                name, QStringLiteral("cannot keep the damaged end (%1)").arg(reason));
            return false;
        }
        // In pieces: what an unfinished append left may be any size.
        QString error = copyRange(m_file, from, to, kept);
        if (error.isEmpty() && ::fsync(kept.handle()) != 0)
            error = SystemError::reason(errno);
        kept.close();
        if (!error.isEmpty()) {
            kept.remove();
            m_systemError = error;
            m_error =
                ArchiveTexts::fileReason(name, QStringLiteral("cannot keep the damaged end (%1)").arg(error));
            return false;
        }
        syncFolder(name);
        m_keptTail = name;
        return true;
    }
    return setError(QStringLiteral("cannot keep the damaged end (too many kept ends)"), QString());
}

// Written whole under a temporary name, on the disk, then renamed: a note
// is either complete or absent, never a part of one.
bool RecordFile::writeNote(qint64 length)
{
    const QString name = notePath(m_path);
    QFile note(name + QStringLiteral(".tmp"));
    QString error;
    m_noted = false;
    if (!note.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        // A folder where files may be changed but none made cannot hold the
        // note: there the append is all or none within this program only (a
        // failure takes it back), as a full disk or a stopped program would
        // be taken back anywhere else.
        const int code = SystemError::codeOf(note);
        if (code == EACCES || code == EPERM)
            return true;
        error = SystemError::reason(code);
    } else if (!SaveFile::writeAll(note, QByteArray::number(length) + '\n'))
        error = SystemError::reasonOf(note);
    else if (::fsync(note.handle()) != 0)
        error = SystemError::reason(errno);
    note.close();
    if (const int code = error.isEmpty() ? SaveFile::renameOver(note.fileName(), name) : 0; code != 0)
        error = SystemError::reason(code);
    if (error.isEmpty() && !syncFolder(name))
        error = SystemError::reason(errno);
    if (error.isEmpty())
        return m_noted = true;
    QFile::remove(note.fileName());
    QFile::remove(name);
    m_systemError = error;
    m_error =
        ArchiveTexts::fileReason(name, QStringLiteral("cannot write the note of the append (%1)").arg(error));
    return false;
}

qint64 RecordFile::append(std::span<const QString> values)
{
    return appendEncoded(m_layout.encode(values));
}

qint64 RecordFile::appendEncoded(const QByteArray &records)
{
    if (!m_file.isOpen())
        return fail(QStringLiteral("not open")), 0;
    Q_ASSERT(records.size() % m_layout.recordSize() == 0);
    if (records.isEmpty())
        return count() + 1;
    if (!beginAppend() || !appendMore(records))
        return 0;
    return finishAppend();
}

bool RecordFile::beginAppend()
{
    if (!m_file.isOpen())
        return fail(QStringLiteral("not open"));
    // Appending after whole records only: a damaged partial tail is replaced
    // instead of shifting every later record out of step, once its bytes
    // are safe beside the file.
    const qint64 index = count();
    const qint64 whole = index * m_layout.recordSize();
    const qint64 oldSize = m_file.size();
    m_replacedTail.clear();
    m_keptBefore = m_keptTail;
    if (oldSize > whole) {
        if (!m_file.seek(whole) || (m_replacedTail = m_file.read(oldSize - whole)).size() != oldSize - whole)
            return fail(QStringLiteral("cannot read the damaged end"));
        if (!keepTail(whole, oldSize))
            return false;
    }
    if (!writeNote(whole)) {
        forgetReplacedTail();
        return false;
    }
    m_appendFirst = index;
    m_appendEnd = whole;
    m_bufferCount = 0;
    return true;
}

bool RecordFile::appendMore(QByteArrayView records)
{
    Q_ASSERT(m_appendFirst >= 0 && records.size() % m_layout.recordSize() == 0);
    m_written = true;
    if (!writeFully(m_appendEnd, records)) {
        cancelAppend();
        return false;
    }
    m_appendEnd += records.size();
    m_position = m_appendEnd / m_layout.recordSize();
    return true;
}

qint64 RecordFile::finishAppend()
{
    Q_ASSERT(m_appendFirst >= 0);
    // Every byte on the disk before the note goes: without the note the
    // next program takes the file as it is.
    if (::fsync(m_file.handle()) != 0) {
        failWithCode(QStringLiteral("cannot complete the write"), errno);
        cancelAppend();
        return 0;
    }
    const QString note = notePath(m_path);
    if (m_noted && ::unlink(QFile::encodeName(note).constData()) != 0) {
        failWithCode(QStringLiteral("cannot remove %1").arg(note), errno);
        cancelAppend();
        return 0;
    }
    // Should this fail, only a power cut in the next moments could bring the
    // note back, and it would take back the whole append, never a part.
    syncFolder(m_path);
    const qint64 first = m_appendFirst + 1;
    m_appendFirst = -1;
    return first;
}

// The damaged end this append replaced is in the file again: its kept copy
// goes (not the bytes an earlier unfinished append left, kept at open).
void RecordFile::forgetReplacedTail()
{
    if (m_keptTail != m_keptBefore)
        QFile::remove(m_keptTail);
    m_keptTail = m_keptBefore;
}

void RecordFile::cancelAppend()
{
    if (m_appendFirst < 0)
        return;
    // Back to the bytes the file had: its whole records, then the damaged
    // end over what was written. The note goes only once they are on the
    // disk; until then it takes the file back for the next program.
    const QString error = m_error;
    const QString systemError = m_systemError;
    const qint64 whole = m_appendFirst * m_layout.recordSize();
    m_appendFirst = -1;
    m_bufferCount = 0;
    if (::ftruncate(m_file.handle(), off_t(whole)) == 0 &&
        (m_replacedTail.isEmpty() || writeFully(whole, m_replacedTail)) && ::fsync(m_file.handle()) == 0) {
        forgetReplacedTail();
        QFile::remove(notePath(m_path));
        syncFolder(m_path);
    }
    m_error = error;
    m_systemError = systemError;
}
