// vallora-tool append: records in the dump form appended to an archive or a
// work log, all of them or none.
#include "archive/ChangeRegister.h"
#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "commandline/AppendCommands.h"
#include "commandline/ToolCommands.h"
#include "commandline/ToolRun.h"
#include "support/SampleEmployees.h"
#include "support/SampleWorkLog.h"
#include "support/TempProgramDir.h"
#include "worklog/WorkLogRecord.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <csignal>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

// Builds a default EmployeeRecord, lets the caller set fields and returns the record's bytes as
// the archive layout encodes them.
QByteArray employeeBytes(const std::function<void(EmployeeRecord &)> &fill)
{
    EmployeeRecord r;
    fill(r);
    return EmployeeRecord::layout().encode(r.values);
}

// Any kind other than "worklog" gets the archive layout.
const RecordLayout &layoutOf(const QString &kind)
{
    return kind == u"worklog"_s ? WorkLogRecord::layout() : EmployeeRecord::layout();
}

// Calls the append verb directly with the text as its standard input in an in-memory buffer, and
// captures exit code, output and errors without going through Tool::run.
ToolResult appendText(const QString &kind, const QString &path, const QByteArray &text)
{
    return capture([&](QTextStream &out, QTextStream &err) {
        QBuffer in;
        in.setData(text);
        in.open(QIODevice::ReadOnly);
        return Tool::appendRecords(layoutOf(kind), path, in, out, err);
    });
}

// If VALLORA_BIN_DIR is unset, the path becomes "/vallora-tool". The tests that use it skip when
// the file is missing.
QString toolProgram()
{
    return qEnvironmentVariable("VALLORA_BIN_DIR") + u"/vallora-tool"_s;
}

// The header line of the archive's dump.
QByteArray archiveHeader()
{
    // Collects the layout's field names in layout order.
    QByteArrayList names;
    for (int i = 0; i < EmployeeRecord::layout().fieldCount(); ++i)
        names << EmployeeRecord::layout().field(i).name;
    // Tab-separated, ending with a line feed, as the dump's first line.
    return names.join('\t') + '\n';
}

// A dump row of the archive with the given leading values, the rest empty.
QByteArray archiveRow(const QByteArrayList &leading)
{
    // Leading values beyond the field count are kept, which lets refusal rows build over-long
    // lines.
    QByteArrayList values = leading;
    while (values.size() < EmployeeRecord::layout().fieldCount())
        values << QByteArray();
    return values.join('\t') + '\n';
}

} // namespace

// Tests for the append verb: text made by dump must append back to identical bytes, any fault must
// leave the file unchanged, and a killed or limited run must leave all records or none.
class TestAppendCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dumpThenAppendRoundTrips_data();
    void dumpThenAppendRoundTrips();
    void refusedInputWritesNothing_data();
    void refusedInputWritesNothing();
    void columnsByName();
    void appendAfterDamagedEnd();
    void throughTheToolItself();
    void sizeLimitTakesTheFileBack();
    void killedAppendIsAllOrNone();
};

