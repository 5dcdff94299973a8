// The window of the register of changes frmRegistroModifiche: who changed
// the employees' data and when, one line per change (the day and time, the
// computer, the user, what made the change, the record and the names of the
// fields changed, never their values), filtered by record and by days, and
// printed as listed.
//
// The window is per use: the privacy section makes it for the record chosen.
#pragma once

#include "archive/ChangeRegister.h"
#include "platform/FixedDialog.h"

#include <vector>

class QLabel;
class QLineEdit;
class QSpinBox;
class QTreeWidget;

class frmRegistroModifiche : public FixedDialog
{
    Q_OBJECT

public:
    enum Column
    {
        WhenColumn,
        ComputerColumn,
        UserColumn,
        KindColumn,
        RecordColumn,
        FieldsColumn,
        ColumnCount
    };

    explicit frmRegistroModifiche(QWidget *parent);

    // The record whose changes are shown first; 0 for every record.
    void setRecord(qint64 record);

    QSpinBox *txtSchedaRegistro() const { return m_txtScheda; }
    QLineEdit *txtDal() const { return m_txtDal; }
    QLineEdit *txtAl() const { return m_txtAl; }
    QTreeWidget *lstRegistro() const { return m_lstRegistro; }
    QLabel *lblConteggioRegistro() const { return m_lblConteggio; }

    void FormShow();
    void btnAggiornaClick();
    void btnStampaClick();
    void btnChiudiClick() { closeWindow(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::vector<ChangeRegister::Line> m_shown;
    QSpinBox *m_txtScheda = nullptr;
    QLineEdit *m_txtDal = nullptr;
    QLineEdit *m_txtAl = nullptr;
    QTreeWidget *m_lstRegistro = nullptr;
    QLabel *m_lblConteggio = nullptr;
};
