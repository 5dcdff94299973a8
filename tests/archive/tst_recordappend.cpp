// Whether a value is stored as it stands (StoredFit), the check that
// vallora-tool append and the import make before anything is written.
#include "archive/RecordAppend.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestRecordAppend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storedFit_data();
    void storedFit();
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

QTEST_GUILESS_MAIN(TestRecordAppend)

#include "tst_recordappend.moc"