// Each row is a binary file of the given kind that is dumped to text and then appended to an empty
// file.
void TestAppendCommands::dumpThenAppendRoundTrips_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("file");

    QTest::newRow("numbered archive") << u"archive"_s << SampleArchive::bytes(40);
    QTest::newRow("complete employee")
        << u"archive"_s << EmployeeRecord::layout().encode(SampleEmployees::complete().values);
    QTest::newRow("escapes, accents, euro, empty values")
        << u"archive"_s
        << employeeBytes([](EmployeeRecord &r) {
               r[EmployeeField::Dipendente] = u"Niccolò D'Àlvaro"_s;
               r[EmployeeField::Note] = u"a\tb\\c\nd\r\ne \\t \\\\"_s;
               r[EmployeeField::Retribuzione] = u"1.500 € netti – “premio” ‰ Œ š"_s;
               r[EmployeeField::Mansioni] = u"\\"_s;
           }) + employeeBytes([](EmployeeRecord &) {}) +
               employeeBytes([](EmployeeRecord &r) {
                   r[EmployeeField::Dipendente] = QString(50, u'é');
                   r[EmployeeField::Sesso] = u"F"_s;
                   r[EmployeeField::Desc03] = QString(250, u'€');
               });
    // Every byte the code page has, the unassigned ones and controls inside
    // a value among them.
    QByteArray all;
    // Bytes 33 to 255, 223 in all, placed in the Note field.
    for (int b = 33; b < 256; ++b)
        all += char(b);
    QByteArray everyByte = EmployeeRecord::layout().encode(EmployeeRecord().values);
    const int note = EmployeeRecord::layout().offset(int(EmployeeField::Note));
    // The byte at the Note field's start is set to the count of bytes that follow it there.
    everyByte[note] = char(all.size());
    everyByte.replace(note + 1, all.size(), all);
    QByteArray controls = everyByte;
    // Split into two literals so that the hex escape \x1f ends before 'b'. Written as one literal,
    // \x1fb would be read as a single escape.
    const QByteArray inside = "a\x01\x0b\x1f"
                              "b";
    controls[note] = char(inside.size());
    // Clears the 223 bytes first so that nothing of the first record remains after the 5-byte
    // value.
    controls.replace(note + 1, all.size(), QByteArray(all.size(), '\0'));
    controls.replace(note + 1, inside.size(), inside);
    QTest::newRow("every byte") << u"archive"_s << everyByte + controls;
    QTest::newRow("empty archive") << u"archive"_s << QByteArray();
    QTest::newRow("work log") << u"worklog"_s << SampleWorkLog::bytes(30);
}

// Dump, then append into a file that does not yet exist: the bytes must match the source and no
// .resto file may appear.
void TestAppendCommands::dumpThenAppendRoundTrips()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, file);
    TempProgramDir dir;
    dir.writeFile(u"from.pro"_s, file);
    const ToolResult dump = runTool({u"dump"_s, kind, dir.filePath(u"from.pro"_s)});
    QCOMPARE(dump.code, 0);
    QCOMPARE(dump.err, QString());

    const ToolResult append = appendText(kind, dir.filePath(u"to.pro"_s), dump.out.toUtf8());
    QVERIFY2(append.code == 0, qPrintable(append.err));
    QCOMPARE(append.err, QString());
    QCOMPARE(dir.readFile(u"to.pro"_s), file);
    QVERIFY(!QFileInfo::exists(dir.filePath(u"to.pro.resto"_s)));
}

