// Employees read from spreadsheet files and appended to the archive: the
// file kinds and their quirks (separators, quotes, encodings, HTML
// references), the problems found before anything is written with their
// row and column, and an append that is all or none, that waits for no
// lock it cannot have, and that never gives a new record an old photo or
// work log.
#include "archive/ArchiveTexts.h"
#include "archive/DataLock.h"
#include "archive/DumpText.h"
#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "archive/RecordAppend.h"
#include "care/SpreadsheetImport.h"
#include "support/FileSizeLimit.h"
#include "support/LockHolder.h"
#include "support/SampleEmployees.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using F = EmployeeField;

// A record as "Field=value" for each field that is not empty, in the
// layout's order.
QStringList filled(const EmployeeRecord &record)
{
    // Goes through the fields by index, in layout order, and skips empty ones, so each expected
    // list names only the fields a row filled.
    QStringList values;
    for (int field = 0; field < EmployeeRecord::FieldCount; ++field) {
        if (!record.values[size_t(field)].isEmpty())
            values.append(QString::fromLatin1(EmployeeRecord::layout().field(field).name) + u'=' +
                          record.values[size_t(field)]);
    }
    return values;
}

// Gives places only, as line:column, in the order problems() returns them. The empty file and the
// HTML without a table are both placed at 0:0.
QStringList problemPlaces(const SpreadsheetImport &import)
{
    QStringList places;
    for (const SpreadsheetImport::Problem &problem : import.problems())
        places.append(u"%1:%2"_s.arg(problem.line).arg(problem.column));
    return places;
}

QByteArray dumpHeader()
{
    // The header line of a dump, built from the same layout the records use.
    return DumpText::header(EmployeeRecord::layout()).toUtf8();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that is missing or cannot be opened compares as empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A CSV of count employees, the one on row bad (from 2) with a postal code
// too long for its field.
QByteArray employeesCsv(int count, int bad = 0)
{
    // Rows are numbered from 2, after the header, so names run from Nuovo 2 upward, and row bad is
    // also the spreadsheet line of its problem. The CAP 12345678901 has 11 characters, one more
    // than the field holds.
    QByteArray csv = "Cognome e nome;CAP;Note\r\n";
    for (int row = 2; row < count + 2; ++row)
        csv += "Nuovo " + QByteArray::number(row) + ";" + (row == bad ? "12345678901" : "47521") + ";\r\n";
    return csv;
}

} // namespace

class TestSpreadsheetImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each test starts in a new TempProgramDir and drops it afterwards.
    void init() { m_dir = std::make_unique<TempProgramDir>(); }
    // Resets what some tests change for the whole program: the lock timeout and the problem cap,
    // both set back with -1.
    void cleanup()
    {
        m_dir.reset();
        DataLock::setDefaultTimeout(-1);
        SpreadsheetImport::setProblemsKeptForTests(-1);
    }
    void reads_data();
    void reads();
    void problems_data();
    void problems();
    void problemsCapped();
    void columnsAndNotices();
    void badRowWritesNothing();
    void writeFailureWritesNothing();
    void lockHeldElsewhere();
    void leftoversSetAside();
    void missingArchiveCreated();
    void fileChangedAfterThePreview();

private:
    std::unique_ptr<TempProgramDir> m_dir;
};

