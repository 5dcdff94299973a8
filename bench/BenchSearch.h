// The archive the search benchmarks run on and the baseline they are
// measured against: the list lines built plainly from values in memory and
// sorted.
#pragma once

#include "BenchArchive.h"

#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "support/SampleEmployees.h"

#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <vector>

namespace BenchSearch {

inline constexpr int kRecords = 100'000;

// Names spread over the archive so that the list order differs from the
// file order. Every fifth employee a Rossi, every second a worker, every
// 250th in production: the three filters together match every 250th, 400
// records.
inline EmployeeRecord employee(int n)
{
    using namespace Qt::StringLiterals;
    EmployeeRecord r = SampleEmployees::numbered(n);
    r[EmployeeField::Dipendente] =
        (n % 5 == 0 ? u"Rossi Mario %1"_s : u"Bianchi Anna %1"_s).arg((n * 7919) % kRecords);
    r[EmployeeField::Qualifica] = n % 2 == 0 ? u"Operaio"_s : u"Impiegato"_s;
    r[EmployeeField::Reparto] = n % 250 == 0 ? u"Produzione"_s : u"Magazzino"_s;
    return r;
}

// A program directory holding the archive of kRecords employees, written
// once for the run and made the program's, for the windows measured on it.
inline const QString &programDir()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        ProgramDir::setPath(dir.path());
        BenchArchive::write(dir, kRecords, employee);
        return dir.path();
    }();
    return path;
}

// The same lines from the six listed values held in memory, plainly
// concatenated and sorted by code value.
inline void plainLinesSorted(benchmark::State &state)
{
    using namespace Qt::StringLiterals;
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

} // namespace BenchSearch
