// Start-up, the moves between windows, the end of the program, the per-use
// windows and their links.
#include "ShellFixture.h"

#include "app/AppTexts.h"
#include "app/Avvio.h"
#include "app/CambiaPassword.h"
#include "app/Guida.h"
#include "app/Info.h"
#include "app/Password.h"
#include "archive/IniFile.h"
#include "platform/Formats.h"
#include "platform/LinkLabel.h"

#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

// Every window of the program, in the order of creation.
QStringList creationOrder()
{
    // windowsCreatedInOrder and creationPutOffUntilLoginShown compare WindowRegistry::windowNames
    // against this exact list, so a window registered in a different place breaks both.
    return {u"frmPassword"_s, u"frmGuida"_s, u"frmInfo"_s, u"frmSplash"_s, u"frmCambiaPassword"_s,
            u"frmAvvio"_s, u"frmAllegaCartella"_s, u"frmZoom"_s, u"frmCodFisc"_s, u"frmPartitaIva"_s,
            u"frmWebCam"_s, u"frmDipendenti"_s, u"frmSlideshow_Dipendenti"_s, u"frmAnteprimaDipendenti"_s,
            u"frmIban"_s, u"frmStampaDipendenti"_s, u"frmTrovaDipendenti"_s, u"frmLavori_Svolti"_s,
            u"frmExpDipendenti"_s, u"frmTessera"_s, u"frmDatiEnte"_s, u"frmStampaTessera"_s,
            u"frmAnteprimaTessera"_s, u"frmImportaDipendenti"_s,
            // After them, the windows beyond them: the tools, and the
            // employee's deadlines and the kinds of deadline they open.
            u"frmStrumenti"_s, u"frmScadenzeDipendente"_s, u"frmTipiScadenza"_s};
}

// Its object name matches a registered window, yet open<StandInExport> is expected to return -1,
// so a matching object name alone does not make a window openable.
class StandInExport : public QDialog
{
    Q_OBJECT
public:
    explicit StandInExport(QWidget *parent) : QDialog(parent) { setObjectName(u"frmExpDipendenti"_s); }
};

class TestWindowFlow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowsCreatedInOrder();
    void creationPutOffUntilLoginShown();
    void askingCreatesWindowsAtOnce();
    void formatsHoldFromStartUp();
    void exitBeforeLogin();
    void launcherEnds_data();
    void launcherEnds();
    void endingLeavesTheEventLoop();
    void loginThroughChangeAndBack();
    void applicationPictures_data();
    void applicationPictures();
    void exportWindowIsFreshEachTime();
    void perUseWindowsAreFreshEachTime();
    void perUseWindowPreparedBeforeShown();
    void launcherHelp();
    void helpTextParagraphs();
    void deliveredStoreHoldsTheNamedPassword();
    void smallWindowsFromLauncher_data();
    void smallWindowsFromLauncher();
    void links_data();
    void links();
    void webStrip();

private:
    // Logs in with the password and checks the launcher appears. A QVERIFY failure inside this
    // helper returns only from the helper, not from the calling test, though the failure is still
    // recorded.
    static void login(ShellFixture &shell)
    {
        typeText(shell.control(u"frmPassword"_s, u"txtPassword"_s), u"vallora"_s);
        QTest::mouseClick(shell.control(u"frmPassword"_s, u"cmdOK"_s), Qt::LeftButton);
        QVERIFY(shell.window(u"frmAvvio"_s)->isVisible());
    }
    static void click(ShellFixture &shell, const QString &window, const QString &name)
    {
        // Clicks at (5, 5) near the top-left corner rather than at Qt's default, the widget's
        // centre.
        QTest::mouseClick(shell.control(window, name), Qt::LeftButton, {}, QPoint(5, 5));
    }
};

