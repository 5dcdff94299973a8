// The export's grid and file without a window: the grid filled from the
// archive, its edits, and the bytes of Archivio_Dipendenti.xls piece by
// piece, with the files that cannot be read or written.
#include "archive/ProgramDir.h"
#include "archive/Windows1252.h"
#include "export/ExportGrid.h"
#include "export/Spreadsheet.h"
#include "support/ClosedFolder.h"
#include "support/FileSizeLimit.h"
#include "support/SampleEmployees.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using F = EmployeeField;

// The fields of columns 1 to 25, in order.
const QList<F> kExported = {F::Dipendente, F::DataNasc,  F::Cittadinanza, F::LuogoNasc,    F::Indirizzo,
                            F::Citta,      F::Cap,       F::Nazione,      F::CodFisc,      F::Civile,
                            F::PartitaIva, F::Studio,    F::Lingue,       F::Email,        F::Tel,
                            F::Cel,        F::Qualifica, F::Reparto,      F::DataRil,      F::DataSca,
                            F::Mansioni,   F::Iban,      F::DataAss,      F::Retribuzione, F::Note};

// The exact prologue every export starts with, ending in the "<tr>" that headerRow closes; exports
// are compared byte for byte, so the writer's prologue and this constant must change together.
const QByteArray kStart =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
    "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
    "charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
    "<x:Name>Archivio Dipendenti</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1"
    "</x:Number><x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents>"
    "<x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]-->"
    "</head><body><table x:str><tr>";
// Header text and cell width for columns 1 to 25, in kExported order; there is no entry for the
// grid's column 0, because the number column is not written to the file.
const QList<std::pair<const char *, int>> kHeaders = {
    {"Cognome e nome", 250},
    {"Data nascita", 200},
    {"Cittadinanza", 250},
    {"Luogo nascita", 250},
    {"Indirizzo", 300},
    {"Citt\xe0", 250},
    {"CAP", 200},
    {"Nazione", 250},
    {"Codice fiscale", 250},
    {"Stato civile", 250},
    {"Partita IVA", 250},
    {"Titolo di studio", 350},
    {"Lingue conosciute", 350},
    {"E-mail", 250},
    {"Tel. casa", 200},
    {"Tel. cellulare", 200},
    {"Qualifica", 250},
    {"Reparto", 250},
    {"Data rilascio", 200},
    {"Data scadenza", 200},
    {"Mansioni", 350},
    {"IBAN", 300},
    {"Data assunzione", 200},
    {"Retribuzione", 300},
    {"Note", 400},
};
// The cell asks for the text format as Calc reads it (sdnum).
const QByteArray kCell = "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">";
// Closes table, body and document with no line break after it, so the whole export stays on one
// line.
const QByteArray kEnd = "</table></body></html>";

// Builds the expected header cells, bold and left-aligned with an unquoted width: {"CAP", 200}
// gives <td style="text-align: left; font-weight: bold;" width=200>CAP</td>. The final "</tr>"
// closes the row that kStart opened.
QByteArray headerRow()
{
    QByteArray row;
    for (const auto &[text, width] : kHeaders)
        row += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(width) + ">" +
               text + "</td>";
    return row + "</tr>";
}

// Wraps each byte string in kCell and "</td>" without escaping it, so expected values must already
// be in their written form. The 25 empty entries of fileOfEmptyArchive give one empty row.
QByteArray dataRow(const QList<QByteArray> &cells)
{
    QByteArray row = "<tr>";
    for (const QByteArray &cell : cells)
        row += kCell + cell + "</td>";
    return row + "</tr>";
}

// Builds the expected row of a record by passing each exported field through
// Windows1252::fromUnicode, in kExported order. It escapes nothing, so it matches the writer only
// for values that need no escaping, such as "Rossi & Figli" with its ampersand before a blank.
QByteArray recordRow(const EmployeeRecord &record)
{
    QList<QByteArray> cells;
    for (F field : kExported)
        cells.append(Windows1252::fromUnicode(record[field]));
    return dataRow(cells);
}