void TestSpreadsheetImport::reads_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<QStringList>>("records");
    QTest::addColumn<QList<qint64>>("lines");

    QTest::newRow("comma") << QByteArray("Cognome e nome,Note\nRossi Mario,ciao\n")
                           << QList<QStringList>{{u"Dipendente=Rossi Mario"_s, u"Note=ciao"_s}}
                           << QList<qint64>{2};
    // Columns in any order are matched by header, and UTF-8 is recognised without a mark. The
    // second record's empty city is left out of it.
    QTest::newRow("semicolon, CRLF, any order")
        << QByteArray("Citt\xc3\xa0;Cognome e nome\r\nForl\xc3\xac;Rossi\r\n;Bianchi\r\n")
        << QList<QStringList>{{u"Dipendente=Rossi"_s, u"Citta=Forlì"_s}, {u"Dipendente=Bianchi"_s}}
        << QList<qint64>{2, 3};
    // The quoted CAP 00100 keeps its leading zeros, and the doubled quotes in the note read as
    // one.
    QTest::newRow("quotes, separators and line breaks in a field")
        << QByteArray("Dipendente;Note;Cap\n\"Rossi; Mario\";\"riga 1\nriga \"\"2\"\"\";\"00100\"\nVerdi;;\n")
        << QList<QStringList>{{u"Dipendente=Rossi; Mario"_s, u"Cap=00100"_s, u"Note=riga 1\nriga \"2\""_s},
                              {u"Dipendente=Verdi"_s}}
        << QList<qint64>{2, 3};
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBF"
                      "Dipendente,Citta\nRossi,Citt\xc3\xa0 \xe2\x82\xac\n")
        << QList<QStringList>{{u"Dipendente=Rossi"_s, u"Citta=Città €"_s}} << QList<qint64>{2};
    // The bytes 0xE0 and 0x80 read as à and € in Windows-1252.
    QTest::newRow("Windows-1252") << QByteArray("Dipendente;Citta\nRossi;Citt\xe0 \x80\n")
                                  << QList<QStringList>{{u"Dipendente=Rossi"_s, u"Citta=Città €"_s}}
                                  << QList<qint64>{2};
    // The length 2 + 2 × 18 keeps the NUL bytes: 2 for the mark, then 18 characters of two bytes
    // each.
    QTest::newRow("UTF-16 with byte-order mark")
        << QByteArray("\xFF\xFE"
                      "D\0i\0p\0e\0n\0d\0e\0n\0t\0e\0\n\0R\0o\0s\0s\0i\0\xe0\0\n\0",
                      2 + 2 * 18)
        << QList<QStringList>{{u"Dipendente=Rossià"_s}} << QList<qint64>{2};
    QTest::newRow("tab-separated") << QByteArray("Dipendente\tNote\nRossi\ta,b;c\n")
                                   << QList<QStringList>{{u"Dipendente=Rossi"_s, u"Note=a,b;c"_s}}
                                   << QList<qint64>{2};
    // Headers match whatever their case and surrounding blanks, values are trimmed, and TEL.
    // CELLULARE fills Cel.
    QTest::newRow("headers in any case, blanks around")
        << QByteArray("  cognome E  NOME ; cap ;TEL. CELLULARE\nRossi;  00100 ;003933312345678901\n")
        << QList<QStringList>{{u"Dipendente=Rossi"_s, u"Cap=00100"_s, u"Cel=003933312345678901"_s}}
        << QList<qint64>{2};
    QTest::newRow("blank lines and no final line feed")
        << QByteArray("\nDipendente;Note\n\n Rossi ;\n;\n\nBianchi")
        << QList<QStringList>{{u"Dipendente=Rossi"_s}, {u"Dipendente=Bianchi"_s}} << QList<qint64>{4, 7};
    // CAP holds 10 characters, and the quoted value fits once its blanks are trimmed.
    QTest::newRow("value as wide as its field once trimmed")
        << QByteArray("CAP\n\"  1234567890  \"\n") << QList<QStringList>{{u"Cap=1234567890"_s}}
        << QList<qint64>{2};
    // The N. column is not imported, so a row holding only a number becomes no record.
    QTest::newRow("export's record number passed over")
        << QByteArray("N.;Cognome e nome\n1;Rossi\n2;\n") << QList<QStringList>{{u"Dipendente=Rossi"_s}}
        << QList<qint64>{2};
    // Tabs and line breaks: a note's, which a typed field would never hold.
    QTest::newRow("dump") << dumpHeader() + "\nRossi\tM" + QByteArray(24, '\t') + "a\\tb\\\\c\\nd\\re\n"
                          << QList<QStringList>{{u"Dipendente=Rossi"_s, u"Sesso=M"_s,
                                                 u"Note=a\tb\\c\nd\re"_s}}
                          << QList<qint64>{2};
    // Raw bytes follow the declared charset. References are decoded once: &amp;amp; leaves &amp;,
    // &#128; gives € like the raw byte 0x80, &nbsp; gives a no-break space, and &#32; and &#10;
    // give a blank and a line break.
    QTest::newRow("export's HTML: references and escapes")
        << QByteArray(
               "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
               "<!--[if gte mso 9]><xml><x:Name>Archivio</x:Name></xml><![endif]--></head><body>"
               "<table x:str><tr><td style=\"x\" width=250>Cognome e nome</td><td width=250>Citt\xe0</td>"
               "<td>Note</td></tr>"
               "<tr><td style=\"text-align: left;\" sdnum=\"1040;0;@\">Rossi & Figli</td>"
               "<td sdnum=\"1040;0;@\">Forl\xec \x80</td>"
               "<td sdnum=\"1040;0;@\">a &#32;b&#10;x &lt;b> &amp;amp; &#128; &euro;&nbsp;5 &#x41;</td></tr>"
               "</table></body></html>")
        << QList<QStringList>{{u"Dipendente=Rossi & Figli"_s, u"Citta=Forlì €"_s,
                               u"Note=a  b\nx <b> &amp; € €\u00a05 A"_s}}
        << QList<qint64>{2};
    QTest::newRow("Calc's HTML: fonts, line breaks, blanks, named references")
        << QByteArray(
               "<!DOCTYPE html>\n<html>\n<head>\n\t<meta http-equiv=\"content-type\" content=\"text/html; "
               "charset=utf-8\"/>\n\t<title></title>\n\t<style type=\"text/css\">\n\t\ttd { "
               "font-size:x-small "
               "}\n\t</style>\n</head>\n<body>\n<table cellspacing=\"0\" border=\"0\">\n\t<colgroup "
               "span=\"2\" width=\"85\"></colgroup>\n\t<tr>\n\t\t<td height=\"17\" align=\"left\"><font "
               "face=\"Liberation Serif\">Cognome e nome</font></td>\n\t\t<td align=\"left\"><font "
               "face=\"Liberation Serif\">Note</font></td>\n\t</tr>\n\t<tr>\n\t\t<td height=\"32\" "
               "align=\"left\" sdnum=\"1033;0;@\"><font face=\"Liberation Serif\">Rossi &amp; "
               "Figli</font></td>\n\t\t<td align=\"left\" sdnum=\"1033;0;@\"><font face=\"Liberation "
               "Serif\">a   b<br>riga2 &lt;b&gt; \xe2\x82\xac&quot;q&quot;;x</font></td>\n\t</tr>\n\t<tr>\n"
               "\t\t<td height=\"17\" align=\"left\" sdnum=\"1033;0;@\"><font face=\"Liberation "
               "Serif\"><br></font></td>\n\t\t<td align=\"left\" sdnum=\"1033;0;@\"><font face=\"Liberation "
               "Serif\"><br></font></td>\n\t</tr>\n\t<tr>\n\t\t<td align=\"left\"><font>\xc3\x80lfa</font>"
               "</td>\n\t\t<td>x&shy;y\n   z</td>\n\t</tr>\n</table>\n<!-- *** -->\n</body>\n\n</html>")
        << QList<QStringList>{{u"Dipendente=Rossi & Figli"_s, u"Note=a   b\nriga2 <b> €\"q\";x"_s},
                              {u"Dipendente=Àlfa"_s, u"Note=x\u00ady z"_s}}
        << QList<qint64>{2, 4};
    // The colspan also covers Sesso, which is left empty. th cells serve as the header, and the
    // second table is not read.
    QTest::newRow("HTML: spanned cells, header cells, a second table")
        << QByteArray("<table><tr><th>Dipendente</th><th>Sesso</th><th>Note</th></tr>"
                      "<tr><td colspan=\"2\">Rossi</td><td>n</td></tr></table>"
                      "<table><tr><td>Altro</td></tr></table>")
        << QList<QStringList>{{u"Dipendente=Rossi"_s, u"Note=n"_s}} << QList<qint64>{2};
}

