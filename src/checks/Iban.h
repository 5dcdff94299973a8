// The IBAN check window frmIban: the user types or corrects a bank account
// number in IBAN form and has its check digits verified.
#pragma once

#include "checks/CheckWindow.h"

class frmIban : public CheckWindow
{
    Q_OBJECT

public:
    explicit frmIban(QWidget *parent);

    QLineEdit *txtIban() const { return field(); }

    void txtIbanTyping() { trimUpperField(); }

protected:
    void check() override;
};
