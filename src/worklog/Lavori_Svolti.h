// The work-log window frmLavori_Svolti: the work log of the employee shown
// in the records window, one line per activity, with a quick find, the
// count of activities and the printout of the list; "Aggiungi attività" and
// "Modifica attività" lead to the entry panel, whose Salva appends the
// entry or overwrites it in place.
//
// The window is per use: its opener hands it the employee's name and the
// number of the record the records window shows before showing it. The
// number names the work-log file; no file is made or written without one.
#pragma once

#include "platform/FixedDialog.h"
#include "reports/ReportModel.h"

#include <QList>
#include <QStringList>

#include <optional>

class CentredPanel;
class LineList;
class PictureButton;
class QuickFindBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmLavori_Svolti : public FixedDialog
{
    Q_OBJECT

public:
    explicit frmLavori_Svolti(QWidget *parent);

    // The records window's name field as it reads, and the number of its
    // record (none for a record not saved yet).
    void setEmployee(const QString &name, std::optional<qint64> number);

    // The summary list as last filled for printing.
    const Report::Template &summaryList() const { return m_summaryList; }

    void FormShow();
    void btnAggiungiClick();
    void btnModificaClick();
    void btnSalvaClick();
    void impOggiClick();
    void btnStampaClick();
    void btnChiudiClick() { closeWindow(); }

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildListPanel();
    void buildEntryPanel();
    void showEntryPanel();

    Report::Template m_summaryList;
    QString m_name; // trimmed
    std::optional<qint64> m_number;
    CentredPanel *m_panContainer = nullptr;
    QWidget *m_panCosti = nullptr;
    QLabel *m_lblTitolo = nullptr;
    QuickFindBox *m_quickFind = nullptr;
    LineList *m_lstRecords = nullptr;
    QLabel *m_lblTotale = nullptr;
    QList<QLineEdit *> m_fields; // in Enter order, as the record's fields
    PictureButton *m_impOggi = nullptr;
    QLabel *m_lblPosizione = nullptr;
    QLabel *m_lblFile = nullptr;
    QList<QPushButton *> m_buttons;
};
