// A spreadsheet file's rows as the import reads them: how the file is
// written told from its bytes, quotes as spreadsheet programs write them,
// text cut into pieces anywhere, and files shaped to fill the memory read
// within the bounds of a sheet of employees.
#include "care/SheetReader.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Everything one read produces: the rows and problems turned into text for comparison, and the
// sheet's description.
struct Read
{
    QList<QStringList> rows; // each row's cells, "line: a|b|c"
    QStringList problems;    // "line:column: why"
    SheetReader::Sheet sheet;
};

Read readRows(const QByteArray &bytes)
{
    Read read;
    read.sheet = SheetReader::read(
        bytes,
        [&](qint64 line, QList<QString> &cells) {
            // The line number goes in front of each row, so a row's first cell is value(1) and its
            // cell count is size() − 1 in the tests below.
            read.rows.append(QStringList{QString::number(line)} + cells);
        },
        [&](const SheetReader::Problem &problem) {
            // Each problem becomes line:column: why, so a test can match its start with
            // startsWith.
            read.problems.append(u"%1:%2: %3"_s.arg(problem.line).arg(problem.column).arg(problem.why));
        });
    return read;
}

} // namespace

class TestSheetReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void encodings_data();
    void encodings();
    void quotes_data();
    void quotes();
    void cutIntoPieces_data();
    void cutIntoPieces();
    void shapedToFillTheMemory_data();
    void shapedToFillTheMemory();
};

void TestSheetReader::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("cell"); // the second row's first cell
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<QString>("problem"); // "" for none

    QTest::newRow("UTF-8") << QByteArray("Dipendente\nSociet\xC3\xA0\n") << u"Società"_s << true << QString();
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF"
                                                       "Dipendente\nSociet\xC3\xA0\n")
                                         << u"Società"_s << true << QString();
    QTest::newRow("Windows-1252") << QByteArray("Dipendente\nSociet\xE0\n") << u"Società"_s << false
                                  << QString();
    // Bytes that are not UTF-8 make the file Windows-1252, whose bytes 0x80 to 0x9F carry signs
    // such as €, dashes and curly quotes.
    QTest::newRow("Windows-1252's own signs")
        << QByteArray("Dipendente\n\x80 5 \x96 \x93x\x94\n") << u"€ 5 – “x”"_s << false << QString();
    // One stray byte in UTF-8: the rest stays UTF-8, the byte is named
    // where it stands.
    QTest::newRow("UTF-8 with a stray byte")
        << QByteArray("Dipendente;Citt\xC3\xA0\nSociet\xC3\xA0;Forl\xEC\n") << u"Società"_s << true
        << u"2:2: la cella contiene un byte che non fa parte di un carattere UTF-8, la codifica del resto del file"_s;
    // The last byte starts a character but nothing follows it; it is reported in its cell, 3:1,
    // and the file stays UTF-8.
    QTest::newRow("UTF-8 cut short at the end")
        << QByteArray("Dipendente\nSociet\xC3\xA0\nx\xC3") << u"Società"_s << true << u"3:1: la cella"_s;
    // A surrogate encoded as UTF-8 is no UTF-8 character, so it is reported like a stray byte.
    QTest::newRow("a surrogate written as UTF-8") << QByteArray("Dipendente\nSociet\xC3\xA0\n\xED\xA0\x80\n")
                                                  << u"Società"_s << true << u"3:1: la cella"_s;
    // The explicit length of 24 keeps the NUL bytes: 2 for the mark, 6 for the header line and 16
    // for the second row.
    QTest::newRow("UTF-16 with its mark") << QByteArray("\xFF\xFE"
                                                        "D\0i\0\n\0S\0o\0c\0i\0e\0t\0\xE0\0\n\0",
                                                        24)
                                          << u"Società"_s << false << QString();
    // The declaration wins over the bytes: the UTF-8 pair C3 A0, read as Windows-1252, gives Ã
    // followed by a no-break space.
    QTest::newRow("HTML declaring Windows-1252")
        << QByteArray("<html><head><meta charset=\"windows-1252\"></head><table><tr><td>Dipendente</td></tr>"
                      "<tr><td>Societ\xC3\xA0</td></tr></table>")
        << u"SocietÃ\u00A0"_s << false << QString();
}

void TestSheetReader::encodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, cell);
    QFETCH(bool, utf8);
    QFETCH(QString, problem);
    const Read read = readRows(bytes);
    // At least two rows must exist before rows[1] is read.
    QVERIFY(read.rows.size() >= 2);
    QCOMPARE(read.rows[1].value(1), cell);
    QCOMPARE(read.sheet.utf8, utf8);
    // When a problem is expected, there must be exactly one, and it must start with the expected
    // place and text.
    if (problem.isEmpty())
        QCOMPARE(read.problems, QStringList());
    else
        QVERIFY2(read.problems.size() == 1 && read.problems[0].startsWith(problem),
                 qPrintable(read.problems.join(u'\n')));
}

void TestSheetReader::quotes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("row"); // the second row
    // A quote inside an unquoted cell is kept as a literal character.
    QTest::newRow("a quote inside a field") << QByteArray("Note;Sesso\naltezza 1\"80 circa;M\n")
                                            << QStringList{u"2"_s, u"altezza 1\"80 circa"_s, u"M"_s};
    // Inside quotes, the separator and the line break stay in the cell, and a doubled quote reads
    // as one.
    QTest::newRow("a quoted field") << QByteArray("Note;Sesso\n\"a;b\n\"\"c\"\"\";M\n")
                                    << QStringList{u"2"_s, u"a;b\n\"c\""_s, u"M"_s};
    // Text after the closing quote is added to the cell. Here the comma is taken as the separator.
    QTest::newRow("text after the closing quote")
        << QByteArray("Note,Sesso\n\"a\" b,F\n") << QStringList{u"2"_s, u"a b"_s, u"F"_s};
}