void TestWindowFlow::windowsCreatedInOrder()
{
    ShellFixture shell;
    QCOMPARE(shell.windows.windowNames(), creationOrder());
    // Only the five windows named here are persistent; every other window is expected to be
    // per-use, made anew each time it opens, as perUseWindowsAreFreshEachTime shows for the help.
    for (const QString &name : shell.windows.windowNames())
        QCOMPARE(shell.windows.isPersistent(name),
                 name == u"frmPassword"_s || name == u"frmCambiaPassword"_s || name == u"frmAvvio"_s ||
                     name == u"frmDipendenti"_s || name == u"frmTessera"_s);
    const QWidgetList visible = [] {
        QWidgetList shown;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                shown.append(w);
        return shown;
    }();
    // At start only the login window is visible among all top-level widgets.
    QCOMPARE(visible, QWidgetList{shell.window(u"frmPassword"_s)});
    // The title carries a leading space.
    QCOMPARE(shell.window(u"frmAvvio"_s)->windowTitle(), u" Vallora"_s);
}

namespace {

QStringList topLevelNames()
{
    QStringList names;
    // A list's popup (a combo box's) is a window of its own, but belongs
    // to its control.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            names.append(w->objectName());
    // Sorted so comparisons do not depend on the order topLevelWidgets returns.
    names.sort();
    return names;
}

} // namespace

void TestWindowFlow::creationPutOffUntilLoginShown()
{
    TempProgramDir dir;
    FakePlatform platform;
    WindowRegistry windows;
    // With creation put off, registering makes no windows at all; start then makes only the login
    // window, and the rest follow later through the event loop, which QTRY_COMPARE waits for.
    windows.setCreationPutOff(true);
    Startup::registerWindows(windows);
    QVERIFY(topLevelNames().isEmpty());
    windows.start();
    QCOMPARE(topLevelNames(), QStringList{u"frmPassword"_s});
    QStringList sorted = creationOrder();
    sorted.sort();
    QTRY_COMPARE(topLevelNames(), sorted);
    // Created late and out of sight, the windows still keep registration order in windowNames.
    QCOMPARE(windows.windowNames(), creationOrder());
}

void TestWindowFlow::askingCreatesWindowsAtOnce()
{
    TempProgramDir dir;
    FakePlatform platform;
    WindowRegistry windows;
    windows.setCreationPutOff(true);
    Startup::registerWindows(windows);
    windows.start();
    // A click on "Cambia password" before the other windows were made.
    QWidget *login = QApplication::topLevelWidgets().value(0);
    QCOMPARE(topLevelNames(), QStringList{u"frmPassword"_s});
    QTest::mouseClick(login->findChild<QPushButton *>(u"btnCambiaPassword"_s), Qt::LeftButton);
    // The click forces every remaining window into being at once, so the change-password window
    // exists to be shown in place of the login.
    QCOMPARE(topLevelNames().size(), windows.windowNames().size());
    QVERIFY(windows.window<frmCambiaPassword>()->isVisible());
    QVERIFY(!windows.window<frmPassword>()->isVisible());
}

void TestWindowFlow::formatsHoldFromStartUp()
{
    // The program's own dates and decimals, whatever the system's settings;
    // every other regional setting stays the system's.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // An English default locale checks that the system's settings do not leak into the program's
    // formats.
    QLocale::setDefault(english);
    {
        ShellFixture shell;
        shell.windows.createWindows();
        // The default locale stays as set; only Formats gives the comma decimal and the
        // day/month/year date, e.g. 2.5 with one decimal as 2,5.
        QCOMPARE(QLocale(), english);
        QCOMPARE(Formats::decimal(2.5, 1), u"2,5"_s);
        QCOMPARE(Formats::shortDate(QDate(2026, 3, 5)), u"05/03/2026"_s);
    }
    // Restored so later tests see the system locale again.
    QLocale::setDefault(QLocale::system());
}

void TestWindowFlow::exitBeforeLogin()
{
    ShellFixture shell;
    QSignalSpy ended(&shell.windows, &WindowRegistry::programEnded);
    click(shell, u"frmPassword"_s, u"cmdEsci"_s);
    // Exit before login emits programEnded exactly once and leaves both windows hidden.
    QCOMPARE(ended.size(), 1);
    QVERIFY(!shell.window(u"frmPassword"_s)->isVisible());
    QVERIFY(!shell.window(u"frmAvvio"_s)->isVisible());
}

void TestWindowFlow::launcherEnds_data()
{
    QTest::addColumn<bool>("byExitIcon");
    QTest::newRow("exit icon") << true;
    QTest::newRow("window closed") << false;
}

