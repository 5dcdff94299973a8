// The codice fiscale check window frmCodFisc: the user types or corrects a
// personal tax code and has its check character verified.
#pragma once

#include "checks/CheckWindow.h"

class frmCodFisc : public CheckWindow
{
    Q_OBJECT

public:
    explicit frmCodFisc(QWidget *parent);

    QLineEdit *txtCodFisc() const { return field(); }

    void txtCodFiscTyping() { trimUpperField(); }

protected:
    void check() override;
};
