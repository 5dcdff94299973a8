// Importing employees from a spreadsheet file: the file read twice as a
// stream (checked, then written), each row checked, the archive searched for
// each employee, and the records written as one change that stays all or
// none.
// - Time: 100,000 CSV rows of employees imported into a new archive, against
//   vallora-tool append of the same employees as dump text into a new
//   archive, in the same run: goal twice its time.
// - With --peak-memory, the peak resident memory of a fresh process making
//   the whole import: 1,000,000 CSV rows (3.3 GB of archive written), a
//   header of 100,000 columns over 5,000 short rows, and an .xls of 3,000
//   rows each spanning a thousand columns; each under 128 MiB.
#include "BenchPeakMemory.h"
#include "BenchRatio.h"

#include "archive/DumpText.h"
#include "archive/EmployeeRecord.h"
#include "care/SpreadsheetImport.h"
#include "commandline/ToolCommands.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTimedRows = 100'000;
constexpr int kPeakRows = 1'000'000;
constexpr long kPeakLimitKiB = 128 * 1024;

long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The employee of row n: the same fields in the CSV and in the dump.
QStringList employee(int n)
{
    static const char *const cities[] = {"Forlì", "Cesena", "Città di Castello", "Faenza", "Rimini"};
    return {u"Ferretti Giulia %1"_s.arg(n),
            QString::fromUtf8(cities[n % 5]),
            u"%1/%2/19%3"_s.arg(1 + n % 28, 2, 10, QChar(u'0'))
                .arg(1 + n % 12, 2, 10, QChar(u'0'))
                .arg(50 + n % 50),
            QString::number(40000 + n % 9000),
            n % 2 ? u"Impiegata"_s : u"Operaio"_s,
            n % 3 ? u"Produzione"_s : u"Amministrazione"_s,
            u"0543 %1"_s.arg(100000 + n % 1000),
            n % 10 ? QString() : u"Società n. %1"_s.arg(n % 50)};
}

constexpr EmployeeField kFields[] = {
    EmployeeField::Dipendente, EmployeeField::Citta,   EmployeeField::DataNasc, EmployeeField::Cap,
    EmployeeField::Qualifica,  EmployeeField::Reparto, EmployeeField::Tel,      EmployeeField::Note};

void writeText(const QString &path, const QByteArray &head, int rows, QByteArray (*row)(int))
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    QByteArray buffer = head;
    for (int n = 1; n <= rows; ++n) {
        buffer += row(n);
        if (buffer.size() > (1 << 20)) {
            file.write(buffer);
            buffer.clear();
        }
    }
    file.write(buffer);
}

QByteArray csvHeader()
{
    QStringList names;
    for (const EmployeeField field : kFields)
        names.append(QString::fromLatin1(EmployeeRecord::layout().field(int(field)).name));
    return names.join(u';').toUtf8() + '\n';
}

QByteArray csvRow(int n)
{
    return employee(n).join(u';').toUtf8() + '\n';
}

QByteArray dumpRow(int n)
{
    QStringList values(EmployeeRecord::FieldCount);
    const QStringList fields = employee(n);
    for (int i = 0; i < int(std::size(kFields)); ++i)
        values[int(kFields[i])] = fields[i];
    return values.join(u'\t').toUtf8() + '\n';
}

struct Files
{
    QTemporaryDir dir;
    QString csv, dump, wide, spanned;
    QString archive() const { return dir.filePath(u"Archivio_Dipendenti.pro"_s); }
};

const Files &files()
{
    static Files *made = [] {
        auto *f = new Files;
        f->csv = f->dir.filePath(u"dipendenti.csv"_s);
        writeText(f->csv, csvHeader(), kTimedRows, csvRow);
        f->dump = f->dir.filePath(u"dipendenti.txt"_s);
        writeText(f->dump, DumpText::header(EmployeeRecord::layout()).toUtf8() + '\n', kTimedRows, dumpRow);
        return f;
    }();
    return *made;
}

bool import(const QString &archive, const QString &file)
{
    SpreadsheetImport sheet(archive);
    sheet.read(file);
    return sheet.canImport() && !sheet.write().failure;
}

