// The password change window frmCambiaPassword: checks the old password,
// takes the new one twice and keeps it, scrambled, in the store.
#pragma once

#include "platform/FixedDialog.h"

class QLineEdit;
class QPushButton;

class frmCambiaPassword : public FixedDialog
{
    Q_OBJECT

public:
    frmCambiaPassword();

    void cmdOKClick();
    void cmdEsciClick();

Q_SIGNALS:
    // The window has closed, by either command.
    void closed();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fieldsChange();
    void FormClose();
    void showChangeError();

    QLineEdit *m_txtPasswordOld;
    QLineEdit *m_txtPasswordNew;
    QLineEdit *m_txtConferma;
    QPushButton *m_cmdOK;
};
