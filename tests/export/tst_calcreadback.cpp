// The exported file as LibreOffice Calc reads it: Calc converts it headless
// to UTF-8 CSV, every cell as it shows it, and each cell must hold the value
// of the record (or the edit) it came from, whole. Besides hand-picked
// records, thousands of random values over the whole code page, laced with
// pieces of markup, go through the archive, the grid, the file and Calc in
// one conversion (VALLORA_EXPORT_SEED=<seed> replays a failed run).
#include "archive/ProgramDir.h"
#include "archive/TextRules.h"
#include "archive/Windows1252.h"
#include "export/ExportGrid.h"
#include "export/ExportTexts.h"
#include "export/Spreadsheet.h"
#include "support/CalcCsv.h"
#include "support/RecordBytes.h"
#include "support/SampleEmployees.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using F = EmployeeField;

constexpr int kCalcTimeout = 120'000;

// The bytes a value of the archive may hold: the whole code page but the
// control characters Calc cannot hold (README, "Data files"), which the
// record below checks apart. Line feeds are kept: notes hold them.
QByteArray codePage()
{
    QByteArray bytes("\n");
    for (int code = 32; code < 256; ++code)
        bytes.append(char(code));
    return bytes;
}

// Pieces of markup and references, the signs the writer looks at and what
// a spreadsheet likes to take as a number or a formula.
constexpr QByteArrayView kFragments[] = {"<%",         "%>",      "<%=",      "<?",        "?>",
                                         "<?xml ",     "<!--",    "-->",      "<!",        "<!DOCTYPE html>",
                                         "<![CDATA[",  "]]>",     "<script>", "</script>", "<style>",
                                         "</style>",   "<td>",    "</td>",    "<tr>",      "</tr>",
                                         "</table>",   "<br>",    "<pre>",    "<b>",       "</",
                                         "<a href=\"", "<x:str>", "&amp;",    "&lt;",      "&#",
                                         "&#x",        "&#65;",   "&#10;",    "&nbsp",     "&nbsp;",
                                         "&shy;",      "&",       "<",        ">",         "\"",
                                         "'",          "=",       "  ",       "   ",       "\n",
                                         " \n ",       "\xa0",    "\xad",     "=1+1",      "00100",
                                         "1E5",        "TRUE"};
constexpr QByteArrayView kSigns = "<&#%/!?; \n>";

QByteArray randomValue(QRandomGenerator &random, int width, const QByteArray &bytes)
{
    const int size = random.bounded(2) ? width : int(random.bounded(width + 1));
    QByteArray value;
    while (value.size() < size) {
        const int kind = int(random.bounded(10));
        if (kind < 3)
            value.append(kFragments[random.bounded(int(std::size(kFragments)))]);
        else if (kind < 5)
            value.append(kSigns[random.bounded(int(kSigns.size()))]);
        else
            value.append(bytes[random.bounded(int(bytes.size()))]);
    }
    value.truncate(size);
    return value;
}

// Every byte before and after each sign the writer looks at.
QList<QByteArray> signNeighbours(const QByteArray &bytes)
{
    QList<QByteArray> values;
    for (const QByteArrayView sign : {"<", "&", "&#", "</", " ", "\n"}) {
        for (const char byte : bytes) {
            values.append("x" + sign.toByteArray() + byte + "y");
            values.append("x" + sign.toByteArray() + byte);
            values.append("x" + QByteArray(1, byte) + sign.toByteArray() + "y");
        }
    }
    return values;
}

// What the archive holds of a value: trimmed of codes 0 to 32.
QByteArray trimmedBytes(QByteArrayView value)
{
    while (!value.isEmpty() && static_cast<unsigned char>(value.front()) <= 32)
        value = value.sliced(1);
    while (!value.isEmpty() && static_cast<unsigned char>(value.back()) <= 32)
        value.chop(1);
    return value.toByteArray();
}

// A text as a failure message shows it: control characters as \xNN.
QString shown(QStringView text)
{
    QString out;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        out += code < 32 || (code >= 127 && code < 160) ? u"\\x%1"_s.arg(int(code), 2, 16, QChar(u'0'))
                                                        : QString(c);
    }
    return out;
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
    void everyValueOfTheCodePage();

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
            const QString expected = Windows1252::toUnicode(
                trimmedBytes(Windows1252::fromUnicode(TextRules::trimmed(grid.text(row, column)))));
            if (read[column - 1] != expected)
                QFAIL(qPrintable(u"row %1, %2: Calc reads \"%3\", the grid holds \"%4\""_s.arg(row + 1).arg(
                    ExportTexts::columnHeader(column), read[column - 1], expected)));
        }
    }
}