void TestSpreadsheetImport::reads()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<QStringList>, records);
    QFETCH(QList<qint64>, lines);
    SpreadsheetImport import;
    import.readBytes(file, u"file"_s);
    // Problems are printed before the count is compared, so a failing row shows why.
    for (const SpreadsheetImport::Problem &problem : import.problems())
        qWarning() << problem.line << problem.column << problem.why;
    QCOMPARE(import.problemCount(), 0);
    QCOMPARE(import.records(), records.size());
    for (int row = 0; row < import.records(); ++row) {
        QCOMPARE(filled(import.record(row)), records[row]);
        // line() gives the spreadsheet line each record came from.
        QCOMPARE(import.line(row), lines[row]);
    }
    QVERIFY(import.canImport());
}

void TestSpreadsheetImport::problems_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("places");
    QTest::addColumn<QString>("why");

    // CAP holds at most 10 characters, so 11 is reported at its cell.
    QTest::newRow("too long") << QByteArray("Dipendente;CAP\nRossi;12345678901\n") << QStringList{u"2:2"_s}
                              << u"il valore è lungo 11 caratteri, il campo ne contiene al massimo 10"_s;
    // Sesso holds one character, so MF on table row 3 is too long.
    QTest::newRow("too long, HTML")
        << QByteArray("<table><tr><td>Sesso</td></tr><tr><td>M</td></tr><tr><td>MF</td></tr></table>")
        << QStringList{u"3:1"_s} << u"il valore è lungo 2 caratteri, il campo ne contiene al massimo 1"_s;
    // Ł has the archive's best fit, L; a smiling face has none.
    QTest::newRow("outside Windows-1252")
        << QByteArray("Dipendente;Note\n\xc5\x81ukasz;ok \xf0\x9f\x98\x80\n") << QStringList{u"2:2"_s}
        << u"il carattere «\U0001F600» (U+1F600) non si può scrivere nell'archivio"_s;
    // The tab inside the quoted note is accepted; the control byte in the name is not.
    QTest::newRow("a control character")
        << QByteArray("Dipendente;Note\nRos\x01si;\"riga 1\nriga 2\ttab\"\n") << QStringList{u"2:1"_s}
        << u"la cella contiene un carattere di controllo (U+0001), che un campo dell'archivio non può "
           u"contenere"_s;
    // The length 48 keeps the NUL byte. The tab in Indirizzo is reported because only notes may
    // hold one, and why is checked against the first problem only.
    QTest::newRow("NUL, and a tab outside the notes")
        << QByteArray("Dipendente;Indirizzo\nRossi;Via\tRoma\nBianchi;x\0y\n", 48)
        << QStringList{u"2:2"_s, u"3:2"_s}
        << u"la cella contiene un carattere di controllo (U+0009), che un campo dell'archivio non può "
           u"contenere"_s;
    QTest::newRow("unknown header")
        << QByteArray("Dipendente;Colore\nRossi;blu\n") << QStringList{u"1:2"_s}
        << u"l'intestazione «Colore» non è il nome di un campo dell'archivio né di "
           u"una colonna dell'esportazione"_s;
    // Dipendente in column A and cognome e nome name the same field, so the second column is
    // reported.
    QTest::newRow("column named twice")
        << QByteArray("Dipendente;Note;cognome e nome\nRossi;;Bianchi\n") << QStringList{u"1:3"_s}
        << u"la colonna «cognome e nome» indica di nuovo il campo Cognome e nome, già indicato dalla colonna A"_s;
    // Only filled extra cells count. The first data row has 5 cells and its first filled extra is
    // in column 4, while the empty extras of the next row pass.
    QTest::newRow("more cells than the header")
        << QByteArray("Dipendente;Note\nRossi;x;;extra;\nVerdi;y;;\n") << QStringList{u"2:4"_s}
        << u"la riga ha 5 celle, più delle 2 dell'intestazione"_s;
    // An empty header with a value under it is reported at that value's cell.
    QTest::newRow("value without a header")
        << QByteArray("Dipendente;;Note\nRossi;x;y\n") << QStringList{u"2:2"_s}
        << u"un valore in una colonna senza intestazione"_s;
    // The line break inside quotes does not start a row, but the blank line does: the first name
    // is row 2, the blank is row 3 and the too-long CAP is on row 4.
    QTest::newRow("rows counted as a spreadsheet counts them")
        << QByteArray("Dipendente;CAP;Note\nRossi;1;\"a\nb\"\n\nBianchi;12345678901\n")
        << QStringList{u"4:2"_s} << u"il valore è lungo 11 caratteri, il campo ne contiene al massimo 10"_s;
    QTest::newRow("quote never closed")
        << QByteArray("Dipendente\nRossi\n\"Bianchi\nVerdi\n") << QStringList{u"3:1"_s}
        << u"le virgolette aperte in questa cella non si chiudono più: il resto "
           u"del file sarebbe una cella sola"_s;
    QTest::newRow("dump escape")
        << dumpHeader() + "\nRossi\\x\n"
        << QStringList{u"2:1"_s}
        << u"la sequenza «\\x» non è fra quelle del file di vallora-tool dump (\\t, \\n, "
           u"\\r, \\\\)"_s;
    // 0:0 places a problem on the whole file: there is no header line at all.
    QTest::newRow("empty file")
        << QByteArray("\n\n") << QStringList{u"0:0"_s}
        << u"il file è vuoto: manca la riga di intestazione con i nomi delle colonne"_s;
    QTest::newRow("HTML without a table") << QByteArray("<html><body>Dipendente</body></html>")
                                          << QStringList{u"0:0"_s} << u"il file non contiene una tabella"_s;
    // Problems are listed by line and then by column, and why is compared with the first one's
    // text only.
    QTest::newRow("every problem, in order")
        << QByteArray("Dipendente;Colore;Sesso\n\xf0\x9f\x98\x80;x;MM\nRossi;;M\nBianchi;;FF\n")
        << QStringList{u"1:2"_s, u"2:1"_s, u"2:3"_s, u"4:3"_s}
        << u"l'intestazione «Colore» non è il nome di un campo dell'archivio né di una colonna "
           u"dell'esportazione"_s;
}

