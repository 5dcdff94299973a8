// The employee search window on a 100,000-record archive, offscreen:
// - Cerca without filters (every record listed, sorted and shown in the
//   list) against building the same lines from values already in memory and
//   sorting them in a plain vector;
// - the double-click on a line near the end of the list against the raw
//   sequential read of the archive: once the archive changed after the
//   search (the whole archive is read for the record behind the line), and
//   with the archive as the search read it (the record noted is read alone).
// With --peak-memory, instead, the growth of the process's peak resident
// memory during Cerca without filters, measured in a fresh child process in
// which the search is the first large allocation, against the size of the
// list's text (its characters at two bytes each).
#include "BenchArchive.h"
#include "BenchPeakMemory.h"
#include "BenchSearch.h"
#include "BenchWindows.h"

#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "platform/LineList.h"
#include "search/TrovaDipendenti.h"
#include "support/SampleEmployees.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using BenchSearch::kRecords;
constexpr double kMemoryGoal = 3.0;

using BenchSearch::programDir;

LineList *list(frmTrovaDipendenti &w)
{
    return w.findChild<LineList *>(u"lstRecords"_s);
}

// The window as its opener leaves it, the filters empty.
frmTrovaDipendenti &window()
{
    programDir();
    static frmTrovaDipendenti *w = [] {
        auto *window = new frmTrovaDipendenti(nullptr);
        window->setMemory(frmTrovaDipendenti::kMemoryRecords.toString());
        return window;
    }();
    return *w;
}

void BM_RawSequentialRead(benchmark::State &state)
{
    programDir();
    QByteArray buffer(256 * EmployeeRecord::Size, Qt::Uninitialized);
    for (auto _ : state) {
        if (BenchArchive::readWhole(DataFiles::archive(), buffer) < 0)
            state.SkipWithError("cannot open");
        benchmark::DoNotOptimize(buffer.data());
    }
}

void BM_PlainLinesSorted(benchmark::State &state)
{
    BenchSearch::plainLinesSorted(state);
}

// Cerca with no filter given: the click of the real button.
void BM_WindowSearchAll(benchmark::State &state)
{
    frmTrovaDipendenti &w = window();
    auto *cerca = w.findChild<QPushButton *>(u"btnCerca"_s);
    for (auto _ : state) {
        cerca->click();
        if (list(w)->count() != kRecords) {
            state.SkipWithError("wrong list");
            break;
        }
        state.PauseTiming();
        w.done(QDialog::Rejected); // empties the list, as closing does
        state.ResumeTiming();
    }
}

// The archive as last saved long before the search, as a user's archive
// is: the search notes its stamp.
void ageArchive(const QDateTime &when)
{
    QFile archive(DataFiles::archive());
    if (!archive.open(QIODevice::ReadWrite) || !archive.setFileTime(when, QFileDevice::FileModificationTime))
        std::abort();
}

// The double-click on a line near the end of the list, the record behind it
// handed to the target. Unchanged: the archive is as the search read it, and
// the record the search noted is read alone. Changed: the archive's
// modification time moves between the search and the double-click, and the
// record is looked for through the whole archive.
void doubleClickNearEnd(benchmark::State &state, bool changed)
{
    frmTrovaDipendenti &w = window();
    qint64 chosen = 0;
    w.setTarget([&chosen](const EmployeeRecord &, qint64 number) { chosen = number; });
    const QDateTime saved = QDateTime::currentDateTime().addDays(-1);
    ageArchive(saved);
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.btnCercaClick();
        if (changed)
            ageArchive(saved.addSecs(++step));
        list(w)->setCurrentRow(kRecords - 10);
        chosen = 0;
        state.ResumeTiming();
        w.lstRecordsDblClick();
        if (chosen <= 0) {
            state.SkipWithError("no record chosen");
            break;
        }
    }
    w.setTarget({});
}

void BM_WindowDoubleClickNearEnd(benchmark::State &state)
{
    doubleClickNearEnd(state, true);
}

void BM_WindowDoubleClickUnchanged(benchmark::State &state)
{
    doubleClickNearEnd(state, false);
}

// In a fresh process on an archive already written: the window built, then
// Cerca as the first large allocation. Prints the peak growth and the text
// size in bytes.
int peakMemoryChild(const QString &dir, char **argv)
{
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    ProgramDir::setPath(dir);
    frmTrovaDipendenti w(nullptr);
    const long before = BenchPeakMemory::peakKiB();
    w.btnCercaClick();
    const long after = BenchPeakMemory::peakKiB();
    const LineList *lines = list(w);
    qint64 text = 0;
    for (const QString &line : lines->lines())
        text += line.size() * qint64(sizeof(QChar));
    BenchPeakMemory::printChildResult(after - before, text, lines->count());
    return lines->count() == kRecords ? 0 : 1;
}

int peakMemory(char **argv)
{
    return BenchPeakMemory::run(
        argv, programDir(),
        {"lines", "list text", "during Cerca", "peak growth of Cerca without filters", kMemoryGoal});
}

} // namespace

BENCHMARK(BM_RawSequentialRead)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_WindowDoubleClickNearEnd)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_WindowDoubleClickUnchanged)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_PlainLinesSorted)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_WindowSearchAll)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char **argv)
{
    return BenchWindows::main(argc, argv,
                              {{"BM_WindowSearchAll", "BM_PlainLinesSorted", 3.0},
                               {"BM_WindowDoubleClickNearEnd", "BM_RawSequentialRead", 2.0},
                               {"BM_WindowDoubleClickUnchanged", "BM_RawSequentialRead", 0.2}},
                              {peakMemoryChild, peakMemory});
}
