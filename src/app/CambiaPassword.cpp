/*
 * Builds the password change window and runs the change. The three fields are cleared on every
 * show. The OK command stays disabled until none of them is blank, and Enter only moves between
 * them, so the change runs only from OK or its key. cmdOKClick reads the stored password, checks
 * the old one against it, checks that the new one and its confirmation agree and that the store
 * can keep it, then writes it. Each refusal clears only the fields concerned. Closing by either
 * command emits closed through QDialog::finished.
 */
#include "app/CambiaPassword.h"

#include "app/AppTexts.h"
#include "app/Crypt.h"
#include "app/PasswordFields.h"
#include "app/PasswordStore.h"
#include "archive/TextRules.h"
#include "platform/CommandKeys.h"
#include "platform/Fonts.h"
#include "platform/Platform.h"
#include "platform/Widgets.h"
#include "platform/WindowParts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

using namespace Qt::StringLiterals;
using namespace PasswordFields;
using namespace AppTexts;
using WindowParts::addCommand;
using WindowParts::addLabel;

frmCambiaPassword::frmCambiaPassword()
    : FixedDialog(nullptr, u"frmCambiaPassword"_s, PasswordChange::caption(), QSize(kWidth, 410),
                  Placement::ScreenCentre)
{
    addLogo(this);
    auto *old = addLabel(this, u"lblRigo05"_s, PasswordChange::oldPasswordCaption(), captionAt(136),
                         Fonts::verdana(10));
    m_txtPasswordOld = addField(this, u"txtPasswordOld"_s, u"effPasswordOld"_s, 158, old);
    auto *fresh = addLabel(this, u"lblRigo06"_s, PasswordChange::newPasswordCaption(), captionAt(204),
                           Fonts::verdana(10));
    m_txtPasswordNew = addField(this, u"txtPasswordNew"_s, u"effPasswordNew"_s, 226, fresh);
    auto *confirm = addLabel(this, u"lblRigo07"_s, PasswordChange::confirmationCaption(), captionAt(272),
                             Fonts::verdana(10));
    m_txtConferma = addField(this, u"txtConferma"_s, u"effConferma"_s, 294, confirm);
    const int buttons = 356;
    m_cmdOK =
        addCommand(this, u"cmdOK"_s, PasswordChange::okCommand(), QRect(230, buttons, 100, kButtonHeight));
    auto *chiudi = addCommand(this, u"cmdEsci"_s, PasswordChange::closeCommand(),
                              QRect(340, buttons, 100, kButtonHeight));
    // Disabled at the start; fieldsChange enables it once all three fields hold more than blanks.
    m_cmdOK->setEnabled(false);

    // Enter cycles through the three fields and never runs the change.
    installEnterCycle({m_txtPasswordOld, m_txtPasswordNew, m_txtConferma});
    // Tab leaves the confirmation for OK, then for the close command.
    setTabOrder(m_txtConferma, m_cmdOK);
    setTabOrder(m_cmdOK, chiudi);

    for (QLineEdit *field : {m_txtPasswordOld, m_txtPasswordNew, m_txtConferma})
        connect(field, &QLineEdit::textChanged, this, &frmCambiaPassword::fieldsChange);
    connect(m_cmdOK, &QPushButton::clicked, this, &frmCambiaPassword::cmdOKClick);
    connect(chiudi, &QPushButton::clicked, this, &frmCambiaPassword::cmdEsciClick);
    connect(this, &QDialog::finished, this, &frmCambiaPassword::FormClose);

    static const CommandKeys::Key keys[] = {
        {u"cmdOK", QKeySequence(Qt::ALT | Qt::Key_O)},
        {u"cmdEsci", CommandKeys::close()},
    };
    CommandKeys::give(this, keys);
}

void frmCambiaPassword::showEvent(QShowEvent *event)
{
    // Cleared at each show, so a reopened window never keeps the passwords typed the last time.
    m_txtPasswordOld->clear();
    m_txtPasswordNew->clear();
    m_txtConferma->clear();
    FixedDialog::showEvent(event);
    // Focus is set after the base showEvent, once the window is shown.
    m_txtPasswordOld->setFocus();
}

void frmCambiaPassword::fieldsChange()
{
    m_cmdOK->setEnabled(!TextRules::isBlank(m_txtPasswordOld->text()) &&
                        !TextRules::isBlank(m_txtPasswordNew->text()) &&
                        !TextRules::isBlank(m_txtConferma->text()));
}

void frmCambiaPassword::cmdOKClick()
{
    // The method is public and may be called directly; while any field is blank it does nothing.
    if (!m_cmdOK->isEnabled())
        return;
    try {
        // A store that cannot be read gives the same change error as a failed write.
        const std::optional<QString> current = PasswordStore::read();
        if (!current) {
            showChangeError();
            return;
        }
        // The old password is compared in the store's normalized form, as the login compares it; a
        // mismatch clears only the old field.
        if (PasswordStore::normalized(m_txtPasswordOld->text()) != *current) {
            Messages::plain(this, PasswordChange::wrongOldPassword());
            m_txtPasswordOld->clear();
            m_txtPasswordOld->setFocus();
            return;
        }
        const auto refuseNew = [this](const QString &message) {
            Messages::plain(this, message);
            m_txtPasswordNew->clear();
            m_txtConferma->clear();
            m_txtPasswordNew->setFocus();
        };
        // The two new entries are compared after TextRules::trimmed, before either is normalized
        // for storing.
        if (TextRules::trimmed(m_txtPasswordNew->text()) != TextRules::trimmed(m_txtConferma->text())) {
            refuseNew(PasswordChange::notConfirmed());
            return;
        }
        // The store keeps 8-bit characters, at most 255 of them: anything
        // else would not come back as typed, and nobody could log in.
        const QString password = PasswordStore::normalized(m_txtPasswordNew->text());
        if (!Crypt::canStore(password)) {
            refuseNew(PasswordChange::cannotBeStored());
            return;
        }
        // A failed write leaves the fields as typed, so the change can be tried again.
        if (!PasswordStore::write(password)) {
            showChangeError();
            return;
        }
        Messages::plain(this, PasswordChange::changed());
        // The window closes only after the new password is written and the user is told.
        closeWindow();
    } catch (const std::exception &) {
        // Any standard exception from reading, normalizing or writing ends in the change error
        // instead of leaving the slot.
        showChangeError();
    }
}

void frmCambiaPassword::showChangeError()
{
    Messages::plain(this, PasswordChange::changeError());
}

void frmCambiaPassword::cmdEsciClick()
{
    closeWindow();
}

void frmCambiaPassword::FormClose()
{
    // Connected to QDialog::finished, so closed follows every close, by OK, by the close command
    // or otherwise.
    Q_EMIT closed();
}
