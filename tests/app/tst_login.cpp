// The login window and the password change, driven as a user would.
#include "ShellFixture.h"
#include "support/ClosedFolder.h"

#include <QDir>
#include <QPushButton>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The message for a wrong password at login. Each of these texts is compared whole against what
// the fake platform recorded, so a single changed character fails the test.
const QString kWrong = u"Attenzione: password errata."_s;
// Shown at login when the store cannot be read whole, whatever password was typed.
const QString kReadError =
    u"Attenzione: si è verificato un errore durante la procedura di lettura della password. "
    u"Si consiglia di reinstallare il software."_s;
// Shown in the change window when the old password does not match the store.
const QString kOldWrong = u"Attenzione: vecchia password errata."_s;
// Shown when the new password and its confirmation differ.
const QString kNotConfirmed =
    u"Attenzione: la nuova password non è stata confermata correttamente. E' necessario "
    u"reinserire entrambi i valori."_s;
const QString kChanged = u"Modifica della password completata con successo."_s;
const QString kChangeError = u"Attenzione: si è verificato un errore durante la procedura di modifica della "
                             u"password. Si consiglia di reinstallare il software."_s;
// Shown when canStore refuses the new password: more than 255 characters, or a code it cannot
// keep.
const QString kCannotStore =
    u"Attenzione: la nuova password non può essere memorizzata. Usare al massimo 255 "
    u"caratteri, senza simboli speciali come €."_s;

} // namespace

// Each test builds its own ShellFixture, so the store, the windows and the messages recorded by
// the fake platform start fresh every time.
class TestLogin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsEmptyWithOkDisabled();
    void typedPassword_data();
    void typedPassword();
    void blankPasswordIsInert();
    void wrongPasswordEmptiesTheField();
    void storeIsReadAtEachAttempt();
    void unreadableStoreLetsNobodyIn_data();
    void unreadableStoreLetsNobodyIn();

    void changeWindowOpensEmpty();
    void changeOkNeedsAllThreeFields_data();
    void changeOkNeedsAllThreeFields();
    void oldPasswordCheckComesFirst();
    void newPasswordRefused_data();
    void newPasswordRefused();
    void enterCyclesWithoutSubmitting();
    void successfulChange();
    void longestPasswordIsKept();
    void unreadableStoreStopsTheChange_data();
    void unreadableStoreStopsTheChange();
    void unwritableStoreKeepsTheOldPassword_data();
    void unwritableStoreKeepsTheOldPassword();
    void changeWhereNoFileCanBeMade();
    void closeReturnsToEmptyLogin();

private:
    // Types the password and clicks OK on the login window.
    static void login(ShellFixture &shell, const QString &password)
    {
        auto *field = shell.control<QLineEdit>(u"frmPassword"_s, u"txtPassword"_s);
        // Clearing is needed because a read error leaves the typed text in the field. Without it,
        // a second login would type after it and send, for example, "valloravallora".
        field->clear();
        typeText(field, password);
        QTest::mouseClick(shell.control<QPushButton>(u"frmPassword"_s, u"cmdOK"_s), Qt::LeftButton);
    }
    static void openChange(ShellFixture &shell)
    {
        QTest::mouseClick(shell.control<QPushButton>(u"frmPassword"_s, u"btnCambiaPassword"_s),
                          Qt::LeftButton);
        QVERIFY(shell.window(u"frmCambiaPassword"_s)->isVisible());
    }
    static void fillChange(ShellFixture &shell, const QString &old, const QString &fresh,
                           const QString &confirm)
    {
        typeText(shell.control(u"frmCambiaPassword"_s, u"txtPasswordOld"_s), old);
        typeText(shell.control(u"frmCambiaPassword"_s, u"txtPasswordNew"_s), fresh);
        typeText(shell.control(u"frmCambiaPassword"_s, u"txtConferma"_s), confirm);
    }
    static QString text(ShellFixture &shell, const QString &name)
    {
        return shell.control<QLineEdit>(u"frmCambiaPassword"_s, name)->text();
    }
    static void clickChange(ShellFixture &shell)
    {
        QTest::mouseClick(shell.control<QPushButton>(u"frmCambiaPassword"_s, u"cmdOK"_s), Qt::LeftButton);
    }
    // The store a row of unreadableStoreLetsNobodyIn_data() describes: its
    // content, none (a null content) or a folder in its place.
    static void placeStore(ShellFixture &shell, const QByteArray &content, bool directory)
    {
        // A directory row makes a folder bearing the store's name. A null content places nothing,
        // so the store is missing. Any other content, the empty one included, is written as a
        // file.
        if (directory)
            QVERIFY(QDir(shell.dir.path()).mkdir(u"unins000.dll"_s));
        else if (!content.isNull())
            shell.dir.writeFile(u"unins000.dll"_s, content);
    }
    static bool storeAsPlaced(ShellFixture &shell, const QByteArray &content, bool directory)
    {
        if (directory)
            return QFileInfo(shell.dir.filePath(u"unins000.dll"_s)).isDir();
        // With nothing placed, the folder must still hold no file at all: no store created or
        // repaired.
        if (content.isNull())
            return shell.dir.files().isEmpty();
        return shell.dir.readFile(u"unins000.dll"_s) == content;
    }
};