void TestWindowFlow::launcherEnds()
{
    QFETCH(bool, byExitIcon);
    ShellFixture shell;
    login(shell);
    QSignalSpy ended(&shell.windows, &WindowRegistry::programEnded);
    // QPointer turns null if the login window is deleted, so the check below tells a hidden window
    // from a destroyed one.
    QPointer<QWidget> login = shell.window(u"frmPassword"_s);
    if (byExitIcon)
        click(shell, u"frmAvvio"_s, u"imgEsci"_s);
    else
        QVERIFY(shell.window(u"frmAvvio"_s)->close());
    QCOMPARE(ended.size(), 1);
    QVERIFY(shell.windows.programHasEnded());
    // The login window is alive, hidden, and did not have to close first.
    QVERIFY(login);
    QVERIFY(!login->isVisible());
}

void TestWindowFlow::endingLeavesTheEventLoop()
{
    ShellFixture shell;
    shell.windows.setQuitsApplication(true);
    // With quit-on-last-window-closed off, hiding windows cannot end exec by itself, so a return
    // of 0 can come only from the registry's own ending.
    QApplication::setQuitOnLastWindowClosed(false);
    login(shell);
    // Queued with a zero timer so the click happens inside exec.
    QTimer::singleShot(0, &shell.windows, [&] { click(shell, u"frmAvvio"_s, u"imgEsci"_s); });
    // A hang would otherwise block the test run; after five seconds exec returns 1 and the
    // comparison fails.
    QTimer::singleShot(5000, &shell.windows,
                       [] { QCoreApplication::exit(1); }); // never reached when it works
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(shell.windows.programHasEnded());
}

void TestWindowFlow::loginThroughChangeAndBack()
{
    ShellFixture shell;
    QSignalSpy ended(&shell.windows, &WindowRegistry::programEnded);
    click(shell, u"frmPassword"_s, u"btnCambiaPassword"_s);
    QVERIFY(shell.window(u"frmCambiaPassword"_s)->isVisible());
    QVERIFY(!shell.window(u"frmPassword"_s)->isVisible());
    click(shell, u"frmCambiaPassword"_s, u"cmdEsci"_s);
    QVERIFY(shell.window(u"frmPassword"_s)->isVisible());
    login(shell);
    QVERIFY(!shell.window(u"frmPassword"_s)->isVisible());
    QVERIFY(!shell.window(u"frmCambiaPassword"_s)->isVisible());
    QCOMPARE(ended.size(), 0);
}

