// The three check windows as the user meets them: what they look like, what
// typing does in their field, and which message each check shows and whether
// the window closes after it.
#include "checks/CodFisc.h"
#include "checks/Iban.h"
#include "checks/PartitaIva.h"
#include "platform/Fonts.h"
#include "platform/Formats.h"
#include "platform/GradientBackground.h"
#include "resources/Resources.h"
#include "support/FakePlatform.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Drives the codice fiscale, partita IVA and IBAN check windows through QTest. Each test opens a
// fresh window with open(), which builds it through makeWindow, hands it the opener's text and
// waits until it is active, then examines its layout, what keys do in its field, or what Controlla
// reports. Messages are collected by the FakePlatform made in init(), so tests read
// m_platform->messages to learn which text and MessageKind a check produced. cleanup() destroys
// the window before the platform and restores the default locale, so no test or row sees another's
// window, messages or locale; the metatype line lets MessageKind be a table column.
Q_DECLARE_METATYPE(MessageKind)

namespace {

// Expected message texts, compared character for character with what the windows report; the
// partita IVA texts keep the \r\n\r\n breaks between their sentences.
const QString kCodFiscLengthText =
    u"Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."_s;
const QString kCodFiscValid = u"Il codice fiscale digitato è VALIDO."_s;
const QString kCodFiscWrong = u"Attenzione: il codice fiscale digitato è ERRATO."_s;
const QString kPartitaIvaLengthText =
    u"Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."_s;
const QString kPartitaIvaWrong =
    u"Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\nNon è quindi "
    u"possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato."_s;
const QString kIbanLengthText = u"Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."_s;
const QString kIbanValid = u"L'IBAN digitato è VALIDO."_s;
const QString kIbanWrong = u"Attenzione: l'IBAN digitato è ERRATO!"_s;

// Appends the office name after "Comune di " and closes with a full stop; with an empty office, as
// in the unknown-office and eleven-zeros rows, the expected text ends "Comune di ." exactly.
QString partitaIvaValid(const QString &office)
{
    return u"Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' stato rilasciato dall'Ufficio IVA "
           u"del "
           u"Comune di "_s +
           office + u"."_s;
}

// The windows by the name the tables use.
std::unique_ptr<CheckWindow> makeWindow(const QString &kind)
{
    // Each window is made without a parent, so m_window alone owns it; a kind not in the tables
    // ends the run through qFatal rather than returning null.
    if (kind == u"codfisc")
        return std::make_unique<frmCodFisc>(nullptr);
    if (kind == u"partitaiva")
        return std::make_unique<frmPartitaIva>(nullptr);
    if (kind == u"iban")
        return std::make_unique<frmIban>(nullptr);
    qFatal("no check window %s", qPrintable(kind));
}

// One row for each of the three windows.
void addKindRows()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("codice fiscale") << u"codfisc"_s;
    QTest::newRow("partita IVA") << u"partitaiva"_s;
    QTest::newRow("IBAN") << u"iban"_s;
}

QLineEdit *fieldOf(CheckWindow *window)
{
    // Takes the first QLineEdit among the window's children, relying on each window having a
    // single field; a window without one aborts the run, so no test goes on with a null field.
    auto *field = window->findChild<QLineEdit *>();
    if (!field)
        qFatal("no field in %s", qPrintable(window->objectName()));
    return field;
}

} // namespace

// init() and cleanup() run around every test function and, for data-driven ones, around every
// table row, so each row starts with a new platform and no window.
class TestCheckWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void look_data();
    void look();
    void focusInFieldWhenShown_data();
    void focusInFieldWhenShown();
    void checks_data();
    void checks();
    void enterMovesToControlla_data();
    void enterMovesToControlla();
    void chiudiClosesWithoutChecking();
    void typingTrimsAndUpperCases_data();
    void typingTrimsAndUpperCases();
    void typingStopsAtLimit_data();
    void typingStopsAtLimit();
    void partitaIvaKeys_data();
    void partitaIvaKeys();
    void handedTextLongerThanField();
    void systemLocaleStays_data();
    void systemLocaleStays();