// A file that cannot be opened yields an empty array, so a missing export compares as empty
// instead of stopping here.
QByteArray exported()
{
    QFile file(DataFiles::spreadsheet());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestSpreadsheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each test function gets a new program directory, and cleanup removes it, so no archive or
    // export carries over to the next test; the DataFiles paths used below land in it.
    void init() { m_dir = std::make_unique<TempProgramDir>(); }
    void cleanup() { m_dir.reset(); }
    void gridOfThreeRecords();
    void emptyArchiveTenEmptyRows();
    void missingArchiveCreatedEmpty();
    void unreadableArchiveKeepsEmptyRows();
    void partialRecordIgnored();
    void editableColumns();
    void fileOfThreeRecords();
    void fileOfEmptyArchive();
    void editsExported_data();
    void editsExported();
    void valuesKeptWhole_data();
    void valuesKeptWhole();
    void fileNotWritable();
    void failedWriteKeepsEarlierFile();
    void folderWithoutNewFiles();

private:
    // SampleArchive::write asks for each record by a 1-based number, which the lambda maps to
    // records[n - 1], so the list order becomes the archive order.
    bool writeArchive(const QList<EmployeeRecord> &records)
    {
        return SampleArchive::write(DataFiles::archive(), int(records.size()),
                                    [&](int n) { return records[n - 1]; });
    }
    std::unique_ptr<TempProgramDir> m_dir;
};

// Column 0 holds the 1-based row number and column c holds the field kExported[c - 1]: column 4 is
// LuogoNasc, 6 Citta, 7 Cap and 24 Retribuzione.
void TestSpreadsheet::gridOfThreeRecords()
{
    EmployeeRecord third = SampleEmployees::complete();
    third[F::Dipendente] = u"  Rossi & Figli \t"_s;
    QVERIFY(writeArchive({SampleEmployees::numbered(1), SampleEmployees::numbered(2), third}));
    ExportGrid grid;
    QVERIFY(grid.fill(DataFiles::archive()));
    QCOMPARE(grid.rowCount(), 3);
    QCOMPARE(grid.columnCount(), 26);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(grid.text(row, 0), QString::number(row + 1));
    // The blanks and the tab at the ends are trimmed, and the inner "&" is kept as plain text.
    QCOMPARE(grid.text(2, 1), u"Rossi & Figli"_s);
    QCOMPARE(grid.text(1, 7), u"47522"_s);
    QCOMPARE(grid.text(2, 6), u"Cesena"_s);
    QCOMPARE(grid.text(2, 4), u"Forlì (FC)"_s);
    QCOMPARE(grid.text(2, 24), u"2.150,00 € lordi mensili"_s);
    for (int column = 1; column < 26; ++column)
        QCOMPARE(grid.text(0, column), SampleEmployees::numbered(1)[kExported[column - 1]]);
    // Header 6 belongs to Citta's column, because the "N." column shifts every field one place to
    // the right.
    QCOMPARE(grid.headerData(6, Qt::Horizontal).toString(), u"Città"_s);
    QCOMPARE(grid.headerData(0, Qt::Horizontal).toString(), u"N."_s);
}

// An empty archive file still gives ten rows, all blank, including the number column.
void TestSpreadsheet::emptyArchiveTenEmptyRows()
{
    m_dir->writeFile(u"Archivio_Dipendenti.pro"_s, {});
    ExportGrid grid;
    QVERIFY(grid.fill(DataFiles::archive()));
    QCOMPARE(grid.rowCount(), 10);
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 26; ++column)
            QVERIFY(grid.text(row, column).isEmpty());
}

// When no archive exists, fill creates it as a zero-byte file, returns true and gives the same ten
// blank rows.
void TestSpreadsheet::missingArchiveCreatedEmpty()
{
    ExportGrid grid;
    QVERIFY(grid.fill(DataFiles::archive()));
    QCOMPARE(grid.rowCount(), 10);
    QVERIFY(QFileInfo(DataFiles::archive()).isFile());
    QCOMPARE(QFileInfo(DataFiles::archive()).size(), 0);
}

void TestSpreadsheet::unreadableArchiveKeepsEmptyRows()
{
    // A grid filled before, then an archive that cannot be opened.
    QVERIFY(writeArchive({SampleEmployees::numbered(1)}));
    ExportGrid grid;
    QVERIFY(grid.fill(DataFiles::archive()));
    QVERIFY(QFile::remove(DataFiles::archive()));
    // A directory under the archive's name makes the next fill fail; the row read earlier is
    // dropped, not kept, and the grid falls back to ten blank rows.
    QVERIFY(QDir(m_dir->path()).mkdir(u"Archivio_Dipendenti.pro"_s));
    QVERIFY(!grid.fill(DataFiles::archive()));
    QCOMPARE(grid.rowCount(), 10);
    QVERIFY(grid.text(0, 1).isEmpty());
}

