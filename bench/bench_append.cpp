// Appending dump text with vallora-tool append: every line checked while
// the input is copied aside, then the records written as one append that
// stays all or none.
// - Time: 200,000 short work-log rows, and 20,000 archive rows naming a few
//   fields (3,257-byte records, 65 MB), appended to a new file, against the
//   least such an append must do, in the same run: the same records turned
//   into the same text the other way (dump of the result) and the same
//   bytes written to the disk and synced.
// - With --peak-memory, the peak resident memory of a fresh process running
//   the append on its standard input as the tool does: 2,000,000 work-log
//   rows (a 298 MB file) and 250,000 archive rows (814 MB; 2,000,000 would
//   write 6.5 GB) must each stay under 256 MiB, and within 16 MiB of the
//   peak with a tenth as many rows: the memory does not grow with the input.
#include "BenchPeakMemory.h"
#include "BenchRatio.h"

#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "commandline/StandardStreams.h"
#include "commandline/ToolCommands.h"
#include "worklog/WorkLogRecord.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The two kinds of rows: short work-log entries, and archive rows naming
// five of the 32 fields, the others left empty (a record of 3,257 bytes).
struct Kind
{
    const char *name; // as the tool names it
    const char *header;
    int (*row)(char *line, std::size_t size, int n);
    int recordSize;
    int timedRows;
    int peakRows;
};

int workLogRow(char *line, std::size_t size, int n)
{
    return std::snprintf(line, size,
                         "%02d/%02d/2026\tMontaggio quadro n. %d, gi\xc3\xa0 collaudato\tReparto %d\t"
                         "08:00 - 12:00\t4\n",
                         n % 28 + 1, n % 12 + 1, n, n % 40);
}

int archiveRow(char *line, std::size_t size, int n)
{
    return std::snprintf(line, size,
                         "Rossi Mario %d\tOperaio\tProduzione\t01/02/2020\tmario.rossi%d@esempio.it\n", n, n);
}

const Kind kKinds[] = {
    {"worklog", "Data\tAttivita\tLuogo\tOrario\tTotOre\n", workLogRow, WorkLogRecord::Size, 200'000,
     2'000'000},
    {"archive", "Dipendente\tQualifica\tReparto\tDataAss\tEmail\n", archiveRow, EmployeeRecord::Size, 20'000,
     250'000},
};

constexpr long kPeakLimitKiB = 256 * 1024;
constexpr long kGrowthLimitKiB = 16 * 1024;

// Writes the dump text of rows rows of kind to path; ends the run when it
// cannot be written.
void writeInput(const QString &path, const Kind &kind, int rows)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    QByteArray text(kind.header);
    char line[512];
    for (int n = 1; n <= rows; ++n) {
        text.append(line, kind.row(line, sizeof line, n));
        if (text.size() >= (1 << 20) || n == rows) {
            if (file.write(text) != text.size())
                std::abort();
            text.clear();
        }
    }
}

// A temporary folder with the timed inputs, the folder the tool's lock goes in.
struct Files
{
    QTemporaryDir dir;
    QString input(const Kind &kind) const { return dir.filePath(u"input-"_s + QLatin1StringView(kind.name)); }
    QString target(const Kind &kind) const
    {
        return dir.filePath(u"target-"_s + QLatin1StringView(kind.name));
    }
    QString copy(const Kind &kind, const char *what) const
    {
        return dir.filePath(QLatin1StringView(what) + u'-' + QLatin1StringView(kind.name));
    }
};

const Files &files()
{
    static Files made;
    static const bool written = [] {
        ProgramDir::setPath(made.dir.path());
        for (const Kind &kind : kKinds)
            writeInput(made.input(kind), kind, kind.timedRows);
        return true;
    }();
    Q_UNUSED(written);
    return made;
}

int runTool(const QStringList &arguments, QIODevice &in, QIODevice &outDevice)
{
    QTextStream out(&outDevice);
    QString errText;
    QTextStream err(&errText);
    const int code = Tool::run(arguments, in, out, err);
    out.flush();
    if (code != Tool::Ok)
        std::fprintf(stderr, "%s", errText.toLocal8Bit().constData());
    return code;
}

int append(const Kind &kind, const QString &input, const QString &target)
{
    QFile in(input);
    QBuffer report;
    if (!in.open(QIODevice::ReadOnly) || !report.open(QIODevice::WriteOnly))
        return Tool::Failure;
    return runTool({u"append"_s, QLatin1StringView(kind.name), target}, in, report);
}

void BM_Append(benchmark::State &state)
{
    const Kind &kind = kKinds[state.range(0)];
    const Files &f = files();
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(f.target(kind));
        state.ResumeTiming();
        if (append(kind, f.input(kind), f.target(kind)) != Tool::Ok)
            return state.SkipWithError("the append failed");
    }
    if (QFileInfo(f.target(kind)).size() != qint64(kind.timedRows) * kind.recordSize)
        return state.SkipWithError("the file does not hold the rows appended");
    state.SetItemsProcessed(state.iterations() * kind.timedRows);
    state.counters["MB"] = double(kind.timedRows) * kind.recordSize / 1e6;
}

// The bytes written whole to a new file at path, 4 MB at a time, and synced.
bool writeSynced(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    constexpr qsizetype kPiece = qsizetype(4) << 20;
    for (qsizetype at = 0; at < bytes.size(); at += kPiece) {
        const QByteArrayView piece = QByteArrayView(bytes).sliced(at, std::min(kPiece, bytes.size() - at));
        if (file.write(piece.data(), piece.size()) != piece.size())
            return false;
    }
    return ::fsync(file.handle()) == 0;
}

