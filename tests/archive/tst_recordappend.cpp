// Whether a value is stored as it stands (StoredFit), the check that
// vallora-tool append and the import make before anything is written; and
// an append in pieces that its program never finished.
#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "archive/RecordAppend.h"
#include "support/SampleEmployees.h"
#include "support/TempProgramDir.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestRecordAppend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storedFit_data();
    void storedFit();
    void unfinishedAfterDamagedEnd();
};

void TestRecordAppend::storedFit_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("kind");
    QTest::addColumn<uint>("character");
    QTest::addColumn<qsizetype>("length");

    QTest::newRow("fits") << u"Rossi"_s << 5 << int(StoredFit::Fits) << 0u << qsizetype(5);
    QTest::newRow("trimmed first") << u" \t Rossi \n\r"_s << 5 << int(StoredFit::Fits) << 0u << qsizetype(5);
    QTest::newRow("one too many") << u"Rossi!"_s << 5 << int(StoredFit::TooLong) << 0u << qsizetype(6);
    QTest::newRow("code page's own letters, one byte each")
        << u"€àŠ“”–—…"_s << 8 << int(StoredFit::Fits) << 0u << qsizetype(8);
    QTest::newRow("line feed inside kept") << u"a\nb"_s << 3 << int(StoredFit::Fits) << 0u << qsizetype(3);
    QTest::newRow("no byte") << u"Łukasz"_s << 50 << int(StoredFit::NoByte) << 0x141u << qsizetype(0);
    QTest::newRow("no byte, beyond the first plane")
        << u"ok 😀"_s << 50 << int(StoredFit::NoByte) << 0x1F600u << qsizetype(0);
    QTest::newRow("typographic blank at the end")
        << u"Rossi\u2003"_s << 50 << int(StoredFit::NoByte) << 0x2003u << qsizetype(0);
    QTest::newRow("empty") << u"  "_s << 0 << int(StoredFit::Fits) << 0u << qsizetype(0);
}

void TestRecordAppend::storedFit()
{
    QFETCH(QString, value);
    QFETCH(int, width);
    QFETCH(int, kind);
    QFETCH(uint, character);
    QFETCH(qsizetype, length);
    const StoredFit fit = StoredFit::of(value, width);
    QCOMPARE(int(fit.kind), kind);
    QCOMPARE(uint(fit.character), character);
    QCOMPARE(fit.length, length);
}

// An append in pieces begun on an archive ending in part of a record, its
// program gone after some pieces: the next program takes the archive back to
// its whole records, no byte of the append left as a new damaged end, and
// both the old damaged end and the bytes cut are kept beside it.
void TestRecordAppend::unfinishedAfterDamagedEnd()
{
    TempProgramDir dir;
    const QByteArray whole = SampleArchive::bytes(3);
    const QByteArray damaged(1234, '\x7f');
    dir.writeFile(u"Archivio_Dipendenti.pro"_s, whole + damaged);
    {
        ArchiveFile file(DataFiles::archive());
        QVERIFY(file.open());
        PiecewiseAppend append(file);
        QVERIFY(append.begin());
        EmployeeRecord record;
        for (qsizetype written = 0; written < 2 * PiecewiseAppend::kPiece; written += EmployeeRecord::Size) {
            record[EmployeeField::Dipendente] = u"Nuovo %1"_s.arg(written);
            QVERIFY(append.add(record.values));
        }
        QVERIFY(dir.readFile(u"Archivio_Dipendenti.pro"_s).size() > whole.size() + PiecewiseAppend::kPiece);
    } // ended without finishing, as a killed program would

    ArchiveFile next(DataFiles::archive());
    QVERIFY(next.open());
    QCOMPARE(next.count(), 3);
    QVERIFY(next.close());
    QCOMPARE(dir.readFile(u"Archivio_Dipendenti.pro"_s), whole);
    QCOMPARE(dir.readFile(u"Archivio_Dipendenti.pro.resto"_s), damaged);
    const QByteArray cut = dir.readFile(u"Archivio_Dipendenti.pro.resto.2"_s);
    QVERIFY(cut.size() >= PiecewiseAppend::kPiece);
    QCOMPARE(cut.size() % EmployeeRecord::Size, 0);
}

QTEST_GUILESS_MAIN(TestRecordAppend)

#include "tst_recordappend.moc"
