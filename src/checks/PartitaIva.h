// The partita IVA check window frmPartitaIva: the user types or corrects a
// VAT number, has its check digit verified and, for a valid one, learns
// which VAT office issued it. Only digits, Backspace, Delete and the left
// and right arrows act in the field.
#pragma once

#include "checks/CheckWindow.h"

class frmPartitaIva : public CheckWindow
{
    Q_OBJECT

public:
    explicit frmPartitaIva(QWidget *parent);

    QLineEdit *txtPartitaIva() const { return field(); }

    // True when the key must have no effect.
    bool txtPartitaIvaKeyDown(QKeyEvent *key);

protected:
    void check() override;
    bool fieldKeyDown(QKeyEvent *key) override { return txtPartitaIvaKeyDown(key); }
};