void TestLogin::startsEmptyWithOkDisabled()
{
    ShellFixture shell;
    QWidget *login = shell.window(u"frmPassword"_s);
    QVERIFY(QTest::qWaitForWindowActive(login));
    auto *field = shell.control<QLineEdit>(u"frmPassword"_s, u"txtPassword"_s);
    QVERIFY(field->text().isEmpty());
    QCOMPARE(field->echoMode(), QLineEdit::Password);
    QVERIFY(field->hasFocus());
    QVERIFY(shell.control(u"frmPassword"_s, u"effPassword"_s)->isVisible());
    QVERIFY(!shell.control(u"frmPassword"_s, u"cmdOK"_s)->isEnabled());
    // The title starts with a blank.
    QCOMPARE(login->windowTitle(), u" Vallora - Autenticazione"_s);
    QVERIFY(!shell.window(u"frmAvvio"_s)->isVisible());
    QVERIFY(!shell.window(u"frmCambiaPassword"_s)->isVisible());
}

void TestLogin::typedPassword_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    // At login the typed text is trimmed and its a–z letters upper-cased before it is compared, so
    // every case of VALLORA matches.
    QTest::newRow("lower case") << u"VALLORA"_s << u"vallora"_s << true;
    QTest::newRow("upper case") << u"VALLORA"_s << u"VALLORA"_s << true;
    QTest::newRow("mixed case") << u"VALLORA"_s << u"vAlLoRa"_s << true;
    QTest::newRow("blanks around") << u"VALLORA"_s << u"  vallora  "_s << true;
    // Only the blanks at the ends are trimmed; a blank inside stays and makes the password differ.
    QTest::newRow("blank inside") << u"VALLORA"_s << u"vall ora"_s << false;
    QTest::newRow("one more letter") << u"VALLORA"_s << u"valloraa"_s << false;
    QTest::newRow("prefix") << u"VALLORA"_s << u"vallor"_s << false;
    QTest::newRow("accented, same case") << u"CAFFÈ"_s << u"caffÈ"_s << true;
    // Only a–z are upper-cased: "è" stays lower-case and does not match the stored "È".
    QTest::newRow("accented, other case") << u"CAFFÈ"_s << u"caffè"_s << false;
    QTest::newRow("digits and signs") << u"A1-B2"_s << u"a1-b2"_s << true;
}

void TestLogin::typedPassword()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    // The fixture's store is made from the stored column.
    ShellFixture shell(stored);
    login(shell, typed);
    auto *field = shell.control<QLineEdit>(u"frmPassword"_s, u"txtPassword"_s);
    if (accepted) {
        QVERIFY(shell.platform.messages.isEmpty());
        QVERIFY(shell.window(u"frmAvvio"_s)->isVisible());
        QVERIFY(!shell.window(u"frmPassword"_s)->isVisible());
        // After a login, the field keeps what was typed, untrimmed.
        QCOMPARE(field->text(), typed); // the field keeps its text
    } else {
        QCOMPARE(shell.platform.messageTexts(), QStringList{kWrong});
        QCOMPARE(shell.platform.lastMessage().kind, MessageKind::Plain);
        QVERIFY(!shell.window(u"frmAvvio"_s)->isVisible());
        QVERIFY(shell.window(u"frmPassword"_s)->isVisible());
    }
}

