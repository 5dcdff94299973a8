// The export window on a 100,000-record archive, offscreen:
// - filling the grid when the window is shown, against the scan of the same
//   archive that decodes every field of every record;
// - the export of the filled grid to Archivio_Dipendenti.xls, against
//   writing the same bytes with one plain buffered write.
// With --peak-memory, instead, the growth of the process's peak resident
// memory while the window is shown and filled, a note edited in every row
// and the grid exported, measured in a fresh child process in which that is
// the first large allocation, against the size of the archive's decoded
// text (its characters at two bytes each).
#include "BenchArchive.h"
#include "BenchPeakMemory.h"
#include "BenchSearch.h"
#include "BenchWindows.h"

#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "export/ExpDipendenti.h"
#include "export/ExportGrid.h"
#include "export/Spreadsheet.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

using BenchSearch::kRecords;
constexpr double kMemoryGoal = 3.0;

using BenchSearch::programDir;

frmExpDipendenti &window()
{
    programDir();
    // Shown once (offscreen), so that the grid's view follows every fill.
    static frmExpDipendenti *w = [] {
        auto *window = new frmExpDipendenti(nullptr);
        window->show();
        QApplication::processEvents();
        return window;
    }();
    return *w;
}

void BM_DecodingScan(benchmark::State &state)
{
    programDir();
    for (auto _ : state) {
        ArchiveFile archive(DataFiles::archive());
        qint64 characters = 0;
        const bool read = archive.open() && archive.scan([&](qint64, const EmployeeRecord &record) {
            for (const QString &value : record.values)
                characters += value.size();
        });
        archive.close();
        if (!read || characters == 0)
            state.SkipWithError("cannot scan");
        benchmark::DoNotOptimize(characters);
    }
}

// The window's show step: the grid filled from the archive and its view,
// on screen, told of its rows and drawn.
void BM_WindowFill(benchmark::State &state)
{
    frmExpDipendenti &w = window();
    for (auto _ : state) {
        w.FormShow();
        QApplication::processEvents();
        if (w.grid()->rowCount() != kRecords) {
            state.SkipWithError("wrong grid");
            break;
        }
    }
}

void BM_Export(benchmark::State &state)
{
    frmExpDipendenti &w = window();
    w.FormShow();
    for (auto _ : state) {
        if (!Spreadsheet::write(DataFiles::spreadsheet(), *w.grid())) {
            state.SkipWithError("cannot export");
            break;
        }
    }
    state.counters["MiB"] = double(QFile(DataFiles::spreadsheet()).size()) / 1048576.0;
}

// The same bytes, already in memory, written with one buffered write.
void BM_PlainWrite(benchmark::State &state)
{
    frmExpDipendenti &w = window();
    w.FormShow();
    QString error;
    if (!Spreadsheet::write(DataFiles::spreadsheet(), *w.grid(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        state.SkipWithError("cannot export");
    }
    QFile exported(DataFiles::spreadsheet());
    exported.open(QIODevice::ReadOnly);
    const QByteArray bytes = exported.readAll();
    const QString path = programDir() + u"/plain.xls"_s;
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            state.SkipWithError("cannot write");
            break;
        }
        file.close();
    }
}

// In a fresh process on an archive already written: the window built, then
// shown and filled, edited and exported as the first large allocation.
// Prints the peak growth and the decoded text's size in bytes.
int peakMemoryChild(const QString &dir, char **argv)
{
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    ProgramDir::setPath(dir);
    frmExpDipendenti w(nullptr);
    const long before = BenchPeakMemory::peakKiB();
    w.show();
    QApplication::processEvents();
    // An edit in every row's note, then the export.
    for (int row = 0; row < w.grid()->rowCount(); ++row)
        w.grid()->setData(w.grid()->index(row, 25), u"Nota cambiata"_s);
    if (!Spreadsheet::write(DataFiles::spreadsheet(), *w.grid()))
        return 1;
    const long after = BenchPeakMemory::peakKiB();
    qint64 text = 0;
    ArchiveFile archive(DataFiles::archive());
    archive.open();
    archive.scan([&](qint64, const EmployeeRecord &record) {
        for (const QString &value : record.values)
            text += value.size() * qint64(sizeof(QChar));
    });
    archive.close();
    BenchPeakMemory::printChildResult(after - before, text, w.grid()->rowCount());
    return w.grid()->rowCount() == kRecords ? 0 : 1;
}

int peakMemory(char **argv)
{
    return BenchPeakMemory::run(argv, programDir(),
                                {"rows", "archive's decoded text", "while the window is shown",
                                 "peak growth of the filled window", kMemoryGoal});
}

} // namespace

BENCHMARK(BM_DecodingScan)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_WindowFill)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char **argv)
{
    return BenchWindows::main(
        argc, argv, {{"BM_WindowFill", "BM_DecodingScan", 3.0}, {"BM_Export", "BM_PlainWrite", 3.0}},
        {peakMemoryChild, peakMemory});
}
