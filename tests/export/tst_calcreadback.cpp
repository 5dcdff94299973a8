// The exported file as LibreOffice Calc reads it: Calc converts it headless
// to UTF-8 CSV, every cell as it shows it, and each cell must hold the value
// of the record (or the edit) it came from, whole.
#include "archive/ProgramDir.h"
#include "archive/TextRules.h"
#include "archive/Windows1252.h"
#include "export/ExportGrid.h"
#include "export/ExportTexts.h"
#include "export/Spreadsheet.h"
#include "support/CalcCsv.h"
#include "support/SampleEmployees.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using F = EmployeeField;

constexpr int kCalcTimeout = 120'000;

// A record whose values a spreadsheet is quick to turn into something else.
EmployeeRecord awkward()
{
    EmployeeRecord r = SampleEmployees::complete();
    r[F::Dipendente] = u"Rossi & Figli"_s;
    r[F::DataNasc] = u"01/02/1980"_s;
    r[F::Cittadinanza] = u"AT&T &euro; &amp;"_s;
    r[F::Indirizzo] = u"Via  Roma   <b>12</b>, scala <B>"_s;
    r[F::Citta] = u"Città di Castello"_s;
    r[F::Cap] = u"00100"_s;
    r[F::CodFisc] = u"1E5"_s;
    r[F::Civile] = u"TRUE"_s;
    r[F::PartitaIva] = u"01234567890"_s;
    r[F::Studio] = u"=1+1"_s;
    r[F::Lingue] = u"50%"_s;
    r[F::Email] = u"a<b@example.it"_s;
    r[F::Tel] = u"-0547"_s;
    r[F::Cel] = u"003933312345678901"_s;
    r[F::Mansioni] = u"x < 5 & y > 3; <!-- nota --> <?php"_s;
    r[F::Iban] = u"IT60X0542811101000000123456"_s;
    r[F::Retribuzione] = u"1.500,00"_s;
    QString note = u"Nota lunga: àèìòù € «virgolette» \"doppie\", <i>corsivo</i> e &lt; "_s;
    while (note.size() < 250)
        note += u'x';
    r[F::Note] = note.left(249) + u'!';
    return r;
}

} // namespace

class TestCalcReadBack : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init() { m_dir = std::make_unique<TempProgramDir>(); }
    void cleanup() { m_dir.reset(); }
    void everyCellAsRecorded();
    void emptyArchiveRows();

private:
    // The exported file through Calc: its rows as Calc shows them.
    QList<QStringList> readByCalc();
    void compareWithGrid(const QList<QStringList> &rows, const ExportGrid &grid);

    QString m_soffice;
    QTemporaryDir m_profile;
    std::unique_ptr<TempProgramDir> m_dir;
};

void TestCalcReadBack::initTestCase()
{
    m_soffice = QStandardPaths::findExecutable(u"soffice"_s);
    QVERIFY2(!m_soffice.isEmpty(),
             "LibreOffice Calc (libreoffice-calc-nogui, scripts/setup) is not installed");
    QVERIFY(m_profile.isValid());
}

QList<QStringList> TestCalcReadBack::readByCalc()
{
    QTemporaryDir out;
    QProcess calc;
    calc.setProcessChannelMode(QProcess::MergedChannels);
    calc.start(m_soffice, CalcCsv::convertArguments(m_profile.path(), out.path(), DataFiles::spreadsheet()));
    if (!calc.waitForFinished(kCalcTimeout)) {
        calc.kill();
        calc.waitForFinished();
        qWarning("soffice did not finish");
        return {};
    }
    QFile csv(QDir(out.path()).filePath(u"Archivio_Dipendenti.csv"_s));
    if (!csv.open(QIODevice::ReadOnly)) {
        qWarning("no CSV from soffice: %s", calc.readAll().constData());
        return {};
    }
    return CalcCsv::parse(QString::fromUtf8(csv.readAll()));
}

void TestCalcReadBack::compareWithGrid(const QList<QStringList> &rows, const ExportGrid &grid)
{
    QStringList headers;
    for (int column = 1; column < ExportGrid::ColumnCount; ++column)
        headers.append(ExportTexts::columnHeader(column));
    QVERIFY(!rows.isEmpty());
    QCOMPARE(rows.first(), headers);
    QVERIFY(rows.size() <= grid.rowCount() + 1);
    for (int row = 0; row < grid.rowCount(); ++row) {
        // Calc leaves out the empty rows at the end.
        const QStringList read = row + 1 < rows.size() ? rows[row + 1] : QStringList(25);
        QCOMPARE(read.size(), 25);
        for (int column = 1; column < ExportGrid::ColumnCount; ++column) {
            // What the file can hold: the text trimmed, in the code page.
            const QString expected =
                Windows1252::toUnicode(Windows1252::fromUnicode(TextRules::trimmed(grid.text(row, column))));
            if (read[column - 1] != expected)
                QFAIL(qPrintable(u"row %1, %2: Calc reads \"%3\", the grid holds \"%4\""_s.arg(row + 1).arg(
                    ExportTexts::columnHeader(column), read[column - 1], expected)));
        }
    }
}

void TestCalcReadBack::everyCellAsRecorded()
{
    QVERIFY(SampleArchive::write(DataFiles::archive(), 3, [](int n) {
        return n == 1 ? SampleEmployees::complete() : n == 2 ? awkward() : SampleEmployees::numbered(n);
    }));
    ExportGrid grid;
    QVERIFY(grid.fill(DataFiles::archive()));
    QCOMPARE(grid.text(1, 25).size(), 250);
    // Edits: leading zeros, a letter outside the code page, markup.
    QVERIFY(grid.setData(grid.index(2, 16), u"00393331234567890"_s));
    QVERIFY(grid.setData(grid.index(2, 12), u"Łódź  ✓"_s));
    QVERIFY(grid.setData(grid.index(2, 25), u"<p>nota</p> &nbsp; 0,5"_s));
    QVERIFY(Spreadsheet::write(DataFiles::spreadsheet(), grid));

    const QList<QStringList> rows = readByCalc();
    QCOMPARE(rows.size(), 4);
    compareWithGrid(rows, grid);
    if (QTest::currentTestFailed())
        return;
    // The cells a spreadsheet would rather have as numbers, as they were typed.
    QCOMPARE(rows[2][6], u"00100"_s);
    QCOMPARE(rows[2][10], u"01234567890"_s);
    QCOMPARE(rows[2][15], u"003933312345678901"_s);
    QCOMPARE(rows[2][0], u"Rossi & Figli"_s);
    QCOMPARE(rows[3][11], u"L\u00f3dz  ?"_s);
}

void TestCalcReadBack::emptyArchiveRows()
{
    ExportGrid grid;
    QVERIFY(grid.fill(DataFiles::archive()));
    QCOMPARE(grid.rowCount(), 10);
    // A note in the last of the ten rows: Calc shows all ten, the first
    // nine empty.
    QVERIFY(grid.setData(grid.index(9, 25), u"ultima riga"_s));
    QVERIFY(Spreadsheet::write(DataFiles::spreadsheet(), grid));
    const QList<QStringList> rows = readByCalc();
    QCOMPARE(rows.size(), 11);
    compareWithGrid(rows, grid);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(rows[10][24], u"ultima riga"_s);
}

QTEST_GUILESS_MAIN(TestCalcReadBack)

#include "tst_calcreadback.moc"
