/*
 * Runs the command-line tool in process through runTool and checks the exit code, standard output
 * and standard error that come back in a ToolResult. Each test first writes records into a
 * TempProgramDir, encoding them with the record layouts, then runs a verb such as dump, verify or
 * check over that file. The tests expect exit code 0 for success, 1 when verify finds anomalies,
 * and 2 when the arguments or the file cannot be used. The data-driven tests check three things: a
 * call that is not understood prints exactly Tool::usage, an unreadable path gives one error line,
 * and a trailing partial record changes only standard error.
 */
#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "commandline/ToolCommands.h"
#include "commandline/ToolRun.h"
#include "support/RecordBytes.h"
#include "support/TempProgramDir.h"
#include "worklog/WorkLogRecord.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Encodes one employee record with only the name and note set. Concatenating the results gives an
// archive with several whole records.
QByteArray employeeBytes(const QString &name, const QString &note)
{
    EmployeeRecord r;
    r[EmployeeField::Dipendente] = name;
    r[EmployeeField::Note] = note;
    return EmployeeRecord::layout().encode(r.values);
}

} // namespace

class TestTool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dumpArchive();
    void dumpWorkLog();
    void verifyClean();
    void verifyReportsAnomalies();
    void failures_data();
    void failures();
    void notUnderstood_data();
    void notUnderstood();
    void unreadableFileGivesOneLine_data();
    void unreadableFileGivesOneLine();
    void damagedEndIsMentioned_data();
    void damagedEndIsMentioned();
};

void TestTool::dumpArchive()
{
    TempProgramDir dir;
    dir.writeFile(u"Archivio_Dipendenti.pro"_s,
                  employeeBytes(u"Rossi Mario"_s, u"a\tb\\c"_s) + employeeBytes(u"Città"_s, QString()));
    // The test relies on DataFiles::archive() naming the file just written in the temporary
    // program folder.
    const ToolResult r = runTool({u"dump"_s, u"archive"_s, DataFiles::archive()});
    QCOMPARE(r.code, 0);
    const QStringList lines = r.out.split(u'\n');
    QCOMPARE(lines.size(), 4); // header, two records, final empty
    QVERIFY(lines[0].startsWith(u"Dipendente\tSesso\tDataNasc\t"_s));
    QVERIFY(lines[0].endsWith(u"\tDesc02\tDesc03"_s));
    // A record line holds every column, even unset ones: 32 pieces here, though only the name and
    // note were set.
    QCOMPARE(lines[1].split(u'\t').size(), 32);
    // Tab becomes \t and backslash becomes \\, so the note "a<tab>b\c" dumps as a\tb\\c, keeping
    // the record on one line and in its columns.
    QCOMPARE(lines[1].split(u'\t').at(25), u"a\\tb\\\\c"_s);
    // A non-ASCII name comes back unchanged through encode and dump.
    QCOMPARE(lines[2].split(u'\t').at(0), u"Città"_s);
}

void TestTool::dumpWorkLog()
{
    TempProgramDir dir;
    WorkLogRecord w;
    w[WorkLogField::Data] = u"01/02/2026"_s;
    w[WorkLogField::Attivita] = u"riga1\nriga2"_s;
    dir.writeFile(u"log.pro"_s, WorkLogRecord::layout().encode(w.values));
    const ToolResult r = runTool({u"dump"_s, u"worklog"_s, dir.filePath(u"log.pro"_s)});
    QCOMPARE(r.code, 0);
    // The newline inside Attivita is written as \n, and the three unset fields leave empty
    // columns, so the record line ends in three tabs.
    QCOMPARE(r.out, u"Data\tAttivita\tLuogo\tOrario\tTotOre\n01/02/2026\triga1\\nriga2\t\t\t\n"_s);
}

