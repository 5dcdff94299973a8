// The archive check as one pass over the archive file, as vallora-tool and
// the tools window run it: the findings in record order with their counts,
// a check stopped part of the way, and archives that cannot be read.
#include "archive/ArchiveTexts.h"
#include "archive/DataLock.h"
#include "archive/ProgramDir.h"
#include "care/ArchiveCheck.h"
#include "care/CareTexts.h"
#include "support/FindingsSample.h"
#include "support/LockHolder.h"
#include "support/SampleEmployees.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// "record field WORD" for each finding, in order.
struct Found
{
    QStringList lines;
    RecordRules::Report report()
    {
        return [this](const RecordFinding &f) {
            lines.append(u"%1 %2 %3"_s.arg(f.record).arg(
                QString::fromLatin1(EmployeeRecord::layout().field(int(f.field)).name),
                CareTexts::verdictWord(f.kind)));
        };
    }
};

} // namespace

class TestArchiveCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyKind();
    void stopped();
    void manyRecords_data();
    void manyRecords();
    void damagedTail();
    void unreadable_data();
    void unreadable();
    void busy();
};

void TestArchiveCheck::everyKind()
{
    TempProgramDir dir;
    QVERIFY(FindingsSample::writeArchive(DataFiles::archive()));
    const QByteArray before = dir.readFile(u"Archivio_Dipendenti.pro"_s);
    Found found;
    qint64 progressCalls = 0;
    const ArchiveCheck::Summary s =
        ArchiveCheck::run(DataFiles::archive(), found.report(), [&](qint64 checked, qint64 records) {
            ++progressCalls;
            return checked == progressCalls && records == FindingsSample::kRecords;
        });
    QVERIFY(!s.failure);
    QCOMPARE(found.lines,
             (QStringList{u"2 PartitaIva ERRATO"_s, u"2 Iban LUNGHEZZA"_s, u"3 DataNasc DIVERSO"_s,
                          u"3 DataSca ANTERIORE"_s, u"4 CodFisc DOPPIO"_s, u"4 DataRil ILLEGGIBILE"_s}));
    QCOMPARE(progressCalls, FindingsSample::kRecords);
    QVERIFY(!s.stopped);
    QCOMPARE(s.records, FindingsSample::kRecords);
    QCOMPARE(s.checked, FindingsSample::kRecords);
    QCOMPARE(s.identifierFindings, 2);
    QCOMPARE(s.identifierRecords, 1);
    QCOMPARE(s.otherFindings, 4);
    QCOMPARE(s.otherRecords, 2);
    QCOMPARE(s.recordsWithFindings, 3);
    QCOMPARE(s.findings(), 6);
    QCOMPARE(s.tailBytes, 0);
    // Read, never written.
    QCOMPARE(dir.readFile(u"Archivio_Dipendenti.pro"_s), before);
}

void TestArchiveCheck::stopped()
{
    TempProgramDir dir;
    QVERIFY(FindingsSample::writeArchive(DataFiles::archive()));
    Found found;
    const ArchiveCheck::Summary s = ArchiveCheck::run(DataFiles::archive(), found.report(),
                                                      [](qint64 checked, qint64) { return checked < 3; });
    QVERIFY(!s.failure);
    QVERIFY(s.stopped);
    QCOMPARE(s.checked, 3);
    QCOMPARE(s.records, FindingsSample::kRecords);
    // Record 3's findings are in; record 4's are not.
    QCOMPARE(found.lines.size(), 4);
    QCOMPARE(s.findings(), 4);
}

// Archives of many records, read a part at a time while the records before
// are checked: every finding once, in record order, as the rules give them
// record by record on the whole records; and a check stopped part of the way
// reports nothing after its record.
void TestArchiveCheck::manyRecords_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("stopAt"); // 0: never stopped
    for (const int records : {511, 512, 513, 1024, 1537})
        QTest::addRow("%d records", records) << records << 0;
    QTest::newRow("stopped in the first part") << 1537 << 100;
    QTest::newRow("stopped at a part's end") << 1537 << 512;
    QTest::newRow("stopped in the third part") << 1537 << 1100;
}

void TestArchiveCheck::manyRecords()
{
    QFETCH(int, records);
    QFETCH(int, stopAt);
    TempProgramDir dir;
    QVERIFY(SampleArchive::write(DataFiles::archive(), records, [](int n) {
        EmployeeRecord r = FindingsSample::employee((n - 1) % FindingsSample::kRecords + 1);
        r[EmployeeField::Dipendente] += QString::number(n);
        return r;
    }));
    Found expected;
    RecordRules rules;
    const int checked = stopAt > 0 ? stopAt : records;
    for (int n = 1; n <= checked; ++n)
        rules.check(n, SampleArchive::read(DataFiles::archive(), n), expected.report());

    Found found;
    const ArchiveCheck::Summary s =
        ArchiveCheck::run(DataFiles::archive(), found.report(),
                          [&](qint64 done, qint64) { return stopAt == 0 || done < stopAt; });
    QVERIFY(!s.failure);
    QCOMPARE(s.stopped, stopAt > 0);
    QCOMPARE(s.checked, checked);
    QCOMPARE(s.records, records);
    QCOMPARE(found.lines, expected.lines);
}

void TestArchiveCheck::damagedTail()
{
    TempProgramDir dir;
    QVERIFY(FindingsSample::writeArchive(DataFiles::archive()));
    QFile file(DataFiles::archive());
    QVERIFY(file.open(QIODevice::Append));
    QCOMPARE(file.write(QByteArray(100, 'x')), 100);
    file.close();
    Found found;
    const ArchiveCheck::Summary s = ArchiveCheck::run(DataFiles::archive(), found.report());
    QVERIFY(!s.failure);
    QCOMPARE(s.records, FindingsSample::kRecords);
    QCOMPARE(s.tailBytes, 100);
    QCOMPARE(found.lines.size(), 6);
}

void TestArchiveCheck::unreadable_data()
{
    QTest::addColumn<QString>("relative");
    QTest::newRow("missing file") << u"Archivio_Dipendenti.pro"_s;
    QTest::newRow("folder in place of the file") << u"Cartella"_s;
}

void TestArchiveCheck::unreadable()
{
    QFETCH(QString, relative);
    TempProgramDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"Cartella"_s));
    const QString path = dir.filePath(relative);
    Found found;
    const ArchiveCheck::Summary s = ArchiveCheck::run(path, found.report());
    QVERIFY(s.failure);
    QVERIFY(s.failure.detail.contains(QDir::toNativeSeparators(path)) || s.failure.detail.contains(path));
    QCOMPARE(s.failure.text, ArchiveTexts::accessError());
    QVERIFY(!s.failure.busy);
    QVERIFY(found.lines.isEmpty());
    // A check never creates the archive.
    QVERIFY(!QFileInfo(path).isFile());
}

void TestArchiveCheck::busy()
{
    TempProgramDir dir;
    QVERIFY(FindingsSample::writeArchive(DataFiles::archive()));
    // Another program keeps the shared files beyond the (shortened) wait.
    DataLock::setDefaultTimeout(100);
    const ForeignLock other;
    QVERIFY(other.held());
    Found found;
    const ArchiveCheck::Summary s = ArchiveCheck::run(DataFiles::archive(), found.report());
    QVERIFY(s.failure);
    DataLock::setDefaultTimeout(-1);
    QCOMPARE(s.failure.text, ArchiveTexts::busyError());
    QVERIFY(s.failure.busy);
}

QTEST_GUILESS_MAIN(TestArchiveCheck)
#include "tst_archivecheck.moc"