// Each row is dump text with one fault and the exact error line append must print.
void TestAppendCommands::refusedInputWritesNothing_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("reason"); // the error line after the file's name

    const QByteArray header = archiveHeader();
    const QByteArray good = archiveRow({"Rossi Mario", "M"});
    QTest::newRow("no input") << QByteArray() << u"line 1: no header line"_s;
    QTest::newRow("unknown column") << QByteArray("Dipendente\tCognome\n") + good
                                    << u"line 1: unknown column \"Cognome\""_s;
    QTest::newRow("column named twice")
        << QByteArray("Dipendente\tNote\tDipendente\n") << u"line 1: column Dipendente named twice"_s;
    // A row of 32 fields has 31 tabs. Chopping the line feed and the last tab leaves 30 tabs,
    // which is 31 values, and the line feed is put back.
    QTest::newRow("too few values") << header + good + archiveRow({"A"}).chopped(2) + "\n"
                                    << u"line 3: 31 values for the 32 columns of the header"_s;
    // Removing the line feed and adding "\tx" gives 33 values.
    QTest::newRow("too many values") << header + good + good.chopped(1) + "\tx\n"
                                     << u"line 3: more values than the 32 columns of the header"_s;
    QTest::newRow("empty line") << header + good + "\n" + good
                                << u"line 3: 1 values for the 32 columns of the header"_s;
    QTest::newRow("over the width") << header + good + archiveRow({"Bianchi", "MF"})
                                    << u"line 3: Sesso: 2 characters, the field holds 1"_s;
    // Widths count characters, not UTF-8 bytes: 51 'è' are 102 bytes but 51 characters.
    QTest::newRow("accented letters over the width")
        << header + archiveRow({QString(51, u'è').toUtf8()})
        << u"line 2: Dipendente: 51 characters, the field holds 50"_s;
    // Escapes count after decoding: "M\nF" is 3 characters.
    QTest::newRow("escaped line feed over the width")
        << header + archiveRow({"A", "M\\nF"}) << u"line 2: Sesso: 3 characters, the field holds 1"_s;
    QTest::newRow("outside the code page")
        << header + good + good + archiveRow({"Ωmega"})
        << u"line 4: Dipendente: character U+03A9 has no Windows-1252 byte"_s;
    // The list has one "x" for every column before Note, so the next value lands in Note.
    QByteArrayList toNote(int(EmployeeField::Note), "x");
    toNote << "ok 😀";
    // A character beyond the Basic Multilingual Plane is reported as one code point, not as two
    // UTF-16 halves.
    QTest::newRow("outside the plane")
        << header + archiveRow(toNote) << u"line 2: Note: character U+1F600 has no Windows-1252 byte"_s;
    QTest::newRow("bad escape") << header + archiveRow({"C:\\dati"})
                                << u"line 2: Dipendente: unknown escape \\d"_s;
    QTest::newRow("backslash at the end")
        << header + archiveRow({"A\\"}) << u"line 2: Dipendente: a backslash ends the value"_s;
    // 0xE0 on its own is a Latin-1 byte and not valid UTF-8.
    QTest::newRow("not UTF-8") << header + good + archiveRow({"Citt\xe0"}) << u"line 3: not UTF-8 text"_s;
    // The row with Ω also fails, but only the first fault is reported.
    QTest::newRow("first fault only") << header + archiveRow({"A", "MM"}) + archiveRow({"Ω"})
                                      << u"line 2: Sesso: 2 characters, the field holds 1"_s;
}

// Every refused input must give exit code 2, nothing on standard output, one error line, an
// untouched archive and no .resto file.
void TestAppendCommands::refusedInputWritesNothing()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, reason);
    TempProgramDir dir;
    // An archive with a damaged end: neither it nor its end may change.
    const QByteArray before = SampleArchive::bytes(3) + QByteArray(17, 'x');
    dir.writeFile(u"Archivio_Dipendenti.pro"_s, before);

    const ToolResult r = appendText(u"archive"_s, DataFiles::archive(), input);
    QCOMPARE(r.code, 2);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err, DataFiles::archive() + u": nothing appended: "_s + reason + u'\n');
    QCOMPARE(dir.readFile(u"Archivio_Dipendenti.pro"_s), before);
    QVERIFY(!QFileInfo::exists(DataFiles::archive() + u".resto"_s));

    // The parser alone gives the same line.
    const Tool::ParsedDump parsed = Tool::parseDump(EmployeeRecord::layout(), input);
    QVERIFY(!parsed.ok());
    QCOMPARE(parsed.error, reason);
    QCOMPARE(parsed.errorLine, reason.section(u':', 0, 0).mid(5).toLongLong());
    QVERIFY(parsed.records.isEmpty());
}

