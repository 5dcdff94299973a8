// The window of an employee's deadlines frmScadenzeDipendente: every
// employee of the archive in a list with the quick find above it, and the
// deadlines of the one chosen, those renewed or removed included, with the
// fields of the deadline chosen and the commands that add one, change it,
// mark it done today (a new deadline follows it, its history kept) and
// remove it after a question. Each change is written at once, whole or not
// at all.
//
// The window is per use: its opener names the employee shown first.
#pragma once

#include "deadlines/DeadlineChanges.h"
#include "deadlines/DeadlineList.h"
#include "deadlines/DeadlineRecord.h"
#include "platform/FixedDialog.h"

#include <QStringList>

#include <vector>

class LineList;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QuickFindBox;

class frmScadenzeDipendente : public FixedDialog
{
    Q_OBJECT

public:
    enum Column
    {
        TypeColumn,
        DoneColumn,
        ExpiryColumn,
        StateColumn,
        NoteColumn,
        ColumnCount
    };

    explicit frmScadenzeDipendente(QWidget *parent);

    // The employee (record number) shown when the window shows; 0 or one
    // the archive does not hold: the first.
    void setEmployee(qint64 number) { m_wanted = number; }
    // The employee shown, 0 when none is.
    qint64 employee() const { return m_employee; }

    LineList *lstDipendenti() const { return m_lstDipendenti; }
    QTreeWidget *lstScadenze() const { return m_lstScadenze; }
    QuickFindBox *quickFind() const { return m_quickFind; }
    QComboBox *cboTipo() const { return m_cboTipo; }
    QLineEdit *txtDataEsecuzione() const { return m_txtDataEsecuzione; }
    QLineEdit *txtDataScadenza() const { return m_txtDataScadenza; }
    QLineEdit *txtNote() const { return m_txtNote; }
    // The deadline records listed, in the list's order.
    const std::vector<Deadline> &deadlines() const { return m_deadlines; }

    void FormShow();
    void btnAggiungiClick();
    void btnModificaClick();
    void btnRinnovataClick();
    void btnRimuoviClick();
    void btnChiudiClick() { closeWindow(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildFields(QWidget *panel);
    void buildCommands(QWidget *panel);
    // The employee of that line of lstDipendenti shown, and the deadline of
    // record (if any) chosen in the list.
    void showEmployee(int row, qint64 record = 0);
    void fillFields(int row);
    // The deadline chosen, or nullptr after telling the user to choose one.
    const Deadline *chosen();
    // The fields as a record of the employee shown.
    DeadlineRecord fromFields() const;
    // The outcome of a change told when it failed; the list read again on
    // the record written.
    void changed(const DeadlineChanges::Outcome &outcome);

    qint64 m_wanted = 0;
    qint64 m_employee = 0;
    QStringList m_names; // of the archive's records, trimmed
    std::vector<Deadline> m_deadlines;
    QLabel *m_lblTitolo = nullptr;
    QuickFindBox *m_quickFind = nullptr;
    LineList *m_lstDipendenti = nullptr;
    QLabel *m_lblDipendente = nullptr;
    QTreeWidget *m_lstScadenze = nullptr;
    QComboBox *m_cboTipo = nullptr;
    QLineEdit *m_txtDataEsecuzione = nullptr;
    QLineEdit *m_txtDataScadenza = nullptr;
    QLineEdit *m_txtNote = nullptr;
};
