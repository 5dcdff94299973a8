// Every window as a screen reader sees it: each field, button and link on
// screen says what it is, the pictures that act as buttons are announced as
// buttons, and pressing them or a link through the reader acts as a click.
#include "ShellFixture.h"
#include "WindowOnScreen.h"

#include "archive/TextRules.h"
#include "platform/PictureButton.h"
#include "reports/EmployeeSheet.h"
#include "reports/ReportLayout.h"
#include "reports/ReportPreview.h"
#include "support/SampleEmployees.h"

#include <QAccessible>
#include <QDialog>
#include <QMultiHash>
#include <QSignalSpy>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// What the reader lets the user type into or act on.
bool isControl(QAccessible::Role role)
{
    // Only editable text, push buttons, check boxes and links count as controls, so a picture the
    // reader reports as a Graphic is neither counted nor required to carry a name.
    return role == QAccessible::EditableText || role == QAccessible::PushButton ||
           role == QAccessible::CheckBox || role == QAccessible::Link;
}

// One Walk collects results for one window across the whole recursive descent; each test row
// builds a fresh one, so nothing carries over between windows.
struct Walk
{
    // The test requires at least one control, so a window whose accessible tree exposes nothing
    // fails instead of passing with an empty list of unnamed controls.
    int controls = 0;
    QStringList unnamed; // object names of the controls on screen without a name
    // The buttons on screen by their names, each with its key or nothing.
    QMultiHash<QString, QString> buttons;
};

// Depth first over the accessible tree below node; node itself is never checked, only its
// descendants.
void walk(QAccessibleInterface *node, Walk &found)
{
    for (int i = 0; i < node->childCount(); ++i) {
        // A null child is skipped, and its subtree is then never visited.
        QAccessibleInterface *child = node->child(i);
        if (!child)
            continue;
        if (isControl(child->role()) && !child->state().invisible) {
            ++found.controls;
            // The object name, not the missing accessible name, is recorded, so the failure
            // message points at the widget to fix.
            if (TextRules::isBlank(child->text(QAccessible::Name)))
                found.unnamed.append(child->object()->objectName());
            // Each visible button goes into the multi-hash under its spoken name, with its press
            // keys joined by spaces; a button without an action interface or without bindings is
            // stored with an empty string, which commandsAnnouncedOnce treats as having no key.
            if (child->role() == QAccessible::PushButton) {
                const QAccessibleActionInterface *actions = child->actionInterface();
                const QStringList keys =
                    actions ? actions->keyBindingsForAction(QAccessibleActionInterface::pressAction())
                            : QStringList();
                found.buttons.insert(child->text(QAccessible::Name), keys.join(u' '));
            }
        }
        // The recursion also enters non-control children such as panels and groups, which is how
        // controls nested inside them are reached.
        walk(child, found);
    }
}

// findChild searches all descendants by object name; a missing widget yields null, which the
// callers turn into a failed check naming the control.
QAccessibleInterface *accessibleControl(QWidget *window, const QString &name)
{
    auto *control = window->findChild<QWidget *>(name);
    return control ? QAccessible::queryAccessibleInterface(control) : nullptr;
}

// Compared verbatim, surrounding double quotes included, with what the link and its icon ask the
// platform to open.
const QString kMailCommand =
    u"\"mailto:assistenza@vallora.it?subject=Software Vallora&body=Salve, desidererei avere "
    u"le seguenti informazioni sul software in oggetto:\""_s;

} // namespace

// Each slot with a matching _data function is run by QtTest once per row that function adds, with
// the row's columns read back through QFETCH.
class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyControlOnScreenIsNamed_data();
    void everyControlOnScreenIsNamed();
    void commandsAnnouncedOnce_data();
    void commandsAnnouncedOnce();
    void controlNames_data();
    void controlNames();
    void pressActsAsAClick_data();
    void pressActsAsAClick();
    void pressOnPictureButton_data();
    void pressOnPictureButton();
};

