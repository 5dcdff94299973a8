// The changes of the deadline file: what each writes, what each refuses,
// renewals keeping their history, and each all or none: on a full disk and
// when its program is killed at any of its writes, the next program finds
// the file wholly as it was or wholly changed.
#include "archive/ChangeRegister.h"
#include "deadlines/DeadlineChanges.h"
#include "deadlines/DeadlineFixture.h"
#include "deadlines/DeadlineList.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QDate kToday(2024, 1, 31);

// The table the tests renew with: the delivered one and a monthly check.
DeadlineTypeTable types()
{
    DeadlineTypeTable table;
    table.types = DeadlineTypes::delivered();
    table.types.push_back({u"Controllo mensile"_s, 1, 7});
    return table;
}

// Three deadlines of two employees; the second one in force, the first
// renewed already.
QByteArray sample()
{
    return deadlineBytes(
        {{u"1"_s, u"Visita medica"_s, u"10/01/2022"_s, u"10/01/2023"_s, u"prima"_s, u"Rinnovata"_s},
         {u"1"_s, u"Visita medica"_s, u"10/01/2023"_s, u"10/01/2024"_s, u"seconda"_s},
         {u"2"_s, u"Patente"_s, QString(), u"05/05/2030"_s, u"B"_s}});
}

// One change of the file at path, by name: what the killed child runs.
DeadlineChanges::Outcome changeNamed(const QString &kind, const QString &path)
{
    if (kind == u"add"_s)
        return DeadlineChanges::add(
            path, deadlineRecord({u"2"_s, u"Antincendio"_s, u"01/01/2024"_s, u"01/01/2029"_s}));
    if (kind == u"change"_s)
        return DeadlineChanges::change(
            path, 3, deadlineRecord({u"2"_s, u"Patente"_s, QString(), u"06/06/2031"_s, u"C"_s}));
    if (kind == u"remove"_s)
        return DeadlineChanges::remove(path, 3);
    return DeadlineChanges::renew(path, 2, kToday, types());
}

const char *const kChildKind = "VALLORA_DEADLINE_CHANGE";
const char *const kChildFile = "VALLORA_DEADLINE_FILE";

// The file as the next program finds it: taken by a writer, which settles
// whatever a killed one left, then read whole.
QByteArray nextProgramFinds(const QString &path)
{
    DeadlineFile file(path);
    if (!file.open())
        return "cannot open: " + file.errorString().toUtf8();
    file.close();
    return fileBytes(path);
}

QStringList leftBeside(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.removeAll(u"Vallora.lock"_s);
    return names;
}

} // namespace

class TestDeadlineChanges : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachChange_data();
    void eachChange();
    void renewal_data();
    void renewal();
    void refused_data();
    void refused();
    void removedLeavesNoTrace();
    void appendReplacesDamagedEnd();
    void fullDisk_data();
    void fullDisk();
    void killedAtEachWrite_data();
    void killedAtEachWrite();
};

// What each change leaves in the file, record by record.
void TestDeadlineChanges::eachChange_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QByteArray>("after");
    // The register's line: what made the change, the employee, the fields.
    QTest::addColumn<QString>("told");
    const QByteArray before = sample();
    const qsizetype size = DeadlineRecord::Size;
    QTest::newRow("add") << u"add"_s << qint64(4)
                         << before +
                                deadlineBytes({{u"2"_s, u"Antincendio"_s, u"01/01/2024"_s, u"01/01/2029"_s}})
                         << u"Scadenza aggiunta\t2\tDipendente,Tipo,DataEsecuzione,DataScadenza"_s;
    QTest::newRow("change") << u"change"_s << qint64(3)
                            << before.first(2 * size) +
                                   deadlineBytes({{u"2"_s, u"Patente"_s, QString(), u"06/06/2031"_s, u"C"_s}})
                            << u"Scadenza modificata\t2\tDataScadenza,Note"_s;
    QTest::newRow("remove") << u"remove"_s << qint64(3)
                            << before.first(2 * size) + deadlineBytes({{QString(), QString(), QString(),
                                                                        QString(), QString(), u"Rimossa"_s}})
                            << u"Scadenza rimossa\t2\tDipendente,Tipo,DataScadenza,Note,Stato"_s;
    QTest::newRow("renew") << u"renew"_s << qint64(4)
                           << before.first(size) +
                                  deadlineBytes({{u"1"_s, u"Visita medica"_s, u"10/01/2023"_s,
                                                  u"10/01/2024"_s, u"seconda"_s, u"Rinnovata"_s}}) +
                                  before.sliced(2 * size) +
                                  deadlineBytes({{u"1"_s, u"Visita medica"_s, u"31/01/2024"_s,
                                                  u"31/01/2025"_s, u"seconda"_s}})
                           << u"Scadenza rinnovata\t1\tDataEsecuzione,DataScadenza,Stato"_s;
}