private:
    // Opens the window as its opener does: created, filled, shown.
    CheckWindow *open(const QString &kind, const QString &handed = {});

    // Made fresh for each test and row, so its message list is empty when a test starts.
    std::unique_ptr<FakePlatform> m_platform;
    // Holds the window open() last made; assigning a new one destroys the previous, which lets
    // chiudiClosesWithoutChecking open three windows in a row.
    std::unique_ptr<CheckWindow> m_window;
};

void TestCheckWindows::initTestCase()
{
    // Done once for the run, before any window is built; look() compares the field font against
    // Fonts::familyFor after this setup.
    Resources::init();
    Fonts::install();
}

void TestCheckWindows::init()
{
    m_platform = std::make_unique<FakePlatform>();
}

void TestCheckWindows::cleanup()
{
    // The window goes before the platform it reports to, and the default locale is put back
    // because systemLocaleStays changes it.
    m_window.reset();
    m_platform.reset();
    QLocale::setDefault(QLocale::system());
}

CheckWindow *TestCheckWindows::open(const QString &kind, const QString &handed)
{
    // Text is set before show(), so whatever the window does when shown, such as focusing and
    // selecting the field, acts on the handed text, as focusInFieldWhenShown expects. A window
    // that never becomes active only gives a warning; the focus checks of the test then fail.
    m_window = makeWindow(kind);
    m_window->setFieldText(handed);
    m_window->show();
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window.get()))
        qWarning("%s never became active", qPrintable(kind));
    return m_window.get();
}

void TestCheckWindows::look_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // gradient is the top colour of the background; the bottom colour is white for every window.
    QTest::addColumn<QColor>("gradient");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("field");
    // maxLength of the field, the same count that each check's length message names: 16, 11 and
    // 27.
    QTest::addColumn<int>("maxLength");

    // Captions begin with a blank, and the comparison keeps it.
    QTest::newRow("codice fiscale") << u"codfisc"_s << u"frmCodFisc"_s << u" Controllo codice fiscale"_s
                                    << QColor(0x00, 0x80, 0x00)
                                    << u"Immettere il codice fiscale e premere il pulsante di controllo."_s
                                    << u"txtCodFisc"_s << 16;
    QTest::newRow("partita IVA")
        << u"partitaiva"_s << u"frmPartitaIva"_s << u" Controllo partita IVA"_s << QColor(0x46, 0x82, 0xB4)
        << u"Immettere il numero di partita IVA e premere il pulsante di controllo."_s << u"txtPartitaIva"_s
        << 11;
    QTest::newRow("IBAN") << u"iban"_s << u"frmIban"_s << u" Controllo IBAN"_s << QColor(0x46, 0x82, 0xB4)
                          << u"Immettere l'IBAN e premere il pulsante di controllo."_s << u"txtIban"_s << 27;
}

