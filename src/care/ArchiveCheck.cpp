#include "care/ArchiveCheck.h"

#include "archive/EmployeeRecord.h"
#include "archive/SideThread.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <vector>

namespace ArchiveCheck {

bool isIdentifierFinding(const RecordFinding &finding)
{
    return finding.kind == RecordFinding::Kind::Wrong || finding.kind == RecordFinding::Kind::Length;
}

Summary run(const QString &path, const RecordRules::Report &report, const Progress &progress)
{
    ArchiveFile file(path);
    if (!file.open(RecordFile::Mode::Snapshot)) {
        Summary summary;
        summary.failure = Failure::onFile(file);
        return summary;
    }
    return run(file, report, progress);
}

namespace {

// Whole records read and the fields the rules read decoded, a batch at a
// time, on a thread of their own: reading the file (mostly a copy out of
// the system's cache) takes about as long as the rules, and the two go on
// side by side. The file is used by the reading thread alone until the
// reader is gone.
class RecordReader
{
public:
    static constexpr std::size_t kBatchSize = 512;

    struct Batch
    {
        std::vector<EmployeeRecord> records = std::vector<EmployeeRecord>(kBatchSize);
        std::size_t count = 0;
    };

    explicit RecordReader(ArchiveFile &file) : m_file(file)
    {
        for (const EmployeeField field : RecordRules::fields())
            m_places.push_back({field, file.layout().offset(int(field)), file.layout().width(int(field))});
        for (Batch &batch : m_batches)
            m_free.push_back(&batch);
        // An archive of one batch, or a system that has no thread to give,
        // is read on the caller's thread, a batch before its check.
        m_alone = file.count() <= qint64(kBatchSize);
        if (!m_alone) {
            m_thread.emplace([this] { read(); });
            m_alone = !m_thread->started();
        }
    }

    ~RecordReader()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopped = true;
        }
        m_changed.notify_all();
    }

    // The next batch, the one before given back; null after the last.
    const Batch *next()
    {
        if (m_alone) {
            if (m_done)
                return nullptr;
            m_done = !fill(m_batches[0]);
            return m_batches[0].count > 0 ? &m_batches[0] : nullptr;
        }
        std::unique_lock lock(m_mutex);
        if (m_current) {
            m_free.push_back(m_current);
            m_current = nullptr;
            m_changed.notify_all();
        }
        m_changed.wait(lock, [this] { return !m_full.empty() || m_done; });
        if (m_full.empty()) {
            if (m_failure)
                std::rethrow_exception(m_failure);
            return nullptr;
        }
        m_current = m_full.front();
        m_full.pop_front();
        return m_current;
    }

private:
    struct Place
    {
        EmployeeField field;
        int offset;
        int width;
    };

    // Fills the batch with the next records; false at the end of the file.
    bool fill(Batch &batch)
    {
        batch.count = 0;
        while (batch.count < batch.records.size()) {
            const char *raw = m_file.readNextRaw();
            if (!raw)
                return false;
            EmployeeRecord &record = batch.records[batch.count++];
            for (const Place &place : m_places)
                RecordLayout::decodeField(raw + place.offset, place.width, record[place.field]);
        }
        return true;
    }

    void read()
    {
        try {
            for (bool more = true; more;) {
                Batch *batch = nullptr;
                {
                    std::unique_lock lock(m_mutex);
                    m_changed.wait(lock, [this] { return !m_free.empty() || m_stopped; });
                    if (m_stopped)
                        break;
                    batch = m_free.back();
                    m_free.pop_back();
                }
                more = fill(*batch);
                const std::lock_guard lock(m_mutex);
                m_full.push_back(batch);
                m_changed.notify_all();
            }
        } catch (...) {
            const std::lock_guard lock(m_mutex);
            m_failure = std::current_exception();
        }
        const std::lock_guard lock(m_mutex);
        m_done = true;
        m_changed.notify_all();
    }

    ArchiveFile &m_file;
    std::vector<Place> m_places;
    std::array<Batch, 3> m_batches;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Batch *> m_free;
    std::deque<Batch *> m_full;
    Batch *m_current = nullptr;
    bool m_done = false;
    bool m_stopped = false;
    bool m_alone = false;
    std::exception_ptr m_failure;
    std::optional<SideThread> m_thread; // last: joined before the rest goes
};

} // namespace

Summary run(ArchiveFile &file, const RecordRules::Report &report, const Progress &progress)
{
    Summary summary;
    summary.records = file.count();
    summary.tailBytes = file.byteSize() - summary.records * file.layout().recordSize();
    RecordRules rules;
    rules.reserve(summary.records);
    {
        RecordReader reader(file);
        while (const RecordReader::Batch *batch = reader.next()) {
            for (std::size_t i = 0; i < batch->count; ++i) {
                const qint64 number = summary.checked + 1;
                bool has[2] = {}; // identifiers, others
                rules.check(number, batch->records[i], [&](const RecordFinding &finding) {
                    report(finding);
                    const bool identifier = isIdentifierFinding(finding);
                    ++(identifier ? summary.identifierFindings : summary.otherFindings);
                    has[identifier ? 0 : 1] = true;
                });
                summary.identifierRecords += has[0] ? 1 : 0;
                summary.otherRecords += has[1] ? 1 : 0;
                summary.recordsWithFindings += has[0] || has[1] ? 1 : 0;
                summary.checked = number;
                if (progress && !progress(summary.checked, summary.records)) {
                    summary.stopped = true;
                    return summary;
                }
            }
        }
    }
    if (!file.errorString().isEmpty())
        summary.failure = Failure::onFile(file);
    return summary;
}

} // namespace ArchiveCheck