void TestSpreadsheet::partialRecordIgnored()
{
    QVERIFY(writeArchive({SampleEmployees::numbered(1), SampleEmployees::numbered(2)}));
    QFile archive(DataFiles::archive());
    QVERIFY(archive.open(QIODevice::Append));
    // 100 stray bytes after two whole records add no row; fill's result is not checked here, only
    // that the whole records are still read.
    archive.write(QByteArray(100, 'x'));
    archive.close();
    ExportGrid grid;
    grid.fill(DataFiles::archive());
    QCOMPARE(grid.rowCount(), 2);
    QCOMPARE(grid.text(1, 1), u"Dipendente 2"_s);
}

void TestSpreadsheet::editableColumns()
{
    QVERIFY(writeArchive({SampleEmployees::numbered(1)}));
    ExportGrid grid;
    grid.fill(DataFiles::archive());
    // Columns 0 to 6, 8, 9 and 10 are read-only.
    const QList<int> readOnly = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10};
    // For every column, the editable flag, the result of setData and whether the text changed must
    // all agree: a read-only cell refuses the edit and keeps its text.
    for (int column = 0; column < 26; ++column) {
        const QModelIndex cell = grid.index(0, column);
        const bool editable = grid.flags(cell) & Qt::ItemIsEditable;
        QCOMPARE(editable, !readOnly.contains(column));
        QCOMPARE(grid.setData(cell, u"cambiato"_s), editable);
        QCOMPARE(grid.text(0, column) == u"cambiato"_s, editable);
    }
}

void TestSpreadsheet::fileOfThreeRecords()
{
    EmployeeRecord third = SampleEmployees::complete();
    // A city with a letter outside ASCII, which the file must hold as a single code-page byte.
    third[F::Citta] = u"Città di Castello"_s;
    QVERIFY(writeArchive({SampleEmployees::numbered(1), SampleEmployees::numbered(2), third}));
    ExportGrid grid;
    grid.fill(DataFiles::archive());
    QVERIFY(Spreadsheet::write(DataFiles::spreadsheet(), grid));
    const QByteArray file = exported();
    QCOMPARE(file, kStart + headerRow() + recordRow(SampleEmployees::numbered(1)) +
                       recordRow(SampleEmployees::numbered(2)) + recordRow(third) + kEnd);
    // One line; "à" one byte; no byte-order mark.
    QVERIFY(!file.contains('\n') && !file.contains('\r'));
    QVERIFY(file.contains("Citt\xe0 di Castello"));
    QVERIFY(file.startsWith("<html "));
}

void TestSpreadsheet::fileOfEmptyArchive()
{
    ExportGrid grid;
    grid.fill(DataFiles::archive());
    QVERIFY(Spreadsheet::write(DataFiles::spreadsheet(), grid));
    // Ten rows of 25 empty cells, since the number column is not written.
    const QByteArray emptyRow = dataRow(QList<QByteArray>(25));
    QCOMPARE(exported(), kStart + headerRow() + emptyRow.repeated(10) + kEnd);
}

void TestSpreadsheet::editsExported_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("written");
    // Columns are grid columns: 25 is Note, 7 Cap, 17 Qualifica, 18 Reparto, 12 Studio and 13
    // Lingue. All of them are editable, because editsExported requires setData to succeed.
    QTest::newRow("note") << 25 << u"Nuova nota"_s << QByteArray("Nuova nota");
    // The grid keeps "  00100 \t" exactly as typed, while the file gets it trimmed, with its
    // leading zeros kept.
    QTest::newRow("blanks trimmed") << 7 << u"  00100 \t"_s << QByteArray("00100");
    QTest::newRow("accents") << 17 << u"Responsabile qualità €"_s
                             << QByteArray("Responsabile qualit\xe0 \x80");
    // Outside the code page: as the archive saves it, a best fit or "?".
    QTest::newRow("outside the code page") << 18 << u"Łódź ✓"_s
                                           << QByteArray("L\xf3"
                                                         "dz ?");
    // A null string empties the cell, so nothing is written between kCell and "</td>".
    QTest::newRow("emptied") << 12 << QString() << QByteArray();
    // A typographic blank becomes a plain one: trimmed at the ends.
    QTest::newRow("typographic blanks")
        << 13 << u"\u3000Inglese\u2003e francese\u2002"_s << QByteArray("Inglese e francese");
}

