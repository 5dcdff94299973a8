// The first-start window: a new archive in the user's documents, or a folder
// that holds the data already; a folder that cannot hold them refused with
// its reason and left as it was; the choice kept for the next start. And
// the start-up's answer to a folder named on the command line.
#include "app/AppTexts.h"
#include "app/PrimoAvvio.h"
#include "app/Startup.h"
#include "archive/ArchiveTexts.h"
#include "archive/DataFolder.h"
#include "archive/ProgramDir.h"
#include "support/FakePlatform.h"
#include "support/FileTree.h"
#include "support/NamedControl.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Placed beside the program as the delivered store for every User. newArchive expects the new
// folder's store to match these bytes exactly, while newArchiveWhereOneIs writes different content
// so an overwrite would show.
const QByteArray kDeliveredStore = "[Accesso]\nValore=5654\n";

// A user of a computer: a home with its documents and configuration, and
// the program's delivered store.
struct User
{
    // The temporary home is removed with its contents when the User goes out of scope, so each
    // test starts from an untouched home.
    QTemporaryDir home;
    QString documents() const { return home.filePath(u"Documents"_s); }
    // The delivered store each window under test receives as its third argument, and the file a
    // new archive's store is copied from.
    QString store() const { return home.filePath(u"programma/unins000.dll"_s); }
    // The tests expect the kept choice here because the constructor points XDG_CONFIG_HOME inside
    // this home rather than the real user's.
    QString setting() const { return home.filePath(u".config/Vallora/Preferenze.ini"_s); }

    User()
    {
        // These environment variables change for the whole process and are not restored when the
        // User goes, so each test's User simply overwrites the previous one's values.
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(u".config"_s)));
        QDir().mkpath(documents());
        putFile(store(), kDeliveredStore);
    }
    // ProgramDir is reset on the way out because commandLineFolder settles a folder and checks
    // ProgramDir::path, which would otherwise carry into the following test.
    ~User() { ProgramDir::reset(); }
};

QPushButton *button(QWidget *window, const QString &name)
{
    return namedControl<QPushButton>(window, name);
}

} // namespace

class TestPrimoAvvio : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void newArchive();
    void newArchiveWhereOneIs();
    void existingFolder_data();
    void existingFolder();
    void problemShown();
    void exitLeavesNothing();
    void commandLineFolder_data();
    void commandLineFolder();

private:
    // HOME as it was before any test's User replaced it.
    QByteArray m_home;
};

void TestPrimoAvvio::initTestCase()
{
    // Read in initTestCase, which runs before every test function and so before any User has
    // overwritten HOME.
    m_home = qgetenv("HOME");
}

void TestPrimoAvvio::newArchive()
{
    User user;
    FakePlatform platform;
    // An empty problem text leaves the problem label hidden, as problemShown checks.
    frmPrimoAvvio window(nullptr, {}, user.store());
    window.show();
    // The window must be active so the Alt+N sequence reaches it through
    // QApplication::focusWidget; without the wait the focus widget could still be null.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // By its key, as by a click.
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::ALT | Qt::Key_N));
    // The folder a new archive is expected in: a subfolder of the user's Documents.
    const QString folder = QDir(user.documents()).filePath(u"Vallora"_s);
    // QTRY_COMPARE polls, since a shortcut's effect can arrive through the event loop rather than
    // at once.
    QTRY_COMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(window.chosenFolder(), folder);
    // The new folder's store is a byte-for-byte copy of the delivered store.
    QCOMPARE(fileBytes(DataFiles::passwordStore(folder)), kDeliveredStore);
    // The kept choice is written as a Dati= entry holding the folder in file-name encoding.
    QVERIFY(fileBytes(user.setting()).contains("Dati=" + QFile::encodeName(folder)));
    QCOMPARE(platform.messages.size(), 0);
}

// Documenti/Vallora holding the data already (the program installed
// again): taken as it is.
void TestPrimoAvvio::newArchiveWhereOneIs()
{
    User user;
    FakePlatform platform;
    // The same folder newArchive creates, filled beforehand so the test can tell whether the
    // button keeps or replaces what is there.
    const QString folder = QDir(user.documents()).filePath(u"Vallora"_s);
    QVERIFY(putFile(DataFiles::archive(folder), "archivio"));
    QVERIFY(putFile(DataFiles::passwordStore(folder), "[Accesso]\nValore=4142\n"));
    frmPrimoAvvio window(nullptr, {}, user.store());
    window.show();
    QTest::mouseClick(button(&window, u"btnNuovo"_s), Qt::LeftButton);
    // Compared at once: the mouse click is handled before mouseClick returns.
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(fileBytes(DataFiles::archive(folder)), QByteArray("archivio"));
    QCOMPARE(fileBytes(DataFiles::passwordStore(folder)), QByteArray("[Accesso]\nValore=4142\n"));
}

void TestPrimoAvvio::existingFolder_data()
{
    QTest::addColumn<QString>("holds"); // data, nothing, other; "cancel" for no choice
    // Whether the folder is accepted; acceptance closes the window, sets chosenFolder and writes
    // both the setting and a store into the folder.
    QTest::addColumn<bool>("taken");
    QTest::newRow("the office's shared data") << u"data"_s << true;
    QTest::newRow("an empty folder") << u"nothing"_s << true;
    // Files that are not the program's data make the folder refused.
    QTest::newRow("a folder of other files") << u"other"_s << false;
    QTest::newRow("the dialog cancelled") << u"cancel"_s << false;
}