void TestSpreadsheetImport::problems()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, places);
    QFETCH(QString, why);
    SpreadsheetImport import;
    import.readBytes(file, u"file"_s);
    QCOMPARE(problemPlaces(import), places);
    QCOMPARE(import.problemCount(), places.size());
    QCOMPARE(import.problems().front().why, why);
    // Any problem at all keeps the import from writing.
    QVERIFY(!import.canImport());
    // The cell a problem is in is marked in the preview.
    for (const SpreadsheetImport::Problem &problem : import.problems()) {
        // A cell is compared only when both its row's line and its file column match a problem; a
        // problem that no preview cell matches asserts nothing here.
        for (int row = 0; row < import.previewRows(); ++row) {
            for (int column = 0; column < int(import.columns().size()); ++column) {
                if (import.line(row) == problem.line &&
                    import.columns()[size_t(column)].fileColumn == problem.column)
                    QCOMPARE(import.cellProblem(row, column), problem.why);
            }
        }
    }
}

void TestSpreadsheetImport::problemsCapped()
{
    SpreadsheetImport import;
    import.readBytes(employeesCsv(150) + QByteArray(150, '\0').replace('\0', "x;12345678901;\n"));
    QCOMPARE(import.problemCount(), 150);
    QCOMPARE(int(import.problems().size()), SpreadsheetImport::kProblemsKept);
    QCOMPARE(import.problems().front().line, 152);
    QCOMPARE(import.problems().back().line, 251);
}

