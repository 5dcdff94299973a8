// The list of deadlines due: 100,000 employees with 10 deadlines each (a
// deadline file of 1,000,000 records, a third of them renewed; of those in
// force about one in fifty due within 30 days or past, the rest spread over
// five years) and the badges' expiry dates of their archive,
// against the decoding scan of the same deadline file (every record read
// and every field decoded, nothing else), in the same run: at most 1.5
// times as long.
#include "BenchArchive.h"
#include "BenchRatio.h"
#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "deadlines/DeadlineList.h"
#include "deadlines/DeadlineRecord.h"
#include "deadlines/DeadlineTypes.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

constexpr int kEmployees = 100'000;
constexpr int kPerEmployee = 10;
constexpr qint64 kRecords = qint64(kEmployees) * kPerEmployee;
constexpr int kDays = 30;

const QDate &today()
{
    static const QDate day = QDate::currentDate();
    return day;
}

// Deadline k of employee n: the delivered types in turn, dates spread over
// five years from ten days ago, every third one renewed.
DeadlineRecord deadlineOf(int n, int k)
{
    static const std::vector<DeadlineType> types = DeadlineTypes::delivered();
    DeadlineRecord record;
    record[DeadlineField::Dipendente] = QString::number(n);
    record[DeadlineField::Tipo] = types[std::size_t(k) % types.size()].name;
    const QDate expiry = today().addDays((n * 7 + k * 37) % 1830 - 10);
    record[DeadlineField::DataEsecuzione] = expiry.addYears(-1).toString(u"dd/MM/yyyy"_s);
    record[DeadlineField::DataScadenza] = expiry.toString(u"dd/MM/yyyy"_s);
    record[DeadlineField::Note] =
        k % 4 == 0 ? u"Idoneo con prescrizioni: evitare sollevamento carichi"_s : QString();
    record[DeadlineField::Stato] = (n + k) % 3 == 0 ? DeadlineRecord::renewed() : QString();
    return record;
}

const QString &dataFolder()
{
    static QTemporaryDir dir;
    static const QString folder = [] {
        BenchArchive::write(dir, kEmployees, SampleEmployees::numbered);
        QFile file(DataFiles::deadlines(dir.path()));
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
        QByteArray piece;
        for (int n = 1; n <= kEmployees; ++n) {
            for (int k = 0; k < kPerEmployee; ++k)
                piece += DeadlineRecord::layout().encode(deadlineOf(n, k).values);
            if (piece.size() > (4 << 20) || n == kEmployees) {
                if (file.write(piece) != piece.size())
                    std::abort();
                piece.clear();
            }
        }
        return dir.path();
    }();
    return folder;
}

void BM_DeadlineDecodingScan(benchmark::State &state)
{
    const QString path = DataFiles::deadlines(dataFolder());
    for (auto _ : state) {
        DeadlineFile file(path);
        if (!file.open(RecordFile::Mode::ReadOnly))
            return state.SkipWithError("the deadline file cannot be opened");
        qint64 filled = 0;
        file.scan([&filled](qint64, const DeadlineRecord &record) {
            filled += record[DeadlineField::DataScadenza].size() > 0 ? 1 : 0;
        });
        file.close();
        if (filled != kRecords)
            return state.SkipWithError("the deadline file is not whole");
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_DeadlinesDue(benchmark::State &state)
{
    const QString &folder = dataFolder();
    std::size_t listed = 0;
    for (auto _ : state) {
        const DeadlineListing listing = DeadlineList::due(folder, today(), kDays);
        if (listing.failure || listing.deadlines.empty())
            return state.SkipWithError("the list is not the one expected");
        listed = listing.deadlines.size();
    }
    state.counters["listed"] = double(listed);
    state.SetItemsProcessed(state.iterations() * kRecords);
}

} // namespace

BENCHMARK(BM_DeadlineDecodingScan)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_DeadlinesDue)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return BenchRatio::runAndReport(argc, argv, {{"BM_DeadlinesDue", "BM_DeadlineDecodingScan", 1.5}});
}