void TestDeadlineChanges::eachChange()
{
    QFETCH(QString, kind);
    QFETCH(qint64, number);
    QFETCH(QByteArray, after);
    QFETCH(QString, told);
    QTemporaryDir dir;
    const QString path = DataFiles::deadlines(dir.path());
    QVERIFY(putBytes(path, sample()));
    const DeadlineChanges::Outcome outcome = changeNamed(kind, path);
    QVERIFY2(!outcome.failure, qPrintable(outcome.failure.detail));
    QVERIFY(!outcome.registerFailure);
    QCOMPARE(outcome.number, number);
    QCOMPARE(fileBytes(path), after);
    QCOMPARE(leftBeside(dir.path()), (QStringList{u"Archivio_Scadenze.pro"_s, u"Registro_Modifiche.txt"_s}));
    const std::vector<ChangeRegister::Line> lines = ChangeRegister::read(dir.path());
    QCOMPARE(lines.size(), size_t(1));
    QCOMPARE(QStringList({lines[0].kind, QString::number(lines[0].record), lines[0].fields.join(u',')})
                 .join(u'\t'),
             told);
    // The same change again changes nothing, and tells nothing.
    if (kind == u"change"_s) {
        QVERIFY(!changeNamed(kind, path).failure);
        QCOMPARE(ChangeRegister::read(dir.path()).size(), size_t(1));
    }
}

// The new expiry of a renewal, from the type's months with the day kept or
// clamped to the month's end, or the date given; the old record stays as
// renewed and only the new one is in force.
void TestDeadlineChanges::renewal_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("given");
    QTest::addColumn<QString>("expiry"); // empty: refused
    QTest::newRow("a year") << u"Visita medica"_s << QDate(2024, 5, 15) << QDate() << u"15/05/2025"_s;
    QTest::newRow("to the leap day") << u"Controllo mensile"_s << QDate(2024, 1, 31) << QDate()
                                     << u"29/02/2024"_s;
    QTest::newRow("to the end of February")
        << u"Controllo mensile"_s << QDate(2023, 1, 31) << QDate() << u"28/02/2023"_s;
    QTest::newRow("from the leap day") << u"Preposto"_s << QDate(2024, 2, 29) << QDate() << u"28/02/2026"_s;
    QTest::newRow("a date given over the months")
        << u"Visita medica"_s << QDate(2024, 5, 15) << QDate(2024, 11, 15) << u"15/11/2024"_s;
    QTest::newRow("no months, a date given")
        << u"Patente"_s << QDate(2024, 5, 15) << QDate(2034, 5, 15) << u"15/05/2034"_s;
    QTest::newRow("no months, no date") << u"Patente"_s << QDate(2024, 5, 15) << QDate() << QString();
    QTest::newRow("a type no longer in the table")
        << u"Corso gru"_s << QDate(2024, 5, 15) << QDate() << QString();
}

void TestDeadlineChanges::renewal()
{
    QFETCH(QString, type);
    QFETCH(QDate, today);
    QFETCH(QDate, given);
    QFETCH(QString, expiry);
    QTemporaryDir dir;
    const QString path = DataFiles::deadlines(dir.path());
    const QByteArray before = deadlineBytes({{u"7"_s, type, u"01/01/2020"_s, u"01/01/2024"_s, u"nota"_s}});
    QVERIFY(putBytes(path, before));
    const DeadlineChanges::Outcome outcome = DeadlineChanges::renew(
        path, 1, today, types(), given.isValid() ? std::optional(given) : std::nullopt);
    if (expiry.isEmpty()) {
        QVERIFY(outcome.failure);
        QCOMPARE(outcome.number, 0);
        QCOMPARE(fileBytes(path), before);
        return;
    }
    QVERIFY2(!outcome.failure, qPrintable(outcome.failure.detail));
    QCOMPARE(outcome.number, 2);
    const DeadlineListing history = DeadlineList::ofEmployee(dir.path(), 7, today);
    QCOMPARE(history.deadlines.size(), 2u);
    QCOMPARE(history.deadlines[0].status, u"Rinnovata"_s);
    QCOMPARE(history.deadlines[0].expiryText, u"01/01/2024"_s);
    QCOMPARE(history.deadlines[1].status, QString());
    QCOMPARE(history.deadlines[1].doneText, DeadlineChanges::dateText(today));
    QCOMPARE(history.deadlines[1].expiryText, expiry);
    QCOMPARE(history.deadlines[1].note, u"nota"_s);
    const DeadlineListing inForce = DeadlineList::inForce(dir.path(), today);
    QCOMPARE(inForce.deadlines.size(), 1u);
    QCOMPARE(inForce.deadlines[0].record, 2);
    QCOMPARE(inForce.ended, std::vector<qint64>{1});
    // Renewed once: the old one cannot be renewed again.
    QVERIFY(DeadlineChanges::renew(path, 1, today, types(), given).failure);
}