void TestSpreadsheetImport::columnsAndNotices()
{
    // The header has an empty column G and a trailing separator, and neither appears among the
    // columns below; the row of only separators is the one the last notice refers to.
    SpreadsheetImport import;
    import.readBytes(
        "N.;Cognome e nome;Citt\xc3\xa0;Qualifica;Sesso;Colore;;Reparto;\n1;Rossi;;;;;;;\n;;;;;;;;\n");
    QStringList headings;
    for (int column = 0; column < int(import.columns().size()); ++column)
        headings.append(import.columnHeading(column));
    // The names the clerk knows from the export.
    QCOMPARE(headings, (QStringList{u"N.\nnon importata"_s, u"Cognome e nome"_s, u"Città"_s, u"Qualifica"_s,
                                    u"Sesso"_s, u"Colore\nsconosciuta"_s, u"Reparto"_s}));
    // The preview still shows the value of the N. column, though it is not imported.
    QCOMPARE(import.line(0), 2);
    QCOMPARE(import.value(0, 0), u"1"_s);
    QCOMPARE(import.value(0, 1), u"Rossi"_s);
    // The notices come in this order: the record-number column, the fields without a column, and
    // the skipping of rows with no data.
    QCOMPARE(
        import.notices(),
        (QStringList{u"La colonna A («N.») è il numero della scheda che l'esportazione aggiunge: non viene "
                     u"importata, e i nuovi dipendenti ricevono i numeri che seguono l'ultima scheda "
                     u"dell'archivio."_s,
                     u"Il file non ha colonne per Data rilascio, Data scadenza: le schede importate li "
                     u"avranno vuoti, e la finestra dei dipendenti li chiederà al primo salvataggio di "
                     u"ciascuna."_s,
                     u"Una riga senza dati da importare viene saltata."_s}));
}