void TestPrimoAvvio::existingFolder()
{
    QFETCH(QString, holds);
    QFETCH(bool, taken);
    User user;
    FakePlatform platform;
    const QString folder = user.home.filePath(u"server/condivisa"_s);
    QVERIFY(QDir().mkpath(folder));
    if (holds == u"data"_s)
        QVERIFY(putFile(DataFiles::archive(folder), "archivio"));
    if (holds == u"other"_s)
        QVERIFY(putFile(QDir(folder).filePath(u"lettera.odt"_s), "x"));
    // The fake platform answers the next folder dialog with this path; an empty string answers as
    // if the dialog were cancelled.
    platform.queueOpenFile(holds == u"cancel"_s ? QString() : folder);

    frmPrimoAvvio window(nullptr, {}, user.store());
    window.show();
    QTest::mouseClick(button(&window, u"btnEsistente"_s), Qt::LeftButton);
    QCOMPARE(platform.openDialogs.size(), 1);
    QCOMPARE(platform.openDialogs[0].kind, FileKind::DataFolders);
    // The dialog must have been opened to pick folders, not files.
    QVERIFY(platform.openDialogs[0].folders);

    // A refused or cancelled choice leaves the window open for another try.
    QCOMPARE(window.isVisible(), !taken);
    QCOMPARE(window.chosenFolder(), taken ? folder : QString());
    QCOMPARE(QFileInfo::exists(user.setting()), taken);
    // Even the empty folder gets a store once taken; a refused folder gets none.
    QCOMPARE(QFileInfo::exists(DataFiles::passwordStore(folder)), taken);
    if (holds == u"other"_s) {
        // The refusal wraps the shared folder reason, with the path in native separators.
        QCOMPARE(platform.messageTexts(),
                 QStringList{AppTexts::FirstStart::refused(ArchiveTexts::fileReason(
                     QDir::toNativeSeparators(folder), ArchiveTexts::DataFolders::otherFiles()))});
        // Hidden entries are listed as well, so nothing at all, not even a hidden file, was added
        // to the refused folder.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{u"lettera.odt"_s});
    } else {
        QCOMPARE(platform.messages.size(), 0);
    }
}

void TestPrimoAvvio::problemShown()
{
    User user;
    FakePlatform platform;
    // Built as the start-up would build it: a path followed by the unreachable reason.
    const QString problem =
        AppTexts::FirstStart::problem(u"/srv/dati: "_s + ArchiveTexts::DataFolders::unreachable());
    frmPrimoAvvio window(nullptr, problem, user.store());
    window.show();
    auto *label = namedControl<QLabel>(&window, u"lblProblema"_s);
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), problem);
    // A second window with no problem text shows the label stays hidden in that case.
    frmPrimoAvvio plain(nullptr, {}, user.store());
    plain.show();
    QVERIFY(!namedControl<QLabel>(&plain, u"lblProblema"_s)->isVisible());
}

void TestPrimoAvvio::exitLeavesNothing()
{
    User user;
    FakePlatform platform;
    frmPrimoAvvio window(nullptr, {}, user.store());
    window.show();
    QTest::mouseClick(button(&window, u"btnEsci"_s), Qt::LeftButton);
    QCOMPARE(window.result(), int(QDialog::Rejected));
    // Exiting must create neither the archive folder nor the setting.
    QVERIFY(!QFileInfo::exists(QDir(user.documents()).filePath(u"Vallora"_s)));
    QVERIFY(!QFileInfo::exists(user.setting()));
}

// A folder the command line names is used when it can be, else the start
// says why in a message and goes no further; the first-start window never
// opens for it.
void TestPrimoAvvio::commandLineFolder_data()
{
    QTest::addColumn<QString>("holds");
    // The value settleDataFolder is expected to return.
    QTest::addColumn<bool>("started");
    QTest::newRow("the data") << u"data"_s << true;
    QTest::newRow("other files") << u"other"_s << false;
}

void TestPrimoAvvio::commandLineFolder()
{
    QFETCH(QString, holds);
    QFETCH(bool, started);
    User user;
    FakePlatform platform;
    const QString folder = user.home.filePath(u"dati"_s);
    if (holds == u"data"_s) {
        QVERIFY(putFile(DataFiles::archive(folder), "archivio"));
        QVERIFY(putFile(DataFiles::passwordStore(folder), kDeliveredStore));
    } else {
        QVERIFY(putFile(QDir(folder).filePath(u"lettera.odt"_s), "x"));
    }
    // The list reads as a program's arguments: the program name first, then --dati and the folder.
    QCOMPARE(Startup::settleDataFolder({u"vallora"_s, u"--dati"_s, folder}), started);
    // In neither case is any modal window shown, the first-start window included.
    QCOMPARE(platform.modalShown, QStringList());
    if (started) {
        QCOMPARE(ProgramDir::path(), folder);
        QCOMPARE(platform.messages.size(), 0);
    } else {
        // Here the reason is framed as a start-up problem rather than as the first-start window's
        // refusal, with the same reason text inside.
        QCOMPARE(platform.messageTexts(),
                 QStringList{AppTexts::FirstStart::problem(ArchiveTexts::fileReason(
                     QDir::toNativeSeparators(folder), ArchiveTexts::DataFolders::otherFiles()))});
    }
}

QTEST_MAIN(TestPrimoAvvio)
#include "tst_primoavvio.moc"