void TestTool::verifyClean()
{
    TempProgramDir dir;
    dir.writeFile(u"Archivio_Dipendenti.pro"_s, employeeBytes(u"A"_s, {}) + employeeBytes(u"B"_s, {}));
    const ToolResult r = runTool({u"verify"_s, u"archive"_s, DataFiles::archive()});
    QCOMPARE(r.code, 0);
    QVERIFY(r.out.contains(u"records: 2"_s));
    QVERIFY(r.out.contains(u"no anomalies"_s));
}

void TestTool::verifyReportsAnomalies()
{
    TempProgramDir dir;
    QByteArray second = employeeBytes(u"B"_s, {});
    // Puts 200 in the second record's CodFisc length byte; the expected message gives that field's
    // width as 16.
    RecordBytes::setField(second, EmployeeRecord::layout(), int(EmployeeField::CodFisc), "X", 200);
    // Two whole records plus 10 bytes: 6524 = 2 × 3257 + 10, so one record is 3257 bytes. The
    // partial record starts at 2 × 3257 = 6514, and offset 3657 = 3257 + 400 places CodFisc 400
    // bytes into record 2.
    dir.writeFile(u"Archivio_Dipendenti.pro"_s, employeeBytes(u"A"_s, {}) + second + QByteArray(10, 'z'));
    const ToolResult r = runTool({u"verify"_s, u"archive"_s, DataFiles::archive()});
    // Anomalies give 1, not the 2 that unusable arguments or files give.
    QCOMPARE(r.code, 1);
    QVERIFY2(r.out.contains(u"record 2, field CodFisc, offset 3657: length byte 200 exceeds width 16"_s),
             qPrintable(r.out));
    QVERIFY2(r.out.contains(u"trailing partial record: 10 bytes at offset 6514"_s), qPrintable(r.out));
    // The bad length byte and the trailing bytes make the two anomalies. The unchanged size of
    // 6524 shows verify repaired nothing.
    QVERIFY(r.out.contains(u"2 anomalies"_s));
    // verify never changes the file
    QCOMPARE(dir.readFile(u"Archivio_Dipendenti.pro"_s).size(), 6524);
}

void TestTool::failures_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no arguments") << QStringList();
    QTest::newRow("unknown verb") << QStringList{u"erase"_s, u"archive"_s, u"x"_s};
    QTest::newRow("unknown kind") << QStringList{u"dump"_s, u"photos"_s, u"x"_s};
    QTest::newRow("missing file") << QStringList{u"dump"_s, u"archive"_s, u"/nonexistent/Archivio.pro"_s};
    QTest::newRow("missing file verify") << QStringList{u"verify"_s, u"worklog"_s, u"/nonexistent/log.pro"_s};
    // "uno" is not a record number, so the export must fail before touching any file.
    QTest::newRow("privacy export, no record number")
        << QStringList{u"privacy"_s, u"export"_s, u"/nonexistent"_s, u"uno"_s, u"/nonexistent/dati.zip"_s};
    QTest::newRow("privacy export, missing archive")
        << QStringList{u"privacy"_s, u"export"_s, u"/nonexistent"_s, u"1"_s, u"/nonexistent/dati.zip"_s};
}

void TestTool::failures()
{
    QFETCH(QStringList, arguments);
    const ToolResult r = runTool(arguments);
    QCOMPARE(r.code, 2);
    QVERIFY(!r.err.isEmpty());
    // No failing call may create the missing folder, for instance as the parent of the export zip.
    QVERIFY(!QFile::exists(u"/nonexistent"_s));
}

