// vallora-tool check: verdicts for values read line by line, and the check of
// the identifiers stored in an archive.
#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "commandline/CheckCommands.h"
#include "commandline/ToolCommands.h"
#include "commandline/ToolRun.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// "check" with the words after it, reading input as its standard input.
ToolResult runCheck(const QStringList &arguments, QString input = {})
{
    // The input is taken by value so the read-only QTextStream reads this local copy. The words
    // given here are what Tool::check receives after the "check" verb.
    return capture([&](QTextStream &out, QTextStream &err) {
        QTextStream in(&input, QIODevice::ReadOnly);
        return Tool::check(arguments, in, out, err);
    });
}

// Encodes one record with a name and the three identifiers. An empty QString leaves that field
// empty, and empty fields give no findings, as the clean rows show.
QByteArray employee(const QString &name, const QString &codFisc, const QString &partitaIva,
                    const QString &iban)
{
    EmployeeRecord r;
    r[EmployeeField::Dipendente] = name;
    r[EmployeeField::CodFisc] = codFisc;
    r[EmployeeField::PartitaIva] = partitaIva;
    r[EmployeeField::Iban] = iban;
    return EmployeeRecord::layout().encode(r.values);
}

// Values each check reports as VALIDO in the rows below. Changing one changes every expected
// output that uses it.
const QString kValidCodFisc = u"RSSMRA80A01H501U"_s;
const QString kValidPartitaIva = u"12345670967"_s;
const QString kValidIban = u"IT60X0542811101000000123456"_s;

} // namespace

class TestCheckCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void values_data();
    void values();
    void archiveListsWrongIdentifiers();
    void archiveChecksRecordsAgainstTheirCode();
    void archiveClean_data();
    void archiveClean();
    void archiveUnreadable_data();
    void archiveUnreadable();
    void badArguments_data();
    void badArguments();
    void readsUtf8FromStandardInput();
    void longLines_data();
    void longLines();
    void longLineInLittleMemory_data();
    void longLineInLittleMemory();
};

// Columns: the kind of value, the text fed as standard input, the expected standard output, and
// the exit code. The code is 1 when any line is not VALIDO and 0 otherwise, including when there
// is no input at all.
void TestCheckCommands::values_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("code");

    QTest::newRow("codfisc all valid") << u"codfisc"_s << u"RSSMRA80A01H501U\nrssmraulalmhrlmd\n"_s
                                       << u"RSSMRA80A01H501U\tVALIDO\nrssmraulalmhrlmd\tVALIDO\n"_s << 0;
    // A wrong check letter gives ERRATO and fifteen characters give LUNGHEZZA. A non-ASCII letter
    // at the right length gives ERRATO, not LUNGHEZZA. The last value has no newline and is still
    // checked.
    QTest::newRow("codfisc verdicts")
        << u"codfisc"_s << u"RSSMRA80A01H501V\nRSSMRA80A01H501\nRSSMRA80A01HÈ01H\nRSSMRA80A01H501U"_s
        << u"RSSMRA80A01H501V\tERRATO\nRSSMRA80A01H501\tLUNGHEZZA\nRSSMRA80A01HÈ01H\tERRATO\n"
           u"RSSMRA80A01H501U\tVALIDO\n"_s
        << 1;
    // The value is printed as read; tabs and backslashes are escaped to keep
    // the columns.
    QTest::newRow("codfisc trimmed, printed as read")
        << u"codfisc"_s << u"  RSSMRA80A01H501U\t\n"_s << u"  RSSMRA80A01H501U\\t\tVALIDO\n"_s << 0;
    // An empty line is still a value: it is printed empty, judged LUNGHEZZA, and so makes the exit
    // code 1.
    QTest::newRow("blank line") << u"codfisc"_s << u"RSSMRA80A01H501U\n\nRSSMRA80A01H501U\n"_s
                                << u"RSSMRA80A01H501U\tVALIDO\n\tLUNGHEZZA\nRSSMRA80A01H501U\tVALIDO\n"_s
                                << 1;
    // A valid partita IVA gets a third column naming an office. That column is empty for the last
    // two values, which are still VALIDO, all zeros included.
    QTest::newRow("partitaiva offices")
        << u"partitaiva"_s << u"12345670967\n76543211205\n12345671031\n00000000000\n"_s
        << u"12345670967\tVALIDO\tMonza (Milano 2)\n76543211205\tVALIDO\tBologna 2\n"
           u"12345671031\tVALIDO\t\n00000000000\tVALIDO\t\n"_s
        << 0;
    // Leading and trailing spaces stay in the printed value but do not change the verdict.
    QTest::newRow("partitaiva verdicts")
        << u"partitaiva"_s << u"12345670968\n1234567096\n 12345670967 \n"_s
        << u"12345670968\tERRATO\n1234567096\tLUNGHEZZA\n 12345670967 \tVALIDO\tMonza (Milano 2)\n"_s << 1;
    // The CR of each CR LF ending is not printed, and lower case passes. The 22-character foreign
    // IBAN gives LUNGHEZZA, and a changed last digit gives ERRATO.
    QTest::newRow("iban, CRLF lines")
        << u"iban"_s
        << u"IT60X0542811101000000123456\r\nit60x0542811101000000123456\r\n"
           u"DE89370400440532013000\r\nIT60X0542811101000000123457\r\n"_s
        << u"IT60X0542811101000000123456\tVALIDO\nit60x0542811101000000123456\tVALIDO\n"
           u"DE89370400440532013000\tLUNGHEZZA\nIT60X0542811101000000123457\tERRATO\n"_s
        << 1;
    QTest::newRow("no input") << u"iban"_s << QString() << QString() << 0;
}