void TestLogin::blankPasswordIsInert()
{
    ShellFixture shell(u""_s); // an empty password stored: a blank one must not match it
    auto *field = shell.control<QLineEdit>(u"frmPassword"_s, u"txtPassword"_s);
    auto *ok = shell.control(u"frmPassword"_s, u"cmdOK"_s);
    QTest::keyClicks(field, u"   "_s);
    // Blanks alone count as no password: OK stays disabled, and Return and Enter do nothing, so no
    // message is shown and the launcher stays hidden.
    QVERIFY(!ok->isEnabled());
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Enter);
    QVERIFY(shell.platform.messages.isEmpty());
    QVERIFY(!shell.window(u"frmAvvio"_s)->isVisible());
    QCOMPARE(field->text(), u"   "_s);

    QTest::keyClick(field, 'x');
    // One character that is not a blank enables OK, and erasing it disables OK again.
    QVERIFY(ok->isEnabled());
    QTest::keyClick(field, Qt::Key_Backspace);
    QVERIFY(!ok->isEnabled());

    // Enter with a password runs the check, like OK; an empty password is
    // no store the program writes.
    QTest::keyClicks(field, u"x"_s);
    QTest::keyClick(field, Qt::Key_Return);
    // The fixture's empty store counts as unreadable, so this check gives the read error and not
    // the wrong-password message.
    QCOMPARE(shell.platform.messageTexts(), QStringList{kReadError});
}

void TestLogin::wrongPasswordEmptiesTheField()
{
    ShellFixture shell;
    QVERIFY(QTest::qWaitForWindowActive(shell.window(u"frmPassword"_s)));
    auto *field = shell.control<QLineEdit>(u"frmPassword"_s, u"txtPassword"_s);
    typeText(field, u"sbagliata"_s);
    shell.control(u"frmPassword"_s, u"cmdOK"_s)->setFocus(); // as if OK was reached with Tab
    // Return is sent to the field. After a wrong password, the field is emptied and keeps the
    // focus, and OK goes back to disabled because the field is empty.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(shell.platform.messageTexts(), QStringList{kWrong});
    QVERIFY(field->text().isEmpty());
    QVERIFY(field->hasFocus());
    QVERIFY(!shell.control(u"frmPassword"_s, u"cmdOK"_s)->isEnabled());
}

void TestLogin::storeIsReadAtEachAttempt()
{
    ShellFixture shell;
    login(shell, u"nuova"_s);
    QCOMPARE(shell.platform.messageTexts(), QStringList{kWrong});
    // The store is rewritten between two attempts without restarting anything, so the second login
    // can only succeed if the store is read again.
    shell.writeStore(Crypt::Scramble(u"NUOVA"_s));
    login(shell, u"nuova"_s);
    // One message only: the first attempt's. The successful login adds none.
    QCOMPARE(shell.platform.messages.size(), 1);
    QVERIFY(shell.window(u"frmAvvio"_s)->isVisible());
}

// Every store that cannot be read whole: the right password is no more
// right than any other, and the user is told the store failed.
void TestLogin::unreadableStoreLetsNobodyIn_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("directory");
    // The scrambled VALLORA as bytes, the value a whole store would hold.
    const QByteArray good = Crypt::Scramble(u"VALLORA"_s).toLatin1();
    // Builds a store file with the expected section and key around the given value, with CRLF line
    // ends.
    const auto store = [](const QByteArray &value) { return "[Accesso]\r\nValore=" + value + "\r\n"; };
    QTest::newRow("missing file") << QByteArray() << false;
    QTest::newRow("directory in its place") << QByteArray() << true;
    QTest::newRow("empty file") << QByteArray("") << false;
    QTest::newRow("no section") << QByteArray("[Altro]\r\nValore=" + good + "\r\n") << false;
    QTest::newRow("no key") << QByteArray("[Accesso]\r\nAltro=" + good + "\r\n") << false;
    QTest::newRow("empty value") << store("") << false;
    QTest::newRow("random bytes") << QByteArray("\x00\xFF\xFE[Acc\x01\x93\xA7=\x10", 12) << false;
    QTest::newRow("random bytes as the value") << store("\x93\xA7\x10\xC4") << false;
    // Seven digits: three pairs and a stray digit.
    QTest::newRow("odd number of digits") << store("4C2F084") << false;
    // A good value with its last digit cut. Unscramble on its own would accept it by dropping the
    // odd digit, but the store reader must refuse it.
    QTest::newRow("one digit cut from a good store") << store(good.chopped(1)) << false;
    QTest::newRow("not hexadecimal") << store("4C2F08ZZCFB03B") << false;
    QTest::newRow("last pair not hexadecimal") << store("4C2F0840CFB0-B") << false;
    // A NUL inside the password. canStore refuses it, so a store holding it counts as unreadable.
    QTest::newRow("a character the store never takes")
        << store(Crypt::Scramble(QStringView(u"VALL\0ORA", 8)).toLatin1()) << false;
    // A password of blanks is refused on reading, just as the login window refuses a blank one.
    QTest::newRow("a blank password") << store(Crypt::Scramble(u"   "_s).toLatin1()) << false;
}

