// Reads arbitrary bytes as an archive or a work-log file on disk, the way
// the program does: count, read n, seek and sequential reads in chunks, the
// whole-file scan, then an overwrite and an append. Every record read equals
// the file's bytes at its place, a partial tail is never counted nor read,
// and a write changes nothing but its own record (an append replaces the
// partial tail).
//
// The first input byte chooses the file kind (bit 0), how many times the
// rest is repeated to make the file (1 to 8 times, bits 1–3) and how many
// records a sequential read fetches at once (1 to 16, bits 4–7), so that
// files of a few records cross several chunk boundaries. The last 16 bytes
// also choose the records read and written.
#include "FuzzCheck.h"
#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "archive/RecordFile.h"
#include "worklog/WorkLogRecord.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Files longer than this many records are cut there: more than two read
// chunks of the largest size chosen.
constexpr qsizetype kLongestFile = 40;
// Sequential reads from a chosen place compare this many records.
constexpr int kComparedRecords = 3;

struct Files
{
    std::unique_ptr<QTemporaryDir> dir;
    QString path;
};

// One program directory for the whole run, in memory where the system has
// one: the record files sync what they write.
const Files &files()
{
    static const Files made = [] {
        Files f;
        const QString base = QDir(u"/dev/shm"_s).exists() ? u"/dev/shm"_s : QDir::tempPath();
        f.dir = std::make_unique<QTemporaryDir>(base + u"/vallora-fuzz-XXXXXX"_s);
        check(f.dir->isValid());
        ProgramDir::setPath(f.dir->path());
        f.path = f.dir->filePath(u"Records.pro"_s);
        return f;
    }();
    return made;
}

// The bytes of the input that choose record numbers, used up one by one.
class Choices
{
public:
    Choices(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
    // A record number from 0 to count + 1, the ones outside the file included.
    qint64 number(qint64 count)
    {
        const qint64 raw = m_at < m_size ? qint64(m_data[m_at]) << 8 : 0;
        const qint64 low = m_at + 1 < m_size ? m_data[m_at + 1] : 0;
        m_at += 2;
        return (raw | low) % (count + 2);
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_at = 0;
};

QList<QString> decoded(const RecordLayout &layout, const char *record)
{
    QList<QString> values(layout.fieldCount());
    layout.decode(record, values);
    return values;
}

void readBack(const RecordLayout &layout, const QByteArray &content, Choices &choices)
{
    const QString &path = files().path;
    const qint64 size = layout.recordSize();
    const qint64 whole = content.size() / size;
    const auto expected = [&](qint64 number) {
        return decoded(layout, content.constData() + (number - 1) * size);
    };

    RecordFile file(path, layout);
    check(file.open(RecordFile::Mode::ReadOnly));
    check(file.count() == whole);
    check(file.byteSize() == content.size());

    // Every whole record from the first, in chunks.
    check(file.seek(1));
    qint64 visited = 0;
    while (const char *record = file.readNextRaw()) {
        check(std::memcmp(record, content.constData() + visited * size, size_t(size)) == 0);
        ++visited;
        check(file.position() == visited);
    }
    check(visited == whole);
    check(file.errorString().isEmpty());

    QList<QString> values(layout.fieldCount());
    // Single records, and sequential reads from a chosen place.
    for (int round = 0; round < 3; ++round) {
        const qint64 number = choices.number(whole);
        const bool inside = number >= 1 && number <= whole;
        check(file.read(number, values) == inside);
        if (inside) {
            check(values == expected(number));
            check(file.readRaw(number) == content.mid((number - 1) * size, size));
            check(file.position() == number);
        }
        const qint64 from = choices.number(whole);
        check(file.seek(from) == (from >= 1));
        if (from >= 1) {
            qint64 next = from;
            for (; next < from + kComparedRecords && file.readNext(values); ++next)
                check(values == expected(next));
            check(next == std::min(from + kComparedRecords, whole + 1));
        }
    }
    check(file.close());
}

// The whole-file scan of the archive and work-log files.
template <class Record> void readTyped(const QByteArray &content)
{
    const qint64 size = Record::Size;
    TypedRecordFile<Record> file(files().path);
    check(file.open(RecordFile::Mode::ReadOnly));
    qint64 visited = 0;
    const bool scanned = file.scan([&](qint64 number, const Record &record) {
        ++visited;
        check(number == visited);
        if (number <= kComparedRecords)
            check(QList<QString>(record.values.begin(), record.values.end()) ==
                  decoded(Record::layout(), content.constData() + (number - 1) * size));
    });
    check(scanned);
    check(visited == content.size() / size);
    check(file.close());
}

void write(const RecordLayout &layout, const QByteArray &content, Choices &choices)
{
    const QString &path = files().path;
    const qint64 size = layout.recordSize();
    const qint64 whole = content.size() / size;
    // Values as a damaged file holds them, written back as the program would.
    QByteArray first = content.left(size);
    first.append(size - first.size(), '\0');
    const QList<QString> values = decoded(layout, first.constData());
    QList<QString> stored(layout.fieldCount());
    layout.decode(layout.encode(values).constData(), stored);

    RecordFile file(path, layout);
    check(file.open(RecordFile::Mode::ReadWrite));
    const qint64 number = choices.number(whole);
    const bool inside = number >= 1 && number <= whole;
    check(file.overwrite(number, values) == inside);
    QByteArray expected = content;
    if (inside)
        expected.replace((number - 1) * size, size, layout.encode(values));
    check(file.append(values) == whole + 1);
    expected.truncate(whole * size);
    expected += layout.encode(values);
    check(file.count() == whole + 1);
    QList<QString> again(layout.fieldCount());
    check(file.read(whole + 1, again) && again == stored);
    check(file.close());

    // A partial tail replaced by the append was kept beside the file, whole;
    // removed again, so that every input finds the same folder.
    const QByteArray tail = content.mid(whole * size);
    check(file.keptTail().isEmpty() == tail.isEmpty());
    if (!tail.isEmpty()) {
        QFile kept(file.keptTail());
        check(kept.open(QIODevice::ReadOnly) && kept.readAll() == tail);
        kept.close();
        check(kept.remove());
    }

    QFile written(path);
    check(written.open(QIODevice::ReadOnly));
    check(written.readAll() == expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const bool archive = (data[0] & 1) == 0;
    const int copies = 1 + ((data[0] >> 1) & 7);
    RecordFile::setChunkRecords(1 + (data[0] >> 4));
    const RecordLayout &layout = archive ? EmployeeRecord::layout() : WorkLogRecord::layout();
    const qsizetype longest = kLongestFile * layout.recordSize();
    const QByteArray body(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    QByteArray content;
    for (int i = 0; i < copies && content.size() < longest; ++i)
        content += body;
    content.truncate(longest);
    // The choices come from the end of the input, where mutations of the
    // records' bytes seldom reach.
    const size_t choiceBytes = std::min<size_t>(size - 1, 16);
    Choices choices(data + size - choiceBytes, choiceBytes);

    {
        QFile file(files().path);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        check(file.write(content) == content.size());
    }
    readBack(layout, content, choices);
    if (archive)
        readTyped<EmployeeRecord>(content);
    else
        readTyped<WorkLogRecord>(content);
    write(layout, content, choices);
    return 0;
}