// Also called by longLines: QFETCH reads the current row's columns, whichever data function
// supplied them, and both supply the same columns.
void TestCheckCommands::values()
{
    QFETCH(QString, kind);
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(int, code);
    const ToolResult r = runCheck({kind}, input);
    QCOMPARE(r.out, output);
    QCOMPARE(r.code, code);
    QCOMPARE(r.err, QString());
}

// Six records, the fifth wholly empty. Only records with a finding are listed, numbered from 1,
// with the tab in a name printed as \t. The counts follow: Verdi 3, Neri 2 and Gialli 1 wrong
// identifiers make 6 in 3 records. Gialli's code, upper-cased, repeats Rossi's, which counts as 1
// other finding.
void TestCheckCommands::archiveListsWrongIdentifiers()
{
    TempProgramDir dir;
    const QByteArray bytes =
        employee(u"Rossi Mario"_s, kValidCodFisc, QString(), kValidIban) +
        // A company: its codice fiscale is its partita IVA.
        employee(u"Bianchi Srl"_s, kValidPartitaIva, kValidPartitaIva, QString()) +
        employee(u"Verdi Giuseppe"_s, u"VRDGPP13R10B293X"_s, u"12345670968"_s,
                 u"IT60X0542811101000000123457"_s) +
        employee(u"Neri Srl"_s, u"1234567096"_s, QString(), u"DE89370400440532013000"_s) +
        EmployeeRecord::layout().encode(EmployeeRecord().values) +
        employee(u"Gialli\tAnna"_s, u"rssmra80a01h501u"_s, QString(), u"IT60X05428111010000001234"_s);
    dir.writeFile(u"Archivio_Dipendenti.pro"_s, bytes);

    const ToolResult r = runTool({u"check"_s, u"archive"_s, DataFiles::archive()});
    QCOMPARE(r.out, u"3\tVerdi Giuseppe\tCodFisc\tVRDGPP13R10B293X\tERRATO\n"
                    u"3\tVerdi Giuseppe\tPartitaIva\t12345670968\tERRATO\n"
                    u"3\tVerdi Giuseppe\tIban\tIT60X0542811101000000123457\tERRATO\n"
                    u"4\tNeri Srl\tCodFisc\t1234567096\tLUNGHEZZA\n"
                    u"4\tNeri Srl\tIban\tDE89370400440532013000\tLUNGHEZZA\n"
                    u"6\tGialli\\tAnna\tIban\tIT60X05428111010000001234\tLUNGHEZZA\n"
                    // Record 1's code, as the field upper-cases it.
                    u"6\tGialli\\tAnna\tCodFisc\trssmra80a01h501u\tDOPPIO\t1\tRossi Mario\n"
                    u"6 wrong identifiers in 3 of 6 records\n"
                    u"1 other findings in 1 of 6 records\n"_s);
    // Findings give exit code 1.
    QCOMPARE(r.code, 1);
    QCOMPARE(r.err, QString());
    // The check only reads: the archive file has the same bytes afterwards.
    QCOMPARE(dir.readFile(u"Archivio_Dipendenti.pro"_s), bytes);
}