void TestDeadlineChanges::refused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QStringList>("fields");
    const QStringList good{u"2"_s, u"Patente"_s, QString(), u"01/01/2030"_s};
    QTest::newRow("add, no employee")
        << u"add"_s << qint64(0) << QStringList{QString(), u"Patente"_s, QString(), u"01/01/2030"_s};
    QTest::newRow("add, employee no number")
        << u"add"_s << qint64(0) << QStringList{u"due"_s, u"Patente"_s, QString(), u"01/01/2030"_s};
    QTest::newRow("add, employee zero")
        << u"add"_s << qint64(0) << QStringList{u"0"_s, u"Patente"_s, QString(), u"01/01/2030"_s};
    QTest::newRow("add, no type") << u"add"_s << qint64(0)
                                  << QStringList{u"2"_s, u" "_s, QString(), u"01/01/2030"_s};
    QTest::newRow("add, no expiry") << u"add"_s << qint64(0)
                                    << QStringList{u"2"_s, u"Patente"_s, QString(), QString()};
    QTest::newRow("add, no such day")
        << u"add"_s << qint64(0) << QStringList{u"2"_s, u"Patente"_s, QString(), u"29/02/2023"_s};
    QTest::newRow("add, done no date")
        << u"add"_s << qint64(0) << QStringList{u"2"_s, u"Patente"_s, u"ieri"_s, u"01/01/2030"_s};
    QTest::newRow("change, no such record") << u"change"_s << qint64(4) << good;
    QTest::newRow("change, record zero") << u"change"_s << qint64(0) << good;
    QTest::newRow("remove, no such record") << u"remove"_s << qint64(4) << good;
    QTest::newRow("renew, renewed already") << u"renew"_s << qint64(1) << good;
    QTest::newRow("renew, no such record") << u"renew"_s << qint64(-1) << good;
}

void TestDeadlineChanges::refused()
{
    QFETCH(QString, kind);
    QFETCH(qint64, number);
    QFETCH(QStringList, fields);
    QTemporaryDir dir;
    const QString path = DataFiles::deadlines(dir.path());
    QVERIFY(putBytes(path, sample()));
    const DeadlineRecord record = deadlineRecord({fields[0], fields[1], fields[2], fields[3]});
    DeadlineChanges::Outcome outcome;
    if (kind == u"add"_s)
        outcome = DeadlineChanges::add(path, record);
    else if (kind == u"change"_s)
        outcome = DeadlineChanges::change(path, number, record);
    else if (kind == u"remove"_s)
        outcome = DeadlineChanges::remove(path, number);
    else
        outcome = DeadlineChanges::renew(path, number, kToday, types());
    QVERIFY(outcome.failure);
    QVERIFY(!outcome.failure.text.isEmpty());
    QCOMPARE(outcome.number, 0);
    QCOMPARE(fileBytes(path), sample());
}

// A removed record keeps its place and nothing else: the records after it
// keep their numbers, and it can be neither changed nor renewed.
void TestDeadlineChanges::removedLeavesNoTrace()
{
    QTemporaryDir dir;
    const QString path = DataFiles::deadlines(dir.path());
    QVERIFY(putBytes(path, sample()));
    QVERIFY(!DeadlineChanges::remove(path, 2).failure);
    const QByteArray bytes = fileBytes(path);
    QCOMPARE(bytes.size(), 3 * DeadlineRecord::Size);
    QVERIFY(!bytes.contains("seconda"));
    QVERIFY(!bytes.contains("10/01/2024"));
    QVERIFY(
        DeadlineChanges::change(path, 2, deadlineRecord({u"1"_s, u"Patente"_s, QString(), u"01/01/2030"_s}))
            .failure);
    QVERIFY(DeadlineChanges::renew(path, 2, kToday, types()).failure);
    QCOMPARE(fileBytes(path), bytes);
    const DeadlineListing listing = DeadlineList::inForce(dir.path(), kToday);
    QCOMPARE(listing.deadlines.size(), 1u);
    QCOMPARE(listing.deadlines[0].record, 3);
}

