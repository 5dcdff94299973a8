/*
 * Builds the login window and checks the password. The OK command is enabled only while the field
 * is not blank, and Enter in the field runs the same check. A match emits loginAccepted and leaves
 * what happens next to the receiver. Exit, by the command or by closing the window, emits
 * exitRequested, and the change command emits changePasswordRequested. returnToLogin brings the
 * window back, emptied, for another login.
 */
#include "app/Password.h"

#include "app/AppTexts.h"
#include "app/PasswordFields.h"
#include "app/PasswordStore.h"
#include "archive/TextRules.h"
#include "platform/CommandKeys.h"
#include "platform/Fonts.h"
#include "platform/Platform.h"
#include "platform/WindowParts.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

using namespace Qt::StringLiterals;
using namespace PasswordFields;
using namespace AppTexts;
using WindowParts::addCommand;
using WindowParts::addLabel;

frmPassword::frmPassword()
    : FixedDialog(nullptr, u"frmPassword"_s, Login::caption(), QSize(kWidth, 300), Placement::ScreenCentre)
{
    addLogo(this);
    auto *prompt = addLabel(this, u"lblRigo05"_s, Login::prompt(), captionAt(146), Fonts::verdana(10),
                            QColor(), Qt::AlignHCenter | Qt::AlignVCenter);
    m_txtPassword = addField(this, u"txtPassword"_s, u"effPassword"_s, 176, prompt);
    const int buttons = 244;
    auto *cambia = addCommand(this, u"btnCambiaPassword"_s, Login::changePasswordCommand(),
                              QRect(kFieldLeft, buttons, 160, kButtonHeight));
    m_cmdOK = addCommand(this, u"cmdOK"_s, Login::okCommand(), QRect(230, buttons, 100, kButtonHeight));
    auto *esci =
        addCommand(this, u"cmdEsci"_s, Login::exitCommand(), QRect(340, buttons, 100, kButtonHeight));
    m_cmdOK->setEnabled(false);

    // The memory label other windows may leave a word in; emptied on return.
    m_lblMemory = new QLabel(this);
    m_lblMemory->setObjectName(u"lblMemory"_s);
    m_lblMemory->hide();

    setTabOrder(m_txtPassword, m_cmdOK);
    setTabOrder(m_cmdOK, esci);
    // Tab runs from the field to OK, then to exit, then to change password.
    setTabOrder(esci, cambia);

    connect(m_txtPassword, &QLineEdit::textChanged, this, &frmPassword::txtPasswordChange);
    connect(m_txtPassword, &QLineEdit::returnPressed, this, &frmPassword::txtPasswordKeyDown);
    connect(m_cmdOK, &QPushButton::clicked, this, &frmPassword::cmdOKClick);
    connect(esci, &QPushButton::clicked, this, &frmPassword::cmdEsciClick);
    connect(cambia, &QPushButton::clicked, this, &frmPassword::btnCambiaPasswordClick);

    static const CommandKeys::Key keys[] = {
        {u"cmdOK", QKeySequence(Qt::ALT | Qt::Key_O)},
        {u"btnCambiaPassword", QKeySequence(Qt::ALT | Qt::Key_C)},
        {u"cmdEsci", CommandKeys::exitProgram()},
    };
    CommandKeys::give(this, keys);
}

void frmPassword::showEvent(QShowEvent *event)
{
    FixedDialog::showEvent(event);
    // Focus is set after the base showEvent, so the field takes it once the window is visible.
    m_txtPassword->setFocus();
}

void frmPassword::closeEvent(QCloseEvent *event)
{
    // Closed by the window manager before the login: the program ends.
    event->accept();
    Q_EMIT exitRequested();
}

void frmPassword::txtPasswordChange()
{
    m_cmdOK->setEnabled(!TextRules::isBlank(m_txtPassword->text()));
}

void frmPassword::txtPasswordKeyDown()
{
    // The blank test is made here because cmdOKClick does not look at the OK command's state.
    if (!TextRules::isBlank(m_txtPassword->text()))
        cmdOKClick();
}

void frmPassword::cmdOKClick()
{
    try {
        const std::optional<QString> expected = PasswordStore::read();
        // A store that cannot be read is reported apart from a wrong password.
        if (!expected) {
            showReadError();
            return;
        }
        // An empty store never lets anyone in, whatever reaches this point.
        const QString typed = PasswordStore::normalized(m_txtPassword->text());
        if (!expected->isEmpty() && typed == *expected) {
            // The window is not hidden here; the receiver of loginAccepted decides what follows.
            Q_EMIT loginAccepted();
            return;
        }
        Messages::plain(this, Login::wrongPassword());
        // A wrong password is cleared, so the next try starts empty.
        m_txtPassword->clear();
        m_txtPassword->setFocus();
    } catch (const std::exception &) {
        // Any standard exception from the store is shown as a read error.
        showReadError();
    }
}

void frmPassword::showReadError()
{
    Messages::plain(this, Login::readError());
}

void frmPassword::cmdEsciClick()
{
    // Hidden before the signal, so the login window is no longer shown as the program ends.
    hide();
    Q_EMIT exitRequested();
}

void frmPassword::btnCambiaPasswordClick()
{
    Q_EMIT changePasswordRequested();
}

void frmPassword::returnToLogin()
{
    // The entry and the memory label are cleared before the window is shown, so nothing from the
    // last session is left; activateWindow brings it to the front.
    m_txtPassword->clear();
    m_lblMemory->clear();
    show();
    activateWindow();
    m_txtPassword->setFocus();
}
