// The tools window's section of the archive check: the command that checks
// every record of the archive (on a thread of its own, with its progress
// under the list and a command that stops it), the list of what it found,
// one line per finding, with the record each comes from opened in the
// records window by a double-click or Enter, and the list's preview and
// print.
#pragma once

#include "archive/EmployeeRecord.h"

#include <QWidget>

#include <functional>

class ArchiveCheckRun;
class ArchiveFindingsModel;
class HintLine;
class QLabel;
class QModelIndex;
class QPushButton;
class QTreeView;

// A record the records window is to show: read from the archive, the
// field to correct, and the line that says why it was opened.
struct RecordToCorrect
{
    EmployeeRecord record;
    qint64 number = 0;
    EmployeeField field = EmployeeField::Dipendente;
    QString why;
};

// Shows a record in the records window; set by the program.
using RecordOpener = std::function<void(QWidget *parent, const RecordToCorrect &request)>;

// Record number of the archive handed to opener with its field and why,
// or the user told that it cannot be read or is gone.
void openRecordNumbered(QWidget *window, const RecordOpener &opener, qint64 number, EmployeeField field,
                        const QString &why);

class ArchiveCheckSection : public QWidget
{
    Q_OBJECT

public:
    ArchiveCheckSection(HintLine *hintLine, const RecordOpener &opener, QWidget *parent);
    ~ArchiveCheckSection() override;

    QTreeView *lstSegnalazioni() const { return m_lstSegnalazioni; }
    QLabel *lblSegnalazioni() const { return m_lblSegnalazioni; }
    QLabel *lblDettaglio() const { return m_lblDettaglio; }
    const ArchiveFindingsModel &findings() const { return *m_findings; }
    bool isChecking() const;

    // Starts the check; the list fills when it ends.
    void cmdControllaClick();
    void cmdInterrompiClick();
    void cmdAnteprimaSegnalazioniClick();
    void cmdStampaSegnalazioniClick();
    // Shows the record of the finding in row in the records window.
    void openFinding(int row);

    // The list emptied: what it showed no longer holds (the data were
    // restored from a backup).
    void forget();

Q_SIGNALS:
    // A check ended, its list shown.
    void checked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildList();
    void showProgress(qint64 checked, qint64 records);
    void checkEnded();
    void setChecking(bool checking);

    HintLine *m_hintLine;
    const RecordOpener &m_opener;
    ArchiveCheckRun *m_run;
    ArchiveFindingsModel *m_findings;
    QTreeView *m_lstSegnalazioni = nullptr;
    QLabel *m_lblSegnalazioni = nullptr;
    QLabel *m_lblDettaglio = nullptr;
    QPushButton *m_cmdControlla = nullptr;
    QPushButton *m_cmdInterrompi = nullptr;
};
