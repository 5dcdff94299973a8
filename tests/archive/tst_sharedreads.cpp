// A program copying the archive to read it (vallora-tool dump, verify, the
// archive check) while another saves, as on a network folder shared by two
// PCs: the Save gets the lock within a short wait however long the copy
// takes, and the copy is the archive as it was at one moment, before the
// Save or after it. The copy is slowed as from a slow disk or network; the
// same executable plays the reading program.
#include "archive/DataLock.h"
#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "support/SampleEmployees.h"
#include "support/TempProgramDir.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// About 19.5 MB: copied a megabyte every kCopyDelayMs, the copy takes some
// five seconds, far longer than a Save's short wait (kSaveWaitMs).
constexpr int kRecords = 6000;
constexpr int kCopyDelayMs = 250;
constexpr int kSaveWaitMs = 2500;

// The reading program: a snapshot of the archive at path, slowed, then what
// it holds on a line: the number of records and the names of the first and
// of the last, or "busy" or the error.
int reader(const QString &path)
{
    DataLock::setDefaultTimeout(60000); // the saving program's turns are short
    RecordFile::setSnapshotDelay(kCopyDelayMs);
    std::printf("copying\n");
    std::fflush(stdout);
    ArchiveFile archive(path);
    if (!archive.open(RecordFile::Mode::Snapshot)) {
        std::printf("%s\n", archive.isBusy() ? "busy" : qPrintable(archive.errorString()));
        return 1;
    }
    EmployeeRecord first;
    EmployeeRecord last;
    if (!archive.read(1, first) || !archive.read(archive.count(), last))
        return 2;
    std::printf("%lld\t%s\t%s\n", archive.count(), qPrintable(first[EmployeeField::Dipendente]),
                qPrintable(last[EmployeeField::Dipendente]));
    return 0;
}

// An archive of kRecords numbered employees, last written a minute ago,
// which the reading program is copying on return; meanwhile this program
// waits for the lock as briefly as a Save may.
void startSnapshot(QProcess &process)
{
    const QString path = DataFiles::archive();
    QVERIFY(SampleArchive::write(path, kRecords));
    QFile aged(path);
    QVERIFY(aged.open(QIODevice::ReadWrite));
    QVERIFY(aged.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    process.start(QCoreApplication::applicationFilePath(), {u"--snapshot"_s, path});
    QVERIFY(process.waitForReadyRead(10000));
    QCOMPARE(process.readLine(), QByteArray("copying\n"));
    QThread::msleep(500); // well into the copy
    DataLock::setDefaultTimeout(kSaveWaitMs);
}

// What the reading program said once it ended.
QString readerOutput(QProcess &process)
{
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(60000))
        return u"still reading"_s;
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

} // namespace

class TestSharedReads : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { DataLock::setDefaultTimeout(-1); }
    void saveDuringASnapshot_data();
    void saveDuringASnapshot();
    void snapshotOfAFileChangedAllAlong();
};

void TestSharedReads::saveDuringASnapshot_data()
{
    QTest::addColumn<bool>("change"); // the Save changes the first and last records and adds one
    QTest::newRow("lock taken, nothing changed") << false;
    QTest::newRow("records changed and added") << true;
}

void TestSharedReads::saveDuringASnapshot()
{
    QFETCH(bool, change);
    TempProgramDir dir;
    QProcess other;
    startSnapshot(other);
    {
        ArchiveFile archive(DataFiles::archive());
        QVERIFY2(archive.open(), qPrintable(archive.errorString()));
        if (change) {
            EmployeeRecord record = SampleEmployees::numbered(1);
            record[EmployeeField::Dipendente] = u"Cambiato 1"_s;
            QVERIFY(archive.overwrite(1, record));
            record[EmployeeField::Dipendente] = u"Cambiato %1"_s.arg(kRecords);
            QVERIFY(archive.overwrite(kRecords, record));
            record[EmployeeField::Dipendente] = u"Nuovo"_s;
            QCOMPARE(archive.append(record), qint64(kRecords + 1));
        }
        QVERIFY(archive.close());
    }
    const QString before = u"%1\tDipendente 1\tDipendente %1"_s.arg(kRecords);
    const QString after = u"%1\tCambiato 1\tNuovo"_s.arg(kRecords + 1);
    const QString copied = readerOutput(other);
    QVERIFY2(copied == before || (change && copied == after), qPrintable(copied));
}

// A file changed again and again while it is being copied: the Saves all
// get the lock, and the copy gives up as busy rather than hold it.
void TestSharedReads::snapshotOfAFileChangedAllAlong()
{
    TempProgramDir dir;
    QProcess other;
    startSnapshot(other);
    int saves = 0;
    while (other.state() != QProcess::NotRunning) {
        ArchiveFile archive(DataFiles::archive());
        EmployeeRecord record = SampleEmployees::numbered(1);
        record[EmployeeField::Dipendente] = u"Salvato %1"_s.arg(++saves);
        QVERIFY2(archive.open() && archive.overwrite(1, record) && archive.close(),
                 qPrintable(archive.errorString()));
        other.waitForFinished(200);
    }
    QCOMPARE(readerOutput(other), u"busy"_s);
    QVERIFY(saves > 1);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--snapshot") == 0)
        return reader(QString::fromLocal8Bit(argv[2]));
    TestSharedReads test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sharedreads.moc"
