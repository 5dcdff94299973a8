// Which kind of file each file dialog of the program asks for: the kind
// decides the folder the dialog starts in, so files of one kind stay
// together wherever they are chosen. Reached as the user reaches them, from
// the launcher. The preview's PDF, saved from one window whatever report it
// shows, is checked with the preview.
#include "ShellFixture.h"

#include <QAbstractButton>
#include <QDialog>
#include <QListWidget>
#include <QtTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Clicks a named control of a window: a button by its click, a picture by
// the mouse.
void press(QWidget *window, const QString &name)
{
    auto *control = window ? window->findChild<QWidget *>(name) : nullptr;
    if (!control)
        qFatal("no control %s", qPrintable(name));
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->click();
    else
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, 5));
}

// The next modal window is driven through these steps and then closed.
void drive(FakePlatform &platform, std::function<void(QDialog *)> steps)
{
    platform.queueModal([steps = std::move(steps)](QDialog *dialog) {
        steps(dialog);
        return int(QDialog::Rejected);
    });
}

void pressIn(FakePlatform &platform, const QString &name)
{
    drive(platform, [name](QDialog *dialog) { press(dialog, name); });
}

using Route = std::function<void(ShellFixture &)>;

// A command of a section of the tools window (by its row in the list of
// sections).
Route fromTools(int section, const QString &name)
{
    return [section, name](ShellFixture &shell) {
        drive(shell.platform, [section, name](QDialog *tools) {
            tools->findChild<QListWidget *>(u"lstSezioni"_s)->setCurrentRow(section);
            press(tools, name);
        });
        press(shell.window(u"frmAvvio"_s), u"imgStrumenti"_s);
    };
}

Route fromRecords(const QString &name)
{
    return [name](ShellFixture &shell) {
        press(shell.window(u"frmAvvio"_s), u"imgStaff"_s);
        press(shell.window(u"frmDipendenti"_s), name);
    };
}

} // namespace

Q_DECLARE_METATYPE(Route)
Q_DECLARE_METATYPE(FileKind)

class TestFileDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kinds_data();
    void kinds();
};

void TestFileDialogs::kinds_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<bool>("save");
    QTest::addColumn<FileKind>("kind");

    QTest::newRow("records window, load photo")
        << fromRecords(u"btnCaricaFoto"_s) << false << FileKind::Pictures;
    QTest::newRow("records window, save photo")
        << fromRecords(u"btnSalvaFoto"_s) << true << FileKind::Pictures;
    QTest::newRow("webcam, save the shot") << Route([](ShellFixture &shell) {
        pressIn(shell.platform, u"btnSalvaFotogramma"_s);
        fromRecords(u"btnWebcam"_s)(shell);
    }) << true << FileKind::Pictures;
    QTest::newRow("attachments, browse") << Route([](ShellFixture &shell) {
        pressIn(shell.platform, u"btnSfoglia01"_s);
        fromRecords(u"cmdFile"_s)(shell);
    }) << false << FileKind::Attachments;
    QTest::newRow("badge window, logo") << Route([](ShellFixture &shell) {
        press(shell.window(u"frmAvvio"_s), u"imgBadges"_s);
        press(shell.window(u"frmTessera"_s), u"imgLogo"_s);
    }) << false << FileKind::Pictures;
    QTest::newRow("tools, import") << fromTools(2, u"cmdScegli"_s) << false << FileKind::Spreadsheets;
    QTest::newRow("tools, backup") << fromTools(3, u"cmdCopia"_s) << true << FileKind::Backups;
    QTest::newRow("tools, restore") << fromTools(3, u"cmdRipristina"_s) << false << FileKind::Backups;
}

void TestFileDialogs::kinds()
{
    QFETCH(Route, route);
    QFETCH(bool, save);
    QFETCH(FileKind, kind);
    ShellFixture shell;
    typeText(shell.control(u"frmPassword"_s, u"txtPassword"_s), u"vallora"_s);
    press(shell.window(u"frmPassword"_s), u"cmdOK"_s);
    QVERIFY(shell.window(u"frmAvvio"_s)->isVisible());

    route(shell);
    const QList<FileDialogOptions> &asked = save ? shell.platform.saveDialogs : shell.platform.openDialogs;
    QCOMPARE(asked.size(), 1);
    QCOMPARE((save ? shell.platform.openDialogs : shell.platform.saveDialogs).size(), 0);
    QCOMPARE(asked.first().kind, kind);
}

QTEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
