// The print window of the employee sheet, frmStampaDipendenti: opened by the
// records window's print command, it fills the sheet from the record shown
// and the photo, and prints it through the print dialog.
#pragma once

#include "reports/SheetWindow.h"

class frmStampaDipendenti : public SheetWindow
{
    Q_OBJECT

public:
    explicit frmStampaDipendenti(QWidget *parent);

protected:
    bool output(const Report::PreparedReport &sheet, QString *error) override;
};