void TestLogin::unreadableStoreLetsNobodyIn()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, directory);
    // Given a null password, the fixture writes no store, so placeStore alone decides what is
    // there.
    ShellFixture shell(QString{});
    placeStore(shell, content, directory);
    login(shell, u"vallora"_s);
    QCOMPARE(shell.platform.messageTexts(), QStringList{kReadError});
    QCOMPARE(shell.platform.lastMessage().kind, MessageKind::Plain);
    QVERIFY(shell.window(u"frmPassword"_s)->isVisible());
    QVERIFY(!shell.window(u"frmAvvio"_s)->isVisible());
    // The login window is left as it was.
    QCOMPARE(shell.control<QLineEdit>(u"frmPassword"_s, u"txtPassword"_s)->text(), u"vallora"_s);
    QVERIFY(storeAsPlaced(shell, content, directory)); // nothing created or repaired
    // Once the store is whole again, the password is right again.
    QDir(shell.dir.filePath(u"unins000.dll"_s)).removeRecursively();
    shell.writeStore(Crypt::Scramble(u"VALLORA"_s));
    login(shell, u"vallora"_s);
    // Still one message, the read error from before: the second login adds none.
    QCOMPARE(shell.platform.messages.size(), 1);
    QVERIFY(shell.window(u"frmAvvio"_s)->isVisible());
}

void TestLogin::changeWindowOpensEmpty()
{
    ShellFixture shell;
    openChange(shell);
    QWidget *change = shell.window(u"frmCambiaPassword"_s);
    QCOMPARE(change->windowTitle(), u" Cambia password"_s);
    // The change window hides the login window while it is open.
    QVERIFY(!shell.window(u"frmPassword"_s)->isVisible());
    // The fields are filled before leaving, so reopening shows whether the window empties them.
    fillChange(shell, u"a"_s, u"b"_s, u"c"_s);
    QTest::mouseClick(shell.control(u"frmCambiaPassword"_s, u"cmdEsci"_s), Qt::LeftButton);
    openChange(shell);
    QVERIFY(QTest::qWaitForWindowActive(change));
    for (const QString &name : {u"txtPasswordOld"_s, u"txtPasswordNew"_s, u"txtConferma"_s}) {
        QVERIFY2(text(shell, name).isEmpty(), qPrintable(name));
        QCOMPARE(shell.control<QLineEdit>(u"frmCambiaPassword"_s, name)->echoMode(), QLineEdit::Password);
    }
    QVERIFY(shell.control(u"frmCambiaPassword"_s, u"txtPasswordOld"_s)->hasFocus());
    QVERIFY(shell.control(u"frmCambiaPassword"_s, u"effPasswordOld"_s)->isVisible());
    // effPasswordNew stays hidden while the focus rests on the old password.
    QVERIFY(!shell.control(u"frmCambiaPassword"_s, u"effPasswordNew"_s)->isVisible());
    QVERIFY(!shell.control(u"frmCambiaPassword"_s, u"cmdOK"_s)->isEnabled());
}

void TestLogin::changeOkNeedsAllThreeFields_data()
{
    QTest::addColumn<QString>("old");
    QTest::addColumn<QString>("fresh");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("all filled") << u"a"_s << u"b"_s << u"c"_s << true;
    // A field of blanks counts as empty, just as the login field does.
    QTest::newRow("old blank") << u"  "_s << u"b"_s << u"c"_s << false;
    QTest::newRow("new empty") << u"a"_s << QString() << u"c"_s << false;
    QTest::newRow("confirmation blank") << u"a"_s << u"b"_s << u" "_s << false;
}