void TestWindowFlow::applicationPictures_data()
{
    QTest::addColumn<QString>("picture");
    // Each application has three clickable pictures; names ending in Staff open the employee
    // archive, the others the badge window.
    for (const char *name : {"imgStaff", "btnStaff", "appStaff", "imgBadges", "btnBadges", "appBadges"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestWindowFlow::applicationPictures()
{
    QFETCH(QString, picture);
    ShellFixture shell;
    login(shell);
    QWidget *launcher = shell.window(u"frmAvvio"_s);
    QCOMPARE(shell.control(u"frmAvvio"_s, picture)->cursor().shape(), Qt::PointingHandCursor);
    const bool archive = picture.endsWith(u"Staff"_s);
    QWidget *opened = shell.window(archive ? u"frmDipendenti"_s : u"frmTessera"_s);
    click(shell, u"frmAvvio"_s, picture);
    QVERIFY(opened->isVisible());
    QVERIFY(!launcher->isVisible());
    const QWidgetList all = QApplication::topLevelWidgets();
    // Exactly one top-level widget is visible: the opened application, with the launcher hidden.
    QCOMPARE(std::count_if(all.begin(), all.end(), [](QWidget *w) { return w->isVisible(); }), 1);
    // Left by its close button: the launcher returns.
    QVERIFY(opened->close());
    QVERIFY(!opened->isVisible());
    QVERIFY(launcher->isVisible());
    QVERIFY(!shell.windows.programHasEnded());
}

void TestWindowFlow::exportWindowIsFreshEachTime()
{
    ShellFixture shell;
    login(shell);
    QList<QPointer<QDialog>> seen;
    for (const QString &picture : {u"imgExport"_s, u"btnExport"_s, u"appExport"_s}) {
        // Each click's dialog is handed to the next queued function, whose return value serves as
        // the dialog's result; one function is queued per picture.
        shell.platform.queueModal([&](QDialog *dialog) {
            seen.append(dialog);
            // Owned by the launcher, which stays visible underneath.
            [&] { QCOMPARE(dialog->parentWidget(), shell.window(u"frmAvvio"_s)); }();
            [&] { QVERIFY(shell.window(u"frmAvvio"_s)->isVisible()); }();
            return int(QDialog::Accepted);
        });
        click(shell, u"frmAvvio"_s, picture);
    }
    // modalDriven records every dialog passed to a queued function.
    QCOMPARE(shell.platform.modalDriven.size(), 3);
    for (const QPointer<QDialog> &dialog : seen)
        QVERIFY(!dialog); // deleted once closed
}

void TestWindowFlow::perUseWindowsAreFreshEachTime()
{
    ShellFixture shell;
    login(shell);
    QPointer<QDialog> first;
    shell.platform.queueModal([&](QDialog *dialog) {
        first = dialog;
        auto *text = dialog->findChild<QPlainTextEdit *>(u"txtGuida"_s);
        // The text is made editable and changed, and the title label too, so the second opening
        // can show none of it carried over.
        text->setReadOnly(false);
        text->selectAll();
        QTest::keyClicks(text, u"scritto dall'utente"_s);
        dialog->findChild<QLabel *>(u"lblTitolo"_s)->setText(u"cambiato"_s);
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"btnChiudi"_s), Qt::LeftButton);
        // Returns whatever result the close button gave the dialog.
        return dialog->result();
    });
    click(shell, u"frmAvvio"_s, u"imgGuida"_s);
    // The first instance is already gone once the click returns.
    QVERIFY(!first);
    QString title;
    QString shown;
    bool readOnly = false;
    shell.platform.queueModal([&](QDialog *dialog) {
        title = dialog->findChild<QLabel *>(u"lblTitolo"_s)->text();
        auto *text = dialog->findChild<QPlainTextEdit *>(u"txtGuida"_s);
        shown = text->toPlainText();
        readOnly = text->isReadOnly();
        return int(QDialog::Accepted);
    });
    click(shell, u"frmAvvio"_s, u"imgGuida"_s);
    QCOMPARE(title, AppTexts::Launcher::helpTitle());
    QVERIFY(!shown.contains(u"scritto dall'utente"_s));
    QVERIFY(readOnly);
    // The start-up instance is never the one shown.
    QCOMPARE(shell.platform.modalDriven, (QStringList{u"frmGuida"_s, u"frmGuida"_s}));
}

void TestWindowFlow::perUseWindowPreparedBeforeShown()
{
    ShellFixture shell;
    QWidget *launcher = shell.window(u"frmAvvio"_s);
    QString shownTitle;
    QWidget *owner = nullptr;
    shell.platform.queueModal([&](QDialog *dialog) {
        shownTitle = dialog->findChild<QLabel *>(u"lblTitolo"_s)->text();
        owner = dialog->parentWidget();
        return int(QDialog::Accepted);
    });
    // Opened without logging in; open calls the preparation function before the dialog is shown,
    // so the queued function already sees the title set by setTopic, and open returns the dialog's
    // result.
    QCOMPARE(shell.windows.open<frmGuida>(launcher,
                                          [](frmGuida &help) { help.setTopic(u"Titolo"_s, u"Testo"_s); }),
             int(QDialog::Accepted));
    QCOMPARE(shownTitle, u"Titolo"_s);
    QCOMPARE(owner, launcher);
    // A window that was never registered is not opened.
    QCOMPARE(shell.windows.open<StandInExport>(launcher), -1);
    QCOMPARE(shell.platform.modalDriven, QStringList{u"frmGuida"_s});
}

void TestWindowFlow::launcherHelp()
{
    ShellFixture shell;
    login(shell);
    QString title;
    QString shown;
    QString caption;
    bool scrolls = false;
    shell.platform.queueModal([&](QDialog *dialog) {
        caption = dialog->windowTitle();
        title = dialog->findChild<QLabel *>(u"lblTitolo"_s)->text();
        auto *text = dialog->findChild<QPlainTextEdit *>(u"txtGuida"_s);
        shown = text->toPlainText();
        // A zero wait lets pending layout events run, so the scroll bar's maximum reflects the
        // text; before that it can still read 0.
        QTest::qWait(0);
        scrolls = text->verticalScrollBar()->maximum() > 0;
        return int(QDialog::Accepted);
    });
    click(shell, u"frmAvvio"_s, u"imgGuida"_s);
    QCOMPARE(caption, u" Guida all'utilizzo del software"_s);
    QCOMPARE(title, u"Uno sguardo a Vallora"_s);
    QString expected = AppTexts::Launcher::helpText();
    // The text edit gives line breaks as \n, so the expected text's CRLFs are turned into \n
    // before comparing.
    expected.replace(u"\r\n"_s, u"\n"_s);
    QCOMPARE(shown, expected);
    // The help is long enough to need scrolling.
    QVERIFY(scrolls);
}

void TestWindowFlow::helpTextParagraphs()
{
    const QString text = AppTexts::Launcher::helpText();
    // Paragraphs are separated by a blank CRLF line; each must be over 40 characters and hold no
    // line break of its own.
    const QStringList paragraphs = text.split(u"\r\n\r\n"_s);
    QCOMPARE(paragraphs.size(), 23);
    for (const QString &paragraph : paragraphs) {
        QVERIFY2(paragraph.size() > 40, qPrintable(paragraph));
        QVERIFY2(!paragraph.contains(u'\n') && !paragraph.contains(u'\r'), qPrintable(paragraph));
    }
    // The paragraph on access names the password delivered with the program.
    QVERIFY(paragraphs[20].contains(u"password vallora"_s));
    // Paragraphs are checked by index, so adding or moving one shifts these positions.
    QVERIFY(paragraphs[4].contains(u"Duplica"_s));
    QVERIFY(paragraphs[7].contains(u"Slide Show"_s));
    QVERIFY(paragraphs[12].contains(u"XLS"_s));
}

void TestWindowFlow::deliveredStoreHoldsTheNamedPassword()
{
    // Looks beside the built program through VALLORA_BIN_DIR, and skips when no store is found
    // there.
    const QString delivered = qEnvironmentVariable("VALLORA_BIN_DIR") + u"/unins000.dll"_s;
    if (!QFileInfo::exists(delivered))
        QSKIP("no delivered password store beside the program");
    // Unscramble returns an empty optional when the stored value cannot be read back, which fails
    // the comparison below.
    const std::optional<QString> stored =
        Crypt::Unscramble(IniFile(delivered).value(u"Accesso"_s, u"Valore"_s));
    QCOMPARE(stored, std::optional<QString>(u"VALLORA"_s));
    QVERIFY(AppTexts::Launcher::helpText().contains(u"password vallora"_s));
}

void TestWindowFlow::smallWindowsFromLauncher_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::newRow("information") << u"imgInfo"_s << u"frmInfo"_s << u" Informazioni su Vallora"_s;
    QTest::newRow("splash") << u"imgCopyright"_s << u"frmSplash"_s << u" Vallora - © Vallora Software"_s;
    QTest::newRow("help") << u"imgGuida"_s << u"frmGuida"_s << u" Guida all'utilizzo del software"_s;
}

