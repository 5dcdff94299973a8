// The login window frmPassword, the program's main window: nothing else is
// reachable until the password kept in the store is typed.
#pragma once

#include "platform/FixedDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frmPassword : public FixedDialog
{
    Q_OBJECT

public:
    frmPassword();

    QLineEdit *txtPassword() const { return m_txtPassword; }

    // Back from the password change: empty field, shown, focused.
    void returnToLogin();

    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();

Q_SIGNALS:
    // The right password was typed.
    void loginAccepted();
    void changePasswordRequested();
    // "Esci", or the window closed before the login: the program ends.
    void exitRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void txtPasswordChange();
    void txtPasswordKeyDown();
    void showReadError();

    QLineEdit *m_txtPassword;
    QPushButton *m_cmdOK;
    QLabel *m_lblMemory;
};