void TestLogin::changeOkNeedsAllThreeFields()
{
    QFETCH(QString, old);
    QFETCH(QString, fresh);
    QFETCH(QString, confirm);
    QFETCH(bool, enabled);
    ShellFixture shell;
    openChange(shell);
    fillChange(shell, old, fresh, confirm);
    QCOMPARE(shell.control(u"frmCambiaPassword"_s, u"cmdOK"_s)->isEnabled(), enabled);
}

void TestLogin::oldPasswordCheckComesFirst()
{
    ShellFixture shell;
    openChange(shell);
    fillChange(shell, u"sbagliata"_s, u"uno"_s, u"due"_s);
    clickChange(shell);
    // The old password is checked first. Its message comes even though the new password and the
    // confirmation differ as well, and only the old field is emptied.
    QCOMPARE(shell.platform.messageTexts(), QStringList{kOldWrong});
    QVERIFY(text(shell, u"txtPasswordOld"_s).isEmpty());
    QCOMPARE(text(shell, u"txtPasswordNew"_s), u"uno"_s);
    QCOMPARE(text(shell, u"txtConferma"_s), u"due"_s);
    // The store must still hold the scrambled VALLORA: the refused change wrote nothing.
    QCOMPARE(shell.store(), ShellFixture::storeContent(Crypt::Scramble(u"VALLORA"_s)));
}

void TestLogin::newPasswordRefused_data()
{
    QTest::addColumn<QString>("fresh");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("message");
    QTest::newRow("not confirmed") << u"uno"_s << u"due"_s << kNotConfirmed;
    // The confirmation is compared without folding case, so "nuova" and "NUOVA" do not confirm
    // each other, even though both would log in alike.
    QTest::newRow("confirmed in another case") << u"nuova"_s << u"NUOVA"_s << kNotConfirmed;
    QTest::newRow("euro sign") << u"prezzo€"_s << u"prezzo€"_s << kCannotStore;
    // One character over the 255 that canStore admits.
    QTest::newRow("256 characters") << QString(256, u'a') << QString(256, u'a') << kCannotStore;
}

void TestLogin::newPasswordRefused()
{
    QFETCH(QString, fresh);
    QFETCH(QString, confirm);
    QFETCH(QString, message);
    ShellFixture shell;
    openChange(shell);
    QVERIFY(QTest::qWaitForWindowActive(shell.window(u"frmCambiaPassword"_s)));
    // The old password is matched like a login, trimmed and upper-cased in a–z, so this mixed-case
    // text with blanks counts as right.
    fillChange(shell, u" VaLlOrA "_s, fresh, confirm);
    clickChange(shell);
    QCOMPARE(shell.platform.messageTexts(), QStringList{message});
    QCOMPARE(shell.platform.lastMessage().kind, MessageKind::Plain);
    // On refusal the old password is kept, the new and the confirmation are emptied, and the focus
    // moves to the new field so both can be typed again.
    QCOMPARE(text(shell, u"txtPasswordOld"_s), u" VaLlOrA "_s);
    QVERIFY(text(shell, u"txtPasswordNew"_s).isEmpty());
    QVERIFY(text(shell, u"txtConferma"_s).isEmpty());
    QVERIFY(shell.control(u"frmCambiaPassword"_s, u"txtPasswordNew"_s)->hasFocus());
    QVERIFY(shell.window(u"frmCambiaPassword"_s)->isVisible());
    QCOMPARE(shell.store(), ShellFixture::storeContent(Crypt::Scramble(u"VALLORA"_s)));
}

void TestLogin::enterCyclesWithoutSubmitting()
{
    ShellFixture shell;
    openChange(shell);
    QVERIFY(QTest::qWaitForWindowActive(shell.window(u"frmCambiaPassword"_s)));
    fillChange(shell, u"vallora"_s, u"nuova"_s, u"nuova"_s);
    QWidget *old = shell.control(u"frmCambiaPassword"_s, u"txtPasswordOld"_s);
    QWidget *fresh = shell.control(u"frmCambiaPassword"_s, u"txtPasswordNew"_s);
    QWidget *confirm = shell.control(u"frmCambiaPassword"_s, u"txtConferma"_s);
    old->setFocus();
    // Return and Enter only move the focus: old to new to confirmation, and back to old. No change
    // is submitted, no message is shown and the store is untouched.
    QTest::keyClick(old, Qt::Key_Return);
    QVERIFY(fresh->hasFocus());
    QTest::keyClick(fresh, Qt::Key_Return);
    QVERIFY(confirm->hasFocus());
    QTest::keyClick(confirm, Qt::Key_Enter);
    QVERIFY(old->hasFocus());
    QVERIFY(shell.control(u"frmCambiaPassword"_s, u"effPasswordOld"_s)->isVisible());
    QVERIFY(!shell.control(u"frmCambiaPassword"_s, u"effConferma"_s)->isVisible());
    QVERIFY(shell.platform.messages.isEmpty());
    QVERIFY(shell.window(u"frmCambiaPassword"_s)->isVisible());
    QCOMPARE(shell.store(), ShellFixture::storeContent(Crypt::Scramble(u"VALLORA"_s)));
}

