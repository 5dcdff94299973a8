#include "app/CambiaPassword.h"

#include "app/Crypt.h"
#include "app/PasswordFields.h"
#include "app/PasswordStore.h"
#include "archive/TextRules.h"
#include "platform/Platform.h"
#include "platform/Widgets.h"
#include "platform/WindowParts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

using namespace Qt::StringLiterals;
using namespace PasswordFields;
using WindowParts::addCommand;

frmCambiaPassword::frmCambiaPassword()
    : FixedDialog(nullptr, u"frmCambiaPassword"_s, u" Cambia password"_s, QSize(kWidth, 410),
                  Placement::ScreenCentre)
{
    addLogo(this);
    auto *old = addCaption(this, u"lblRigo05"_s, u"Vecchia password:"_s, 136);
    m_txtPasswordOld = addField(this, u"txtPasswordOld"_s, u"effPasswordOld"_s, 158, old);
    auto *fresh = addCaption(this, u"lblRigo06"_s, u"Nuova password:"_s, 204);
    m_txtPasswordNew = addField(this, u"txtPasswordNew"_s, u"effPasswordNew"_s, 226, fresh);
    auto *confirm = addCaption(this, u"lblRigo07"_s, u"Conferma nuova password:"_s, 272);
    m_txtConferma = addField(this, u"txtConferma"_s, u"effConferma"_s, 294, confirm);
    const int buttons = 356;
    m_cmdOK = addCommand(this, u"cmdOK"_s, u"OK"_s, QRect(230, buttons, 100, kButtonHeight));
    auto *chiudi = addCommand(this, u"cmdEsci"_s, u"Chiudi"_s, QRect(340, buttons, 100, kButtonHeight));
    m_cmdOK->setEnabled(false);

    // Enter cycles through the three fields and never runs the change.
    installEnterCycle({m_txtPasswordOld, m_txtPasswordNew, m_txtConferma});
    setTabOrder(m_txtConferma, m_cmdOK);
    setTabOrder(m_cmdOK, chiudi);

    for (QLineEdit *field : {m_txtPasswordOld, m_txtPasswordNew, m_txtConferma})
        connect(field, &QLineEdit::textChanged, this, &frmCambiaPassword::fieldsChange);
    connect(m_cmdOK, &QPushButton::clicked, this, &frmCambiaPassword::cmdOKClick);
    connect(chiudi, &QPushButton::clicked, this, &frmCambiaPassword::cmdEsciClick);
    connect(this, &QDialog::finished, this, &frmCambiaPassword::FormClose);
}

void frmCambiaPassword::showEvent(QShowEvent *event)
{
    m_txtPasswordOld->clear();
    m_txtPasswordNew->clear();
    m_txtConferma->clear();
    FixedDialog::showEvent(event);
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
    if (!m_cmdOK->isEnabled())
        return;
    try {
        const std::optional<QString> current = PasswordStore::read();
        if (!current) {
            showChangeError();
            return;
        }
        if (PasswordStore::normalized(m_txtPasswordOld->text()) != *current) {
            Messages::plain(this, u"Attenzione: vecchia password errata."_s);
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
        if (TextRules::trimmed(m_txtPasswordNew->text()) != TextRules::trimmed(m_txtConferma->text())) {
            refuseNew(u"Attenzione: la nuova password non è stata confermata correttamente. E' necessario "
                      u"reinserire entrambi i valori."_s);
            return;
        }
        // The store keeps 8-bit characters, at most 255 of them: anything
        // else would not come back as typed, and nobody could log in.
        const QString password = PasswordStore::normalized(m_txtPasswordNew->text());
        if (!Crypt::canStore(password)) {
            refuseNew(u"Attenzione: la nuova password non può essere memorizzata. Usare al massimo 255 "
                      u"caratteri, senza simboli speciali come €."_s);
            return;
        }
        if (!PasswordStore::write(password)) {
            showChangeError();
            return;
        }
        Messages::plain(this, u"Modifica della password completata con successo."_s);
        closeWindow();
    } catch (const std::exception &) {
        showChangeError();
    }
}

void frmCambiaPassword::showChangeError()
{
    Messages::plain(this, u"Attenzione: si è verificato un errore durante la procedura di modifica della "
                          u"password. Si consiglia di reinstallare il software."_s);
}

void frmCambiaPassword::cmdEsciClick()
{
    closeWindow();
}

void frmCambiaPassword::FormClose()
{
    Q_EMIT closed();
}
