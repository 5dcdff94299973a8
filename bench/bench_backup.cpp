// Backing up an installation of 100,000 records with 300 photos into one zip
// file, against zip -r of the same data in the same run.
#include "BenchArchive.h"
#include "BenchRatio.h"

#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "care/Backup.h"
#include "support/SampleEmployees.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRecords = 100'000;
constexpr int kPhotos = 300;

// The installation, built once: the sample employee under a name of its
// own in each record, and photos of camera size as a JPEG holds them (bytes
// that do not compress).
const QString &installation()
{
    // Lives for the whole run, so the installation built inside it stays on disk until the program
    // ends.
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString folder = dir.filePath(u"Vallora"_s);
        QDir().mkpath(folder);
        // The archive is written in a temporary folder inside the installation, then renamed to
        // its data-file name; once renamed, the temporary folder's removal at the end of this
        // scope leaves the archive in place.
        QTemporaryDir archiveDir(folder + u"/.archivio-XXXXXX"_s);
        const QString archive = BenchArchive::write(archiveDir, kRecords, [](int n) {
            EmployeeRecord r = SampleEmployees::complete();
            r[EmployeeField::Dipendente] = u"Ferretti Giulia %1"_s.arg(n);
            return r;
        });
        QFile::rename(archive, DataFiles::archive(folder));
        QDir().mkpath(DataFiles::photoDirectory(folder));
        QDir().mkpath(DataFiles::workLogDirectory(folder));
        QDir().mkpath(DataFiles::attachmentsDirectory(folder));
        // A fixed seed gives the same photo bytes in every run.
        QRandomGenerator random(7);
        for (int n = 1; n <= kPhotos; ++n) {
            // 120 KiB of random bytes per photo: 300 photos make about 35 MiB that neither zip can
            // shrink.
            QByteArray bytes(120 * 1024, Qt::Uninitialized);
            // A size of 122,880 bytes is 30,720 whole 32-bit words, so the fill covers every byte.
            random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
            QFile photo(DataFiles::photo(n, folder));
            photo.open(QIODevice::WriteOnly);
            photo.write(bytes);
        }
        // The three settings files get the same short text; only their presence matters to the
        // copy.
        for (const QString &file : {DataFiles::passwordStore(folder), DataFiles::companyData(folder),
                                    DataFiles::badgeSettings(folder)}) {
            QFile ini(file);
            ini.open(QIODevice::WriteOnly);
            ini.write("[Azienda]\nNome=Ferretti Srl\n");
        }
        return folder;
    }();
    return path;
}

void BM_ZipR(benchmark::State &state)
{
    const QString &folder = installation();
    QTemporaryDir out;
    const QString zip = out.filePath(u"copia.zip"_s);
    for (auto _ : state) {
        // zip updates an archive that already exists, so the old one is removed to make each run a
        // fresh, full copy.
        QFile::remove(zip);
        QProcess process;
        process.setWorkingDirectory(folder);
        // -q keeps zip's file list off the benchmark's output.
        process.start(u"zip"_s, {u"-r"_s, u"-q"_s, zip, u"."_s, u"-x"_s, u"Vallora.lock"_s});
        // -1 waits with no time limit.
        if (!process.waitForFinished(-1) || process.exitCode() != 0)
            state.SkipWithError("zip failed");
    }
}

void BM_Backup(benchmark::State &state)
{
    const QString &folder = installation();
    QTemporaryDir out;
    const QString zip = out.filePath(u"copia.zip"_s);
    for (auto _ : state) {
        const Backup::Outcome outcome = Backup::backup(folder, zip);
        if (outcome.failure)
            state.SkipWithError(qPrintable(outcome.failure.text));
    }
}

} // namespace

BENCHMARK(BM_ZipR)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_Backup)->Unit(benchmark::kMillisecond)->MinTime(3.0);

int main(int argc, char **argv)
{
    // The backup must take no more than 1.5 times as long as zip -r.
    return BenchRatio::runAndReport(argc, argv, {{"BM_Backup", "BM_ZipR", 1.5}});
}
