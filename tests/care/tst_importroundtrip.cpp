// The archive exported to Archivio_Dipendenti.xls and imported into an
// empty archive gives back every exported value: from the file as the
// export writes it, and from what LibreOffice Calc, headless, makes of it
// when it saves it again as CSV (comma and UTF-8, semicolon and
// Windows-1252 as an Italian Calc writes it) or as HTML.
#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "care/SpreadsheetImport.h"
#include "export/ExportGrid.h"
#include "export/Spreadsheet.h"
#include "support/CalcCsv.h"
#include "support/SampleEmployees.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using F = EmployeeField;

// Builds a six-record archive from the sample builders, exports it, reads the export either as
// written or after one headless soffice conversion per data row, imports it into a fresh archive
// and compares every exported column record by record. The soffice path and its user profile are
// set up once in initTestCase and shared by every row, while init and cleanup give each row its
// own empty program directory. convertedByCalc waits at most kCalcTimeout milliseconds, two
// minutes, for one conversion.
constexpr int kCalcTimeout = 120'000;

// Values a spreadsheet, a CSV or an HTML reader is quick to change: the
// export's awkward ones, and separators, quotes and a line break.
EmployeeRecord awkward()
{
    EmployeeRecord r = SampleEmployees::awkward();
    // Sesso and File01 are set here only so that sameValues can check that the import leaves them
    // empty.
    r[F::Sesso] = u"M"_s;
    // Runs of spaces, markup, a semicolon, quotes and a comma in one value.
    r[F::Indirizzo] = u"Via  Roma   <b>12</b>; scala \"B\", int. 3"_s;
    r[F::Lingue] = u"50%; \"inglese\""_s;
    r[F::Retribuzione] = u"1.500,00 €"_s;
    // A line break inside a value, plus characters that Windows-1252 holds but Latin-1 does not,
    // so the semicolon row must carry them through its code page.
    r[F::Note] = u"prima riga\nseconda riga: àèìòù «virgolette» ‘’ “” – — … ™ Œ š"_s;
    r[F::File01] = u"contratto.pdf"_s;
    return r;
}

// A record with most fields empty.
EmployeeRecord sparse()
{
    EmployeeRecord r;
    r[F::Dipendente] = u"Solo Nome"_s;
    // A lone separator as the only content besides the name.
    r[F::Note] = u";"_s;
    return r;
}

// Records 1 to 4 are fixed cases; any other n, here 5 and 6, is a numbered sample.
EmployeeRecord sourceRecord(int n)
{
    switch (n) {
    case 1:
        return SampleEmployees::complete();
    case 2:
        return awkward();
    case 3:
        return sparse();
    case 4:
        return SampleEmployees::awkward();
    default:
        return SampleEmployees::numbered(n);
    }
}

// Six, so that the default branch of sourceRecord is reached twice.
constexpr int kRecords = 6;

} // namespace

class TestImportRoundTrip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // A new directory for each row keeps one row's imported archive from being found by the next.
    void init() { m_dir = std::make_unique<TempProgramDir>(); }
    void cleanup() { m_dir.reset(); }
    void sameValues_data();
    void sameValues();

private:
    // The file soffice writes from the export with filter, or an empty
    // path (the test failed).
    QString convertedByCalc(const QString &filter, const QString &outDir);

    QString m_soffice;
    // One profile for every soffice run in the test case.
    QTemporaryDir m_profile;
    std::unique_ptr<TempProgramDir> m_dir;
};

void TestImportRoundTrip::initTestCase()
{
    m_soffice = QStandardPaths::findExecutable(u"soffice"_s);
    QVERIFY2(!m_soffice.isEmpty(),
             "LibreOffice Calc (libreoffice-calc-nogui, scripts/setup) is not installed");
    QVERIFY(m_profile.isValid());
}

QString TestImportRoundTrip::convertedByCalc(const QString &filter, const QString &outDir)
{
    QProcess calc;
    calc.setProcessChannelMode(QProcess::MergedChannels);
    calc.start(m_soffice,
               CalcCsv::convertArguments(m_profile.path(), outDir, DataFiles::spreadsheet(), filter));
    if (!calc.waitForFinished(kCalcTimeout)) {
        // Killed and then waited for, so the process has ended before the QProcess goes out of
        // scope.
        calc.kill();
        calc.waitForFinished();
        qWarning("soffice did not finish");
        return {};
    }
    const QStringList written = QDir(outDir).entryList(QDir::Files);
    // outDir is a fresh temporary directory, so anything other than exactly one file means the
    // conversion failed; soffice's merged output is printed to show why.
    if (written.size() != 1) {
        qWarning("soffice wrote %lld files: %s", qint64(written.size()), calc.readAll().constData());
        return {};
    }
    return QDir(outDir).filePath(written.first());
}

