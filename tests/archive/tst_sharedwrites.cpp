// Programs sharing one installation at once, as on a network folder opened
// from two PCs: two processes appending to one archive, as Save does, and
// two processes changing different keys of one INI file. Nothing may be
// lost, no record number given twice. The same executable plays the
// second program.
#include "archive/DataLock.h"
#include "archive/EmployeeRecord.h"
#include "archive/IniFile.h"
#include "archive/ProgramDir.h"
#include "support/LockHolder.h"
#include "support/TempProgramDir.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTest>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRecordsEach = 300;
constexpr int kKeysEach = 150;

// The work of one program: appends records "<tag> <i>" one Save at a time,
// or sets keys "<tag><i>" of Vallora.ini. Returns the exit code.
int child(const QString &what, const QString &tag, const QString &directory)
{
    ProgramDir::setPath(directory);
    if (what == u"append") {
        for (int i = 1; i <= kRecordsEach; ++i) {
            ArchiveFile archive(DataFiles::archive());
            if (!archive.open())
                return 3;
            EmployeeRecord record;
            record[EmployeeField::Dipendente] = u"%1 %2"_s.arg(tag).arg(i);
            const qint64 number = archive.append(record);
            if (number == 0 || !archive.close())
                return 4;
            // The number a Save shows is the one the record has.
            ArchiveFile check(DataFiles::archive());
            EmployeeRecord stored;
            if (!check.open(RecordFile::Mode::ReadOnly) || !check.read(number, stored) ||
                stored[EmployeeField::Dipendente] != record[EmployeeField::Dipendente])
                return 5;
        }
        return 0;
    }
    IniFile file(DataFiles::companyData());
    for (int i = 1; i <= kKeysEach; ++i) {
        if (!file.setValue(u"Azienda"_s, u"%1%2"_s.arg(tag).arg(i), QString::number(i)))
            return 6;
    }
    return 0;
}

} // namespace

class TestSharedWrites : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void twoProgramsAppend();
    void twoProgramsChangeOneIniFile();
    void lockHeldElsewhereIsWaitedForThenRefused();
    void locksNestWithinOneProgram();

private:
    // Runs the two programs at once and waits for both.
    static void runTogether(const QString &what, const QString &directory);
};

void TestSharedWrites::runTogether(const QString &what, const QString &directory)
{
    QProcess first;
    QProcess second;
    const QString self = QCoreApplication::applicationFilePath();
    first.start(self, {u"--child"_s, what, u"A"_s, directory});
    second.start(self, {u"--child"_s, what, u"B"_s, directory});
    for (QProcess *p : {&first, &second}) {
        QVERIFY(p->waitForFinished(120000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
    }
}

void TestSharedWrites::twoProgramsAppend()
{
    TempProgramDir dir;
    runTogether(u"append"_s, dir.path());
    ArchiveFile archive(DataFiles::archive());
    QVERIFY(archive.open(RecordFile::Mode::ReadOnly));
    QCOMPARE(archive.count(), 2 * kRecordsEach);
    QCOMPARE(QFile(DataFiles::archive()).size(), 2 * kRecordsEach * qint64(EmployeeRecord::Size));
    QSet<QString> names;
    QVERIFY(
        archive.scan([&](qint64, const EmployeeRecord &r) { names.insert(r[EmployeeField::Dipendente]); }));
    QCOMPARE(names.size(), 2 * kRecordsEach);
    for (int i = 1; i <= kRecordsEach; ++i)
        QVERIFY(names.contains(u"A %1"_s.arg(i)) && names.contains(u"B %1"_s.arg(i)));
}

void TestSharedWrites::twoProgramsChangeOneIniFile()
{
    TempProgramDir dir;
    runTogether(u"ini"_s, dir.path());
    const IniFile file(DataFiles::companyData());
    for (int i = 1; i <= kKeysEach; ++i) {
        QCOMPARE(file.value(u"Azienda"_s, u"A%1"_s.arg(i)), QString::number(i));
        QCOMPARE(file.value(u"Azienda"_s, u"B%1"_s.arg(i)), QString::number(i));
    }
}

void TestSharedWrites::lockHeldElsewhereIsWaitedForThenRefused()
{
    TempProgramDir dir;
    // Another program holds the lock for a while: the first wait is long
    // enough, the second is not.
    QProcess other;
    QVERIFY(startLockHolder(other, dir.path(), 1500));
    {
        const DataLock shortWait(DataLock::Kind::Exclusive, 100);
        QVERIFY(!shortWait.held());
        QCOMPARE(shortWait.errorString(), u"i file condivisi sono in uso da un'altra postazione"_s);
        ArchiveFile archive(DataFiles::archive());
        // The record file waits as long as any lock, and gets it once the
        // other program lets go.
        QElapsedTimer waited;
        waited.start();
        QVERIFY(archive.open());
        QVERIFY(waited.elapsed() > 500);
        QVERIFY(archive.close());
    }
    if (other.state() != QProcess::NotRunning)
        QVERIFY(other.waitForFinished(10000));
    QCOMPARE(other.exitCode(), 0);
}

void TestSharedWrites::locksNestWithinOneProgram()
{
    TempProgramDir dir;
    const DataLock outer(DataLock::Kind::Shared);
    QVERIFY(outer.held());
    {
        // A change inside a read: the lock becomes exclusive, then shared again.
        const DataLock inner(DataLock::Kind::Exclusive, 100);
        QVERIFY(inner.held());
        IniFile file(DataFiles::companyData());
        QVERIFY(file.setValue(u"Azienda"_s, u"Note"_s, u"x"_s));
    }
    QProcess reader;
    reader.start(QCoreApplication::applicationFilePath(), {u"--try-shared"_s, dir.path()});
    QVERIFY(reader.waitForFinished(10000));
    QCOMPARE(reader.exitCode(), 0); // another reader is let in beside this one
}

int main(int argc, char *argv[])
{
    if (argc == 5 && std::strcmp(argv[1], "--child") == 0) {
        QCoreApplication app(argc, argv);
        return child(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                     QString::fromLocal8Bit(argv[4]));
    }
    if (const int held = runLockHolder(argc, argv); held >= 0)
        return held;
    if (argc == 3 && std::strcmp(argv[1], "--try-shared") == 0) {
        QCoreApplication app(argc, argv);
        ProgramDir::setPath(QString::fromLocal8Bit(argv[2]));
        const DataLock lock(DataLock::Kind::Shared, 200);
        return lock.held() ? 0 : 1;
    }
    QCoreApplication app(argc, argv);
    TestSharedWrites test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sharedwrites.moc"
