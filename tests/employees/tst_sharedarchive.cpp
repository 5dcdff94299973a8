// The records window when another program sharing the installation keeps
// the archive locked beyond the wait: Save and navigation say the archive
// is in use, and nothing is written. So too in a folder where no lock file
// can be made, where the archive itself is locked; and where the archive
// cannot be locked there either, they give the access message.
#include "RecordsWindowTest.h"

#include "archive/ArchiveTexts.h"
#include "archive/DataLock.h"
#include "archive/ProgramDir.h"
#include "support/ClosedFolder.h"
#include "support/LockHolder.h"
#include "support/SampleEmployees.h"

#include <QApplication>
#include <QProcess>

#include <optional>

using namespace Qt::StringLiterals;

class TestSharedArchive : public RecordsWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void init() { openWindow(); }
    void cleanup()
    {
        DataLock::setDefaultTimeout(-1);
        closeWindow();
    }
    void busyArchive_data();
    void busyArchive();
};

void TestSharedArchive::busyArchive_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("closed"); // a folder where no lock file can be made
    QTest::addColumn<bool>("archive");
    QTest::addColumn<QString>("message");
    QTest::newRow("save") << u"cmdSalva"_s << false << true << ArchiveTexts::busyError();
    QTest::newRow("next") << u"cmdAvanti"_s << false << true << ArchiveTexts::busyError();
    QTest::newRow("save, no lock file") << u"cmdSalva"_s << true << true << ArchiveTexts::busyError();
    QTest::newRow("next, no lock file") << u"cmdAvanti"_s << true << true << ArchiveTexts::busyError();
    QTest::newRow("save, no lock file, no archive")
        << u"cmdSalva"_s << true << false << ArchiveTexts::accessError();
}

void TestSharedArchive::busyArchive()
{
    QFETCH(QString, command);
    QFETCH(bool, closed);
    QFETCH(bool, archive);
    QFETCH(QString, message);
    if (archive)
        QVERIFY(SampleArchive::write(DataFiles::archive(), 2));
    const QByteArray before = m_dir->readFile(u"Archivio_Dipendenti.pro"_s);
    // A new employee, every field filled.
    const EmployeeRecord complete = SampleEmployees::complete();
    for (int f = int(EmployeeField::Dipendente); f <= int(EmployeeField::Note); ++f)
        edit(EmployeeField(f))->setText(complete.values[size_t(f)]);

    QProcess other;
    std::optional<ClosedFolder> shut;
    std::optional<ForeignLock> archiveHeld;
    if (!closed) {
        QVERIFY(startLockHolder(other, m_dir->path(), 3000));
    } else {
        shut.emplace(m_dir->path());
        QVERIFY(shut->active());
        if (archive) {
            archiveHeld.emplace(DataFiles::archive());
            QVERIFY(archiveHeld->held());
        }
    }
    DataLock::setDefaultTimeout(200);
    click(command);
    archiveHeld.reset();
    shut.reset();
    QCOMPARE(m_platform->messageTexts(), QStringList{message});
    QCOMPARE(m_platform->lastMessage().kind, MessageKind::Error);
    QCOMPARE(position(), QString());
    QCOMPARE(m_dir->readFile(u"Archivio_Dipendenti.pro"_s), before);
    QCOMPARE(m_dir->files(), archive ? QStringList{u"Archivio_Dipendenti.pro"_s} : QStringList{});
    if (!closed) {
        other.kill();
        QVERIFY(other.waitForFinished());
    }
}

int main(int argc, char *argv[])
{
    if (const int held = runLockHolder(argc, argv); held >= 0)
        return held;
    QApplication app(argc, argv);
    TestSharedArchive test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sharedarchive.moc"
