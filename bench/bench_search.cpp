// The employee search over a 100,000-record archive: three filters that
// together match 400 records against the raw sequential read of the file,
// and the search without filters (every record listed and sorted) against
// building the same lines from values already in memory and sorting them in
// a plain vector.
#include "BenchArchive.h"
#include "BenchRatio.h"
#include "BenchSearch.h"

#include "archive/EmployeeRecord.h"
#include "search/EmployeeList.h"
#include "search/EmployeeSearch.h"
#include "support/SampleEmployees.h"

#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using BenchSearch::employee;
using BenchSearch::kRecords;

// Benchmarks the employee search over one archive of kRecords generated employees, written into a
// temporary directory on first use and shared by every benchmark. A search with three filters is
// timed against reading the raw file from start to end, and the search with no filters against
// BenchSearch::plainLinesSorted, which builds the lines from values already in memory. Each search
// checks its line count and skips on a wrong result. main hands BenchRatio both pairs with their
// ratios.
const QString &archivePath()
{
    static QTemporaryDir dir;
    // Static, so the archive is written once, on the first call, before any timed loop reaches it.
    static const QString path = BenchArchive::write(dir, kRecords, employee);
    return path;
}

void BM_RawSequentialRead(benchmark::State &state)
{
    const QString &path = archivePath();
    QByteArray buffer(256 * EmployeeRecord::Size, Qt::Uninitialized);
    for (auto _ : state) {
        if (BenchArchive::readWhole(path, buffer) < 0)
            state.SkipWithError("cannot open");
        benchmark::DoNotOptimize(buffer.data());
    }
}

void BM_SearchThreeFilters(benchmark::State &state)
{
    const QString &path = archivePath();
    EmployeeSearch::Filters filters;
    filters[0] = u"ROSSI"_s;
    filters[6] = u"operaio"_s;
    filters[7] = u"Produzione"_s;
    for (auto _ : state) {
        const EmployeeSearch::Result result = EmployeeSearch::search(path, filters);
        // The three filters together match every 250th record: with 100,000 records, 400 lines.
        if (result.failure || result.lines.size() != kRecords / 250)
            state.SkipWithError("wrong result");
        benchmark::DoNotOptimize(result.lines.constData());
    }
}

void BM_SearchAll(benchmark::State &state)
{
    const QString &path = archivePath();
    for (auto _ : state) {
        // With no filters every record must come back as a line, so the count must equal kRecords.
        const EmployeeSearch::Result result = EmployeeSearch::search(path, {});
        if (result.failure || result.lines.size() != kRecords)
            state.SkipWithError("wrong result");
        benchmark::DoNotOptimize(result.lines.constData());
    }
}

void BM_PlainLinesSorted(benchmark::State &state)
{
    BenchSearch::plainLinesSorted(state);
}

} // namespace

BENCHMARK(BM_RawSequentialRead)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SearchThreeFilters)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PlainLinesSorted)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SearchAll)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char **argv)
{
    // Each entry pairs a measured benchmark with its baseline and the ratio between them.
    return BenchRatio::runAndReport(argc, argv,
                                    {{"BM_SearchThreeFilters", "BM_RawSequentialRead", 2.0},
                                     {"BM_SearchAll", "BM_PlainLinesSorted", 3.0}});
}
