// The road an office clerk walks through the windows that work with the
// archive, on a 100,000-record archive with photos on 300 records, against
// the same road on a 10-record archive laid out alike (offscreen):
// - opening the records and badge windows, stepping to a record with a
//   photo near the end, going to the last record, saving a new employee
//   with a photo, duplicating one and saving the copy: none of these reads
//   more of the archive than the records it shows or writes, so at scale
//   each may cost at most half as much again as on the small archive (the
//   saves in processor time: their clock time is the disk's sync);
// - searching by two filters and loading the last line found, in the
//   search window and in the badge's import window: these read the whole
//   archive twice (the search, then the record behind the line), and are
//   held to three raw sequential reads of the file.
// With --peak-memory, instead, the growth of the peak resident memory of a
// fresh process walking the whole road at scale once the windows are
// built, against the archive's size: no window may keep the archive
// decoded, where reading it record by record suffices.
// The other windows that read the archive have benchmarks of their own:
// the export window (bench_exportwindow), the slideshow (bench_slideshow),
// the work log (bench_worklogwindow) and navigation (bench_navigation).
#include "BenchArchive.h"
#include "BenchPeakMemory.h"
#include "BenchSearch.h"
#include "BenchWindows.h"

#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "badges/Tessera.h"
#include "employees/Dipendenti.h"
#include "employees/EmployeeForm.h"
#include "platform/LineList.h"
#include "platform/PhotoView.h"
#include "search/TrovaDipendenti.h"
#include "support/SampleEmployees.h"
#include "support/SamplePhotos.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kScaleRecords = BenchSearch::kRecords;
constexpr int kSmallRecords = 10;
constexpr double kPeakMemoryGoal = 0.05;