// One row per window in the fixture's list, plus the preview, which that list does not hold;
// requiring the records window keeps a broken list from producing zero rows and a silent pass.
void TestAccessibility::everyControlOnScreenIsNamed_data()
{
    QTest::addColumn<QString>("window");
    // This fixture only supplies the names; every row of the test builds its own.
    ShellFixture shell;
    const QStringList names = shell.windows.windowNames();
    QVERIFY(names.contains(u"frmDipendenti"_s));
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
    QTest::newRow("ReportPreview") << kPreview;
}

void TestAccessibility::everyControlOnScreenIsNamed()
{
    QFETCH(QString, window);
    ShellFixture shell;
    Walk found;
    // The walk starts from the window's own accessible interface, so only what lies inside the
    // window is counted.
    withWindow(shell, window, [&](QWidget *w) { walk(QAccessible::queryAccessibleInterface(w), found); });
    QVERIFY(found.controls > 0);
    // Comparing the joined names with an empty string prints the offending object names on
    // failure, where a plain emptiness check would not.
    QCOMPARE(found.unnamed.join(u", "_s), QString());
}

void TestAccessibility::commandsAnnouncedOnce_data()
{
    // Same rows as the naming test, the preview included.
    everyControlOnScreenIsNamed_data();
}

// A name a reader hears twice in a window, once without a key, sounds like
// two commands where there is one.
void TestAccessibility::commandsAnnouncedOnce()
{
    QFETCH(QString, window);
    ShellFixture shell;
    Walk found;
    withWindow(shell, window, [&](QWidget *w) { walk(QAccessible::queryAccessibleInterface(w), found); });
    QStringList repeated;
    // Example: "Salva" stored with {"Ctrl+S", ""} is reported as "Salva (2 times)"; {"", ""} is
    // reported too; {"Ctrl+S", "Ctrl+S"} and a lone {""} are not, since they either all have a key
    // or appear once.
    for (const QString &name : found.buttons.uniqueKeys()) {
        const QStringList keys = found.buttons.values(name);
        if (keys.size() > 1 && keys.contains(QString()))
            repeated.append(u"%1 (%2 times)"_s.arg(name).arg(keys.size()));
    }
    QCOMPARE(repeated.join(u", "_s), QString());
}