void TestWindowFlow::smallWindowsFromLauncher()
{
    QFETCH(QString, icon);
    QFETCH(QString, window);
    QFETCH(QString, caption);
    ShellFixture shell;
    login(shell);
    QString shownCaption;
    QWidget *owner = nullptr;
    bool fixed = false;
    shell.platform.queueModal([&](QDialog *dialog) {
        shownCaption = dialog->windowTitle();
        owner = dialog->parentWidget();
        // Fixed means not resizable, minimum and maximum size equal, and no close or
        // minimise/maximise buttons in the title bar.
        fixed = dialog->minimumSize() == dialog->maximumSize() &&
                !(dialog->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
        // Escape does not close it: only its own command does.
        QTest::keyClick(dialog, Qt::Key_Escape);
        // Wrapped in a lambda for the same reason as in exportWindowIsFreshEachTime: the enclosing
        // function returns int.
        [&] { QVERIFY(dialog->isVisible()); }();
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"btnChiudi"_s), Qt::LeftButton);
        [&] { QVERIFY(!dialog->isVisible()); }();
        return dialog->result();
    });
    click(shell, u"frmAvvio"_s, icon);
    // One click drives exactly one dialog, the window this row expects.
    QCOMPARE(shell.platform.modalDriven, QStringList{window});
    QCOMPARE(shownCaption, caption);
    QCOMPARE(owner, shell.window(u"frmAvvio"_s));
    QVERIFY(fixed);
    QVERIFY(shell.window(u"frmAvvio"_s)->isVisible());
}

