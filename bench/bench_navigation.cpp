// Next-record navigation in the employee records window on a
// 100,000-record archive: the step from record 1 to 2 against the step from
// 99,998 to 99,999. Each step opens the archive, reads one record by
// position, fills the form and closes; no photo files exist, so no picture
// is decoded and the two steps differ only in where the record lies.
//
// Beside them, what the shared files' lock costs: one outermost exclusive
// lock taken and given back, against a step and against a Save of the
// record shown, each of which takes it once (Save twice: the record and
// its photo). The lock may cost at most a tenth of either.
#include "BenchWindows.h"

#include "archive/DataLock.h"
#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "employees/Dipendenti.h"
#include "platform/PictureButton.h"
#include "support/SampleEmployees.h"

#include <QLabel>
#include <QTemporaryDir>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRecords = 100'000;

// A program directory holding only an archive of numbered employees, built
// once for the run.
frmDipendenti &window()
{
    static QTemporaryDir dir;
    static frmDipendenti *w = [] {
        ProgramDir::setPath(dir.path());
        if (!SampleArchive::write(DataFiles::archive(), kRecords))
            std::abort();
        return new frmDipendenti;
    }();
    return *w;
}

// The window's position label, where each step starts and ends.
QLabel *position(frmDipendenti &w)
{
    return w.findChild<QLabel *>(u"lblPosizione"_s);
}

void BM_NextRecord(benchmark::State &state)
{
    frmDipendenti &w = window();
    const qint64 target = state.range(0);
    const QString from = QString::number(target - 1);
    const QString expected = QString::number(target);
    PictureButton *next = w.findChild<PictureButton *>(u"cmdAvanti"_s);
    for (auto _ : state) {
        position(w)->setText(from);
        next->click();
        if (position(w)->text() != expected) {
            state.SkipWithError("the record did not load");
            break;
        }
    }
}

// Save of record 2 as shown, overwriting it in place.
void BM_SaveShownRecord(benchmark::State &state)
{
    frmDipendenti &w = window();
    BenchWindows::QuietPlatform platform;
    position(w)->setText(u"1"_s);
    BenchWindows::click(w, u"cmdAvanti"_s);
    for (auto _ : state) {
        w.cmdSalvaClick();
        if (position(w)->text() != u"2"_s) {
            state.SkipWithError("the record was not saved");
            break;
        }
    }
}

void BM_LockCycle(benchmark::State &state)
{
    window();
    for (auto _ : state) {
        const DataLock lock(DataLock::Kind::Exclusive);
        benchmark::DoNotOptimize(lock.held());
    }
}

} // namespace

BENCHMARK(BM_NextRecord)->Arg(2)->Arg(kRecords - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveShownRecord)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LockCycle)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    return BenchWindows::main(argc, argv,
                              {{"BM_NextRecord/99999", "BM_NextRecord/2", 1.5},
                               {"BM_LockCycle", "BM_NextRecord/2", 0.1},
                               {"BM_LockCycle", "BM_SaveShownRecord", 0.05}});
}
