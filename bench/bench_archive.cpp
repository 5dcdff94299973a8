// Reading the archive: a full sequential scan that decodes every record
// against the raw sequential read of the same file, and direct reads of one
// record at the start and at the end of a 100,000-record archive.
#include "BenchRatio.h"

#include "archive/EmployeeRecord.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kRecords = 100'000;

EmployeeRecord sampleEmployee(qint64 n)
{
    EmployeeRecord r;
    r[EmployeeField::Dipendente] = u"Rossi Mario %1"_s.arg(n);
    r[EmployeeField::Sesso] = u"M"_s;
    r[EmployeeField::DataNasc] = u"01/02/1980"_s;
    r[EmployeeField::Cittadinanza] = u"Italiana"_s;
    r[EmployeeField::LuogoNasc] = u"Forlì"_s;
    r[EmployeeField::Indirizzo] = u"Via Giuseppe Garibaldi %1, scala B, interno 4"_s.arg(n % 200);
    r[EmployeeField::Citta] = u"Cesena"_s;
    r[EmployeeField::Cap] = u"47521"_s;
    r[EmployeeField::Nazione] = u"Italia"_s;
    r[EmployeeField::CodFisc] = u"RSSMRA80B01D704X"_s;
    r[EmployeeField::Civile] = u"Coniugato"_s;
    r[EmployeeField::PartitaIva] = u"01234567890"_s;
    r[EmployeeField::Studio] = u"Diploma di perito industriale"_s;
    r[EmployeeField::Lingue] = u"Inglese, francese"_s;
    r[EmployeeField::Email] = u"mario.rossi%1@example.it"_s.arg(n);
    r[EmployeeField::Tel] = u"0547 123456"_s;
    r[EmployeeField::Cel] = u"333 1234567"_s;
    r[EmployeeField::Qualifica] = u"Operaio specializzato"_s;
    r[EmployeeField::Reparto] = u"Manutenzione"_s;
    r[EmployeeField::DataRil] = u"01/01/2026"_s;
    r[EmployeeField::DataSca] = u"31/12/2028"_s;
    r[EmployeeField::Mansioni] = u"Manutenzione ordinaria e straordinaria degli impianti, reperibilità"_s;
    r[EmployeeField::Iban] = u"IT60X0542811101000000123456"_s;
    r[EmployeeField::DataAss] = u"15/03/2010"_s;
    r[EmployeeField::Retribuzione] = u"1.850,00 € lordi mensili"_s;
    r[EmployeeField::Note] = u"Corso sicurezza aggiornato; patente C"_s;
    return r;
}

// One archive for the whole run, built once.
const QString &archivePath()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(u"Archivio_Dipendenti.pro"_s);
        QFile file(p);
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
        QByteArray chunk;
        for (qint64 n = 1; n <= kRecords; ++n) {
            chunk += EmployeeRecord::layout().encode(sampleEmployee(n).values);
            if (n % 1000 == 0) {
                file.write(chunk);
                chunk.clear();
            }
        }
        file.write(chunk);
        return p;
    }();
    return path;
}

void BM_RawSequentialRead(benchmark::State &state)
{
    const QString &path = archivePath();
    QByteArray buffer(256 * EmployeeRecord::Size, Qt::Uninitialized);
    qint64 total = 0;
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            state.SkipWithError("cannot open");
        qint64 got = 0;
        while ((got = file.read(buffer.data(), buffer.size())) > 0)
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
BENCHMARK(BM_ReadRecordDirect)->Arg(1)->Arg(kRecords)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    return BenchRatio::runAndReport(argc, argv,
                                    {{"BM_DecodingScan", "BM_RawSequentialRead", 3.0},
                                     {"BM_ReadRecordDirect/100000", "BM_ReadRecordDirect/1", 1.5}});
}