void TestWindowFlow::links_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("expected");
    const QString mail =
        u"\"mailto:assistenza@vallora.it?subject=Software Vallora&body=Salve, desidererei avere "
        u"le seguenti informazioni sul software in oggetto:\""_s;
    QTest::newRow("e-mail link") << u"imgInfo"_s << u"frmInfo"_s << u"lnkWeb"_s << mail;
    QTest::newRow("e-mail icon") << u"imgInfo"_s << u"frmInfo"_s << u"imgEmail"_s << mail;
    QTest::newRow("web link") << u"imgCopyright"_s << u"frmSplash"_s << u"lnkWeb"_s
                              << u"https://www.vallora.it"_s;
    QTest::newRow("web icon") << u"imgCopyright"_s << u"frmSplash"_s << u"imgWeb"_s
                              << u"https://www.vallora.it"_s;
    QTest::newRow("guide link") << u"imgGuida"_s << u"frmGuida"_s << u"lnkWeb"_s << u"pdf"_s;
    QTest::newRow("guide icon") << u"imgGuida"_s << u"frmGuida"_s << u"imgPDF"_s << u"pdf"_s;
}

void TestWindowFlow::links()
{
    QFETCH(QString, icon);
    QFETCH(QString, window);
    QFETCH(QString, target);
    QFETCH(QString, expected);
    ShellFixture shell; // no Guida.pdf in this program directory: no message either
    if (expected == u"pdf"_s)
        expected = u'"' + shell.dir.filePath(u"Guida.pdf"_s) + u'"';
    login(shell);
    QColor atRest;
    QColor whilePressed;
    QColor afterRelease;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    // The colour of the lnkWeb label is read before, during and after a press on the target, which
    // may be the link itself or its icon, so either must recolour the link while held and restore
    // it on release.
    shell.platform.queueModal([&](QDialog *dialog) {
        auto *link = dialog->findChild<LinkLabel *>(u"lnkWeb"_s);
        auto *pressed = dialog->findChild<QWidget *>(target);
        cursor = pressed->cursor().shape();
        atRest = link->currentColor();
        QTest::mousePress(pressed, Qt::LeftButton, {}, QPoint(3, 3));
        whilePressed = link->currentColor();
        QTest::mouseRelease(pressed, Qt::LeftButton, {}, QPoint(3, 3));
        afterRelease = link->currentColor();
        return int(QDialog::Accepted);
    });
    click(shell, u"frmAvvio"_s, icon);
    QCOMPARE(shell.platform.modalDriven, QStringList{window});
    // The release opens the target exactly once and shows no message.
    QCOMPARE(shell.platform.opened, QStringList{expected});
    QVERIFY(shell.platform.messages.isEmpty());
    QCOMPARE(atRest, QColor(0x00, 0x00, 0x8B));
    QCOMPARE(whilePressed, QColor(0xFF, 0xA5, 0x00));
    QCOMPARE(afterRelease, QColor(0x00, 0x00, 0x8B));
    QCOMPARE(cursor, Qt::PointingHandCursor);
}

void TestWindowFlow::webStrip()
{
    ShellFixture shell;
    login(shell);
    click(shell, u"frmAvvio"_s, u"imgSito"_s);
    // The web strip opens the site directly and shows no dialog.
    QCOMPARE(shell.platform.opened, QStringList{u"https://www.vallora.it"_s});
    QVERIFY(shell.platform.modalShown.isEmpty());
}

QTEST_MAIN(TestWindowFlow)
#include "tst_windowflow.moc"