void TestCalcReadBack::everyCellAsRecorded()
{
    QVERIFY(SampleArchive::write(DataFiles::archive(), 3, [](int n) {
        return n == 1   ? SampleEmployees::complete()
               : n == 2 ? SampleEmployees::awkward()
                        : SampleEmployees::numbered(n);
    }));
    ExportGrid grid;
    QVERIFY(grid.fill(DataFiles::archive()));
    QCOMPARE(grid.text(1, 25).size(), 250);
    // Edits: leading zeros, characters outside the code page (a typographic
    // blank at the end), markup.
    QVERIFY(grid.setData(grid.index(2, 16), u"00393331234567890"_s));
    QVERIFY(grid.setData(grid.index(2, 12), u"Łódź  ✓\u2003"_s));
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

void TestCalcReadBack::everyValueOfTheCodePage()
{
    bool replay = false;
    quint32 seed = qEnvironmentVariable("VALLORA_EXPORT_SEED").toUInt(&replay);
    if (!replay)
        seed = QRandomGenerator::global()->generate();
    qInfo("seed %u", seed);
    QRandomGenerator random(seed);

    const RecordLayout &layout = EmployeeRecord::layout();
    const QByteArray bytes = codePage();
    // Per record, the 25 values of the file's columns as the archive holds
    // them; what Calc must show of each.
    QList<std::array<QByteArray, 25>> records;
    QList<std::array<QString, 25>> expected;
    const auto add = [&](const std::array<QByteArray, 25> &values, const std::array<QString, 25> &shows) {
        records.append(values);
        expected.append(shows);
    };
    const auto asStored = [](const std::array<QByteArray, 25> &values) {
        std::array<QString, 25> shows;
        for (size_t i = 0; i < values.size(); ++i)
            shows[i] = Windows1252::toUnicode(trimmedBytes(values[i]));
        return shows;
    };

    // The control characters Calc cannot hold, between letters: a tab comes
    // back as a blank, a carriage return as a line break (one with a line
    // feed beside it), every other as "?", and no letter is lost.
    std::array<QByteArray, 25> controls;
    std::array<QString, 25> controlsShown;
    size_t next = 0;
    for (int code = 0; code < 32; ++code) {
        if (code == '\n')
            continue;
        controls[next % 25] = "a" + QByteArray(1, char(code)) + "b";
        controlsShown[next % 25] = code == '\t' ? u"a b"_s : code == '\r' ? u"a\nb"_s : u"a?b"_s;
        if (++next % 25 == 0) {
            add(controls, controlsShown);
            controls = {};
            controlsShown = {};
        }
    }
    controls[next % 25] = "a\r\nb";
    controlsShown[next % 25] = u"a\nb"_s;
    add(controls, controlsShown);

    std::array<QByteArray, 25> values;
    const QList<QByteArray> neighbours = signNeighbours(bytes);
    for (qsizetype i = 0; i < neighbours.size(); ++i) {
        values[size_t(i % 25)] = neighbours[i];
        if (i % 25 == 24 || i + 1 == neighbours.size()) {
            add(values, asStored(values));
            values = {};
        }
    }
    constexpr int kRandomRecords = 400;
    for (int n = 0; n < kRandomRecords; ++n) {
        for (int column = 1; column < ExportGrid::ColumnCount; ++column)
            values[size_t(column - 1)] =
                randomValue(random, layout.width(int(ExportGrid::kColumns[size_t(column)].field)), bytes);
        add(values, asStored(values));
    }

    // The archive: the values in their fields, random bytes everywhere else
    // (after the used lengths, in the fields not exported).
    QByteArray archive;
    for (const auto &record : records) {
        QByteArray recordBytes(layout.recordSize(), Qt::Uninitialized);
        for (char &byte : recordBytes)
            byte = char(random.bounded(256));
        for (int field = 0; field < layout.fieldCount(); ++field)
            RecordBytes::setField(recordBytes, layout, field,
                                  randomValue(random, layout.width(field), bytes));
        for (int column = 1; column < ExportGrid::ColumnCount; ++column)
            RecordBytes::setField(recordBytes, layout, int(ExportGrid::kColumns[size_t(column)].field),
                                  record[size_t(column - 1)]);
        archive += recordBytes;
    }
    QFile file(DataFiles::archive());
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(archive) == archive.size());
    file.close();

    ExportGrid grid;
    QVERIFY(grid.fill(DataFiles::archive()));
    QCOMPARE(grid.rowCount(), int(records.size()));
    QVERIFY(Spreadsheet::write(DataFiles::spreadsheet(), grid));
    const QList<QStringList> rows = readByCalc();

    const QString replayHint = u"seed %1 (VALLORA_EXPORT_SEED=%1 replays it)"_s.arg(seed);
    QVERIFY2(
        rows.size() == records.size() + 1,
        qPrintable(u"Calc reads %1 rows of %2; "_s.arg(rows.size() - 1).arg(records.size()) + replayHint));
    QStringList faults;
    int wrong = 0;
    for (qsizetype row = 0; row < records.size(); ++row) {
        const QStringList &read = rows[row + 1];
        QVERIFY2(read.size() == 25,
                 qPrintable(u"row %1: %2 cells; "_s.arg(row + 1).arg(read.size()) + replayHint));
        for (int column = 1; column < ExportGrid::ColumnCount; ++column) {
            if (read[column - 1] == expected[row][size_t(column - 1)])
                continue;
            if (++wrong <= 5)
                faults.append(u"row %1, %2: Calc reads \"%3\", the archive holds \"%4\""_s.arg(row + 1).arg(
                    ExportTexts::columnHeader(column), shown(read[column - 1]),
                    shown(expected[row][size_t(column - 1)])));
        }
    }
    QVERIFY2(
        wrong == 0,
        qPrintable(u"%1 of %2 cells differ, %3:\n"_s.arg(wrong).arg(records.size() * 25).arg(replayHint) +
                   faults.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestCalcReadBack)

#include "tst_calcreadback.moc"
