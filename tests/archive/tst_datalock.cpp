// The lock of the shared files as other programs meet it: on one byte far
// beyond any data, so that where a shared folder makes locks mandatory no
// record is kept from being read or written; and one lock for a file however
// it is reached, through symbolic links of the file or of folders on its way.
#include "archive/DataLock.h"
#include "archive/ProgramDir.h"
#include "archive/RecordFile.h"
#include "support/ClosedFolder.h"
#include "support/LockHolder.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <optional>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(DataLock::Kind)

namespace {

// The kind of lock in the way of another program locking length bytes of
// file from start (0: to the end) for writing, as the system tells it:
// F_UNLCK when there is none.
int lockInTheWay(const QString &file, qint64 start, qint64 length)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct flock probe = {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = start;
    probe.l_len = length;
    const int asked = ::fcntl(fd, F_OFD_GETLK, &probe);
    ::close(fd);
    return asked == 0 ? probe.l_type : -1;
}

void makeLink(const QString &link, const QString &target)
{
    QCOMPARE(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
}

} // namespace

class TestDataLock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lockNeverCoversData_data();
    void lockNeverCoversData();
    void linksLeadToOneLock_data();
    void linksLeadToOneLock();
    void installationReachedThroughALink();
};

// Locked in Vallora.lock, or in the archive itself where no Vallora.lock
// can be made: the records are free for any other descriptor, the locked
// byte is not, and an older program's lock of the whole file keeps this
// one out all the same.
void TestDataLock::lockNeverCoversData_data()
{
    QTest::addColumn<bool>("closed"); // no file can be made in the folder
    QTest::addColumn<DataLock::Kind>("kind");
    QTest::newRow("lock file, shared") << false << DataLock::Kind::Shared;
    QTest::newRow("lock file, exclusive") << false << DataLock::Kind::Exclusive;
    QTest::newRow("archive itself, shared") << true << DataLock::Kind::Shared;
    QTest::newRow("archive itself, exclusive") << true << DataLock::Kind::Exclusive;
}

void TestDataLock::lockNeverCoversData()
{
    QFETCH(bool, closed);
    QFETCH(DataLock::Kind, kind);
    TempProgramDir dir;
    dir.writeFile(u"Archivio_Dipendenti.pro"_s, QByteArray(3 * 3257, ' '));
    std::optional<ClosedFolder> shut;
    if (closed) {
        shut.emplace(dir.path());
        QVERIFY(shut->active());
    }
    const QString locked = closed ? DataFiles::archive() : dir.filePath(DataLock::fileName());
    {
        const DataLock lock(DataFiles::archive(), kind, 0);
        QVERIFY(lock.held());
        QCOMPARE(QFileInfo::exists(dir.filePath(DataLock::fileName())), !closed);
        QCOMPARE(lockInTheWay(locked, 0, DataLock::kLockedByte), F_UNLCK);
        QCOMPARE(lockInTheWay(locked, DataLock::kLockedByte + 1, 0), F_UNLCK);
        QCOMPARE(lockInTheWay(locked, DataLock::kLockedByte, 1),
                 kind == DataLock::Kind::Shared ? F_RDLCK : F_WRLCK);
    }
    const ForeignLock older(locked);
    QVERIFY(older.held());
    const DataLock lock(DataFiles::archive(), kind, 0);
    QVERIFY(!lock.held());
    QVERIFY(lock.busy());
}

// One installation, A, and ways to its files from elsewhere: each leads to
// the file in A, to the lock of A, and to the note of an unfinished append
// beside the file in A.
void TestDataLock::linksLeadToOneLock_data()
{
    QTest::addColumn<QString>("path");   // as a program names it
    QTest::addColumn<QString>("file");   // where it is
    QTest::addColumn<QString>("folder"); // whose lock guards it
    const QString archive = u"A/Archivio_Dipendenti.pro"_s;
    const QString workLog = u"A/Archivio_Lavori/Lavori_Dipendente_1.pro"_s;
    QTest::newRow("the file itself") << archive << archive << u"A"_s;
    QTest::newRow("a link to the file") << u"B/Archivio_Dipendenti.pro"_s << archive << u"A"_s;
    QTest::newRow("a link to a link") << u"C/Archivio_Dipendenti.pro"_s << archive << u"A"_s;
    QTest::newRow("a linked folder") << u"L/Archivio_Dipendenti.pro"_s << archive << u"A"_s;
    QTest::newRow("a linked work logs' folder")
        << u"B/Archivio_Lavori/Lavori_Dipendente_1.pro"_s << workLog << u"A"_s;
    QTest::newRow("a work log linked by another name") << u"B/lavori.pro"_s << workLog << u"A"_s;
    QTest::newRow("a file not there yet, in a linked folder")
        << u"L/Archivio_Lavori/Lavori_Dipendente_2.pro"_s << u"A/Archivio_Lavori/Lavori_Dipendente_2.pro"_s
        << u"A"_s;
    QTest::newRow("a link to a file not there yet") << u"B/Tesserini.ini"_s << u"A/Tesserini.ini"_s << u"A"_s;
}

