// Reading the archive while another program saves: vallora-tool dump,
// verify and the archive check copy the archive before reading it
// (RecordFile::Mode::Snapshot), a piece at a time under the shared lock.
// - Time: a snapshot of a 3.26 GB archive (1,000,000 records of repetitive
//   but real data) against the least it can cost, in the same run: the same
//   bytes copied into a temporary file in one go, as a copy under one lock
//   held throughout would be. The pieces and the pauses between them (about
//   a tenth of the time) must cost little: at most two and a half times the
//   plain copy, which leaves room for the ups and downs of a disk writing
//   gigabytes (1.0 to 1.8 measured).
// - The wait of a Save: a fresh process takes the snapshot while this one,
//   a second into the copy, takes the exclusive lock as a Save does. The
//   Save waits for a piece at most, not for the copy: its wait must stay
//   under a quarter of the plain copy's time (about 0.03 measured, some
//   65 ms; a copy under one lock held throughout made it wait 1.2 s, half
//   the copy, and would fail it beyond the lock's wait of five seconds on a
//   slower disk or network). The longest wait is given in milliseconds.
#include "BenchArchive.h"
#include "BenchRatio.h"

#include "archive/DataLock.h"
#include "archive/EmployeeRecord.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRecords = 1'000'000;
// How far into the copy the Save comes.
constexpr int kSaveAfterMs = 1000;

// The archive, made once per run: a thousand different employees over and
// over, last written a minute before the first snapshot.
const QString &archive()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString made =
            BenchArchive::write(dir, kRecords, [](int n) { return SampleEmployees::numbered(n % 1000 + 1); });
        QFile aged(made);
        if (!aged.open(QIODevice::ReadWrite) ||
            !aged.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime))
            std::abort();
        return made;
    }();
    return path;
}

// The archive's bytes copied into a temporary file, a megabyte at a time,
// straight from one descriptor to the other.
bool plainCopy(const QString &path)
{
    static QByteArray piece(1 << 20, Qt::Uninitialized);
    QFile source(path);
    QTemporaryFile copy;
    if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !copy.open())
        return false;
    ssize_t got = 0;
    for (off_t at = 0; (got = ::pread(source.handle(), piece.data(), piece.size(), at)) > 0; at += got) {
        if (::write(copy.handle(), piece.constData(), std::size_t(got)) != got)
            return false;
    }
    return got == 0;
}

// Every copy starts with the last one's bytes on the disk: gigabytes still
// to be written would slow whichever copy comes next.
void written(benchmark::State &state)
{
    state.PauseTiming();
    ::sync();
    state.ResumeTiming();
}

void BM_PlainCopy(benchmark::State &state)
{
    const QString &path = archive();
    for (auto _ : state) {
        written(state);
        if (!plainCopy(path))
            return state.SkipWithError("cannot copy");
    }
    state.counters["GB"] = QFileInfo(path).size() / 1e9;
}

void BM_Snapshot(benchmark::State &state)
{
    const QString &path = archive();
    for (auto _ : state) {
        written(state);
        ArchiveFile file(path);
        if (!file.open(RecordFile::Mode::Snapshot) || file.count() != kRecords)
            return state.SkipWithError("the snapshot failed");
        file.close();
    }
}

// The time the exclusive lock took to come while another process was taking
// a snapshot: the wait of a Save.
void BM_SaveWait(benchmark::State &state, const char *self)
{
    const QString &path = archive();
    double longest = 0;
    for (auto _ : state) {
        ::sync();
        QProcess reader;
        reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        reader.start(QString::fromLocal8Bit(self), {u"--snapshot-child"_s, path});
        if (!reader.waitForReadyRead(60000))
            return state.SkipWithError("the reading process did not start");
        QThread::msleep(kSaveAfterMs);
        QElapsedTimer waited;
        waited.start();
        {
            const DataLock save(path, DataLock::Kind::Exclusive, 600'000);
            if (!save.held())
                return state.SkipWithError("no lock");
        }
        const double seconds = waited.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        longest = std::max(longest, seconds);
        if (!reader.waitForFinished(600'000) || reader.exitCode() != 0)
            return state.SkipWithError("the snapshot failed");
    }
    state.counters["longest_ms"] = longest * 1000;
}

// In the fresh process (argv: --snapshot-child FILE): the snapshot.
int snapshotChild(const char *path)
{
    std::printf("copying\n");
    std::fflush(stdout);
    ArchiveFile file(QString::fromLocal8Bit(path));
    if (!file.open(RecordFile::Mode::Snapshot)) {
        std::fprintf(stderr, "%s\n", qPrintable(file.errorString()));
        return 1;
    }
    return file.close() ? 0 : 1;
}

} // namespace

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Snapshot)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    int qtArgc = 1;
    QCoreApplication app(qtArgc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--snapshot-child") == 0)
        return snapshotChild(argv[2]);
    // Made, on the disk and copied once before anything is timed: the first
    // copy of a file just made is slower, whichever comes first.
    if (!plainCopy(archive()))
        return 1;
    ::sync();
    benchmark::RegisterBenchmark("BM_SaveWait", BM_SaveWait, argv[0])
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(3);
    return BenchRatio::runAndReport(
        argc, argv, {{"BM_Snapshot", "BM_PlainCopy", 2.5}, {"BM_SaveWait", "BM_PlainCopy", 0.25}});
}