void TestLogin::successfulChange()
{
    ShellFixture shell;
    // A store with a comment line and another section, to show that a change rewrites only the
    // password's value.
    shell.dir.writeFile(u"unins000.dll"_s, "; consegnato con il programma\r\n[Accesso]\r\nValore=" +
                                               Crypt::Scramble(u"VALLORA"_s).toLatin1() +
                                               "\r\n[Altro]\r\nX=1\r\n");
    openChange(shell);
    // The new password has blanks around it and the confirmation has none, yet they match: both
    // are trimmed before they are compared.
    fillChange(shell, u"vallora"_s, u" Nuovà1 "_s, u"Nuovà1"_s);
    clickChange(shell);
    QCOMPARE(shell.platform.messageTexts(), QStringList{kChanged});
    // Upper-cased in a–z only, trimmed, scrambled; the other lines kept.
    QCOMPARE(shell.store(), "; consegnato con il programma\r\n[Accesso]\r\nValore=" +
                                Crypt::Scramble(u"NUOVà1"_s).toLatin1() + "\r\n[Altro]\r\nX=1\r\n");
    QVERIFY(!shell.window(u"frmCambiaPassword"_s)->isVisible());
    QWidget *login = shell.window(u"frmPassword"_s);
    QVERIFY(login->isVisible());
    QVERIFY(shell.control<QLineEdit>(u"frmPassword"_s, u"txtPassword"_s)->text().isEmpty());

    // The old password no longer works after the change. The new one works in lower case, because
    // a–z are upper-cased while "à" stays as typed.
    this->login(shell, u"vallora"_s);
    QCOMPARE(shell.platform.messageTexts().last(), kWrong);
    this->login(shell, u"nuovà1"_s);
    QVERIFY(shell.window(u"frmAvvio"_s)->isVisible());
}

void TestLogin::longestPasswordIsKept()
{
    ShellFixture shell;
    // 2 + 255 + 2 = 259 characters are typed. Trimming leaves 255, exactly the longest length
    // canStore admits.
    const QString password = u"  "_s + QString(255, u'z') + u"  "_s; // the blanks are trimmed away
    openChange(shell);
    fillChange(shell, u"vallora"_s, password, password);
    clickChange(shell);
    QCOMPARE(shell.platform.messageTexts(), QStringList{kChanged});
    login(shell, QString(255, u'z'));
    QVERIFY(shell.window(u"frmAvvio"_s)->isVisible());
}

void TestLogin::unreadableStoreStopsTheChange_data()
{
    // The same rows as the login test: a store the login cannot read must also stop a change.
    unreadableStoreLetsNobodyIn_data();
}

// A change never writes a new store over one it could not read: whoever
// types an old password is no more right than at the login.
void TestLogin::unreadableStoreStopsTheChange()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, directory);
    ShellFixture shell(QString{});
    placeStore(shell, content, directory);
    openChange(shell);
    fillChange(shell, u"vallora"_s, u"nuova"_s, u"nuova"_s);
    clickChange(shell);
    // The change error is shown, and the three fields and the store stay exactly as they were.
    QCOMPARE(shell.platform.messageTexts(), QStringList{kChangeError});
    QVERIFY(shell.window(u"frmCambiaPassword"_s)->isVisible());
    QCOMPARE(text(shell, u"txtPasswordOld"_s), u"vallora"_s);
    QCOMPARE(text(shell, u"txtPasswordNew"_s), u"nuova"_s);
    QCOMPARE(text(shell, u"txtConferma"_s), u"nuova"_s);
    QVERIFY(storeAsPlaced(shell, content, directory));
}