void BM_Append(benchmark::State &state)
{
    const Files &f = files();
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(f.archive());
        QFile in(f.dump);
        in.open(QIODevice::ReadOnly);
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        state.ResumeTiming();
        if (Tool::run({u"append"_s, u"archive"_s, f.archive()}, in, outStream, errStream) != 0)
            state.SkipWithError("append failed");
    }
    state.SetItemsProcessed(state.iterations() * kTimedRows);
}

void BM_Import(benchmark::State &state)
{
    const Files &f = files();
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(f.archive());
        state.ResumeTiming();
        if (!import(f.archive(), f.csv))
            state.SkipWithError("import failed");
    }
    if (QFileInfo(f.archive()).size() != qint64(kTimedRows) * EmployeeRecord::Size)
        state.SkipWithError("not every row imported");
    state.SetItemsProcessed(state.iterations() * kTimedRows);
}

// In the fresh process (argv: --peak-memory-child FILE ARCHIVE): the import,
// then the growth of the peak resident memory in KiB.
int peakMemoryChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const long before = peakKiB();
    SpreadsheetImport sheet(QString::fromLocal8Bit(argv[3]));
    sheet.read(QString::fromLocal8Bit(argv[2]));
    const bool written = sheet.canImport() && !sheet.write().failure;
    std::printf("%lld %d\n%ld\n", static_cast<long long>(sheet.records()), written ? 1 : 0,
                peakKiB() - before);
    return 0;
}

int peakMemory(char **argv)
{
    QTemporaryDir dir;
    const QString big = dir.filePath(u"milione.csv"_s);
    writeText(big, csvHeader(), kPeakRows, csvRow);
    // A header of 100,000 columns, then 5,000 short rows: 719 KB.
    const QString wide = dir.filePath(u"largo.csv"_s);
    writeText(wide, "Dipendente" + QByteArray(100000, ';') + '\n', 5000,
              [](int n) { return "Rossi " + QByteArray::number(n) + ";x\n"; });
    // An .xls of 3,000 rows, each cell spanning a thousand columns: 2.3 MB.
    const QString spanned = dir.filePath(u"colonne.xls"_s);
    writeText(spanned, "<table><tr><td>Dipendente</td></tr>", 3000, [](int n) {
        return "<tr><td>Rossi " + QByteArray::number(n) +
               "</td><td colspan=1000>a</td><td colspan=1000>b</td><td colspan=1000>c</td></tr>";
    });

    int missed = 0;
    std::printf("%-52s %8s %10s %10s\n", "imported in a fresh process", "seconds", "peak MiB", "limit MiB");
    for (const auto &[name, path, writes] :
         {std::tuple("1,000,000 CSV rows", big, true), std::tuple("a header of 100,000 columns", wide, false),
          std::tuple("3,000 rows spanning 1,000 columns", spanned, false)}) {
        const QString archive = dir.filePath(u"Archivio_Dipendenti.pro"_s);
        QFile::remove(archive);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer timer;
        timer.start();
        child.start(QString::fromLocal8Bit(argv[0]), {u"--peak-memory-child"_s, path, archive});
        const bool finished = child.waitForFinished(3'600'000) && child.exitCode() == 0;
        const double seconds = timer.elapsed() / 1000.0;
        const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
        const bool imported = lines.size() == 2 && lines.first().endsWith(writes ? " 1" : " 0");
        if (!finished || !imported) {
            std::fprintf(stderr, "importing %s went wrong\n", name);
            missed = 1;
            continue;
        }
        const long kib = lines.last().toLong();
        const bool ok = kib <= kPeakLimitKiB;
        missed |= ok ? 0 : 1;
        std::printf("%-52s %8.2f %10.1f %10ld %s\n", name, seconds, kib / 1024.0, kPeakLimitKiB / 1024,
                    ok ? "ok" : "MISSED");
        QFile::remove(archive);
    }
    return missed;
}

} // namespace

BENCHMARK(BM_Append)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    return BenchPeakMemory::main(argc, argv, {{"BM_Import", "BM_Append", 2.0}}, 4, peakMemoryChild,
                                 peakMemory);
}