// Each finding reads as a wrong identifier does, with what it was compared
// with after the verdict.
void TestCheckCommands::archiveChecksRecordsAgainstTheirCode()
{
    // The code BNCLRA85M41F205C carries a birth date of 1 August 1985 and, through day 41, a
    // woman. So the stored birth date and sex "M" are each DIVERSO, and the expiry date, a day
    // before the hire date, is ANTERIORE.
    EmployeeRecord woman;
    woman[EmployeeField::Dipendente] = u"Bianchi\tLaura"_s;
    woman[EmployeeField::CodFisc] = u"BNCLRA85M41F205C"_s;
    woman[EmployeeField::DataNasc] = u"01/08/1986"_s;
    woman[EmployeeField::Sesso] = u"M"_s;
    woman[EmployeeField::DataRil] = u"01/06/2024"_s;
    woman[EmployeeField::DataSca] = u"31/05/2024"_s;
    // The code, date of birth and sex agree here, so only the hire date "2024", which cannot be
    // read as a date, is reported.
    EmployeeRecord omocodic;
    omocodic[EmployeeField::Dipendente] = u"Rossi Mario"_s;
    omocodic[EmployeeField::CodFisc] = u"RSSMRAULALMHRLMD"_s;
    omocodic[EmployeeField::DataNasc] = u"01/01/1980"_s;
    omocodic[EmployeeField::Sesso] = u"M"_s;
    omocodic[EmployeeField::DataRil] = u"2024"_s;
    // F is not one of the code's month letters, so the code is ILLEGGIBILE. The other empty fields
    // give no findings.
    EmployeeRecord badMonth;
    badMonth[EmployeeField::Dipendente] = u"Verdi Anna"_s;
    badMonth[EmployeeField::CodFisc] = u"RSSMRA80F01H501G"_s;
    const auto encode = [](const EmployeeRecord &r) { return EmployeeRecord::layout().encode(r.values); };
    TempProgramDir dir;
    dir.writeFile(u"Archivio_Dipendenti.pro"_s,
                  encode(woman) + encode(omocodic) + encode(badMonth) + encode(woman));

    // The fourth record repeats the first, so its code is DOPPIO, naming record 1, and it repeats
    // the first record's three findings. That makes 3 + 1 + 1 + 4 = 9 other findings, in all 4
    // records, with no wrong identifiers.
    const ToolResult r = runCheck({u"archive"_s, DataFiles::archive()});
    QCOMPARE(r.out, u"1\tBianchi\\tLaura\tDataNasc\t01/08/1986\tDIVERSO\t01/08/85\n"
                    u"1\tBianchi\\tLaura\tSesso\tM\tDIVERSO\tF\n"
                    u"1\tBianchi\\tLaura\tDataSca\t31/05/2024\tANTERIORE\t01/06/2024\n"
                    u"2\tRossi Mario\tDataRil\t2024\tILLEGGIBILE\n"
                    u"3\tVerdi Anna\tCodFisc\tRSSMRA80F01H501G\tILLEGGIBILE\n"
                    u"4\tBianchi\\tLaura\tCodFisc\tBNCLRA85M41F205C\tDOPPIO\t1\tBianchi\\tLaura\n"
                    u"4\tBianchi\\tLaura\tDataNasc\t01/08/1986\tDIVERSO\t01/08/85\n"
                    u"4\tBianchi\\tLaura\tSesso\tM\tDIVERSO\tF\n"
                    u"4\tBianchi\\tLaura\tDataSca\t31/05/2024\tANTERIORE\t01/06/2024\n"
                    u"no wrong identifiers in 4 records\n"
                    u"9 other findings in 4 of 4 records\n"_s);
    QCOMPARE(r.code, 1);
    QCOMPARE(r.err, QString());
}

// Archives with no findings: only the summary line and exit code 0. The 100 trailing bytes are not
// counted, so the total stays at 1 record.
void TestCheckCommands::archiveClean_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("output");

    QTest::newRow("valid and empty fields")
        << employee(u"Rossi Mario"_s, kValidCodFisc, kValidPartitaIva, kValidIban) +
               employee(u"Bianchi Anna"_s, QString(), QString(), QString())
        << u"no wrong identifiers in 2 records\n"_s;
    QTest::newRow("empty archive") << QByteArray() << u"no wrong identifiers in 0 records\n"_s;
    // Only whole records are read.
    QTest::newRow("trailing partial record")
        << employee(u"Rossi Mario"_s, kValidCodFisc, QString(), QString()) + QByteArray(100, 'x')
        << u"no wrong identifiers in 1 records\n"_s;
}

