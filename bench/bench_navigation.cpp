// Next-record navigation in the employee records window on a
// 100,000-record archive: the step from record 1 to 2 against the step from
// 99,998 to 99,999. Each step opens the archive, reads one record by
// position, fills the form and closes; no photo files exist, so no picture
// is decoded and the two steps differ only in where the record lies.
#include "BenchRatio.h"

#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "employees/Dipendenti.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kRecords = 100'000;

// A program directory holding only the archive, built once for the run.
void buildArchive(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    EmployeeRecord r;
    QByteArray chunk;
    for (qint64 n = 1; n <= kRecords; ++n) {
        for (int i = 0; i < EmployeeRecord::FieldCount; ++i)
            r.values[std::size_t(i)] = u"%1 del dipendente %2"_s.arg(
                QString::fromLatin1(EmployeeRecord::layout().field(i).name), QString::number(n));
        chunk += EmployeeRecord::layout().encode(r.values);
        if (n % 1000 == 0) {
            file.write(chunk);
            chunk.clear();
        }
    }
}

frmDipendenti &window()
{
    static QTemporaryDir dir;
    static frmDipendenti *w = [] {
        ProgramDir::setPath(dir.path());
        buildArchive(DataFiles::archive());
        return new frmDipendenti;
    }();
    return *w;
}

void BM_NextRecord(benchmark::State &state)
{
    frmDipendenti &w = window();
    const qint64 target = state.range(0);
    const QString from = QString::number(target - 1);
    const QString expected = QString::number(target);
    for (auto _ : state) {
        w.lblPosizione()->setText(from);
        w.cmdAvantiClick();
        if (w.lblPosizione()->text() != expected) {
            state.SkipWithError("the record did not load");
            break;
        }
    }
}

} // namespace

BENCHMARK(BM_NextRecord)->Arg(2)->Arg(kRecords - 1)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    return BenchRatio::runAndReport(argc, argv, {{"BM_NextRecord/99999", "BM_NextRecord/2", 1.5}});
}
