// Badges for many: finding the badges that expire soon, and printing
// sheets of a thousand badges.
// - Time: the expiry list of an archive of 100,000 records, 1,000 of them
//   expiring within 30 days, against the decoding scan of the same archive
//   (every record read and decoded, nothing else), in the same run: at most
//   1.5 times as long.
// - With --peak-memory, the peak resident memory of a fresh process running
//   vallora-tool render badges --expiring 30 on that archive, each expiring
//   record with a camera photo of its own: 1,000 badges on 125 pages must
//   stay under 200 MiB; a run of a tenth as many badges is shown beside it.
#include "BenchArchive.h"
#include "BenchPeakMemory.h"
#include "BenchRatio.h"

#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "badges/BadgeExpiry.h"
#include "commandline/ToolCommands.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <cstring>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRecords = 100'000;
constexpr int kDays = 30;
constexpr long kPeakLimitKiB = 200 * 1024;

// Record n of an archive in which every step-th record expires within
// kDays of today (spread over those days, some already expired) and the
// others in years.
SampleArchive::Maker expiringEvery(int step)
{
    const QDate today = QDate::currentDate();
    return [today, step](int n) {
        EmployeeRecord record = SampleEmployees::numbered(n);
        const QDate expiry = n % step == 0 ? today.addDays(n / step % (kDays + 5) - 5) : today.addYears(3);
        record[EmployeeField::DataSca] = expiry.toString(u"dd/MM/yyyy"_s);
        return record;
    };
}

const QString &archive()
{
    static QTemporaryDir dir;
    static const QString path = BenchArchive::write(dir, kRecords, expiringEvery(kRecords / 1000));
    return path;
}

void BM_DecodingScan(benchmark::State &state)
{
    const QString &path = archive();
    for (auto _ : state) {
        ArchiveFile file(path);
        if (!file.open(RecordFile::Mode::ReadOnly))
            return state.SkipWithError("the archive cannot be opened");
        qint64 records = 0;
        file.scan([&records](qint64, const EmployeeRecord &record) {
            records += record[EmployeeField::DataSca].size() > 0 ? 1 : 0;
        });
        file.close();
        if (records != kRecords)
            return state.SkipWithError("the archive is not whole");
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_ExpiryList(benchmark::State &state)
{
    const QString &path = archive();
    for (auto _ : state) {
        const ExpiryList list = BadgeExpiry::list(path, QDate::currentDate(), kDays);
        if (list.failure || list.badges.size() != 1000)
            return state.SkipWithError("the expiry list is not the one expected");
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

// In the fresh process (argv: --peak-memory-child ARCHIVE OUT.pdf): the
// sheets as the tool renders them, then the peak resident memory in KiB.
int peakMemoryChild(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    QBuffer in;
    in.open(QIODevice::ReadOnly);
    const int code = Tool::run({u"render"_s, u"badges"_s, QString::fromLocal8Bit(argv[2]),
                                QString::fromLocal8Bit(argv[3]), u"--expiring"_s, QString::number(kDays)},
                               in, outStream, errStream);
    errStream.flush();
    if (code != 0)
        std::fprintf(stderr, "%s", qPrintable(err));
    std::printf("%ld\n", BenchPeakMemory::peakKiB());
    return code;
}

struct Peak
{
    long kib = -1;
    double seconds = 0;
    qint64 pdfBytes = 0;
};

// An archive of kRecords with badges expiring, each with a photo of
// 2,400 × 3,200 pixels (a hard link to one file, read afresh each time),
// printed in a fresh process.
Peak sheetPeak(char **argv, int badges)
{
    QTemporaryDir dir;
    const QString path = BenchArchive::write(dir, kRecords, expiringEvery(kRecords / badges));
    QDir(dir.path()).mkdir(u"Anagrafica"_s);
    QImage photo(2400, 3200, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            line[x] = qRgb(x * 255 / photo.width(), y * 255 / photo.height(), (x ^ y) & 0xff);
    }
    const QString original = dir.filePath(u"foto.jpg"_s);
    if (!photo.save(original, "JPEG", 90))
        return {};
    for (int n = kRecords / badges; n <= kRecords; n += kRecords / badges) {
        const QByteArray target = DataFiles::photo(n, dir.path()).toLocal8Bit();
        if (::link(original.toLocal8Bit().constData(), target.constData()) != 0)
            return {};
    }
    const QString pdf = dir.filePath(u"tesserini.pdf"_s);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    child.start(QString::fromLocal8Bit(argv[0]), {u"--peak-memory-child"_s, path, pdf});
    if (!child.waitForFinished(1'200'000) || child.exitCode() != 0) {
        std::fprintf(stderr, "the sheets of %d badges failed\n", badges);
        return {};
    }
    return {child.readAllStandardOutput().trimmed().split('\n').last().toLong(), timer.elapsed() / 1000.0,
            QFileInfo(pdf).size()};
}

int peakMemory(char **argv)
{
    int missed = 0;
    std::printf("%-44s %8s %8s %10s %10s\n", "render badges in a fresh process", "seconds", "PDF MB",
                "peak MiB", "limit MiB");
    for (const int badges : {100, 1000}) {
        const Peak peak = sheetPeak(argv, badges);
        const bool ok = peak.kib > 0 && peak.kib <= kPeakLimitKiB;
        missed |= ok ? 0 : 1;
        std::printf(
            "%-44s %8.1f %8.1f %10.1f %10.1f %s\n",
            (std::to_string(badges) + " badges, " + std::to_string((badges + 7) / 8) + " pages").c_str(),
            peak.seconds, peak.pdfBytes / 1e6, peak.kib / 1024.0, kPeakLimitKiB / 1024.0,
            ok ? "ok" : "MISSED");
    }
    return missed;
}

} // namespace

BENCHMARK(BM_DecodingScan)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ExpiryList)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char **argv)
{
    return BenchPeakMemory::main(argc, argv, {{"BM_ExpiryList", "BM_DecodingScan", 1.5}}, 4, peakMemoryChild,
                                 peakMemory);
}