void TestCheckWindows::look()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QColor, gradient);
    QFETCH(QString, prompt);
    QFETCH(QString, field);
    QFETCH(int, maxLength);

    CheckWindow *window = open(kind);
    QCOMPARE(window->objectName(), name);
    QCOMPARE(window->windowTitle(), caption);
    // A fixed dialog, closed only by its own commands.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    // The customize hint with no close, minimize or maximize hint leaves the title bar without
    // those buttons, so Chiudi is the way out.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Centred within two pixels of Manhattan distance to allow for rounding: frame centre
    // (961,521) against screen centre (960,520) differs by 2 and passes.
    const QPoint screenCentre = window->screen()->availableGeometry().center();
    QVERIFY2((window->frameGeometry().center() - screenCentre).manhattanLength() <= 2,
             "the window stands at the centre of the screen");

    auto *background = window->findChild<GradientBackground *>();
    QVERIFY(background);
    QCOMPARE(background->topColor(), gradient);
    QCOMPARE(background->bottomColor(), QColor(Qt::white));
    // The gradient covers the whole client area of the window.
    QCOMPARE(background->geometry(), window->rect());

    QVERIFY(window->findChild<QLabel *>(u"imgLogo"_s));
    QCOMPARE(window->lblTitolo()->objectName(), u"lblTitolo"_s);
    QCOMPARE(window->lblTitolo()->text(), prompt);
    QCOMPARE(window->btnControlla()->text(), u"Controlla"_s);
    QCOMPARE(window->btnChiudi()->text(), u"Chiudi"_s);

    auto *edit = window->findChild<QLineEdit *>(field);
    QVERIFY(edit);
    QCOMPARE(edit->maxLength(), maxLength);
    // Courier New is looked up through Fonts::familyFor, so the expected family is whatever that
    // returns on this system.
    QCOMPARE(edit->font().family(), Fonts::familyFor(u"Courier New"_s));
    QCOMPARE(edit->font().pointSize(), 20);
    QVERIFY(edit->font().bold());
    // The longest text the field takes is seen whole.
    edit->setText(QString(maxLength, u'W'));
    edit->home(false);
    // With the cursor at home the text is drawn from its start; its advance must be below the
    // contents width, so maxLength Ws, 27 for the IBAN field, fit without scrolling.
    QVERIFY(edit->fontMetrics().horizontalAdvance(edit->text()) < edit->contentsRect().width());
    // Every control is inside the window.
    for (QWidget *control :
         QList<QWidget *>{edit, window->lblTitolo(), window->btnControlla(), window->btnChiudi()})
        QVERIFY(window->rect().contains(QRect(control->mapTo(window, QPoint()), control->size())));
}

void TestCheckWindows::focusInFieldWhenShown_data()
{
    addKindRows();
}

void TestCheckWindows::focusInFieldWhenShown()
{
    QFETCH(QString, kind);
    // The handed text must arrive focused and fully selected, so the user can overwrite it at
    // once.
    CheckWindow *window = open(kind, u"12345"_s);
    QLineEdit *field = fieldOf(window);
    QVERIFY(field->hasFocus());
    QCOMPARE(field->text(), u"12345"_s);
    QCOMPARE(field->selectedText(), u"12345"_s);
    // An arrow key keeps the text for a correction.
    QTest::keyClick(field, Qt::Key_Right);
    // Right collapses the selection to the end, so Backspace removes only the last digit: 12345
    // becomes 1234.
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), u"1234"_s);
    // Typing over the selection replaces the text.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_9);
    QCOMPARE(field->text(), u"9"_s);
}