// A damaged partial record at the end is kept beside the file and replaced
// by the record added, as in the archive.
void TestDeadlineChanges::appendReplacesDamagedEnd()
{
    QTemporaryDir dir;
    const QString path = DataFiles::deadlines(dir.path());
    QVERIFY(putBytes(path, sample() + "rotto"));
    const DeadlineChanges::Outcome outcome =
        DeadlineChanges::add(path, deadlineRecord({u"2"_s, u"Patente"_s, QString(), u"01/01/2030"_s}));
    QVERIFY(!outcome.failure);
    QCOMPARE(outcome.number, 4);
    QCOMPARE(fileBytes(outcome.keptTail), QByteArray("rotto"));
    QCOMPARE(fileBytes(path).size(), 4 * DeadlineRecord::Size);
}

void TestDeadlineChanges::fullDisk_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("add") << u"add"_s;
    QTest::newRow("renew") << u"renew"_s;
}

// No room for the new record: the file as it was, nothing left beside it.
void TestDeadlineChanges::fullDisk()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = DataFiles::deadlines(dir.path());
    QVERIFY(putBytes(path, sample()));
    DeadlineChanges::Outcome outcome;
    {
        const FileSizeLimit limit(rlim_t(sample().size() + 100));
        outcome = changeNamed(kind, path);
    }
    QVERIFY(outcome.failure);
    QVERIFY2(outcome.failure.text.contains(u"Causa indicata dal sistema"_s),
             qPrintable(outcome.failure.text));
    QCOMPARE(fileBytes(path), sample());
    QCOMPARE(nextProgramFinds(path), sample());
    QCOMPARE(leftBeside(dir.path()), QStringList{u"Archivio_Scadenze.pro"_s});
}

void TestDeadlineChanges::killedAtEachWrite_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("syscall");
    for (const QString &kind : {u"add"_s, u"change"_s, u"remove"_s, u"renew"_s}) {
        for (const QString &syscall : {u"rename"_s, u"pwrite64"_s, u"write"_s, u"fsync"_s, u"unlink"_s})
            QTest::newRow(qPrintable(kind + u", "_s + syscall)) << kind << syscall;
    }
}

// This program run again as the child making one change, killed by strace
// as it enters its nth call of syscall, for every n until it ends of
// itself: the next program finds the file as before or as after, whole.
void TestDeadlineChanges::killedAtEachWrite()
{
    QFETCH(QString, kind);
    QFETCH(QString, syscall);
    if (QStandardPaths::findExecutable(u"strace"_s).isEmpty())
        QFAIL("strace is among the packages set up");
    QTemporaryDir dir;
    const QString done = dir.filePath(u"fatto"_s);
    QVERIFY(QDir().mkpath(done));
    QVERIFY(putBytes(DataFiles::deadlines(done), sample()));
    QVERIFY(!changeNamed(kind, DataFiles::deadlines(done)).failure);
    const QByteArray after = fileBytes(DataFiles::deadlines(done));
    const QByteArray before = sample();
    int old = 0;
    int changed = 0;
    for (int n = 1;; ++n) {
        QVERIFY2(n < 200, "the change never ran to its end");
        const QString folder = dir.filePath(u"%1"_s.arg(n));
        QVERIFY(QDir().mkpath(folder));
        const QString path = DataFiles::deadlines(folder);
        QVERIFY(putBytes(path, before));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kChildKind), kind);
        environment.insert(QString::fromLatin1(kChildFile), path);
        child.setProcessEnvironment(environment);
        child.start(u"strace"_s, {u"-f"_s, u"-qq"_s, u"-o"_s, u"/dev/null"_s, u"-e"_s,
                                  u"inject=%1:signal=SIGKILL:when=%2"_s.arg(syscall).arg(n),
                                  QCoreApplication::applicationFilePath()});
        QVERIFY(child.waitForFinished(60000));
        const bool finished = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
        const QByteArray found = nextProgramFinds(path);
        if (found == before) {
            ++old;
        } else {
            QCOMPARE(found, after);
            ++changed;
        }
        // Nothing of the killed program's work left, once the next has run.
        QCOMPARE(leftBeside(folder).filter(u"vallora"_s), QStringList());
        QVERIFY(!leftBeside(folder).contains(u"Vallora.spostamenti"_s));
        if (finished) {
            QCOMPARE(found, after);
            break;
        }
    }
    qInfo("killed %d times: %d found it as before, %d as after", old + changed - 1, old, changed - 1);
}

int main(int argc, char **argv)
{
    // The child of killedAtEachWrite: one change, then the exit code says
    // whether it was made.
    if (qEnvironmentVariableIsSet(kChildKind)) {
        const DeadlineChanges::Outcome outcome =
            changeNamed(qEnvironmentVariable(kChildKind), qEnvironmentVariable(kChildFile));
        _exit(outcome.failure ? 1 : 0);
    }
    QCoreApplication app(argc, argv);
    TestDeadlineChanges test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_deadlinechanges.moc"