// The file an append made dumped to a text file, then its bytes written
// to another file and synced.
void BM_DumpAndWrite(benchmark::State &state)
{
    const Kind &kind = kKinds[state.range(0)];
    const Files &f = files();
    const QString records = f.copy(kind, "records");
    if (!QFileInfo::exists(records) && append(kind, f.input(kind), records) != Tool::Ok)
        return state.SkipWithError("the append failed");
    QFile recordFile(records);
    if (!recordFile.open(QIODevice::ReadOnly))
        return state.SkipWithError("cannot read the records");
    const QByteArray bytes = recordFile.readAll();
    const QString text = f.copy(kind, "dump");
    const QString written = f.copy(kind, "written");
    QBuffer noInput;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(text);
        QFile::remove(written);
        state.ResumeTiming();
        QFile out(text);
        if (!out.open(QIODevice::WriteOnly) ||
            runTool({u"dump"_s, QLatin1StringView(kind.name), records}, noInput, out) != Tool::Ok ||
            !writeSynced(written, bytes))
            return state.SkipWithError("the dump or the write failed");
    }
    state.SetItemsProcessed(state.iterations() * kind.timedRows);
    state.counters["MB"] = double(bytes.size()) / 1e6;
}

// In the fresh process (argv: --peak-memory-child KIND FILE, the rows on
// standard input): the append as the tool runs it, then the peak resident
// memory in KiB on a line of its own.
int peakMemoryChild(int argc, char **argv)
{
    const Tool::ClosedStreams closed = Tool::plugClosedStreams();
    // The tool gives its standard output back to the system when done.
    const int report = ::dup(STDOUT_FILENO);
    QCoreApplication app(argc, argv);
    const QString target = QString::fromLocal8Bit(argv[3]);
    ProgramDir::setPath(QFileInfo(target).absolutePath());
    const int code =
        Tool::runOnStandardStreams({u"append"_s, QString::fromLocal8Bit(argv[2]), target}, closed);
    ::dprintf(report, "\n%ld\n", BenchPeakMemory::peakKiB());
    return code;
}

struct Peak
{
    long kib = -1; // -1 when the append failed or the file does not hold the rows
    double seconds = 0;
};

// A fresh process appending rows rows of kind to a new file in dir.
Peak appendPeak(char **argv, const QTemporaryDir &dir, const Kind &kind, int rows)
{
    const QString input = dir.filePath(u"input"_s);
    const QString target = dir.filePath(u"target"_s);
    writeInput(input, kind, rows);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.setStandardInputFile(input);
    QElapsedTimer timer;
    timer.start();
    child.start(QString::fromLocal8Bit(argv[0]),
                {u"--peak-memory-child"_s, QLatin1StringView(kind.name), target});
    const bool finished = child.waitForFinished(600'000) && child.exitCode() == 0;
    const double seconds = timer.elapsed() / 1000.0;
    const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
    const bool whole = QFileInfo(target).size() == qint64(rows) * kind.recordSize;
    QFile::remove(input);
    QFile::remove(target);
    if (!finished || !whole || lines.size() < 2) {
        std::fprintf(stderr, "the append of %d %s rows failed\n", rows, kind.name);
        return {};
    }
    return {lines.last().toLong(), seconds};
}

int peakMemory(char **argv)
{
    int missed = 0;
    QTemporaryDir dir;
    ProgramDir::setPath(dir.path());
    std::printf("%-44s %8s %10s %10s\n", "append in a fresh process", "seconds", "peak MiB", "limit MiB");
    for (const Kind &kind : kKinds) {
        const Peak small = appendPeak(argv, dir, kind, kind.peakRows / 10);
        const Peak large = appendPeak(argv, dir, kind, kind.peakRows);
        if (small.kib < 0 || large.kib < 0) {
            missed = 1;
            continue;
        }
        const auto line = [&missed](const std::string &what, const std::string &seconds, long kib,
                                    long limit) {
            const bool ok = kib <= limit;
            missed |= ok ? 0 : 1;
            std::printf("%-44s %8s %10.1f %10.1f %s\n", what.c_str(), seconds.c_str(), kib / 1024.0,
                        limit / 1024.0, ok ? "ok" : "MISSED");
        };
        const auto seconds = [](const Peak &peak) {
            return QByteArray::number(peak.seconds, 'f', 2).toStdString();
        };
        const std::string rows = std::string(kind.name) + ' ';
        line(rows + std::to_string(kind.peakRows / 10) + " rows", seconds(small), small.kib, kPeakLimitKiB);
        line(rows + std::to_string(kind.peakRows) + " rows (" +
                 std::to_string(qint64(kind.peakRows) * kind.recordSize / 1'000'000) + " MB)",
             seconds(large), large.kib, kPeakLimitKiB);
        line(rows + "growth with ten times the rows", "", large.kib - small.kib, kGrowthLimitKiB);
    }
    return missed;
}

} // namespace

BENCHMARK(BM_Append)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_DumpAndWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char **argv)
{
    // Short rows are mostly text to check and encode, which the append does
    // twice and the dump once the other way; wide records mostly bytes to
    // write and sync, the same for both.
    return BenchPeakMemory::main(
        argc, argv, {{"BM_Append/0", "BM_DumpAndWrite/0", 5.0}, {"BM_Append/1", "BM_DumpAndWrite/1", 2.0}}, 4,
        peakMemoryChild, peakMemory);
}