void TestCheckWindows::checks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("handed"); // put into the field by the opener
    QTest::addColumn<QString>("typed");  // then typed by the user
    // The MessageKind shown after Controlla: Information for a valid value, Warning otherwise.
    QTest::addColumn<MessageKind>("kindShown");
    QTest::addColumn<QString>("message");
    // closes: the window hides after the message; every length-message row keeps it open so the
    // user can correct the text.
    QTest::addColumn<bool>("closes");

    const auto info = MessageKind::Information;
    const auto warning = MessageKind::Warning;

    QTest::newRow("codice fiscale valid")
        << u"codfisc"_s << u"RSSMRA80A01H501U"_s << QString() << info << kCodFiscValid << true;
    // Typed rows start from an empty field and go through the key handling, which upper-cases the
    // letters before the check.
    QTest::newRow("codice fiscale typed in lower case")
        << u"codfisc"_s << QString() << u"rssmra80a01h501u"_s << info << kCodFiscValid << true;
    QTest::newRow("codice fiscale omocodia")
        << u"codfisc"_s << u"RSSMRAULALMHRLMD"_s << QString() << info << kCodFiscValid << true;
    // A code made of digits but ending in the right letter is accepted, so only the final
    // character is judged here.
    QTest::newRow("codice fiscale impossible, right letter")
        << u"codfisc"_s << u"123456789012345A"_s << QString() << info << kCodFiscValid << true;
    QTest::newRow("codice fiscale wrong letter")
        << u"codfisc"_s << u"RSSMRA80A01H501V"_s << QString() << warning << kCodFiscWrong << true;
    QTest::newRow("codice fiscale check digit")
        << u"codfisc"_s << u"RSSMRA80A01H5011"_s << QString() << warning << kCodFiscWrong << true;
    // A hyphen at the right length gives ERRATO, not the length message.
    QTest::newRow("codice fiscale hyphen")
        << u"codfisc"_s << u"RSSMRA80A01H-01U"_s << QString() << warning << kCodFiscWrong << true;
    QTest::newRow("codice fiscale 15")
        << u"codfisc"_s << u"RSSMRA80A01H501"_s << QString() << warning << kCodFiscLengthText << false;
    // An empty field gets the same length message as a short one.
    QTest::newRow("codice fiscale empty")
        << u"codfisc"_s << QString() << QString() << warning << kCodFiscLengthText << false;

    QTest::newRow("partita IVA Torino")
        << u"partitaiva"_s << u"01234560017"_s << QString() << info << partitaIvaValid(u"Torino"_s) << true;
    QTest::newRow("partita IVA typed, Monza") << u"partitaiva"_s << QString() << u"12345670967"_s << info
                                              << partitaIvaValid(u"Monza (Milano 2)"_s) << true;
    QTest::newRow("partita IVA 120") << u"partitaiva"_s << u"12345671205"_s << QString() << info
                                     << partitaIvaValid(u"Bologna 2"_s) << true;
    // No office is known for this number, so the VALIDO message names an empty office.
    QTest::newRow("partita IVA office unknown")
        << u"partitaiva"_s << u"12345671031"_s << QString() << info << partitaIvaValid(QString()) << true;
    QTest::newRow("partita IVA eleven zeros")
        << u"partitaiva"_s << u"00000000000"_s << QString() << info << partitaIvaValid(QString()) << true;
    QTest::newRow("partita IVA wrong digit")
        << u"partitaiva"_s << u"12345670968"_s << QString() << warning << kPartitaIvaWrong << true;
    // Letters cannot be typed into this field (see partitaIvaKeys), so this one is handed over; at
    // the right length it is judged ERRATO rather than given the length message.
    QTest::newRow("partita IVA letter handed over")
        << u"partitaiva"_s << u"1234567096A"_s << QString() << warning << kPartitaIvaWrong << true;
    QTest::newRow("partita IVA 10") << u"partitaiva"_s << QString() << u"1234567096"_s << warning
                                    << kPartitaIvaLengthText << false;

    QTest::newRow("IBAN Italian") << u"iban"_s << u"IT60X0542811101000000123456"_s << QString() << info
                                  << kIbanValid << true;
    QTest::newRow("IBAN typed in lower case")
        << u"iban"_s << QString() << u"it60x0542811101000000123456"_s << info << kIbanValid << true;
    QTest::newRow("IBAN French") << u"iban"_s << u"FR1420041010050500013M02606"_s << QString() << info
                                 << kIbanValid << true;
    QTest::newRow("IBAN digit changed")
        << u"iban"_s << u"IT60X0542811101000000123457"_s << QString() << warning << kIbanWrong << true;
    QTest::newRow("IBAN hyphen") << u"iban"_s << u"IT60X0542811101000000-23456"_s << QString() << warning
                                 << kIbanWrong << true;
    QTest::newRow("IBAN 26") << u"iban"_s << u"IT60X054281110100000012345"_s << QString() << warning
                             << kIbanLengthText << false;
}