void TestSpreadsheet::editsExported()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QByteArray, written);
    QVERIFY(writeArchive({SampleEmployees::numbered(1), SampleEmployees::numbered(2)}));
    ExportGrid grid;
    grid.fill(DataFiles::archive());
    // Row 1 is the second record; the grid must return the typed text unchanged, and the export
    // must differ from the unedited one only in that cell.
    QVERIFY(grid.setData(grid.index(1, column), typed));
    QCOMPARE(grid.text(1, column), typed);
    QVERIFY(Spreadsheet::write(DataFiles::spreadsheet(), grid));

    QList<QByteArray> cells;
    for (F field : kExported)
        cells.append(Windows1252::fromUnicode(SampleEmployees::numbered(2)[field]));
    // Index column - 1, because the cell list has no number column.
    cells[column - 1] = written;
    QCOMPARE(exported(),
             kStart + headerRow() + recordRow(SampleEmployees::numbered(1)) + dataRow(cells) + kEnd);
}

// In the rows below, "<" becomes "&lt;" only before a letter, "/", "!", "?" or "%", and "&"
// becomes "&amp;" only before a letter or "#"; before anything else, or at the end, both stay as
// they are.
void TestSpreadsheet::valuesKeptWhole_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("written");
    // What an HTML reader takes as markup is written as a reference.
    QTest::newRow("less than before a letter") << QByteArray("a<b c<Z") << QByteArray("a&lt;b c&lt;Z");
    QTest::newRow("end tag") << QByteArray("x</td>y</5") << QByteArray("x&lt;/td>y&lt;/5");
    QTest::newRow("comment, declaration")
        << QByteArray("<!-- y --> <![CDATA[z]]> <!") << QByteArray("&lt;!-- y --> &lt;![CDATA[z]]> &lt;!");
    QTest::newRow("processing instruction") << QByteArray("<?php x ?>") << QByteArray("&lt;?php x ?>");
    QTest::newRow("server-page block") << QByteArray("a<%b c<%= d %>") << QByteArray("a&lt;%b c&lt;%= d %>");
    QTest::newRow("ampersand in a word") << QByteArray("AT&T") << QByteArray("AT&amp;T");
    QTest::newRow("a reference's text") << QByteArray("&euro; &amp; &#65; &#x41; &#z")
                                        << QByteArray("&amp;euro; &amp;amp; &amp;#65; &amp;#x41; &amp;#z");
    // After the first blank of a run, each further blank becomes "&#32;": the two blanks keep one
    // and escape one, the three blanks keep one and escape two.
    QTest::newRow("blanks in a row") << QByteArray("Via  Roma   1")
                                     << QByteArray("Via &#32;Roma &#32;&#32;1");
    // Carriage return, line feed and tab become numeric references, and a blank right after a line
    // feed is escaped too: " \n " gives " &#10;&#32;".
    QTest::newRow("line breaks and tab")
        << QByteArray("a\r\nb\tc \n d") << QByteArray("a&#13;&#10;b&#9;c &#10;&#32;d");
    // Each byte from 0 to 31 is written as its decimal reference, so byte 9 between "a" and "b"
    // gives "a&#9;b".
    for (int code = 0; code < 32; ++code)
        QTest::addRow("control %d", code)
            << (QByteArray("a") + char(code) + 'b') << "a&#" + QByteArray::number(code) + ";b";
    // Everything else goes as it is.
    QTest::newRow("ampersand before a blank") << QByteArray("Rossi & Figli") << QByteArray("Rossi & Figli");
    QTest::newRow("ampersand before a sign or at the end")
        << QByteArray("a&;b &1 &\xe0 &< x&") << QByteArray("a&;b &1 &\xe0 &< x&");
    QTest::newRow("less than before a digit, blank or sign")
        << QByteArray("x <5, y< 3, a<=b, <<, <-, <\xe0, <#, <@, x<")
        << QByteArray("x <5, y< 3, a<=b, <<, <-, <\xe0, <#, <@, x<");
    QTest::newRow("closing signs") << QByteArray("a > b %> ?> --> ]]> \"q\" 'q'")
                                   << QByteArray("a > b %> ?> --> ]]> \"q\" 'q'");
    QTest::newRow("digits") << QByteArray("00100") << QByteArray("00100");
    QTest::newRow("8-bit letters") << QByteArray("Citt\xe0 \x80") << QByteArray("Citt\xe0 \x80");
    QTest::newRow("non-breaking blanks, soft hyphen")
        << QByteArray("a\xa0\xa0\x62 \xa0 c\xad") << QByteArray("a\xa0\xa0\x62 \xa0 c\xad");
    // Every byte from 33 up but "<" and "&", single blanks between.
    QByteArray plain;
    // Builds bytes 33 to 255 without "<" and "&", adding a blank after each multiple of 16 (after
    // 48, 64, up to 240), so no two blanks meet and every byte must pass unchanged.
    for (int code = 33; code < 256; ++code) {
        if (code != '<' && code != '&')
            plain.append(char(code));
        if (code % 16 == 0)
            plain.append(' ');
    }
    QTest::newRow("every other byte") << plain << plain;
}