// Arguments not of a verb's shape give that verb's forms on standard error,
// whatever the verb; an unknown verb, or none, every verb's forms, which
// --help gives on standard output.
void TestTool::notUnderstood_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("verb"); // empty for every verb's forms
    QTest::newRow("dump") << QStringList{u"dump"_s, u"archive"_s} << u"dump"_s;
    QTest::newRow("verify") << QStringList{u"verify"_s, u"photos"_s, u"x"_s} << u"verify"_s;
    QTest::newRow("append") << QStringList{u"append"_s} << u"append"_s;
    QTest::newRow("check") << QStringList{u"check"_s, u"cap"_s} << u"check"_s;
    QTest::newRow("render") << QStringList{u"render"_s, u"sheet"_s, u"a"_s} << u"render"_s;
    QTest::newRow("backup") << QStringList{u"backup"_s, u"dir"_s} << u"backup"_s;
    QTest::newRow("restore") << QStringList{u"restore"_s, u"a.zip"_s, u"--force"_s} << u"restore"_s;
    // A repeated option counts as arguments of the wrong shape.
    QTest::newRow("import") << QStringList{u"import"_s, u"a"_s, u"b"_s, u"--update"_s, u"--update"_s}
                            << u"import"_s;
    QTest::newRow("deadlines") << QStringList{u"deadlines"_s, u"dir"_s, u"--days"_s} << u"deadlines"_s;
    QTest::newRow("privacy, no form") << QStringList{u"privacy"_s, u"dir"_s} << u"privacy"_s;
    QTest::newRow("privacy export, no zip named")
        << QStringList{u"privacy"_s, u"export"_s, u"dir"_s, u"1"_s} << u"privacy"_s;
    QTest::newRow("privacy export, one argument too many")
        << QStringList{u"privacy"_s, u"export"_s, u"dir"_s, u"1"_s, u"dati.zip"_s, u"altro.zip"_s}
        << u"privacy"_s;
    QTest::newRow("privacy export, an option")
        << QStringList{u"privacy"_s, u"export"_s, u"dir"_s, u"1"_s, u"--yes"_s} << u"privacy"_s;
    QTest::newRow("deadlines, an unknown option")
        << QStringList{u"deadlines"_s, u"dir"_s, u"--giorni"_s, u"3"_s} << u"deadlines"_s;
    QTest::newRow("unknown verb") << QStringList{u"erase"_s, u"archive"_s, u"x"_s} << QString();
    // Verb names are matched case-sensitively, so DUMP is an unknown verb and gets every verb's
    // forms.
    QTest::newRow("a verb's name in another case")
        << QStringList{u"DUMP"_s, u"archive"_s, u"x"_s} << QString();
    QTest::newRow("nothing") << QStringList() << QString();
}

void TestTool::notUnderstood()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, verb);
    const ToolResult r = runTool(arguments);
    QCOMPARE(r.code, 2);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err, Tool::usage(verb));
    const QStringList lines = r.err.split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(lines.first().startsWith(u"usage: vallora-tool "_s));
    QStringList named;
    for (const QString &line : lines) {
        // Drops the first seven characters, the length of "usage: ". Later lines have a
        // seven-character indent in its place, and a line indented further still continues the
        // form above it.
        const QString form = line.mid(7);
        if (form.startsWith(u' ')) // goes on with the form above
            continue;
        QVERIFY2(form.startsWith(u"vallora-tool "_s), qPrintable(line));
        // The second word of a form is its verb. Names are kept once each, in first-seen order, so
        // a verb with several forms counts once and the order of the usage text is checked too.
        if (const QString name = form.section(u' ', 1, 1); !named.contains(name))
            named.append(name);
    }
    const QStringList every{u"dump"_s,    u"verify"_s, u"append"_s, u"check"_s,     u"render"_s, u"backup"_s,
                            u"restore"_s, u"dati"_s,   u"import"_s, u"deadlines"_s, u"privacy"_s};
    QCOMPARE(named, verb.isEmpty() ? every : QStringList{verb});
    // --help prints the same full usage text, but on standard output.
    if (verb.isEmpty())
        QCOMPARE(runTool({u"--help"_s}).out, r.err);
}