void TestCheckWindows::checks()
{
    QFETCH(QString, kind);
    QFETCH(QString, handed);
    QFETCH(QString, typed);
    QFETCH(MessageKind, kindShown);
    QFETCH(QString, message);
    QFETCH(bool, closes);

    CheckWindow *window = open(kind, handed);
    // keyClicks with an empty string sends nothing, so handed rows are checked exactly as handed.
    QTest::keyClicks(fieldOf(window), typed);
    // No message may appear before Controlla is pressed.
    QVERIFY(m_platform->messages.isEmpty());
    QTest::mouseClick(window->btnControlla(), Qt::LeftButton);

    // Exactly one message for one press, whatever the outcome.
    QCOMPARE(m_platform->messages.size(), 1);
    QCOMPARE(m_platform->lastMessage().kind, kindShown);
    QCOMPARE(m_platform->lastMessage().text, message);
    QCOMPARE(window->isVisible(), !closes);
    if (!closes) {
        // Back in the field, ready for a correction.
        QVERIFY(fieldOf(window)->hasFocus());
        // A window kept open has result Rejected; one that closes after its message is Accepted,
        // even when the message is ERRATO.
        QCOMPARE(window->result(), int(QDialog::Rejected));
    } else {
        QCOMPARE(window->result(), int(QDialog::Accepted));
    }
}

void TestCheckWindows::enterMovesToControlla_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("codice fiscale") << u"codfisc"_s << u"RSSMRA80A01H501U"_s << kCodFiscValid;
    QTest::newRow("partita IVA") << u"partitaiva"_s << u"00000000000"_s << partitaIvaValid(QString());
    QTest::newRow("IBAN") << u"iban"_s << u"IT60X0542811101000000123456"_s << kIbanValid;
}

void TestCheckWindows::enterMovesToControlla()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, message);

    CheckWindow *window = open(kind, text);
    // Return in the field only moves focus to Controlla; nothing is checked, the window stays and
    // the text is unchanged.
    QTest::keyClick(fieldOf(window), Qt::Key_Return);
    QVERIFY(window->btnControlla()->hasFocus());
    QVERIFY(m_platform->messages.isEmpty());
    QVERIFY(window->isVisible());
    QCOMPARE(fieldOf(window)->text(), text);

    // Held down, Enter does not run on into the check.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    // The true argument marks the press as auto-repeat, as when the Return that moved focus is
    // still held; it must not reach the check.
    QApplication::sendEvent(window->btnControlla(), &repeat);
    QVERIFY(m_platform->messages.isEmpty());

    // A second, separate Enter presses the button.
    QTest::keyClick(window->btnControlla(), Qt::Key_Enter, Qt::KeypadModifier);
    // Keypad Enter counts as Enter: one press gives exactly the VALIDO message and closes the
    // window.
    QCOMPARE(m_platform->messageTexts(), QStringList{message});
    QVERIFY(!window->isVisible());
}

void TestCheckWindows::chiudiClosesWithoutChecking()
{
    // Chiudi closes even with a valid code in the field and never runs the check.
    CheckWindow *window = open(u"codfisc"_s, u"RSSMRA80A01H501U"_s);
    QTest::mouseClick(window->btnChiudi(), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QVERIFY(m_platform->messages.isEmpty());

    window = open(u"iban"_s);
    window->btnChiudi()->setFocus();
    // Return on a focused Chiudi presses it, with the same result as a click.
    QTest::keyClick(window->btnChiudi(), Qt::Key_Return);
    QVERIFY(!window->isVisible());
    QVERIFY(m_platform->messages.isEmpty());

    // Escape does not close it: only its own commands do.
    window = open(u"partitaiva"_s);
    // A plain QDialog rejects on Escape; these windows must stay visible.
    QTest::keyClick(fieldOf(window), Qt::Key_Escape);
    QVERIFY(window->isVisible());
}

void TestCheckWindows::typingTrimsAndUpperCases_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("codice fiscale lower case") << u"codfisc"_s << u"rssmra80"_s << u"RSSMRA80"_s;
    // A blank typed at the end goes at once.
    QTest::newRow("codice fiscale blanks") << u"codfisc"_s << u"  rss mra "_s << u"RSSMRA"_s;
    QTest::newRow("IBAN lower case") << u"iban"_s << u"it60x054"_s << u"IT60X054"_s;
    // Blanks inside the text are dropped as well as those at the ends: " it60 x054 " shows as
    // IT60X054.
    QTest::newRow("IBAN blanks") << u"iban"_s << u" it60 x054 "_s << u"IT60X054"_s;
}