// Columns are matched by header name. Columns that are not named are left empty in the stored
// records.
void TestAppendCommands::columnsByName()
{
    TempProgramDir dir;
    // Columns in another order, some missing, Windows line ends, values
    // with blanks around them (stored trimmed) and a header-only input.
    const QByteArray input = "Note\tDipendente\r\n  nota uno  \tRossi\r\n\tBianchi\r\n";
    const ToolResult r = appendText(u"archive"_s, DataFiles::archive(), input);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // Numbers start at 1 because the archive did not exist before.
    QCOMPARE(r.out, u"2 records appended, numbers 1 to 2\n"_s);
    EmployeeRecord expected;
    expected[EmployeeField::Dipendente] = u"Rossi"_s;
    expected[EmployeeField::Note] = u"nota uno"_s;
    QByteArray file = EmployeeRecord::layout().encode(expected.values);
    expected[EmployeeField::Dipendente] = u"Bianchi"_s;
    expected[EmployeeField::Note].clear();
    file += EmployeeRecord::layout().encode(expected.values);
    QCOMPARE(dir.readFile(u"Archivio_Dipendenti.pro"_s), file);

    // A header with no rows succeeds, reports that nothing was appended and leaves the file
    // unchanged.
    const ToolResult none = appendText(u"archive"_s, DataFiles::archive(), archiveHeader());
    QCOMPARE(none.code, 0);
    QCOMPARE(none.out, u"no records appended\n"_s);
    QCOMPARE(dir.readFile(u"Archivio_Dipendenti.pro"_s), file);

    // One line in the installation's register for the append that wrote,
    // naming the fields its dump gave; none for the one that did not.
    const std::vector<ChangeRegister::Line> told = ChangeRegister::read(dir.path());
    // Only the append that wrote records adds a register line.
    QCOMPARE(told.size(), size_t(1));
    QCOMPARE(told[0].kind, u"vallora-tool append (record 1-2)"_s);
    QCOMPARE(told[0].record, 1);
    QCOMPARE(told[0].fields, (QStringList{u"Dipendente"_s, u"Note"_s}));
    // A work log's append, under its employee's number.
    QVERIFY(QDir().mkpath(DataFiles::workLogDirectory()));
    QCOMPARE(appendText(u"worklog"_s, DataFiles::workLog(12), "Data\n01/12/2026\n").code, 0);
    // The register line carries the employee number of the work log, 12, not a record number.
    QCOMPARE(ChangeRegister::read(dir.path()).back().record, 12);
}

// An archive of three records plus a tail that is not a whole record: the tail moves to .resto and
// the new records follow the three.
void TestAppendCommands::appendAfterDamagedEnd()
{
    TempProgramDir dir;
    const QByteArray whole = SampleArchive::bytes(3);
    const QByteArray damaged(1234, '\x7f');
    dir.writeFile(u"Archivio_Dipendenti.pro"_s, whole + damaged);
    const QByteArray input = archiveHeader() + archiveRow({"Quarto"}) + archiveRow({"Quinto"});
    const ToolResult r = appendText(u"archive"_s, DataFiles::archive(), input);
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, u"2 records appended, numbers 4 to 5\n"_s);
    QCOMPARE(r.err, DataFiles::archive() + u": the damaged end of the file was kept in "_s +
                        DataFiles::archive() + u".resto\n"_s);
    QCOMPARE(dir.readFile(u"Archivio_Dipendenti.pro.resto"_s), damaged);
    const QByteArray after = dir.readFile(u"Archivio_Dipendenti.pro"_s);
    // 3 + 2 records of 3257 bytes = 16285 bytes. The 1234-byte tail is no longer in the file.
    QCOMPARE(after.size(), 5 * 3257);
    QCOMPARE(after.first(whole.size()), whole);
    QCOMPARE(SampleArchive::read(DataFiles::archive(), 5)[EmployeeField::Dipendente], u"Quinto"_s);
}

// dump | append between two installations, through the real program's
// standard input and output.
void TestAppendCommands::throughTheToolItself()
{
    // Needs the built program. The test is skipped without it.
    if (!QFileInfo::exists(toolProgram()))
        QSKIP("vallora-tool has not been built");
    TempProgramDir dir;
    const QByteArray archive =
        SampleArchive::bytes(12) + EmployeeRecord::layout().encode(SampleEmployees::complete().values);
    dir.writeFile(u"from.pro"_s, archive);
    QProcess dump;
    QProcess append;
    // Dump's standard output feeds append's standard input, as a shell pipe would.
    dump.setStandardOutputProcess(&append);
    dump.start(toolProgram(), {u"dump"_s, u"archive"_s, dir.filePath(u"from.pro"_s)});
    append.start(toolProgram(), {u"append"_s, u"archive"_s, dir.filePath(u"to.pro"_s)});
    QVERIFY(dump.waitForFinished());
    QVERIFY(append.waitForFinished());
    QCOMPARE(dump.exitCode(), 0);
    QCOMPARE(append.exitStatus(), QProcess::NormalExit);
    QCOMPARE(append.exitCode(), 0);
    // 12 numbered records plus the complete one.
    QCOMPARE(append.readAllStandardOutput(), "13 records appended, numbers 1 to 13\n");
    QCOMPARE(dir.readFile(u"to.pro"_s), archive);
}