void TestAccessibility::controlNames_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");

    // Roles go into an int column, so enum values are converted here and compared as ints against
    // what the interface reports.
    const int text = QAccessible::EditableText;
    const int button = QAccessible::PushButton;
    // Fields: the caption above them, as it reads on screen.
    QTest::newRow("records: first field")
        << u"frmDipendenti"_s << u"txtDipendente"_s << text << u"Cognome e nome:"_s;
    QTest::newRow("records: tax code")
        << u"frmDipendenti"_s << u"txtCodFisc"_s << text << u"Codice fiscale:"_s;
    QTest::newRow("records: accented caption") << u"frmDipendenti"_s << u"txtCitta"_s << text << u"Città:"_s;
    QTest::newRow("records: last field") << u"frmDipendenti"_s << u"txtNote"_s << text << u"Note:"_s;
    QTest::newRow("login") << u"frmPassword"_s << u"txtPassword"_s << text
                           << u"Immetti la password e premi OK."_s;
    QTest::newRow("change: old") << u"frmCambiaPassword"_s << u"txtPasswordOld"_s << text
                                 << u"Vecchia password:"_s;
    QTest::newRow("change: confirm") << u"frmCambiaPassword"_s << u"txtConferma"_s << text
                                     << u"Conferma nuova password:"_s;
    QTest::newRow("tax code check") << u"frmCodFisc"_s << u"txtCodFisc"_s << text
                                    << u"Immettere il codice fiscale e premere il pulsante di controllo."_s;
    QTest::newRow("help: the topic") << u"frmGuida"_s << u"txtGuida"_s << text << u"Argomento della guida."_s;
    QTest::newRow("IBAN check") << u"frmIban"_s << u"txtIban"_s << text
                                << u"Immettere l'IBAN e premere il pulsante di controllo."_s;

    // Picture buttons of the records window: the hint line's text.
    QTest::newRow("records: save") << u"frmDipendenti"_s << u"cmdSalva"_s << button
                                   << u"Salva la scheda in archivio."_s;
    QTest::newRow("records: photo zoom") << u"frmDipendenti"_s << u"btnZoomFoto"_s << button
                                         << u"Visualizza la foto nelle sue dimensioni reali."_s;
    QTest::newRow("records: side button")
        << u"frmDipendenti"_s << u"btnCodFisc"_s << button << u"Controlla il codice fiscale."_s;
    QTest::newRow("records: exit") << u"frmDipendenti"_s << u"cmdEsci"_s << button
                                   << u"Esci da questa schermata di lavoro."_s;
    // Picture buttons of the launcher: their tooltip.
    QTest::newRow("launcher: picture")
        << u"frmAvvio"_s << u"imgStaff"_s << button << u"Archivio dipendenti"_s;
    // The caption and the small picture repeat the picture above them for
    // the mouse: the reader announces the command once.
    QTest::newRow("launcher: caption")
        << u"frmAvvio"_s << u"btnBadges"_s << int(QAccessible::Graphic) << QString();
    QTest::newRow("launcher: small picture")
        << u"frmAvvio"_s << u"appStaff"_s << int(QAccessible::Graphic) << QString();
    QTest::newRow("launcher: exit") << u"frmAvvio"_s << u"imgEsci"_s << button << u"Esci"_s;
    // A link and its icon: the link's text.
    QTest::newRow("information: icon")
        << u"frmInfo"_s << u"imgEmail"_s << button << u"assistenza@vallora.it"_s;
    QTest::newRow("information: link")
        << u"frmInfo"_s << u"lnkWeb"_s << int(QAccessible::Link) << u"assistenza@vallora.it"_s;
    QTest::newRow("help: icon") << u"frmGuida"_s << u"imgPDF"_s << button
                                << u"Visualizza guida in formato PDF"_s;
    // Preview commands shown as an icon alone: their tooltip, without the
    // key, which a screen reader tells apart.
    QTest::newRow("preview: zoom out") << kPreview << u"btnRiduci"_s << button << u"Riduci"_s;
    QTest::newRow("preview: zoom in") << kPreview << u"btnIngrandisci"_s << button << u"Ingrandisci"_s;
    QTest::newRow("preview: first page") << kPreview << u"btnPrima"_s << button << u"Prima pagina"_s;
    // Command buttons keep the text they show.
    QTest::newRow("command button") << u"frmCodFisc"_s << u"btnControlla"_s << button << u"Controlla"_s;
    // A picture that only decorates stays a nameless graphic.
    QTest::newRow("decoration") << u"frmAvvio"_s << u"imgTitolo"_s << int(QAccessible::Graphic) << QString();
}

// The lambda only records what it sees: a QVERIFY inside it would return from the lambda, not from
// the test, so every check happens after withWindow returns.
void TestAccessibility::controlNames()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    ShellFixture shell;
    bool found = false;
    // -1 matches no role, so it only shows up if found were ignored.
    int roleSeen = -1;
    QString nameSeen;
    withWindow(shell, window, [&](QWidget *w) {
        if (QAccessibleInterface *accessible = accessibleControl(w, control)) {
            found = true;
            roleSeen = accessible->role();
            nameSeen = accessible->text(QAccessible::Name);
        }
    });
    QVERIFY2(found, qPrintable(control));
    QCOMPARE(roleSeen, role);
    QCOMPARE(nameSeen, name);
}