void TestCheckWindows::typingTrimsAndUpperCases()
{
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    CheckWindow *window = open(kind);
    QLineEdit *field = fieldOf(window);
    QTest::keyClicks(field, typed);
    QCOMPARE(field->text(), shown);

    // Typing in the middle keeps the cursor where the user is.
    field->setCursorPosition(2);
    QTest::keyClick(field, 'z');
    // With RSSMRA80 shown and the cursor at 2, z gives RSZSMRA80 and the cursor sits just after
    // it, at 3, rather than jumping to the end.
    QCOMPARE(field->text(), shown.left(2) + u'Z' + shown.mid(2));
    QCOMPARE(field->cursorPosition(), 3);

    // Accented letters are not upper-cased.
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, u"è"_s, Qt::NoModifier);
    QCOMPARE(field->text(), shown.left(2) + u"Zè"_s + shown.mid(2));
}

void TestCheckWindows::typingStopsAtLimit_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("limit");
    QTest::newRow("codice fiscale") << u"codfisc"_s << u"RSSMRA80A01H501UXY"_s << 16;
    QTest::newRow("partita IVA") << u"partitaiva"_s << u"1234567096712"_s << 11;
    QTest::newRow("IBAN") << u"iban"_s << u"IT60X054281110100000012345678"_s << 27;
}

void TestCheckWindows::typingStopsAtLimit()
{
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(int, limit);

    CheckWindow *window = open(kind);
    QTest::keyClicks(fieldOf(window), typed);
    // Characters past the field's limit are dropped: 18 typed for the codice fiscale leave the
    // first 16.
    QCOMPARE(fieldOf(window)->text(), typed.left(limit));
}

void TestCheckWindows::partitaIvaKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    // Keys and modifiers are stored as int in the table and cast back to Qt::Key and
    // Qt::KeyboardModifiers when sent.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursor");

    // The field holds "123" with the cursor after the "1".
    const int none = Qt::NoModifier;
    QTest::newRow("digit") << int(Qt::Key_7) << u"7"_s << none << u"1723"_s << 2;
    // Backspace removes the 1 before the cursor, leaving 23 with the cursor at 0.
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << QString() << none << u"23"_s << 0;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << QString() << none << u"13"_s << 1;
    QTest::newRow("Left") << int(Qt::Key_Left) << QString() << none << u"123"_s << 0;
    QTest::newRow("Right") << int(Qt::Key_Right) << QString() << none << u"123"_s << 2;
    // Any character other than a digit, with or without Shift, is refused and leaves text and
    // cursor as they were.
    QTest::newRow("letter") << int(Qt::Key_A) << u"a"_s << none << u"123"_s << 1;
    QTest::newRow("capital") << int(Qt::Key_A) << u"A"_s << int(Qt::ShiftModifier) << u"123"_s << 1;
    QTest::newRow("space") << int(Qt::Key_Space) << u" "_s << none << u"123"_s << 1;
    QTest::newRow("minus") << int(Qt::Key_Minus) << u"-"_s << none << u"123"_s << 1;
    QTest::newRow("accented") << int(Qt::Key_unknown) << u"è"_s << none << u"123"_s << 1;
    // Tab must neither insert a character nor take the focus out of the field.
    QTest::newRow("Tab") << int(Qt::Key_Tab) << u"\t"_s << none << u"123"_s << 1;
    // Home, End, Up and Down are ignored as well: only Left and Right move the cursor, whereas a
    // plain QLineEdit would move to 0 on Home.
    QTest::newRow("Home") << int(Qt::Key_Home) << QString() << none << u"123"_s << 1;
    QTest::newRow("End") << int(Qt::Key_End) << QString() << none << u"123"_s << 1;
    QTest::newRow("Up") << int(Qt::Key_Up) << QString() << none << u"123"_s << 1;
    QTest::newRow("Down") << int(Qt::Key_Down) << QString() << none << u"123"_s << 1;
    // Ctrl+A selects nothing and Ctrl+X cuts nothing.
    QTest::newRow("select all") << int(Qt::Key_A) << QString() << int(Qt::ControlModifier) << u"123"_s << 1;
    QTest::newRow("cut") << int(Qt::Key_X) << QString() << int(Qt::ControlModifier) << u"123"_s << 1;
}