// A file that may grow no further: the tool is not ended by the signal the
// system sends, the file keeps the bytes it had and the system's reason is
// on standard error.
void TestAppendCommands::sizeLimitTakesTheFileBack()
{
    if (!QFileInfo::exists(toolProgram()))
        QSKIP("vallora-tool has not been built");
    TempProgramDir dir;
    const QByteArray before = SampleArchive::bytes(2) + QByteArray(500, 'z');
    dir.writeFile(u"Archivio_Dipendenti.pro"_s, before);
    QByteArray input = archiveHeader();
    for (int i = 0; i < 3; ++i)
        input += archiveRow({"Nuovo " + QByteArray::number(i)});

    QProcess tool;
    // Room for about one more record (3257 bytes) but not for three, so the append hits the limit
    // partway.
    const rlim_t limit = rlim_t(before.size() + 4000);
    // Runs in the child before the tool starts, so only the tool's file size limit changes and the
    // test process keeps its own.
    tool.setChildProcessModifier([limit] {
        // The signal as a fresh process has it, whatever the test runner set.
        std::signal(SIGXFSZ, SIG_DFL);
        // Only the soft limit is lowered. The hard limit is read and written back unchanged.
        rlimit l{};
        getrlimit(RLIMIT_FSIZE, &l);
        l.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &l);
    });
    tool.start(toolProgram(), {u"append"_s, u"archive"_s, DataFiles::archive()});
    QVERIFY(tool.waitForStarted());
    tool.write(input);
    tool.closeWriteChannel();
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    // Exit code 2, as for refused input, instead of death by SIGXFSZ.
    QCOMPARE(tool.exitCode(), 2);
    const QString err = QString::fromUtf8(tool.readAllStandardError());
    QVERIFY2(err.startsWith(DataFiles::archive() + u": "_s) &&
                 err.contains(u"(il file ha raggiunto la dimensione massima consentita)"_s),
             qPrintable(err));
    // A single error line.
    QCOMPARE(err.count(u'\n'), 1);
    // The file keeps the bytes it had, including its 500-byte damaged end, and no .resto file
    // appears.
    QCOMPARE(dir.readFile(u"Archivio_Dipendenti.pro"_s), before);
    QVERIFY(!QFileInfo::exists(DataFiles::archive() + u".resto"_s));
}

