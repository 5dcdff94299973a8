#include "archive/RecordFile.h"

#include "archive/ArchiveTexts.h"
#include "archive/SystemError.h"

#include <QStringLiteral>

#include <cerrno>

#include <unistd.h>

namespace {

// Sequential reads fetch this many records at a time (about 800 KB of
// archive), unless a test asked for fewer.
constexpr qint64 kChunkRecords = 256;
qint64 chunkRecords = kChunkRecords;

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

bool RecordFile::open(Mode mode)
{
    m_error.clear();
    m_systemError.clear();
    m_keptTail.clear();
    m_position = 0;
    m_bufferCount = 0;
    m_busy = false;
    m_written = false;
    m_lock = std::make_unique<DataLock>(m_path, mode == Mode::ReadWrite ? DataLock::Kind::Exclusive
                                                                        : DataLock::Kind::Shared);
    if (!m_lock->held()) {
        // Another program kept it, or the system refused it: never worked
        // on unlocked.
        m_busy = m_lock->busy();
        if (m_busy) {
            m_error = ArchiveTexts::fileReason(m_path, m_lock->errorString());
        } else {
            m_systemError = m_lock->errorString();
            setError(QStringLiteral("cannot open"), m_systemError);
        }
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
    return true;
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
    m_lock.reset();
    m_bufferCount = 0;
    return completed;
}

qint64 RecordFile::count() const
{
    return m_file.size() / m_layout.recordSize();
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

bool RecordFile::keepTail(const QByteArray &tail)
{
    // A new file each time: an earlier kept end may be all that is left of
    // another record, and adding to it would blur where each one starts.
    for (int n = 1; n < 10000; ++n) {
        const QString name =
            n == 1 ? m_path + QStringLiteral(".resto") : m_path + QStringLiteral(".resto.%1").arg(n);
        QFile kept(name);
        if (kept.exists())
            continue;
        if (!kept.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            const QString reason = SystemError::reasonOf(kept);
            if (kept.exists())
                continue;
            m_systemError = reason;
            m_error = ArchiveTexts::fileReason(
                name, QStringLiteral("cannot keep the damaged end (%1)").arg(reason));
            return false;
        }
        QString error;
        if (kept.write(tail) != tail.size() || !kept.flush())
            error = SystemError::reasonOf(kept);
        else if (::fsync(kept.handle()) != 0)
            error = SystemError::reason(errno);
        kept.close();
        if (!error.isEmpty()) {
            kept.remove();
            m_systemError = error;
            m_error =
                ArchiveTexts::fileReason(name, QStringLiteral("cannot keep the damaged end (%1)").arg(error));
            return false;
        }
        m_keptTail = name;
        return true;
    }
    return setError(QStringLiteral("cannot keep the damaged end (too many kept ends)"), QString());
}

qint64 RecordFile::append(std::span<const QString> values)
{
    return appendEncoded(m_layout.encode(values));
}

qint64 RecordFile::appendEncoded(const QByteArray &records)
{
    if (!m_file.isOpen())
        return fail(QStringLiteral("not open")), 0;
    const qint64 size = m_layout.recordSize();
    Q_ASSERT(records.size() % size == 0);
    if (records.isEmpty())
        return count() + 1;
    // Appending after whole records only: a damaged partial tail is replaced
    // instead of shifting every later record out of step, once its bytes
    // are safe beside the file.
    const qint64 index = count();
    const qint64 whole = index * size;
    const qint64 oldSize = m_file.size();
    QByteArray tail;
    if (oldSize > whole) {
        if (!m_file.seek(whole) || (tail = m_file.read(oldSize - whole)).size() != oldSize - whole)
            return fail(QStringLiteral("cannot read the damaged end")), 0;
        if (!keepTail(tail))
            return 0;
    }
    if (!writeAt(index, records)) {
        // Back to the bytes the file had: first its old length (never more
        // room than it took), then the damaged end over what was written.
        const QString error = m_error;
        const QString systemError = m_systemError;
        if (::ftruncate(m_file.handle(), off_t(oldSize)) == 0 && !tail.isEmpty() && writeFully(whole, tail)) {
            QFile::remove(m_keptTail);
            m_keptTail.clear();
        }
        m_error = error;
        m_systemError = systemError;
        return 0;
    }
    return index + 1;
}
