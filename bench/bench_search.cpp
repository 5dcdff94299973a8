// The employee search over a 100,000-record archive: three filters that
// together match 400 records against the raw sequential read of the file,
// and the search without filters (every record listed and sorted) against
// building the same lines from values already in memory and sorting them in
// a plain vector.
#include "BenchArchive.h"
#include "BenchRatio.h"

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

constexpr int kRecords = 100'000;

// Every fifth employee a Rossi, every second a worker, every 250th in
// production: the three filters together match every 250th, 400 records.
EmployeeRecord employee(int n)
{
    EmployeeRecord r = SampleEmployees::numbered(n);
    r[EmployeeField::Dipendente] =
        (n % 5 == 0 ? u"Rossi Mario %1"_s : u"Bianchi Anna %1"_s).arg((n * 7919) % kRecords);
    r[EmployeeField::Qualifica] = n % 2 == 0 ? u"Operaio"_s : u"Impiegato"_s;
    r[EmployeeField::Reparto] = n % 250 == 0 ? u"Produzione"_s : u"Magazzino"_s;
    return r;
}

const QString &archivePath()
{
    static QTemporaryDir dir;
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
        if (!result.ok || result.lines.size() != kRecords / 250)
            state.SkipWithError("wrong result");
        benchmark::DoNotOptimize(result.lines.constData());
    }
}

void BM_SearchAll(benchmark::State &state)
{
    const QString &path = archivePath();
    for (auto _ : state) {
        const EmployeeSearch::Result result = EmployeeSearch::search(path, {});
        if (!result.ok || result.lines.size() != kRecords)
            state.SkipWithError("wrong result");
        benchmark::DoNotOptimize(result.lines.constData());
    }
}

// The same lines from the six listed values held in memory, plainly
// concatenated and sorted by code value.
void BM_PlainLinesSorted(benchmark::State &state)
{
    std::vector<std::array<QString, 6>> values;
    values.reserve(kRecords);
    for (int n = 1; n <= kRecords; ++n) {
        const EmployeeRecord r = employee(n);
        values.push_back({r[EmployeeField::Dipendente], r[EmployeeField::CodFisc],
                          r[EmployeeField::Qualifica], r[EmployeeField::Reparto], r[EmployeeField::DataAss],
                          r[EmployeeField::Cel]});
    }
    for (auto _ : state) {
        std::vector<QString> lines;
        lines.reserve(values.size());
        for (const auto &v : values)
            lines.push_back(v[0].leftJustified(30, u' ', true) + u"  CF: "_s +
                            v[1].leftJustified(16, u' ', true) + u"  Qual. "_s +
                            v[2].leftJustified(24, u' ', true) + u"  Rep. "_s +
                            v[3].leftJustified(24, u' ', true) + u"  Ass. "_s +
                            v[4].leftJustified(10, u' ', true) + u"  Cel. "_s + v[5]);
        std::sort(lines.begin(), lines.end());
        benchmark::DoNotOptimize(lines.data());
    }
}

} // namespace

BENCHMARK(BM_RawSequentialRead)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SearchThreeFilters)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PlainLinesSorted)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SearchAll)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char **argv)
{
    return BenchRatio::runAndReport(argc, argv,
                                    {{"BM_SearchThreeFilters", "BM_RawSequentialRead", 2.0},
                                     {"BM_SearchAll", "BM_PlainLinesSorted", 3.0}});
}