void TestSpreadsheet::valuesKeptWhole()
{
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, written);
    QByteArray cell;
    // appendCell adds to an empty buffer, so the result must be exactly one cell: kCell, the
    // escaped bytes, then "</td>".
    Spreadsheet::appendCell(cell, value);
    QCOMPARE(cell, kCell + written + "</td>");
}

void TestSpreadsheet::fileNotWritable()
{
    // The file held elsewhere: a directory in its place, which stops root too.
    QVERIFY(QDir(m_dir->path()).mkdir(u"Archivio_Dipendenti.xls"_s));
    ExportGrid grid;
    grid.fill(DataFiles::archive());
    QString error;
    QVERIFY(!Spreadsheet::write(DataFiles::spreadsheet(), grid, &error));
    QCOMPARE(error, u"è una cartella, non un file"_s);
    // The failed write leaves the directory where it was, and the check below finds only the
    // archive that fill created, so nothing partly written is left beside it.
    QVERIFY(QFileInfo(DataFiles::spreadsheet()).isDir());
    // Nothing left beside it.
    QCOMPARE(m_dir->files(), QStringList{u"Archivio_Dipendenti.pro"_s});
}

void TestSpreadsheet::failedWriteKeepsEarlierFile()
{
    QVERIFY(writeArchive({SampleEmployees::numbered(1)}));
    ExportGrid grid;
    grid.fill(DataFiles::archive());
    QVERIFY(Spreadsheet::write(DataFiles::spreadsheet(), grid));
    const QByteArray earlier = exported();

    QList<EmployeeRecord> many;
    // 2000 complete records, whose export is expected to fail under the 256 KiB limit below, while
    // the one-record export written earlier must survive byte for byte.
    for (int n = 1; n <= 2000; ++n)
        many.append(SampleEmployees::complete());
    QVERIFY(writeArchive(many));
    grid.fill(DataFiles::archive());
    {
        // The limit lasts only for this block, so it is lifted before exported() reads the file
        // back.
        const FileSizeLimit limit(256 * 1024);
        QVERIFY(!Spreadsheet::write(DataFiles::spreadsheet(), grid));
    }
    QCOMPARE(exported(), earlier);
}

void TestSpreadsheet::folderWithoutNewFiles()
{
    // A shared folder where the file may be changed but nothing made beside
    // it: the file is written in place.
    QVERIFY(writeArchive({SampleEmployees::numbered(1)}));
    ExportGrid grid;
    grid.fill(DataFiles::archive());
    QVERIFY(Spreadsheet::write(DataFiles::spreadsheet(), grid));
    QVERIFY(grid.setData(grid.index(0, 25), u"nota cambiata"_s));
    {
        const ClosedFolder closed(m_dir->path());
        // active() must be true so that the write below really runs in a folder that refuses new
        // entries.
        QVERIFY(closed.active());
        QVERIFY(Spreadsheet::write(DataFiles::spreadsheet(), grid));
    }
    // The note sits in column 25 of the only row, so it is the last cell before the table closes.
    QVERIFY(exported().contains(">nota cambiata</td></tr></table>"));
    // Only the archive and the export remain, with nothing left beside them by the write in place.
    QCOMPARE(m_dir->files().size(), 2);
}

QTEST_GUILESS_MAIN(TestSpreadsheet)

#include "tst_spreadsheet.moc"