void TestDataLock::linksLeadToOneLock()
{
    QFETCH(QString, path);
    QFETCH(QString, file);
    QFETCH(QString, folder);
    TempProgramDir dir;
    for (const QString &made : {u"A/Archivio_Lavori"_s, u"B"_s, u"C"_s})
        QVERIFY(QDir().mkpath(dir.filePath(made)));
    dir.writeFile(u"A/Archivio_Dipendenti.pro"_s, QByteArray(3257, ' '));
    dir.writeFile(u"A/Archivio_Lavori/Lavori_Dipendente_1.pro"_s, QByteArray(149, ' '));
    makeLink(dir.filePath(u"B/Archivio_Dipendenti.pro"_s), u"../A/Archivio_Dipendenti.pro"_s);
    makeLink(dir.filePath(u"C/Archivio_Dipendenti.pro"_s), u"../B/Archivio_Dipendenti.pro"_s);
    makeLink(dir.filePath(u"L"_s), dir.filePath(u"A"_s));
    makeLink(dir.filePath(u"B/Archivio_Lavori"_s), u"../A/Archivio_Lavori"_s);
    makeLink(dir.filePath(u"B/lavori.pro"_s), u"../A/Archivio_Lavori/Lavori_Dipendente_1.pro"_s);
    makeLink(dir.filePath(u"B/Tesserini.ini"_s), u"../A/Tesserini.ini"_s);
    const QString real = QFileInfo(dir.path()).canonicalFilePath() + u'/';

    const QString named = dir.filePath(path);
    QCOMPARE(DataLock::resolvedPath(named), real + file);
    QCOMPARE(DataLock::folderOf(named), real + folder);
    QCOMPARE(RecordFile::notePath(named), real + file + u".annulla"_s);
    {
        // Within the program, a lock through the file's own path and one
        // through the way to it are one lock, nested.
        const DataLock direct(real + file, DataLock::Kind::Exclusive, 0);
        QVERIFY(direct.held());
        const DataLock linked(named, DataLock::Kind::Exclusive, 0);
        QVERIFY(linked.held());
    }
    // Another program's lock of the folder keeps out a lock taken by any way.
    const ForeignLock other(real + folder + u'/' + DataLock::fileName());
    QVERIFY(other.held());
    const DataLock linked(named, DataLock::Kind::Shared, 0);
    QVERIFY(!linked.held());
    QVERIFY(linked.busy());
    QVERIFY(!QFileInfo::exists(dir.filePath(u"B/"_s + DataLock::fileName())));
    QVERIFY(!QFileInfo::exists(dir.filePath(u"C/"_s + DataLock::fileName())));
}

// A program whose folder is reached through a link takes the lock of the
// folder the link leads to, the same lock as for the files in it.
void TestDataLock::installationReachedThroughALink()
{
    TempProgramDir dir;
    QVERIFY(QDir().mkpath(dir.filePath(u"A"_s)));
    makeLink(dir.filePath(u"L"_s), u"A"_s);
    ProgramDir::setPath(dir.filePath(u"L"_s));
    {
        const DataLock installation(DataLock::Kind::Exclusive, 0);
        QVERIFY(installation.held());
        const DataLock archive(DataFiles::archive(), DataLock::Kind::Exclusive, 0);
        QVERIFY(archive.held());
        const DataLock direct(dir.filePath(u"A/Archivio_Dipendenti.pro"_s), DataLock::Kind::Exclusive, 0);
        QVERIFY(direct.held());
    }
    const ForeignLock other(dir.filePath(u"A/"_s + DataLock::fileName()));
    QVERIFY(other.held());
    const DataLock installation(DataLock::Kind::Shared, 0);
    QVERIFY(!installation.held());
}

QTEST_GUILESS_MAIN(TestDataLock)
#include "tst_datalock.moc"