// Each row expects at most one effect: a modal window by name, a persistent window made visible,
// or a command handed to the shell; an empty string means that effect must not happen at all.
void TestAccessibility::pressActsAsAClick_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("opensWindow"); // a per-use window, run modally
    QTest::addColumn<QString>("shows");       // a persistent window
    QTest::addColumn<QString>("shellOpens");

    QTest::newRow("launcher: picture")
        << u"frmAvvio"_s << u"imgStaff"_s << QString() << u"frmDipendenti"_s << QString();
    QTest::newRow("launcher: icon") << u"frmAvvio"_s << u"imgInfo"_s << u"frmInfo"_s << QString()
                                    << QString();
    QTest::newRow("launcher: web strip")
        << u"frmAvvio"_s << u"imgSito"_s << QString() << QString() << u"https://www.vallora.it"_s;
    QTest::newRow("records: help") << u"frmDipendenti"_s << u"cmdGuida"_s << u"frmGuida"_s << QString()
                                   << QString();
    QTest::newRow("records: side button")
        << u"frmDipendenti"_s << u"btnIban"_s << u"frmIban"_s << QString() << QString();
    QTest::newRow("link icon") << u"frmInfo"_s << u"imgEmail"_s << QString() << QString() << kMailCommand;
    QTest::newRow("link") << u"frmInfo"_s << u"lnkWeb"_s << QString() << QString() << kMailCommand;
    QTest::newRow("link on a strip") << u"frmSplash"_s << u"imgWeb"_s << QString() << QString()
                                     << u"https://www.vallora.it"_s;
}

void TestAccessibility::pressActsAsAClick()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, opensWindow);
    QFETCH(QString, shows);
    QFETCH(QString, shellOpens);
    ShellFixture shell;
    bool pressable = false;
    withWindow(shell, window, [&](QWidget *w) {
        QAccessibleInterface *accessible = accessibleControl(w, control);
        QAccessibleActionInterface *actions = accessible ? accessible->actionInterface() : nullptr;
        // doAction is only called when press is among the action names; pressable stays false
        // otherwise and fails outside the lambda.
        pressable = actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
        if (pressable) {
            actions->doAction(QAccessibleActionInterface::pressAction());
            // The click comes after the reader's call returns.
            QCoreApplication::processEvents();
        }
    });
    QVERIFY(pressable);
    // An empty expectation becomes an empty list, so an unexpected modal window or an extra opened
    // command fails as well as a missing one.
    QCOMPARE(shell.platform.modalShown, opensWindow.isEmpty() ? QStringList() : QStringList{opensWindow});
    if (!shows.isEmpty())
        QVERIFY(shell.window(shows)->isVisible());
    QCOMPARE(shell.platform.opened, shellOpens.isEmpty() ? QStringList() : QStringList{shellOpens});
    // Any message box the press raised, such as an error, fails the row even when the expected
    // effect happened.
    QVERIFY(shell.platform.messages.isEmpty());
}

// A disabled button must emit nothing when pressed through the reader, while an enabled one emits
// each signal exactly once.
void TestAccessibility::pressOnPictureButton_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("clicks");
    QTest::newRow("enabled") << true << 1;
    QTest::newRow("disabled") << false << 0;
}

// The button is tested alone, outside the shell, on a 16 by 16 pixmap in a shown bare window.
void TestAccessibility::pressOnPictureButton()
{
    QFETCH(bool, enabled);
    QFETCH(int, clicks);
    QWidget window;
    auto *button = new PictureButton(QPixmap(16, 16), &window);
    button->setEnabled(enabled);
    window.show();
    QSignalSpy clicked(button, &PictureButton::clicked);
    QSignalSpy pressed(button, &PictureButton::pressed);
    QSignalSpy released(button, &PictureButton::released);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
    QCOMPARE(accessible->role(), QAccessible::PushButton);
    // The reader's disabled state must mirror setEnabled in both rows.
    QCOMPARE(bool(accessible->state().disabled), !enabled);
    QVERIFY(accessible->actionInterface());
    // The press is issued in the disabled row too; that row then expects zero signals after the
    // events run.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Not yet: the reader's call is answered first, so that a click that
    // opens a modal window does not hold the reader until it closes.
    QCOMPARE(clicked.count(), 0);
    // Delivers the deferred click queued by doAction.
    QCoreApplication::processEvents();
    QCOMPARE(clicked.count(), clicks);
    // Pressed and released are counted as well, so the reader's press must run the same full
    // press, release and click sequence a mouse gives, and none of it when disabled.
    QCOMPARE(pressed.count(), clicks);
    QCOMPARE(released.count(), clicks);
}

// Creates the application object QtTest needs for widgets and runs every slot in order.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