void TestCheckCommands::archiveClean()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, output);
    TempProgramDir dir;
    dir.writeFile(u"Archivio_Dipendenti.pro"_s, bytes);
    const ToolResult r = runCheck({u"archive"_s, DataFiles::archive()});
    QCOMPARE(r.out, output);
    QCOMPARE(r.code, 0);
}

// Paths that cannot be read as an archive: no file, no parent folder, or a folder at the path.
// Cartella is created by the test before the path is used.
void TestCheckCommands::archiveUnreadable_data()
{
    QTest::addColumn<QString>("relative");
    QTest::newRow("missing file") << u"Archivio_Dipendenti.pro"_s;
    QTest::newRow("missing folder") << u"Altro/Archivio_Dipendenti.pro"_s;
    QTest::newRow("folder in place of the file") << u"Cartella"_s;
}

void TestCheckCommands::archiveUnreadable()
{
    QFETCH(QString, relative);
    TempProgramDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"Cartella"_s));
    const QString path = dir.filePath(relative);
    const ToolResult r = runCheck({u"archive"_s, path});
    // Exit code 2 with a message on standard error and nothing on standard output.
    QCOMPARE(r.code, 2);
    QVERIFY(!r.err.isEmpty());
    QCOMPARE(r.out, QString());
    // A check never creates the archive.
    QCOMPARE(QFileInfo(path).isFile(), false);
}

// Each row gives check too few or too many words for its kind, or a kind it does not know.
void TestCheckCommands::badArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no kind") << QStringList{u"check"_s};
    QTest::newRow("unknown kind") << QStringList{u"check"_s, u"cap"_s};
    QTest::newRow("kind and a file") << QStringList{u"check"_s, u"codfisc"_s, u"values.txt"_s};
    QTest::newRow("archive without file") << QStringList{u"check"_s, u"archive"_s};
    QTest::newRow("archive, two files") << QStringList{u"check"_s, u"archive"_s, u"a"_s, u"b"_s};
}

void TestCheckCommands::badArguments()
{
    QFETCH(QStringList, arguments);
    const ToolResult r = runTool(arguments);
    QCOMPARE(r.code, 2);
    // The usage for check shows both forms, whichever one was misused.
    QVERIFY2(r.err.startsWith(u"usage: vallora-tool check codfisc|partitaiva|iban"_s), qPrintable(r.err));
    QVERIFY(r.err.contains(u"\n       vallora-tool check archive FILE\n"_s));
    QCOMPARE(r.out, QString());

    // The general usage names the check verbs too.
    const ToolResult general = runTool({});
    QVERIFY2(general.err.contains(u"vallora-tool check archive FILE"_s), qPrintable(general.err));
}

// Runs the built program as a separate process, so its standard input is real UTF-8 bytes. If È is
// read as one character, the value stays at 16 characters and its verdict is ERRATO rather than
// LUNGHEZZA.
void TestCheckCommands::readsUtf8FromStandardInput()
{
    const QString program = qEnvironmentVariable("VALLORA_BIN_DIR") + u"/vallora-tool"_s;
    // Skips when the program is missing, whereas longLineInLittleMemory fails in that case.
    if (!QFileInfo::exists(program))
        QSKIP("vallora-tool has not been built");
    QProcess tool;
    tool.start(program, {u"check"_s, u"codfisc"_s});
    QVERIFY(tool.waitForStarted());
    tool.write(u"RSSMRA80A01HÈ01H\nrssmra80a01h501u\n"_s.toUtf8());
    tool.closeWriteChannel();
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(tool.readAllStandardOutput()),
             u"RSSMRA80A01HÈ01H\tERRATO\nrssmra80a01h501u\tVALIDO\n"_s);
}

