// The employee search window frmTrovaDipendenti. Its filter panel takes up
// to ten texts; Cerca lists every record of the archive on which all the
// given texts occur, one line each, on the result panel, where Trova steps
// through the lines holding a word, Stampa prints the list as the summary
// list, and a double-click hands the record behind a line to the window's
// target and closes.
//
// The window is per use: its opener sets the memory label and the target
// before showing it. The badge import window is the same window. It never
// reaches for the window that opened it: the chosen record and its number go
// to the target, and nowhere when the opener set none.
#pragma once

#include "archive/EmployeeRecord.h"
#include "archive/FileStamp.h"
#include "platform/FixedDialog.h"
#include "reports/ReportModel.h"

#include <QList>
#include <QStringList>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class CentredPanel;
class LineList;
class QuickFindBox;

class frmTrovaDipendenti : public FixedDialog
{
    Q_OBJECT

public:
    // The memory label of the records window's search.
    static constexpr QStringView kMemoryRecords = u"dipendenti";

    explicit frmTrovaDipendenti(QWidget *parent);

    // The record chosen by a double-click and its number in the archive.
    using Target = std::function<void(const EmployeeRecord &record, qint64 number)>;
    void setTarget(Target target) { m_target = std::move(target); }
    void setMemory(const QString &memory);

    // The summary list as last filled for printing.
    const Report::Template &summaryList() const { return m_summaryList; }

    void btnCercaMouseDown();
    void btnCercaClick();
    void lstRecordsDblClick();
    void btnStampaClick();
    void btnChiudiClick() { closeWindow(); }

    void done(int result) override;

protected:
    // The same window under another name and caption.
    frmTrovaDipendenti(QWidget *parent, const QString &objectName, const QString &caption);

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildFilterPanel();
    void buildResultPanel();

    Target m_target;
    Report::Template m_summaryList;
    // For each listed line, the last record giving it, and the archive as
    // the search read it: a chosen line's record is read alone while the
    // archive stays so.
    QList<qint64> m_numbers;
    FileStamp m_stamp;
    CentredPanel *m_panAvvio = nullptr;
    CentredPanel *m_panContainer = nullptr;
    QList<QLineEdit *> m_filters; // in Enter order
    QLabel *m_lblAttendere = nullptr;
    QLabel *m_lblConta = nullptr;
    QLabel *m_lblMemory = nullptr;
    QuickFindBox *m_quickFind = nullptr;
    LineList *m_lstRecords = nullptr;
    QLabel *m_lblTrovate = nullptr;
    QList<QPushButton *> m_buttons;
};

// The badge import window frmImportaDipendenti: the search window under its
// own caption, opened by the badge window, whose pick fills the badge.
class frmImportaDipendenti : public frmTrovaDipendenti
{
    Q_OBJECT

public:
    // The memory label of the badge window's import.
    static constexpr QStringView kMemoryBadge = u"tessera";

    explicit frmImportaDipendenti(QWidget *parent);
};
