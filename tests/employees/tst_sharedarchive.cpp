// The records window when another program sharing the installation keeps
// the archive locked beyond the wait: Save and navigation say the archive
// is in use, and nothing is written.
#include "RecordsWindowTest.h"

#include "archive/ArchiveTexts.h"
#include "archive/DataLock.h"
#include "archive/ProgramDir.h"
#include "support/LockHolder.h"
#include "support/SampleEmployees.h"

#include <QApplication>
#include <QProcess>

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
    QTest::newRow("save") << u"cmdSalva"_s;
    QTest::newRow("next") << u"cmdAvanti"_s;
}

void TestSharedArchive::busyArchive()
{
    QFETCH(QString, command);
    QVERIFY(SampleArchive::write(DataFiles::archive(), 2));
    const QByteArray before = m_dir->readFile(u"Archivio_Dipendenti.pro"_s);
    // A new employee, every field filled.
    const EmployeeRecord complete = SampleEmployees::complete();
    for (int f = int(EmployeeField::Dipendente); f <= int(EmployeeField::Note); ++f)
        edit(EmployeeField(f))->setText(complete.values[size_t(f)]);

    QProcess other;
    QVERIFY(startLockHolder(other, m_dir->path(), 3000));
    DataLock::setDefaultTimeout(200);
    click(command);
    QCOMPARE(m_platform->messageTexts(), QStringList{ArchiveTexts::busyError()});
    QCOMPARE(m_platform->lastMessage().kind, MessageKind::Error);
    QCOMPARE(m_platform->lastMessage().text, ArchiveTexts::busyError());
    QCOMPARE(position(), QString());
    QCOMPARE(m_dir->readFile(u"Archivio_Dipendenti.pro"_s), before);
    other.kill();
    QVERIFY(other.waitForFinished());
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
