// vallora-tool deadlines: the lines it lists and its exit code, the calendar
// it writes, its failures in one line; and dump and append of the deadline
// file giving back the same bytes.
#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "commandline/ToolRun.h"
#include "deadlines/DeadlineRecord.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Formats the date fromToday days after the current date as dd/MM/yyyy, so day(-2) is two days
// ago. The fixtures and the expected lines are built from the same call, so they match on whatever
// day the tests run.
QString day(int fromToday)
{
    return QDate::currentDate().addDays(fromToday).toString(u"dd/MM/yyyy"_s);
}

// Writes bytes over any earlier content of path. The QVERIFY and QCOMPARE checks return only from
// this helper, which is why it returns void.
void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Encodes one deadline record. The employee field holds the archive record number, not a name; the
// listed lines show that number followed by the name from the archive. Every record gets a note
// holding a tab, so the tab-separated dump has to carry a field that contains its own separator,
// and append has to read it back.
QByteArray deadline(const QString &employee, const QString &type, const QString &expiry,
                    const QString &state = {})
{
    DeadlineRecord r;
    r[DeadlineField::Dipendente] = employee;
    r[DeadlineField::Tipo] = type;
    r[DeadlineField::DataScadenza] = expiry;
    r[DeadlineField::Note] = u"con\ttab"_s;
    r[DeadlineField::Stato] = state;
    return DeadlineRecord::layout().encode(r.values);
}

// Rossi with a badge in ten days; a visit of Rossi's overdue, Bianchi's
// licence in forty days, a renewed one.
void fill(const QString &dir, bool overdue)
{
    EmployeeRecord rossi;
    rossi[EmployeeField::Dipendente] = u"Rossi Mario"_s;
    // Record 1's archive expiry date is listed as a Tesserino deadline ten days ahead, though the
    // deadline file holds no such row.
    rossi[EmployeeField::DataSca] = day(10);
    EmployeeRecord bianchi;
    bianchi[EmployeeField::Dipendente] = u"Bianchi Laura"_s;
    // Two encoded records back to back become records 1 and 2; the second has no expiry date and
    // so no badge line.
    put(DataFiles::archive(dir),
        EmployeeRecord::layout().encode(rossi.values) + EmployeeRecord::layout().encode(bianchi.values));
    // The visit is two days overdue or two days ahead, as overdue asks. The renewed licence is 400
    // days past yet is never listed, and the calendar shows it cancelled.
    put(DataFiles::deadlines(dir), deadline(u"1"_s, u"Visita medica"_s, day(overdue ? -2 : 2)) +
                                       deadline(u"2"_s, u"Patente"_s, day(40)) +
                                       deadline(u"2"_s, u"Patente"_s, day(-400), u"Rinnovata"_s));
}

} // namespace

// QtTest runs each private slot as a test and feeds each _data slot's rows to the slot of the same
// name.
class TestDeadlineCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lists_data();
    void lists();
    void writesCalendar();
    void failures_data();
    void failures();
    void dumpAndAppendGiveTheSameBytes();
};

// Without --days the window is thirty days, so the licence at 40 days is left out until --days 40.
// The exit code is 1 only when a listed line is overdue. In "one type" the overdue visit is
// filtered out by --type, so the code is 0 though overdue is set, and the renewed licence stays
// out even with 365 days. With --days 0 the visit two days ahead is out as well, and nothing is
// listed.
void TestDeadlineCommands::lists_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("overdue");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("code");
    // A listed line is tab-separated: record number, archive name, type, date, and a status text
    // that counts the days.
    const QString visit = u"1\tRossi Mario\tVisita medica\t%1\t%2"_s;
    const QString badge = u"1\tRossi Mario\tTesserino\t%1\tScade tra 10 giorni"_s.arg(day(10));
    const QString licence = u"2\tBianchi Laura\tPatente\t%1\tScade tra 40 giorni"_s.arg(day(40));
    QTest::newRow("thirty days, one overdue")
        << QStringList() << true << QStringList{visit.arg(day(-2), u"Scaduto da 2 giorni"_s), badge} << 1;
    QTest::newRow("thirty days, none overdue")
        << QStringList() << false << QStringList{visit.arg(day(2), u"Scade tra 2 giorni"_s), badge} << 0;
    QTest::newRow("forty days") << QStringList{u"--days"_s, u"40"_s} << false
                                << QStringList{visit.arg(day(2), u"Scade tra 2 giorni"_s), badge, licence}
                                << 0;
    QTest::newRow("no day ahead") << QStringList{u"--days"_s, u"0"_s} << false << QStringList() << 0;
    QTest::newRow("one type") << QStringList{u"--type"_s, u"Patente"_s, u"--days"_s, u"365"_s} << true
                              << QStringList{licence} << 0;
    QTest::newRow("the badges") << QStringList{u"--type"_s, u"Tesserino"_s} << true << QStringList{badge}
                                << 0;
}