void TestSpreadsheetImport::badRowWritesNothing()
{
    // The archive holds three records before the import, so its bytes can be compared afterwards.
    QVERIFY(SampleArchive::write(DataFiles::archive(), 3));
    const QByteArray before = readAll(DataFiles::archive());
    SpreadsheetImport import(DataFiles::archive());
    import.readBytes(employeesCsv(5, 4));
    // CSV rows 2 to 6 are read, with row 4's CAP too long.
    QCOMPARE(problemPlaces(import), QStringList{u"4:2"_s});
    // A row with a problem still counts as a record read; the write then refuses all five.
    QCOMPARE(import.records(), 5);
    const SpreadsheetImport::Outcome outcome = import.write();
    QVERIFY(outcome.failure);
    // All or none: not even the four good rows are appended.
    QCOMPARE(readAll(DataFiles::archive()), before);
}

void TestSpreadsheetImport::writeFailureWritesNothing()
{
    QVERIFY(SampleArchive::write(DataFiles::archive(), 3));
    // A photo left under the first new number goes aside only with a
    // write that succeeds.
    QVERIFY(QDir().mkpath(DataFiles::photoDirectory()));
    // Photo 4 is where the first new record, after the archive's three, would look.
    m_dir->writeFile(QDir(m_dir->path()).relativeFilePath(DataFiles::photo(4)), "foto rimasta");
    const QByteArray before = readAll(DataFiles::archive());
    const QStringList filesBefore = m_dir->files();
    // Enough rows for several pieces of the append; the disk takes the
    // first pieces and refuses the rest.
    const int rows = int(3 * PiecewiseAppend::kPiece / EmployeeRecord::Size);
    SpreadsheetImport import(DataFiles::archive());
    import.readBytes(employeesCsv(rows));
    QVERIFY(import.canImport());
    SpreadsheetImport::Outcome outcome;
    {
        // The limit object is destroyed at the closing brace, so write() is the only call made
        // under it.
        const FileSizeLimit limit(rlim_t(before.size() + 2 * 4 * 1024 * 1024));
        outcome = import.write();
    }
    QVERIFY(outcome.failure);
    // first stays 0 when nothing was appended.
    QCOMPARE(outcome.first, 0);
    QVERIFY2(outcome.failure.text.startsWith(ArchiveTexts::accessError()), qPrintable(outcome.failure.text));
    QCOMPARE(readAll(DataFiles::archive()), before);
    // The directory holds the same files, photo 4 keeps its content, and no .precedente copy of it
    // was made.
    QCOMPARE(m_dir->files(), filesBefore);
    QCOMPARE(readAll(DataFiles::photo(4)), QByteArray("foto rimasta"));
    QVERIFY(!QFile::exists(DataFiles::photo(4) + u".precedente"_s));
}