void TestSheetReader::quotes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, row);
    const Read read = readRows(bytes);
    QCOMPARE(read.problems, QStringList());
    QCOMPARE(read.rows.value(1), row);
}

void TestSheetReader::cutIntoPieces_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("fill"); // a row repeated past the first megabyte
    QTest::addColumn<QString>("cell");    // its first cell
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<QString>("last"); // the last row's first cell

    const QByteArray csvHead = "Dipendente;Note\n";
    QTest::newRow("a character across pieces") << csvHead << QByteArray("Societ\xC3\xA0;x\n") << u"Società"_s
                                               << QByteArray("Forl\xC3\xAC;y\n") << u"Forlì"_s;
    QTest::newRow("a quoted field across pieces")
        << csvHead << QByteArray("\"a\nb\";x\n") << u"a\nb"_s << QByteArray("\"c\nd\";y\n") << u"c\nd"_s;
    // In the HTML case, the comment and its line break are dropped from the cell, and &agrave; is
    // decoded.
    QTest::newRow("HTML across pieces")
        << QByteArray("<table><tr><td>Dipendente</td><td>Note</td></tr>\n")
        << QByteArray("<tr><td>Citt&agrave;<!-- a\nb --></td><td>x</td></tr>\n") << u"Città"_s
        << QByteArray("<tr><td>Forl&igrave;</td><td>y</td></tr></table>") << u"Forlì"_s;
}

void TestSheetReader::cutIntoPieces()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, fill);
    QFETCH(QString, cell);
    QFETCH(QByteArray, tail);
    QFETCH(QString, last);
    // Enough repeats to pass 1 MiB by at least one row. For the 11-byte UTF-8 row, 1048576 / 11 +
    // 2 = 95327.
    const int repeated = int((1 << 20) / fill.size()) + 2;
    // The edge of the first megabyte at each byte of a row in turn.
    for (int shift = 0; shift < fill.size(); ++shift) {
        // The line of shift blanks moves every later byte by one more on each pass, so over the
        // passes the megabyte edge falls on each byte of the repeated row.
        const QByteArray bytes = head + QByteArray(shift, ' ') + '\n' + fill.repeated(repeated) + tail;
        const Read read = readRows(bytes);
        QCOMPARE(read.problems, QStringList());
        // Only rows whose first cell matches are counted, so the padding line does not change the
        // count.
        const auto filled = std::count_if(read.rows.cbegin(), read.rows.cend(),
                                          [&](const QStringList &row) { return row.value(1) == cell; });
        QCOMPARE(filled, repeated);
        // The tail after all the repeats must still be read whole.
        QCOMPARE(read.rows.last().value(1), last);
    }
}

void TestSheetReader::shapedToFillTheMemory_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("cells");       // in the widest row
    QTest::addColumn<QString>("problem"); // the first one

    // One header cell followed by 100,000 empty ones, then 5,000 rows of two cells.
    QByteArray wide = QByteArray(",").repeated(100000) + "\n" + QByteArray("a,b\n").repeated(5000);
    wide.prepend("Dipendente");
    // The header row stops at 1,000 cells, and the problem is placed at column 1001.
    QTest::newRow("a header of 100,000 columns")
        << wide << 1000 << u"1:1001: la riga ha più di 1.000 colonne"_s;
    // Spans count as columns: colspan 1000 fills the row, so the next cell would be column 1001,
    // and the widest row stays at 1000.
    QTest::newRow("cells spanning a thousand columns each")
        << QByteArray("<table><tr><td>Dipendente</td></tr>") +
               QByteArray("<tr><td colspan=1000>a</td><td colspan=99999999>b</td></tr>").repeated(3000) +
               "</table>"
        << 1000 << u"2:1001: la riga ha più di 1.000 colonne"_s;
    // A quoted cell of 10 MiB is reported at 2:1 for going past 4,096 characters.
    QTest::newRow("a cell of 10 MB") << QByteArray("Note\n\"") + QByteArray(10 << 20, 'x') + "\"\n"
                                     << 1 << u"2:1: la cella supera i 4.096 caratteri"_s;
    // A tag or comment that runs to the end of the file gives no problem, and no row ends up wider
    // than the header's one cell.
    QTest::newRow("a tag that never ends")
        << QByteArray("<table><tr><td>Dipendente</td></tr><tr><td") + QByteArray(4 << 20, 'x') << 1
        << QString();
    QTest::newRow("a comment that never ends")
        << QByteArray("<table><tr><td>Dipendente</td></tr><!--") + QByteArray(4 << 20, 'x') << 1 << QString();
}

void TestSheetReader::shapedToFillTheMemory()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, cells);
    QFETCH(QString, problem);
    const Read read = readRows(bytes);
    // Row widths leave out the line number at the front of each row.
    qsizetype widest = 0;
    for (const QStringList &row : read.rows)
        widest = std::max(widest, row.size() - 1);
    QCOMPARE(widest, cells);
    if (problem.isEmpty())
        QCOMPARE(read.problems, QStringList());
    else
        QVERIFY2(!read.problems.isEmpty() && read.problems[0].startsWith(problem),
                 qPrintable(read.problems.value(0)));
}

QTEST_GUILESS_MAIN(TestSheetReader)
#include "tst_sheetreader.moc"
