// Reading the archive: a full sequential scan that decodes every record
// against the raw sequential read of the same file, direct reads of one
// record at the start and at the end of a 100,000-record archive, and the
// archive check of every record against the decoding scan.
#include "BenchArchive.h"
#include "BenchRatio.h"

#include "archive/EmployeeRecord.h"
#include "care/ArchiveCheck.h"
#include "checks/IdentifierChecks.h"
#include "support/SampleEmployees.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRecords = 100'000;

// The sample employee's codice fiscale with the letters of the name made
// from n, and its check letter to match: one valid code per record.
QString codeOf(int n)
{
    QString code = SampleEmployees::complete()[EmployeeField::CodFisc];
    for (int i = 5; i >= 0; --i, n /= 26)
        code[i] = QChar(u'A' + n % 26);
    for (char16_t check = u'A'; check <= u'Z'; ++check) {
        code[15] = QChar(check);
        if (CodFiscValido(code))
            break;
    }
    return code;
}

// One archive for the whole run, built once: the complete sample employee,
// accented letters and the euro sign included, under a name and codice
// fiscale of its own in each record.
const QString &archivePath()
{
    static QTemporaryDir dir;
    static const QString path = BenchArchive::write(dir, kRecords, [](int n) {
        EmployeeRecord r = SampleEmployees::complete();
        r[EmployeeField::Dipendente] = u"Ferretti Giulia %1"_s.arg(n);
        r[EmployeeField::CodFisc] = codeOf(n);
        // A valid one, so that the check finds nothing in any record.
        r[EmployeeField::PartitaIva] = u"01234567897"_s;
        return r;
    });
    return path;
}

void BM_RawSequentialRead(benchmark::State &state)
{
    const QString &path = archivePath();
    QByteArray buffer(256 * EmployeeRecord::Size, Qt::Uninitialized);
    qint64 total = 0;
    for (auto _ : state) {
        const qint64 got = BenchArchive::readWhole(path, buffer);
        if (got < 0)
            state.SkipWithError("cannot open");
        total += got;
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(total);
}

void BM_DecodingScan(benchmark::State &state)
{
    const QString &path = archivePath();
    qint64 records = 0;
    for (auto _ : state) {
        ArchiveFile file(path);
        if (!file.open(RecordFile::Mode::ReadOnly))
            state.SkipWithError("cannot open");
        EmployeeRecord r;
        while (file.readNext(r)) {
            benchmark::DoNotOptimize(r.values[0].constData());
            ++records;
        }
    }
    state.SetItemsProcessed(records);
    state.SetBytesProcessed(records * EmployeeRecord::Size);
}

// The archive check of every record, as vallora-tool check archive and the
// tools window run it, on the file as the decoding scan reads it.
void BM_ArchiveCheck(benchmark::State &state)
{
    const QString &path = archivePath();
    qint64 records = 0;
    qint64 findings = 0;
    for (auto _ : state) {
        ArchiveFile file(path);
        if (!file.open(RecordFile::Mode::ReadOnly))
            state.SkipWithError("cannot open");
        // The official table: every record's place (Forlì) is compared.
        records += ArchiveCheck::run(file, [&](const RecordFinding &) { ++findings; }).checked;
    }
    if (findings != 0)
        state.SkipWithError("the sample records should have no findings");
    state.SetItemsProcessed(records);
}

// Open, position, read one record, close: what each navigation step does.
void BM_ReadRecordDirect(benchmark::State &state)
{
    const QString &path = archivePath();
    const qint64 number = state.range(0);
    for (auto _ : state) {
        ArchiveFile file(path);
        EmployeeRecord r;
        if (!file.open(RecordFile::Mode::ReadOnly) || !file.read(number, r))
            state.SkipWithError("cannot read");
        file.close();
        benchmark::DoNotOptimize(r.values[0].constData());
    }
}

} // namespace

BENCHMARK(BM_RawSequentialRead)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_DecodingScan)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ArchiveCheck)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ReadRecordDirect)->Arg(1)->Arg(kRecords)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    return BenchRatio::runAndReport(argc, argv,
                                    {{"BM_DecodingScan", "BM_RawSequentialRead", 2.0},
                                     {"BM_ArchiveCheck", "BM_DecodingScan", 1.5},
                                     {"BM_ReadRecordDirect/100000", "BM_ReadRecordDirect/1", 1.5}});
}