void TestTool::unreadableFileGivesOneLine_data()
{
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("relative");
    // Two verbs, three kinds and three bad paths give 18 rows.
    for (const QString &verb : {u"dump"_s, u"verify"_s}) {
        for (const QString &kind : {u"archive"_s, u"worklog"_s, u"deadlines"_s}) {
            const QString row = verb + u' ' + kind + u", "_s;
            QTest::newRow(qPrintable(row + u"missing file"_s)) << verb << kind << u"manca.pro"_s;
            QTest::newRow(qPrintable(row + u"folder in its place"_s)) << verb << kind << u"Cartella"_s;
            // file.pro is a regular file, so a path going through it as if it were a folder cannot
            // be opened.
            QTest::newRow(qPrintable(row + u"path through a file"_s))
                << verb << kind << u"file.pro/log.pro"_s;
        }
    }
}

void TestTool::unreadableFileGivesOneLine()
{
    QFETCH(QString, verb);
    QFETCH(QString, kind);
    QFETCH(QString, relative);
    TempProgramDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"Cartella"_s));
    // The bytes of this file do not matter; it exists only so that file.pro/log.pro runs through a
    // file.
    dir.writeFile(u"file.pro"_s, QByteArray(100, 'x'));
    const QString path = dir.filePath(relative);
    const ToolResult r = runTool({verb, kind, path});
    QCOMPARE(r.code, 2);
    QCOMPARE(r.out, QString());
    QVERIFY2(r.err.startsWith(path + u": "_s), qPrintable(r.err));
    // The message starts with the path and is exactly one line.
    QVERIFY2(r.err.endsWith(u'\n') && r.err.count(u'\n') == 1, qPrintable(r.err));
}

// A partial record at the end is one line on standard error; the report and
// the exit code are those of the whole records alone.
void TestTool::damagedEndIsMentioned_data()
{
    QTest::addColumn<QStringList>("verb");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("tail");
    // Tail 0 is the control case and 1 is the smallest partial record. 3256 is one byte short of a
    // whole 3257-byte archive record, so it still counts as partial.
    for (const int tail : {0, 1, 3256}) {
        const QString bytes = u", %1 bytes"_s.arg(tail);
        QTest::newRow(qPrintable(u"dump archive"_s + bytes))
            << QStringList{u"dump"_s} << u"archive"_s << tail;
        QTest::newRow(qPrintable(u"check archive"_s + bytes))
            << QStringList{u"check"_s} << u"archive"_s << tail;
    }
    QTest::newRow("dump worklog, 148 bytes") << QStringList{u"dump"_s} << u"worklog"_s << 148;
}

void TestTool::damagedEndIsMentioned()
{
    QFETCH(QStringList, verb);
    QFETCH(QString, kind);
    QFETCH(int, tail);
    TempProgramDir dir;
    const bool archive = kind == u"archive"_s;
    const QByteArray whole = archive ? employeeBytes(u"A"_s, {}) + employeeBytes(u"B"_s, {})
                                     : WorkLogRecord::layout().encode(WorkLogRecord().values).repeated(2);
    const QString path = dir.filePath(u"file.pro"_s);
    dir.writeFile(u"file.pro"_s, whole);
    const ToolResult clean = runTool(verb + QStringList{kind, path});
    // Rewrites the same path, so both runs name it alike in their messages.
    dir.writeFile(u"file.pro"_s, whole + QByteArray(tail, 'Z'));
    const ToolResult damaged = runTool(verb + QStringList{kind, path});

    // The trailing bytes must not change the exit code or the report of the whole records.
    QCOMPARE(damaged.code, clean.code);
    QCOMPARE(damaged.out, clean.out);
    QCOMPARE(clean.err, QString());
    // With no trailing bytes the file is identical to the clean one, so nothing is reported.
    if (tail == 0)
        QCOMPARE(damaged.err, QString());
    else
        QCOMPARE(
            damaged.err,
            u"%1: damaged partial record at the end: %2 bytes after 2 whole records\n"_s.arg(path).arg(tail));
}

QTEST_GUILESS_MAIN(TestTool)
#include "tst_tool.moc"
