// The window of the kinds of deadline frmTipiScadenza: the table of types
// as the lists and the calendar use it, one row per type with its validity
// in months (empty where a doctor or an office sets the date) and the days
// ahead to warn, rows added and removed, and the whole table saved at once.
// Types no longer in the table stay on the deadlines that have them.
//
// The window is per use.
#pragma once

#include "platform/FixedDialog.h"

class QTableWidget;

class frmTipiScadenza : public FixedDialog
{
    Q_OBJECT

public:
    enum Column
    {
        NameColumn,
        MonthsColumn,
        WarningColumn,
        ColumnCount
    };

    explicit frmTipiScadenza(QWidget *parent);

    QTableWidget *grdTipi() const { return m_grdTipi; }

    void FormShow();
    void btnAggiungiClick();
    void btnEliminaClick();
    void btnSalvaClick();
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void addRow(const QString &name, const QString &months, const QString &warning);

    QTableWidget *m_grdTipi = nullptr;
    bool m_changed = false;
};