void TestDeadlineCommands::lists()
{
    QFETCH(QStringList, options);
    QFETCH(bool, overdue);
    QFETCH(QStringList, lines);
    QFETCH(int, code);
    QTemporaryDir dir;
    fill(dir.path(), overdue);
    const ToolResult r = runTool(QStringList{u"deadlines"_s, dir.path()} + options);
    QCOMPARE(r.err, QString());
    // SkipEmptyParts drops the piece after the final newline and turns empty output into an empty
    // list, as the "no day ahead" row expects.
    QCOMPARE(r.out.split(u'\n', Qt::SkipEmptyParts), lines);
    QCOMPARE(r.code, code);
}

void TestDeadlineCommands::writesCalendar()
{
    QTemporaryDir dir;
    fill(dir.path(), false);
    const QString ics = dir.filePath(u"scadenze.ics"_s);
    // --ics writes the calendar file as well as the listing; this fixture has no overdue deadline,
    // so the code is 0.
    const ToolResult r = runTool({u"deadlines"_s, dir.path(), u"--ics"_s, ics});
    QCOMPARE(r.code, 0);
    QFile file(ics);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // Every deadline in force, whatever its date, and the renewed one
    // cancelled.
    QCOMPARE(text.count("BEGIN:VEVENT"), 4);
    QCOMPARE(text.count("STATUS:CANCELLED"), 1);
    // The summary joins the type with the name taken from the archive, though the deadline stores
    // only the record number.
    QVERIFY(text.contains("SUMMARY:Patente \xe2\x80\x93 Bianchi Laura"));
}

// An @ stands for the temporary folder and is replaced in failures(). The last row points at a
// folder whose deadline file is itself a directory.
void TestDeadlineCommands::failures_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no such folder") << QStringList{u"deadlines"_s, u"/nonexistent/dati"_s};
    QTest::newRow("a file, not a folder") << QStringList{u"deadlines"_s, u"@/Archivio_Dipendenti.pro"_s};
    QTest::newRow("days no number") << QStringList{u"deadlines"_s, u"@"_s, u"--days"_s, u"trenta"_s};
    QTest::newRow("days negative") << QStringList{u"deadlines"_s, u"@"_s, u"--days"_s, u"-1"_s};
    QTest::newRow("calendar into a folder") << QStringList{u"deadlines"_s, u"@"_s, u"--ics"_s, u"@"_s};
    QTest::newRow("deadline file is a folder") << QStringList{u"deadlines"_s, u"@/cartella"_s};
}

void TestDeadlineCommands::failures()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    fill(dir.path(), false);
    const QString other = dir.filePath(u"cartella"_s);
    // Built for every row, but only "deadline file is a folder" names this path.
    QVERIFY(QDir().mkpath(DataFiles::deadlines(other)));
    for (QString &argument : arguments)
        argument.replace(u'@', dir.path());
    const ToolResult r = runTool(arguments);
    // Each bad argument or path gives code 2 and a single error line with no usage text.
    QCOMPARE(r.code, 2);
    QCOMPARE(r.err.count(u'\n'), 1);
    QVERIFY(!r.err.contains(u"usage"_s));
}

void TestDeadlineCommands::dumpAndAppendGiveTheSameBytes()
{
    QTemporaryDir dir;
    fill(dir.path(), true);
    const ToolResult dumped = runTool({u"dump"_s, u"deadlines"_s, DataFiles::deadlines(dir.path())});
    QCOMPARE(dumped.code, 0);
    // deadline() never sets DataEsecuzione, so that column comes out empty in every record line.
    QVERIFY(dumped.out.startsWith(u"Dipendente\tTipo\tDataEsecuzione\tDataScadenza\tNote\tStato\n"_s));
    QBuffer in;
    in.setData(dumped.out.toUtf8());
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QString copy = dir.filePath(u"copia.pro"_s);
    // Tool::run is called directly so the buffer can serve as its input stream. capture hands the
    // lambda the output and error streams and collects them with the returned code.
    const ToolResult appended = capture([&](QTextStream &out, QTextStream &err) {
        return Tool::run({u"append"_s, u"deadlines"_s, copy}, in, out, err);
    });
    QCOMPARE(appended.code, 0);
    QFile a(DataFiles::deadlines(dir.path()));
    QFile b(copy);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // The copy that append created must match the original file byte for byte, including the tabs
    // in the notes and the renewed state.
    QCOMPARE(b.readAll(), a.readAll());
    const ToolResult verified = runTool({u"verify"_s, u"deadlines"_s, copy});
    QCOMPARE(verified.code, 0);
    // verify reads the copy back as three records.
    QVERIFY(verified.out.startsWith(u"records: 3 of 353 bytes"_s));
}

QTEST_GUILESS_MAIN(TestDeadlineCommands)
#include "tst_deadlinecommands.moc"