void TestImportRoundTrip::sameValues_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<SheetReader::Format>("format");
    QTest::addColumn<bool>("utf8");
    // An empty filter makes sameValues read the export's own file, which is expected to be
    // detected as HTML that is not UTF-8.
    QTest::newRow("the export's file") << QString() << SheetReader::Format::Html << false;
    QTest::newRow("Calc: CSV, comma, UTF-8")
        << u"csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,false,true"_s
        << SheetReader::Format::Delimited << true;
    QTest::newRow("Calc: CSV, semicolon, Windows-1252")
        << u"csv:Text - txt - csv (StarCalc):59,34,1,1,,0,false,false,true"_s
        << SheetReader::Format::Delimited << false;
    QTest::newRow("Calc: HTML") << u"html:HTML (StarCalc)"_s << SheetReader::Format::Html << true;
    QTest::newRow("Calc: Excel 2007-365")
        << u"xlsx:Calc MS Excel 2007 XML"_s << SheetReader::Format::Workbook << true;
    QTest::newRow("Calc: OpenDocument") << u"ods:calc8"_s << SheetReader::Format::Workbook << true;
}

void TestImportRoundTrip::sameValues()
{
    QFETCH(QString, filter);
    QFETCH(SheetReader::Format, format);
    QFETCH(bool, utf8);

    // The archive must be written before the grid reads it, and the grid filled before the
    // spreadsheet is written.
    QVERIFY(SampleArchive::write(DataFiles::archive(), kRecords, sourceRecord));
    ExportGrid grid;
    QVERIFY(grid.fill(DataFiles::archive()));
    QVERIFY(Spreadsheet::write(DataFiles::spreadsheet(), grid));

    QTemporaryDir out;
    const QString file = filter.isEmpty() ? DataFiles::spreadsheet() : convertedByCalc(filter, out.path());
    QVERIFY(!file.isEmpty());
    const QString imported = m_dir->filePath(u"nuovo/Archivio_Dipendenti.pro"_s);
    // The imported archive lives in a subdirectory that does not yet exist, so it is created
    // first.
    QVERIFY(QDir().mkpath(QFileInfo(imported).absolutePath()));
    SpreadsheetImport import(imported);
    QVERIFY(import.read(file));
    // Problems are printed before the count is compared, so a failure shows each line and column.
    for (const SpreadsheetImport::Problem &problem : import.problems())
        qWarning("%lld:%d: %s", problem.line, problem.column, qPrintable(problem.why));
    QCOMPARE(import.problemCount(), 0);
    QCOMPARE(import.sheet().format, format);
    QCOMPARE(import.sheet().utf8, utf8);
    QCOMPARE(import.records(), kRecords);

    const SpreadsheetImport::Outcome outcome = import.write();
    QVERIFY2(!outcome.failure, qPrintable(outcome.failure.detail));
    // Into an empty archive the first record written is number 1.
    QCOMPARE(outcome.first, 1);
    for (int n = 1; n <= kRecords; ++n) {
        const EmployeeRecord source = SampleArchive::read(DataFiles::archive(), n);
        const EmployeeRecord back = SampleArchive::read(imported, n);
        // Column 0 is skipped; every later column's field must come back unchanged.
        for (int column = 1; column < ExportGrid::ColumnCount; ++column) {
            const F field = ExportGrid::kColumns[size_t(column)].field;
            QVERIFY2(back[field] == source[field],
                     qPrintable(u"record %1, %2: \"%3\" came back as \"%4\""_s.arg(n).arg(
                         QLatin1StringView(EmployeeRecord::layout().field(int(field)).name), source[field],
                         back[field])));
        }
        // What the export leaves out stays empty.
        QVERIFY(back[F::Sesso].isEmpty());
        QVERIFY(back[F::File01].isEmpty());
    }
}

QTEST_GUILESS_MAIN(TestImportRoundTrip)

#include "tst_importroundtrip.moc"