void TestCheckCommands::longLines_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("code");

    // Longer than the parts the input is read in (64 K characters).
    const QString blanks(100000, u' ');
    const QString letters(70000, u'A');
    // The 100,000 blanks on each side are trimmed before the check, so the code is VALIDO even
    // though the line spans several 64 K parts.
    QTest::newRow("valid amid blanks") << u"codfisc"_s << blanks + kValidCodFisc + blanks + u"\n"_s
                                       << blanks + kValidCodFisc + blanks + u"\tVALIDO\n"_s << 0;
    QTest::newRow("partita IVA amid blanks")
        << u"partitaiva"_s << blanks + kValidPartitaIva + u"\r\n"_s
        << blanks + kValidPartitaIva + u"\tVALIDO\tMonza (Milano 2)\n"_s << 0;
    // The 70,000 letters exceed one part and give LUNGHEZZA. The next line, which has no newline,
    // is still checked.
    QTest::newRow("too long") << u"iban"_s << letters + u"\n"_s + kValidIban
                              << letters + u"\tLUNGHEZZA\n"_s + kValidIban + u"\tVALIDO\n"_s << 1;
    QTest::newRow("too long between blanks")
        << u"codfisc"_s << blanks + letters + blanks << blanks + letters + blanks + u"\tLUNGHEZZA\n"_s << 1;
    // Carriage returns where one part ends and the next begins.
    const QString head(65535, u' ');
    // head.chopped(16) is 65,519 blanks, so the code fills the characters up to index 65534. The
    // CR then lands at 65535, the last character of the first 65,536-character part, and the LF
    // begins the next part.
    QTest::newRow("CR LF across parts")
        << u"codfisc"_s << head.chopped(16) + kValidCodFisc + u"\r\nX\n"_s
        << head.chopped(16) + kValidCodFisc + u"\tVALIDO\nX\tLUNGHEZZA\n"_s << 1;
    // The lone CR at index 65535 ends the first part and is not followed by LF. It is kept inside
    // the value, printed as \r, and the value is still VALIDO.
    QTest::newRow("CR inside, across parts")
        << u"codfisc"_s << head + u"\rRSSMRA80A01H501U\n"_s << head + u"\\rRSSMRA80A01H501U\tVALIDO\n"_s << 0;
    // A CR as the very last character of the input still ends the line and is not printed.
    QTest::newRow("CR at the end, across parts") << u"codfisc"_s << head.chopped(16) + kValidCodFisc + u"\r"_s
                                                 << head.chopped(16) + kValidCodFisc + u"\tVALIDO\n"_s << 0;
}

// The same check as values, run on the rows of longLines_data.
void TestCheckCommands::longLines()
{
    values();
}

void TestCheckCommands::longLineInLittleMemory_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("verdict");
    QTest::addColumn<int>("code");
    // 50 MB in one line: kept whole, it would take several times that.
    QTest::newRow("too long") << QByteArray(50'000'000, 'A') << QByteArray("\tLUNGHEZZA\n") << 1;
    QTest::newRow("valid amid blanks")
        << QByteArray(25'000'000, ' ') + kValidCodFisc.toLatin1() + QByteArray(25'000'000, ' ')
        << QByteArray("\tVALIDO\n") << 0;
}

void TestCheckCommands::longLineInLittleMemory()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address sanitizer cannot start within a limited address space");
#endif
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, verdict);
    QFETCH(int, code);
    const QString program = qEnvironmentVariable("VALLORA_BIN_DIR") + u"/vallora-tool"_s;
    QVERIFY2(QFileInfo::exists(program), qPrintable(program));
    QTemporaryDir dir;
    const QString input = dir.filePath(u"valori.txt"_s);
    const QString output = dir.filePath(u"esito.txt"_s);
    {
        QFile file(input);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is the line plus a newline: 50,000,001 bytes.
        QCOMPARE(file.write(line + '\n'), line.size() + 1);
    }
    QProcess tool;
    tool.setStandardInputFile(input);
    tool.setStandardOutputFile(output);
    // 256 MB of address space: the tool itself takes about 80 MB.
    tool.start(u"/bin/sh"_s, {u"-c"_s, u"ulimit -v 262144 && exec \"$0\" check codfisc"_s, program});
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(tool.readAllStandardError()), QString());
    QCOMPARE(tool.exitCode(), code);
    QFile result(output);
    QVERIFY(result.open(QIODevice::ReadOnly));
    // The output is the line as read plus the verdict; with no tab or backslash in the line
    // nothing is escaped. Only the last 20 bytes are compared, so the test never reads 50 MB back.
    QCOMPARE(result.size(), line.size() + verdict.size());
    QVERIFY(result.seek(line.size() - 20));
    QCOMPARE(result.readAll(), line.right(20) + verdict);
}

QTEST_GUILESS_MAIN(TestCheckCommands)
#include "tst_checkcommands.moc"
