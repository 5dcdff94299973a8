// The lock of the shared files as other programs meet it: on one byte far
// beyond any data, so that where a shared folder makes locks mandatory no
// record is kept from being read or written.
#include "archive/DataLock.h"
#include "archive/ProgramDir.h"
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

} // namespace

class TestDataLock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lockNeverCoversData_data();
    void lockNeverCoversData();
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

QTEST_GUILESS_MAIN(TestDataLock)
#include "tst_datalock.moc"
