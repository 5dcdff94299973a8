// The work-log window on the log of an employee with 10,000 entries,
// offscreen: the window shown (the log listed, its lines in the list, the
// count set) against the raw read of the log file plus building the same
// lines from entries already in memory into a plain vector.
#include "BenchArchive.h"
#include "BenchWindows.h"

#include "archive/ProgramDir.h"
#include "platform/LineList.h"
#include "support/SampleWorkLog.h"
#include "worklog/Lavori_Svolti.h"
#include "worklog/WorkLogList.h"

#include <QLabel>
#include <QTemporaryDir>

#include <cstdlib>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kEntries = 10'000;

// A program directory holding the log of record 7, written once for the run.
const QString &logPath()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        ProgramDir::setPath(dir.path());
        const QString log = DataFiles::workLog(7);
        if (!SampleWorkLog::write(log, kEntries))
            std::abort();
        return log;
    }();
    return path;
}

void BM_RawReadAndPlainLines(benchmark::State &state)
{
    const QString &path = logPath();
    std::vector<WorkLogRecord> entries;
    for (int k = 1; k <= kEntries; ++k)
        entries.push_back(SampleWorkLog::numbered(k));
    QByteArray buffer(256 * WorkLogRecord::Size, Qt::Uninitialized);
    for (auto _ : state) {
        if (BenchArchive::readWhole(path, buffer) < 0)
            state.SkipWithError("cannot open");
        std::vector<QString> lines;
        lines.reserve(entries.size());
        for (const WorkLogRecord &entry : entries)
            lines.push_back(WorkLogList::line(entry));
        benchmark::DoNotOptimize(lines.data());
    }
}

// The window as the records window opens it, shown and closed again.
void BM_WindowShowLog(benchmark::State &state)
{
    logPath();
    frmLavori_Svolti window(nullptr);
    window.setEmployee(u"Rossi Mario"_s, 7);
    const auto *list = window.findChild<LineList *>(u"lstRecords"_s);
    for (auto _ : state) {
        window.show();
        if (list->count() != kEntries) {
            state.SkipWithError("wrong list");
            break;
        }
        state.PauseTiming();
        window.done(QDialog::Rejected); // hides and empties the list, as closing does
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_RawReadAndPlainLines)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_WindowShowLog)->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char **argv)
{
    return BenchWindows::main(argc, argv, {{"BM_WindowShowLog", "BM_RawReadAndPlainLines", 3.0}});
}