void TestSpreadsheetImport::lockHeldElsewhere()
{
    QVERIFY(SampleArchive::write(DataFiles::archive(), 2));
    const QByteArray before = readAll(DataFiles::archive());
    SpreadsheetImport import(DataFiles::archive());
    import.readBytes(employeesCsv(2));
    // A short default timeout for taking the lock, put back in cleanup.
    DataLock::setDefaultTimeout(200);
    // ForeignLock holds the data lock before write() tries to take it.
    const ForeignLock other;
    QVERIFY(other.held());
    const SpreadsheetImport::Outcome outcome = import.write();
    QVERIFY(outcome.failure);
    // The text is the busy message, not an access error.
    QCOMPARE(outcome.failure.text, ArchiveTexts::busyError());
    QCOMPARE(readAll(DataFiles::archive()), before);
}

void TestSpreadsheetImport::leftoversSetAside()
{
    QVERIFY(SampleArchive::write(DataFiles::archive(), 2));
    // Files under the numbers the new records will take, left by records
    // that are gone; record 1's photo and a log beyond the new numbers stay.
    QVERIFY(QDir().mkpath(DataFiles::photoDirectory()) && QDir().mkpath(DataFiles::workLogDirectory()));
    // Photo 1 belongs to a record already in the archive, and work log 5 lies past the new numbers
    // 3 and 4, so both stay. Photo 3 and work log 4 sit under new numbers.
    m_dir->writeFile(QDir(m_dir->path()).relativeFilePath(DataFiles::photo(1)), "foto 1");
    m_dir->writeFile(QDir(m_dir->path()).relativeFilePath(DataFiles::photo(3)), "foto vecchia 3");
    // Photo 3 already has a .precedente, so its set-aside copy must take the next free name.
    m_dir->writeFile(QDir(m_dir->path()).relativeFilePath(DataFiles::photo(3) + u".precedente"_s), "prima");
    m_dir->writeFile(QDir(m_dir->path()).relativeFilePath(DataFiles::workLog(4)), "lavori vecchi 4");
    m_dir->writeFile(QDir(m_dir->path()).relativeFilePath(DataFiles::workLog(5)), "lavori 5");

    SpreadsheetImport import(DataFiles::archive());
    import.readBytes(employeesCsv(2));
    const SpreadsheetImport::Outcome outcome = import.write();
    QVERIFY2(!outcome.failure, qPrintable(outcome.failure.detail));
    // The archive has two records, so the new ones get numbers 3 and 4.
    QCOMPARE(outcome.first, 3);
    QCOMPARE(outcome.count, 2);
    // setAside pairs each moved file with the name it now has, in the order checked below.
    QCOMPARE(outcome.setAside.size(), 2);
    QCOMPARE(outcome.setAside[0].first, DataFiles::photo(3));
    // .precedente is taken, so photo 3 becomes .precedente.2, while work log 4 takes the free
    // .precedente.
    QCOMPARE(outcome.setAside[0].second, DataFiles::photo(3) + u".precedente.2"_s);
    QCOMPARE(outcome.setAside[1].second, DataFiles::workLog(4) + u".precedente"_s);
    // The new records have neither; what was there is kept aside.
    QVERIFY(!QFile::exists(DataFiles::photo(3)));
    QVERIFY(!QFile::exists(DataFiles::photo(4)));
    QVERIFY(!QFile::exists(DataFiles::workLog(3)));
    QVERIFY(!QFile::exists(DataFiles::workLog(4)));
    QCOMPARE(readAll(DataFiles::photo(3) + u".precedente.2"_s), QByteArray("foto vecchia 3"));
    QCOMPARE(readAll(DataFiles::workLog(4) + u".precedente"_s), QByteArray("lavori vecchi 4"));
    QCOMPARE(readAll(DataFiles::photo(1)), QByteArray("foto 1"));
    QCOMPARE(readAll(DataFiles::workLog(5)), QByteArray("lavori 5"));
    // CSV row 2, Nuovo 2, becomes record 3, and CSV row 3 becomes record 4.
    QCOMPARE(SampleArchive::read(DataFiles::archive(), 3)[F::Dipendente], u"Nuovo 2"_s);
    QCOMPARE(SampleArchive::read(DataFiles::archive(), 4)[F::Dipendente], u"Nuovo 3"_s);
    // Record 1 keeps its sample values.
    QCOMPARE(SampleArchive::read(DataFiles::archive(), 1), SampleEmployees::numbered(1));
}