// The two archives: every 333rd record of the large one has a photo, 300
// in all, the last of them record 99,900; the small one has photos on
// records 3, 6 and 9. Names, grades and departments as in the search
// benchmarks: "Rossi" with "Produzione" matches every 250th record.
struct Road
{
    int records;
    int photoEvery;
    qint64 photoNearEnd; // the last record with a photo
};
constexpr Road kRoads[] = {{kSmallRecords, 3, 9}, {kScaleRecords, 333, 99'900}};

const QString &programDir(int road)
{
    static QTemporaryDir dirs[2];
    static QString paths[2];
    if (paths[road].isEmpty()) {
        const Road &r = kRoads[road];
        ProgramDir::setPath(dirs[road].path());
        BenchArchive::write(dirs[road], r.records, [](int n) {
            EmployeeRecord record = BenchSearch::employee(n);
            record[EmployeeField::Dipendente] =
                n % 250 == 0 || n == 5 ? u"Rossi Mario %1"_s.arg(n) : record[EmployeeField::Dipendente];
            record[EmployeeField::Reparto] = n % 250 == 0 || n == 5 ? u"Produzione"_s : u"Magazzino"_s;
            return record;
        });
        const QImage photo = SamplePhotos::portrait();
        for (int n = r.photoEvery; n <= r.records; n += r.photoEvery) {
            if (!SamplePhotos::write(DataFiles::photo(n), photo, "jpg"))
                std::abort();
        }
        // On the disk before anything is measured: otherwise the first
        // Save's sync to disk writes the whole new archive.
        ::sync();
        paths[road] = dirs[road].path();
    }
    ProgramDir::setPath(paths[road]);
    return paths[road];
}

BenchWindows::QuietPlatform &platform()
{
    static BenchWindows::QuietPlatform quiet;
    return quiet;
}

// The windows of the road, built once for the run.
frmDipendenti &records()
{
    static auto *w = new frmDipendenti;
    return *w;
}

frmTessera &badges()
{
    static auto *w = new frmTessera;
    return *w;
}

void fail(benchmark::State &state, const char *what)
{
    state.SkipWithError(what);
}

void BM_OpenRecordsWindow(benchmark::State &state)
{
    programDir(int(state.range(0)));
    platform();
    for (auto _ : state) {
        frmDipendenti w;
        w.show();
        w.hide();
    }
}

void BM_OpenBadgeWindow(benchmark::State &state)
{
    programDir(int(state.range(0)));
    platform();
    for (auto _ : state) {
        frmTessera w;
        w.show();
        w.hide();
    }
}

// A window's position label and photo, by the names the program gives them.
QLabel *position(const QWidget &w)
{
    return w.findChild<QLabel *>(u"lblPosizione"_s);
}

PhotoView *photoView(const QWidget &w)
{
    return w.findChild<PhotoView *>(u"imgFoto"_s);
}

// One step forward onto the last record with a photo: its values in the
// window and its photo decoded into the frame.
template <class Window> void stepToPhoto(benchmark::State &state, Window &w)
{
    const Road &road = kRoads[state.range(0)];
    const QString from = QString::number(road.photoNearEnd - 1);
    const QString expected = QString::number(road.photoNearEnd);
    for (auto _ : state) {
        position(w)->setText(from);
        BenchWindows::click(w, u"cmdAvanti"_s);
        if (position(w)->text() != expected || photoView(w)->picture().isNull())
            return fail(state, "the record did not load");
    }
}

template <class Window> void goToLast(benchmark::State &state, Window &w)
{
    for (auto _ : state) {
        position(w)->setText(u"1"_s);
        BenchWindows::click(w, u"cmdUltimo"_s);
        if (position(w)->text() == u"1"_s)
            return fail(state, "the last record did not load");
    }
}

void BM_RecordsStepToPhoto(benchmark::State &state)
{
    programDir(int(state.range(0)));
    stepToPhoto(state, records());
}

void BM_RecordsLast(benchmark::State &state)
{
    programDir(int(state.range(0)));
    goToLast(state, records());
}

// A new employee typed in with a photo and saved: appended, the photo
// stored under the number the record got. Each run adds records; the small
// archive stays small.
void BM_SaveNewEmployee(benchmark::State &state)
{
    programDir(int(state.range(0)));
    platform();
    frmDipendenti &w = records();
    const EmployeeRecord employee = SampleEmployees::complete();
    const QImage portrait = SamplePhotos::portrait();
    for (auto _ : state) {
        w.resetToNewRecord();
        for (int f = int(EmployeeField::Dipendente); f <= int(EmployeeField::Note); ++f)
            w.findChild<QLineEdit *>(EmployeeForm::formField(EmployeeField(f))->controlName())
                ->setText(employee.values[size_t(f)]);
        w.setPhoto(portrait);
        w.cmdSalvaClick();
        if (position(w)->text().isEmpty() ||
            !QFileInfo::exists(DataFiles::photo(position(w)->text().toLongLong())))
            return fail(state, "the employee was not saved");
    }
}

// The record with a photo near the end duplicated and the copy saved.
void BM_DuplicateAndSave(benchmark::State &state)
{
    const Road &road = kRoads[state.range(0)];
    programDir(int(state.range(0)));
    platform();
    frmDipendenti &w = records();
    for (auto _ : state) {
        state.PauseTiming();
        position(w)->setText(QString::number(road.photoNearEnd - 1));
        BenchWindows::click(w, u"cmdAvanti"_s);
        state.ResumeTiming();
        w.cmdDuplicaClick();
        w.cmdSalvaClick();
        const qint64 saved = position(w)->text().toLongLong();
        if (saved <= road.records)
            return fail(state, "the copy was not saved");
    }
}

void BM_BadgeStepToPhoto(benchmark::State &state)
{
    programDir(int(state.range(0)));
    platform();
    stepToPhoto(state, badges());
}

void BM_BadgeLast(benchmark::State &state)
{
    programDir(int(state.range(0)));
    platform();
    goToLast(state, badges());
}

void BM_RawSequentialRead(benchmark::State &state)
{
    programDir(1);
    QByteArray buffer(8 << 20, Qt::Uninitialized);
    for (auto _ : state)
        benchmark::DoNotOptimize(BenchArchive::readWhole(DataFiles::archive(), buffer));
}

// "Rossi" in the name and "Produzione" in the department, Cerca, and a
// double-click on the last line; the pick goes where the window's opener
// sends it.
template <class Window> bool searchAndLoad(Window &w)
{
    w.template findChild<QLineEdit *>(u"txtDipendente"_s)->setText(u"Rossi"_s);
    w.template findChild<QLineEdit *>(u"txtReparto"_s)->setText(u"Produzione"_s);
    w.btnCercaClick();
    auto *list = w.template findChild<LineList *>(u"lstRecords"_s);
    if (list->count() == 0)
        return false;
    list->setCurrentRow(list->count() - 1);
    w.lstRecordsDblClick();
    return true;
}

// A search window of type Search, opened from target under its memory
// label, its pick handed to show there; whether target then shows a record.
template <class Search, class Target>
bool pickInto(Target &target, QStringView memory, void (Target::*show)(const EmployeeRecord &, qint64))
{
    Search w(nullptr);
    w.setMemory(memory.toString());
    w.setTarget(
        [&target, show](const EmployeeRecord &record, qint64 number) { (target.*show)(record, number); });
    position(target)->clear();
    return searchAndLoad(w) && !position(target)->text().isEmpty();
}

// The search window opened from the records window, its pick shown there.
bool searchIntoRecords(frmDipendenti &records)
{
    return pickInto<frmTrovaDipendenti>(records, frmTrovaDipendenti::kMemoryRecords,
                                        &frmDipendenti::showRecord);
}

// The import window opened from the badge window, its pick imported there.
bool importIntoBadge(frmTessera &badge)
{
    return pickInto<frmImportaDipendenti>(badge, frmImportaDipendenti::kMemoryBadge,
                                          &frmTessera::showImported);
}

void BM_SearchAndLoad(benchmark::State &state)
{
    programDir(1);
    platform();
    frmDipendenti &target = records();
    for (auto _ : state) {
        if (!searchIntoRecords(target))
            return fail(state, "no employee loaded");
    }
}

void BM_ImportToBadge(benchmark::State &state)
{
    programDir(1);
    platform();
    frmTessera &target = badges();
    for (auto _ : state) {
        if (!importIntoBadge(target))
            return fail(state, "no employee imported");
    }
}

// In a fresh process on the large archive the parent wrote: the windows
// built first, then the whole road. Prints the peak growth and the
// archive's size.
int peakMemoryChild(const QString &dir, char **argv)
{
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    ProgramDir::setPath(dir);
    platform();
    frmDipendenti &w = records();
    frmTessera &b = badges();
    w.show();
    b.show();
    const qint64 archiveSize = QFileInfo(DataFiles::archive()).size();
    const long before = BenchPeakMemory::peakKiB();

    const Road &road = kRoads[1];
    position(w)->setText(QString::number(road.photoNearEnd - 1));
    BenchWindows::click(w, u"cmdAvanti"_s);
    BenchWindows::click(w, u"cmdUltimo"_s);
    w.cmdDuplicaClick();
    w.cmdSalvaClick();
    position(b)->setText(QString::number(road.photoNearEnd - 1));
    BenchWindows::click(b, u"cmdAvanti"_s);
    BenchWindows::click(b, u"cmdUltimo"_s);
    const bool searched = searchIntoRecords(w);
    const bool imported = importIntoBadge(b);
    const long after = BenchPeakMemory::peakKiB();
    BenchPeakMemory::printChildResult(after - before, archiveSize, kScaleRecords);
    return searched && imported ? 0 : 1;
}

int peakMemory(char **argv)
{
    return BenchPeakMemory::run(
        argv, programDir(1),
        {"records", "archive file", "along the road", "peak growth of the road's windows", kPeakMemoryGoal});
}

} // namespace

BENCHMARK(BM_OpenRecordsWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenBadgeWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordsStepToPhoto)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordsLast)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveNewEmployee)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_DuplicateAndSave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_BadgeStepToPhoto)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BadgeLast)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawSequentialRead)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SearchAndLoad)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ImportToBadge)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char **argv)
{
    constexpr double kAtScale = 1.5;
    constexpr double kTwoReads = 3.0;
    return BenchWindows::main(
        argc, argv,
        {{"BM_OpenRecordsWindow/1", "BM_OpenRecordsWindow/0", kAtScale},
         {"BM_OpenBadgeWindow/1", "BM_OpenBadgeWindow/0", kAtScale},
         {"BM_RecordsStepToPhoto/1", "BM_RecordsStepToPhoto/0", kAtScale},
         {"BM_RecordsLast/1", "BM_RecordsLast/0", kAtScale},
         // The saves' clock time is the disk's sync of
         // the archive, which varies run to run by a
         // factor of forty: what the program does is its
         // processor time.
         {"BM_SaveNewEmployee/1", "BM_SaveNewEmployee/0", kAtScale, BenchRatio::Time::Processor},
         {"BM_DuplicateAndSave/1", "BM_DuplicateAndSave/0", kAtScale, BenchRatio::Time::Processor},
         {"BM_BadgeStepToPhoto/1", "BM_BadgeStepToPhoto/0", kAtScale},
         {"BM_BadgeLast/1", "BM_BadgeLast/0", kAtScale},
         {"BM_SearchAndLoad", "BM_RawSequentialRead", kTwoReads},
         {"BM_ImportToBadge", "BM_RawSequentialRead", kTwoReads}},
        {peakMemoryChild, peakMemory});
}
