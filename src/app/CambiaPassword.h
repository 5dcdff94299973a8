// The password change window frmCambiaPassword: checks the old password,
// takes the new one twice and keeps it, scrambled, in the store.
#pragma once

#include "platform/FixedDialog.h"

class QLineEdit;
class QPushButton;
class WindowRegistry;

class frmCambiaPassword : public FixedDialog
{
    Q_OBJECT

public:
    explicit frmCambiaPassword(WindowRegistry &windows);

    void cmdOKClick();
    void cmdEsciClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fieldsChange();
    void FormClose();
    void showChangeError();

    WindowRegistry &m_windows;
    QLineEdit *m_txtPasswordOld;
    QLineEdit *m_txtPasswordNew;
    QLineEdit *m_txtConferma;
    QPushButton *m_cmdOK;
};