void TestLogin::unwritableStoreKeepsTheOldPassword_data()
{
    QTest::addColumn<bool>("closedFolder");
    // The plain row applies only the size limit; the second row also closes the folder, so the
    // store must be rewritten in place.
    QTest::newRow("size limit") << false;
    // The store is then written in place: a shared folder may let a user
    // change the files but not make new ones.
    QTest::newRow("size limit, no file can be made beside the store") << true;
}

void TestLogin::unwritableStoreKeepsTheOldPassword()
{
    QFETCH(bool, closedFolder);
    ShellFixture shell;
    const QByteArray before = shell.store();
    openChange(shell);
    fillChange(shell, u"vallora"_s, u"nuova"_s, u"nuova"_s);
    {
        // Empty unless the row asks for a closed folder, so both rows share one path through the
        // test.
        std::optional<ClosedFolder> closed;
        if (closedFolder) {
            closed.emplace(shell.dir.path());
            QVERIFY(closed->active());
        }
        // The limit and the closed folder last only to the end of this block. They are released
        // before the checks, so the later login reads the store normally.
        const FileSizeLimit limit(8);
        clickChange(shell);
    }
    QCOMPARE(shell.platform.messageTexts(), QStringList{kChangeError});
    QVERIFY(shell.window(u"frmCambiaPassword"_s)->isVisible());
    QCOMPARE(text(shell, u"txtPasswordNew"_s), u"nuova"_s);
    // A failed write must leave the old store byte for byte.
    QCOMPARE(shell.store(), before);
    // The store must be the only file left: nothing half-written stays beside it.
    QCOMPARE(shell.dir.files(), QStringList{u"unins000.dll"_s});

    QTest::mouseClick(shell.control(u"frmCambiaPassword"_s, u"cmdEsci"_s), Qt::LeftButton);
    // The old password still logs in after the failed change.
    login(shell, u"vallora"_s);
    QVERIFY(shell.window(u"frmAvvio"_s)->isVisible());
}

void TestLogin::changeWhereNoFileCanBeMade()
{
    ShellFixture shell;
    openChange(shell);
    fillChange(shell, u"vallora"_s, u"nuova"_s, u"nuova"_s);
    {
        const ClosedFolder closed(shell.dir.path());
        QVERIFY(closed.active());
        // The folder is closed while the change is saved: no new file can be made beside the
        // store.
        clickChange(shell);
    }
    // The change still succeeds, because the store is rewritten in place. The store then holds the
    // new password, and no extra file was left behind.
    QCOMPARE(shell.platform.messageTexts(), QStringList{kChanged});
    QCOMPARE(shell.store(), ShellFixture::storeContent(Crypt::Scramble(u"NUOVA"_s)));
    QCOMPARE(shell.dir.files(), QStringList{u"unins000.dll"_s});
    login(shell, u"nuova"_s);
    QVERIFY(shell.window(u"frmAvvio"_s)->isVisible());
}

void TestLogin::closeReturnsToEmptyLogin()
{
    ShellFixture shell;
    auto *field = shell.control<QLineEdit>(u"frmPassword"_s, u"txtPassword"_s);
    typeText(field, u"qualcosa"_s);
    openChange(shell);
    QTest::keyClick(shell.control(u"frmCambiaPassword"_s, u"txtPasswordOld"_s), Qt::Key_Escape);
    // Escape does not close the change window; only its commands do.
    QVERIFY(shell.window(u"frmCambiaPassword"_s)->isVisible()); // closed only by its commands
    QTest::mouseClick(shell.control(u"frmCambiaPassword"_s, u"cmdEsci"_s), Qt::LeftButton);
    QVERIFY(!shell.window(u"frmCambiaPassword"_s)->isVisible());
    QWidget *login = shell.window(u"frmPassword"_s);
    QVERIFY(login->isVisible());
    // Leaving the change window empties the login field as well, so the text typed before opening
    // the change is gone and OK is disabled.
    QVERIFY(field->text().isEmpty());
    QVERIFY(!shell.control(u"frmPassword"_s, u"cmdOK"_s)->isEnabled());
    QVERIFY(QTest::qWaitForWindowActive(login));
    QVERIFY(field->hasFocus());
    QVERIFY(shell.platform.messages.isEmpty());
}

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
