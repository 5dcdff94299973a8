// The preview window of the employee sheet, frmAnteprimaDipendenti: opened
// by the records window's preview command, it fills the sheet from the
// record shown and the photo, and shows it in the preview window.
#pragma once

#include "reports/SheetWindow.h"

class frmAnteprimaDipendenti : public SheetWindow
{
    Q_OBJECT

public:
    explicit frmAnteprimaDipendenti(QWidget *parent);

protected:
    bool output(const Report::PreparedReport &sheet, QString *error) override;
};