// The tool killed at random moments of a large append (reading its input,
// writing the note, the records, making them last): the next program finds
// the archive as it was or with the whole batch, never a part of it, so
// that running the append again never doubles records.
void TestAppendCommands::killedAppendIsAllOrNone()
{
    if (!QFileInfo::exists(toolProgram()))
        QSKIP("vallora-tool has not been built");
    TempProgramDir dir;
    const QByteArray before = SampleArchive::bytes(3);
    // 20000 rows give a batch of 65,140,000 bytes, so there is time to kill the tool mid-write.
    constexpr int kRows = 20000;
    QByteArray input = archiveHeader();
    for (int i = 0; i < kRows; ++i)
        input += archiveRow({"Dipendente " + QByteArray::number(i), "M"});
    const qint64 batch = qint64(kRows) * 3257;

    // From a file: the test's own loop below runs no events that would feed a pipe.
    dir.writeFile(u"input.txt"_s, input);
    const auto start = [&](QProcess &tool) {
        tool.setStandardInputFile(dir.filePath(u"input.txt"_s));
        tool.start(toolProgram(), {u"append"_s, u"archive"_s, DataFiles::archive()});
        QVERIFY(tool.waitForStarted());
    };
    // The seed is logged so that a failing run's kill points can be repeated.
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("seed %u", seed);
    QRandomGenerator random(seed);
    QByteArray whole;
    for (int attempt = 0; attempt < 8; ++attempt) {
        dir.writeFile(u"Archivio_Dipendenti.pro"_s, before);
        QProcess tool;
        start(tool);
        // Half the kills when the archive has grown past a random size, the
        // others after a random time (which may fall before any writing).
        const qint64 grown = attempt % 2 == 0 ? qint64(random.bounded(quint32(batch))) : -1;
        QElapsedTimer timer;
        timer.start();
        const qint64 delayMs = random.bounded(400);
        // Polls every millisecond until the growth or delay is reached or the tool ends by itself.
        while ((grown >= 0 ? QFileInfo(DataFiles::archive()).size() < before.size() + grown
                           : timer.elapsed() < delayMs) &&
               !tool.waitForFinished(1)) {
        }
        if (tool.state() == QProcess::Running && tool.processId() > 0) {
            ::kill(pid_t(tool.processId()), SIGKILL);
            QVERIFY(tool.waitForFinished());
        } else {
            // A tool that finished before the kill must have succeeded.
            QVERIFY2(tool.exitCode() == 0, tool.readAllStandardError().constData());
        }

        // A reader first, then a writer that takes back what was unfinished.
        const ToolResult verified = runTool({u"verify"_s, u"archive"_s, DataFiles::archive()});
        QCOMPARE(verified.code, 0);
        // "records: 3 of" means none of the batch is visible. Anything else must be exactly 3 +
        // 20000.
        const bool none = verified.out.startsWith(u"records: 3 of"_s);
        QVERIFY2(none || verified.out.startsWith(u"records: %1 of"_s.arg(3 + kRows)),
                 qPrintable(verified.out));
        ArchiveFile file(DataFiles::archive());
        QVERIFY(file.open());
        QVERIFY(file.close());
        const QByteArray after = dir.readFile(u"Archivio_Dipendenti.pro"_s);
        qInfo("attempt %d: %s", attempt, none ? "none" : "all");
        if (none) {
            QCOMPARE(after, before);
        } else {
            QCOMPARE(after.size(), before.size() + batch);
            QCOMPARE(after.first(before.size()), before);
            // The first complete result is kept, and every later complete one must match it byte
            // for byte.
            if (whole.isEmpty())
                whole = after;
            QCOMPARE(after, whole);
        }
        // No note file and no hidden .vallora-append-* files may remain after a kill and the
        // reopen.
        QVERIFY(!QFileInfo::exists(RecordFile::notePath(DataFiles::archive())));
        for (const QString &name :
             QDir(dir.path()).entryList({u".vallora-append-*"_s}, QDir::Files | QDir::Hidden))
            QFAIL(qPrintable(u"left behind: "_s + name));
    }

    // Run to its end, once: the whole batch, once.
    dir.writeFile(u"Archivio_Dipendenti.pro"_s, before);
    QProcess tool;
    start(tool);
    // Up to 60 seconds for the whole batch.
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 0);
    const QByteArray after = dir.readFile(u"Archivio_Dipendenti.pro"_s);
    QCOMPARE(after.size(), before.size() + batch);
    if (!whole.isEmpty())
        QCOMPARE(after, whole);
    // Every record the row it came from, across the edges of the pieces
    // it was written in.
    QCOMPARE(after.first(before.size()), before);
    // Record i starts at 3 × 3257 + i × 3257 bytes, so record 0 starts at byte 9771.
    for (int i = 0; i < kRows; ++i) {
        EmployeeRecord expected;
        expected[EmployeeField::Dipendente] = u"Dipendente %1"_s.arg(i);
        // Index 1 is the column that archiveRow fills with the row's second value.
        expected.values[1] = u"M"_s;
        const qsizetype at = before.size() + qsizetype(i) * 3257;
        if (after.sliced(at, 3257) != EmployeeRecord::layout().encode(expected.values))
            QFAIL(qPrintable(u"record %1 is not its row"_s.arg(4 + i)));
    }
}

// main() with a QCoreApplication, so QProcess and QTest run without a GUI.
QTEST_GUILESS_MAIN(TestAppendCommands)
#include "tst_appendcommands.moc"