void TestCheckWindows::partitaIvaKeys()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(QString, after);
    QFETCH(int, cursor);

    CheckWindow *window = open(u"partitaiva"_s, u"123"_s);
    QLineEdit *field = fieldOf(window);
    field->setCursorPosition(1);
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(field->text(), after);
    QCOMPARE(field->cursorPosition(), cursor);
    // No key selects anything or moves the focus away.
    QVERIFY(!field->hasSelectedText());
    QVERIFY(field->hasFocus());
    QVERIFY(m_platform->messages.isEmpty());
}

void TestCheckWindows::handedTextLongerThanField()
{
    // A company's tax code of 16 digits whose first eleven make a valid
    // partita IVA: judged on its first eleven, it would pass as VALIDO.
    const QString handed = u"12345670967"_s + u"12345"_s;
    // Sixteen characters handed to an eleven-character field are kept whole rather than cut to
    // maxLength, so Controlla gives the length message and the window stays open.
    CheckWindow *window = open(u"partitaiva"_s, handed);
    QLineEdit *field = fieldOf(window);
    QCOMPARE(field->text(), handed);
    QTest::mouseClick(window->btnControlla(), Qt::LeftButton);
    QCOMPARE(m_platform->lastMessage().kind, MessageKind::Warning);
    QCOMPARE(m_platform->lastMessage().text, kPartitaIvaLengthText);
    QVERIFY(window->isVisible());
    QVERIFY(field->hasFocus());

    // Nothing more can be typed into the over-long text ...
    QTest::keyClick(field, Qt::Key_Right);
    QTest::keyClick(field, Qt::Key_1);
    QCOMPARE(field->text(), handed);
    // ... and, shortened from the middle, the cursor stays put.
    field->setCursorPosition(13);
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), u"123456709671345"_s);
    // Backspace at 13 removes the 2 of the tail 12345, leaving 15 characters with the cursor one
    // place back, at 12.
    QCOMPARE(field->cursorPosition(), 12);
    field->end(false);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(field, Qt::Key_Backspace);
    // Four Backspaces from the end remove the remaining tail and leave the eleven digits of a
    // valid number.
    QCOMPARE(field->text(), u"12345670967"_s);
    // Back at the limit, the field takes no more digits.
    QCOMPARE(field->maxLength(), 11);
    QTest::keyClick(field, Qt::Key_5);
    QCOMPARE(field->text(), u"12345670967"_s);

    QTest::mouseClick(window->btnControlla(), Qt::LeftButton);
    // The second message of the test; the eleven digits are valid and the window closes.
    QCOMPARE(m_platform->messages.size(), 2);
    QCOMPARE(m_platform->lastMessage().text, partitaIvaValid(u"Monza (Milano 2)"_s));
    QVERIFY(!window->isVisible());
}

void TestCheckWindows::systemLocaleStays_data()
{
    addKindRows();
}

void TestCheckWindows::systemLocaleStays()
{
    QFETCH(QString, kind);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // US English is made the default before the window opens, so any change the window made to the
    // locale would show below.
    QLocale::setDefault(english);
    open(kind);
    // Every regional setting but the program's own date and decimal formats
    // stays the system's.
    QCOMPARE(QLocale(), english);
    QCOMPARE(QLocale().decimalPoint(), u"."_s);
    // Formats keeps the program's comma decimal and day/month/year date whatever the default
    // locale: 2.5 with two decimals is 2,50, while QLocale() still uses a point.
    QCOMPARE(Formats::decimal(2.5, 2), u"2,50"_s);
    QCOMPARE(Formats::shortDate(QDate(2026, 3, 5)), u"05/03/2026"_s);
}

QTEST_MAIN(TestCheckWindows)
#include "tst_checkwindows.moc"
