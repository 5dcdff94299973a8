// Programs sharing one installation at once, as on a network folder opened
// from two PCs: two processes appending to one archive, as Save does, and
// two processes changing different keys of one INI file. Nothing may be
// lost, no record number given twice; and so for copies of the program in
// other folders, or vallora-tool, working on one installation's files, and
// in a folder where no lock file can be made. The same executable plays the
// other programs.
#include "archive/DataLock.h"
#include "archive/EmployeeRecord.h"
#include "archive/IniFile.h"
#include "archive/ProgramDir.h"
#include "support/ClosedFolder.h"
#include "support/LockHolder.h"
#include "support/TempProgramDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <cstring>
#include <optional>

#include <grp.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRecordsEach = 300;
constexpr int kKeysEach = 150;
constexpr int kFolderAppendsEach = 200;
constexpr int kSavesEach = 2000;
const QStringList kCompanyKeys = {u"Denominazione"_s, u"Indirizzo"_s, u"Recapiti"_s, u"Note"_s};

// The work of one program: appends records "<tag> <i>" one Save at a time,
// or sets keys "<tag><i>" of Vallora.ini. Returns the exit code.
int child(const QString &what, const QString &tag, const QString &directory)
{
    ProgramDir::setPath(directory);
    // Each save is synced to the disk, which on a busy machine may take
    // longer than the program's few seconds of waiting for the other's
    // lock: these programs wait as long as it takes, and the test is
    // about what they write, not about how long they wait.
    DataLock::setDefaultTimeout(60000);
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
    if (what == u"append-to") {
        // The program of folder directory saving records to file, which may
        // be another installation's: tells how many Saves it reported done,
        // and fails when a record is not where its Save said.
        const QString path = QString::fromLocal8Bit(qgetenv("VALLORA_TEST_FILE"));
        int saved = 0;
        for (int i = 1; i <= kFolderAppendsEach; ++i) {
            ArchiveFile archive(path);
            EmployeeRecord record;
            record[EmployeeField::Dipendente] = u"%1 %2"_s.arg(tag).arg(i);
            if (!archive.open())
                continue;
            const qint64 number = archive.append(record);
            if (number == 0 || !archive.close())
                continue;
            ++saved;
            ArchiveFile check(path);
            EmployeeRecord stored;
            if (!check.open(RecordFile::Mode::ReadOnly) || !check.read(number, stored) ||
                stored[EmployeeField::Dipendente] != record[EmployeeField::Dipendente])
                return 5;
        }
        std::printf("%d\n", saved);
        return 0;
    }
    IniFile file(DataFiles::companyData());
    if (what == u"company") {
        // Saves of four keys at a time, each key naming the program and
        // the save, a couple of milliseconds apart: far more often than
        // any clerk saves, yet leaving a reader the moments between saves
        // that back-to-back saves of two programs would not.
        for (int i = 1; i <= kSavesEach; ++i) {
            QList<IniFile::Entry> entries;
            for (const QString &key : kCompanyKeys)
                entries.append({u"Azienda"_s, key, u"%1 %2"_s.arg(tag).arg(i)});
            if (!file.setValues(entries))
                return 6;
            QThread::msleep(2);
        }
        return 0;
    }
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
    void twoProgramsSaveSeveralKeys();
    void lockHeldElsewhereIsWaitedForThenRefused();
    void locksNestWithinOneProgram();
    void appendsFromTwoFolders_data();
    void appendsFromTwoFolders();
    void toolElsewhereWaitsForTheInstallationsLock();
    void noLockFileLocksTheDataFile_data();
    void noLockFileLocksTheDataFile();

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

// Several keys saved as one by two programs at once: whenever read, the
// keys are all of one save.
void TestSharedWrites::twoProgramsSaveSeveralKeys()
{
    TempProgramDir dir;
    QProcess first;
    QProcess second;
    const QString self = QCoreApplication::applicationFilePath();
    first.start(self, {u"--child"_s, u"company"_s, u"A"_s, dir.path()});
    second.start(self, {u"--child"_s, u"company"_s, u"B"_s, dir.path()});
    const IniFile file(DataFiles::companyData());
    int reads = 0;
    while (first.state() != QProcess::NotRunning || second.state() != QProcess::NotRunning) {
        const QByteArray content = file.content();
        const QString name = IniFile::valueIn(content, u"Azienda"_s, kCompanyKeys[0]);
        for (const QString &key : kCompanyKeys)
            QCOMPARE(IniFile::valueIn(content, u"Azienda"_s, key), name);
        ++reads;
        QCoreApplication::processEvents();
    }
    for (QProcess *p : {&first, &second}) {
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
    }
    QVERIFY(reads > 10);
}

void TestSharedWrites::lockHeldElsewhereIsWaitedForThenRefused()
{
    TempProgramDir dir;
    // Another program holds the lock for a while: the first wait is long
    // enough, the second is not. The hold leaves a busy machine seconds to
    // come to the second wait and still find the lock taken.
    QProcess other;
    QVERIFY(startLockHolder(other, dir.path(), 3000));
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

// Two programs, each in a folder of its own (dirs[0] and dirs[1]), saving
// records one at a time to one file at once: every Save reported done is
// kept, under its number. Both may also be the unprivileged user, in a
// folder where that user can make no file (the file itself is locked then).
// The second program may reach the file through a symbolic link (of the
// file, or of a folder on its way), as where one installation's archive is
// another's too: still one lock, one note of an unfinished append, and no
// record cut from the other's.
void TestSharedWrites::appendsFromTwoFolders_data()
{
    QTest::addColumn<QString>("firstFolder");
    QTest::addColumn<QString>("secondFolder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("link");     // made for the second program, if any
    QTest::addColumn<QString>("linkTo");   // what it holds
    QTest::addColumn<QString>("linkPath"); // the file as the second program names it
    // Folders: "A" the installation holding the file, "B" and "C" others.
    QTest::newRow("two other folders")
        << u"B"_s << u"C"_s << u"A/Archivio_Dipendenti.pro"_s << false << QString() << QString() << QString();
    QTest::newRow("installation and another folder")
        << u"A"_s << u"B"_s << u"A/Archivio_Dipendenti.pro"_s << false << QString() << QString() << QString();
    QTest::newRow("work log, installation and another folder")
        << u"A"_s << u"B"_s << u"A/Archivio_Lavori/Lavori_Dipendente_1.pro"_s << false << QString()
        << QString() << QString();
    QTest::newRow("archive elsewhere, two folders")
        << u"B"_s << u"C"_s << u"D/dati.pro"_s << false << QString() << QString() << QString();
    QTest::newRow("lock file refused, one folder")
        << u"A"_s << u"A"_s << u"A/Archivio_Dipendenti.pro"_s << true << QString() << QString() << QString();
    QTest::newRow("archive linked into another installation")
        << u"A"_s << u"B"_s << u"A/Archivio_Dipendenti.pro"_s << false << u"B/Archivio_Dipendenti.pro"_s
        << u"../A/Archivio_Dipendenti.pro"_s << u"B/Archivio_Dipendenti.pro"_s;
    QTest::newRow("work logs' folder linked into another installation")
        << u"A"_s << u"B"_s << u"A/Archivio_Lavori/Lavori_Dipendente_1.pro"_s << false
        << u"B/Archivio_Lavori"_s << u"../A/Archivio_Lavori"_s
        << u"B/Archivio_Lavori/Lavori_Dipendente_1.pro"_s;
    QTest::newRow("installation reached through a linked folder")
        << u"A"_s << u"B"_s << u"A/Archivio_Dipendenti.pro"_s << false << u"L"_s << u"A"_s
        << u"L/Archivio_Dipendenti.pro"_s;
}

void TestSharedWrites::appendsFromTwoFolders()
{
    QFETCH(QString, firstFolder);
    QFETCH(QString, secondFolder);
    QFETCH(QString, file);
    QFETCH(bool, closed);
    QFETCH(QString, link);
    QFETCH(QString, linkTo);
    QFETCH(QString, linkPath);
    TempProgramDir dir;
    for (const QString &folder : {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"A/Archivio_Lavori"_s})
        QVERIFY(QDir().mkpath(dir.filePath(folder)));
    const QString path = dir.filePath(file);
    QFile(path).open(QIODevice::WriteOnly); // made empty, as a closed folder could not
    if (!link.isEmpty())
        QCOMPARE(::symlink(QFile::encodeName(linkTo).constData(),
                           QFile::encodeName(dir.filePath(link)).constData()),
                 0);
    if (closed && geteuid() != 0)
        QSKIP("the programs play the unprivileged user, which takes root");

    QProcess first;
    QProcess second;
    std::optional<ClosedFolder> shut;
    if (closed) {
        shut.emplace(QFileInfo(path).path());
        QVERIFY(shut->active());
    }
    int index = 0;
    for (QProcess *p : {&first, &second}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"VALLORA_TEST_FILE"_s,
                           p == &second && !linkPath.isEmpty() ? dir.filePath(linkPath) : path);
        p->setProcessEnvironment(environment);
        if (closed) {
            p->setChildProcessModifier([] {
                // Not root: the folder's refusals hold for it.
                if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                    ::_exit(9);
            });
        }
        const QString folder = dir.filePath(index++ == 0 ? firstFolder : secondFolder);
        p->start(QCoreApplication::applicationFilePath(),
                 {u"--child"_s, u"append-to"_s, index == 1 ? u"A"_s : u"B"_s, folder});
    }
    int reported = 0;
    for (QProcess *p : {&first, &second}) {
        QVERIFY(p->waitForFinished(120000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        reported += p->readAllStandardOutput().trimmed().toInt();
    }
    shut.reset();
    // The lock file of the data's folder, the installation's for a file in
    // its subfolder, and none in the folders of the programs elsewhere.
    const bool lockMade = QFileInfo::exists(dir.filePath(u"A/Vallora.lock"_s));
    QCOMPARE(lockMade, file.startsWith(u"A/"_s) && !closed);
    QVERIFY(!QFileInfo::exists(dir.filePath(u"A/Archivio_Lavori/Vallora.lock"_s)));
    for (const QString &folder : {firstFolder, secondFolder}) {
        if (folder != u"A"_s)
            QVERIFY(!QFileInfo::exists(dir.filePath(folder + u"/Vallora.lock"_s)));
    }
    QCOMPARE(reported, 2 * kFolderAppendsEach); // the lock's wait is long enough for all
    ArchiveFile archive(path);
    QVERIFY(archive.open(RecordFile::Mode::ReadOnly));
    QCOMPARE(QFile(path).size(), reported * qint64(EmployeeRecord::Size));
    QSet<QString> names;
    QVERIFY(
        archive.scan([&](qint64, const EmployeeRecord &r) { names.insert(r[EmployeeField::Dipendente]); }));
    QCOMPARE(names.size(), reported);
    // No record was taken for the damaged end of another's, and no append
    // was left unfinished.
    for (const QString &folder : {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"A/Archivio_Lavori"_s})
        QCOMPARE(QDir(dir.filePath(folder)).entryList({u"*.resto*"_s, u"*.annulla*"_s}, QDir::Files),
                 QStringList());
}

// vallora-tool, a program of another folder, appending to an installation's
// archive while a program of that installation holds its lock: it waits,
// then refuses with one line and leaves the archive as it was.
void TestSharedWrites::toolElsewhereWaitsForTheInstallationsLock()
{
    const QString tool = qEnvironmentVariable("VALLORA_BIN_DIR") + u"/vallora-tool"_s;
    if (!QFileInfo::exists(tool))
        QSKIP("vallora-tool has not been built");
    TempProgramDir dir;
    const QByteArray before(3 * EmployeeRecord::Size, ' ');
    dir.writeFile(u"Archivio_Dipendenti.pro"_s, before);
    QProcess holder;
    // Held well beyond the tool's wait, however late the tool starts.
    QVERIFY(startLockHolder(holder, dir.path(), 30000));
    QProcess append;
    append.start(tool, {u"append"_s, u"archive"_s, DataFiles::archive()});
    QVERIFY(append.waitForStarted());
    append.write("Dipendente\nNuovo\n");
    append.closeWriteChannel();
    QVERIFY(append.waitForFinished(20000));
    holder.kill();
    holder.waitForFinished();
    QCOMPARE(append.exitCode(), 2);
    const QString err = QString::fromUtf8(append.readAllStandardError());
    QCOMPARE(err, DataFiles::archive() + u": i file condivisi sono in uso da un'altra postazione\n"_s);
    QCOMPARE(dir.readFile(u"Archivio_Dipendenti.pro"_s), before);
}

// A folder where no lock file can be made but the data files may be
// changed: the data file itself is locked, and what cannot be locked is
// never written.
void TestSharedWrites::noLockFileLocksTheDataFile_data()
{
    QTest::addColumn<bool>("there");
    QTest::addColumn<bool>("heldElsewhere");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<QString>("reason");
    QTest::newRow("archive there, free") << true << false << true << false << QString();
    QTest::newRow("archive there, another program's") << true << true << false << true << QString();
    QTest::newRow("archive not there")
        << false << false << false << false << u"accesso negato: mancano i permessi necessari"_s;
}

void TestSharedWrites::noLockFileLocksTheDataFile()
{
    QFETCH(bool, there);
    QFETCH(bool, heldElsewhere);
    QFETCH(bool, saved);
    QFETCH(bool, busy);
    QFETCH(QString, reason);
    TempProgramDir dir;
    const QByteArray before(2 * EmployeeRecord::Size, ' ');
    if (there)
        dir.writeFile(u"Archivio_Dipendenti.pro"_s, before);
    DataLock::setDefaultTimeout(200);
    bool opened = false;
    bool closedFine = false;
    bool wasBusy = false;
    QString systemError;
    {
        const ClosedFolder closed(dir.path());
        QVERIFY(closed.active());
        std::optional<ForeignLock> other; // on the archive, as locked in such a folder
        if (heldElsewhere) {
            other.emplace(DataFiles::archive());
            QVERIFY(other->held());
        }
        ArchiveFile archive(DataFiles::archive());
        opened = archive.open();
        wasBusy = archive.isBusy();
        systemError = archive.systemError();
        EmployeeRecord record;
        record[EmployeeField::Dipendente] = u"Nuovo"_s;
        closedFine = opened && archive.append(record) == 3 && archive.close();
        // A read waits for another program's change as well.
        ArchiveFile reader(DataFiles::archive());
        QCOMPARE(reader.open(RecordFile::Mode::ReadOnly), there && !heldElsewhere);
    }
    DataLock::setDefaultTimeout(-1);
    QCOMPARE(opened && closedFine, saved);
    QCOMPARE(wasBusy, busy);
    QCOMPARE(systemError, reason);
    QCOMPARE(dir.readFile(u"Archivio_Dipendenti.pro"_s).size(),
             there ? before.size() + (saved ? EmployeeRecord::Size : 0) : 0);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             there ? QStringList{u"Archivio_Dipendenti.pro"_s} : QStringList{});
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