void TestSpreadsheetImport::missingArchiveCreated()
{
    // No archive was written in this test, so write() has to create it.
    SpreadsheetImport import(DataFiles::archive());
    import.readBytes(employeesCsv(1));
    const SpreadsheetImport::Outcome outcome = import.write();
    QVERIFY2(!outcome.failure, qPrintable(outcome.failure.detail));
    QCOMPARE(outcome.first, 1);
    // The new file holds exactly one record.
    QCOMPARE(QFileInfo(DataFiles::archive()).size(), EmployeeRecord::Size);
    EmployeeRecord expected;
    expected[F::Dipendente] = u"Nuovo 2"_s;
    expected[F::Cap] = u"47521"_s;
    // Every other field of the new record is empty.
    QCOMPARE(SampleArchive::read(DataFiles::archive(), 1), expected);
}

// The file the user saw in the preview, changed before Importa: what would
// be written is not what was confirmed, and nothing is.
void TestSpreadsheetImport::fileChangedAfterThePreview()
{
    QVERIFY(SampleArchive::write(DataFiles::archive(), 2));
    const QByteArray before = readAll(DataFiles::archive());
    // read() takes the file's path, which lets write() notice that the file changed after the
    // preview.
    m_dir->writeFile(u"nuovi.csv"_s, employeesCsv(3));
    SpreadsheetImport import(DataFiles::archive());
    QVERIFY(import.read(m_dir->filePath(u"nuovi.csv"_s)));
    QVERIFY(import.canImport());
    // The new name is as long as the old one, so the file's size stays the same and only its
    // content differs.
    m_dir->writeFile(u"nuovi.csv"_s, employeesCsv(3).replace("Nuovo 3", "Altro 3"));
    const SpreadsheetImport::Outcome outcome = import.write();
    QVERIFY(outcome.failure);
    QVERIFY2(outcome.failure.text.startsWith(
                 u"Nessun dipendente è stato importato: il file è cambiato dopo l'anteprima"_s),
             qPrintable(outcome.failure.text));
    // The archive is byte for byte as it was before.
    QCOMPARE(readAll(DataFiles::archive()), before);
}

QTEST_GUILESS_MAIN(TestSpreadsheetImport)

#include "tst_spreadsheetimport.moc"
