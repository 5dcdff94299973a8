// The tools window's section of the deadlines: how many days ahead to look
// and which type, every deadline in force of the employees due within them
// or past (the badges' expiry among them), by date, sorted by any column,
// printed on A4; the deadlines in force written for the office calendar;
// an employee's deadlines opened from a line, or from the command that
// chooses an employee; and the table of the kinds of deadline.
#pragma once

#include "archive/FileStamp.h"
#include "tools/ArchiveCheckSection.h"

#include <QWidget>

#include <array>
#include <functional>

class DeadlineRowsModel;
class HintLine;
class QComboBox;
class QLabel;
class QSpinBox;
class QTreeView;

// Where the section's lines and commands lead; set by the program.
struct DeadlineOpeners
{
    // The deadlines of the employee of record number (0: the first of the
    // archive).
    std::function<void(QWidget *parent, qint64 employee)> employee;
    // The table of the kinds of deadline.
    std::function<void(QWidget *parent)> types;
};

class DeadlinesSection : public QWidget
{
    Q_OBJECT

public:
    DeadlinesSection(HintLine *hintLine, const DeadlineOpeners &deadlines, const RecordOpener &record,
                     QWidget *parent);

    QSpinBox *txtGiorniScadenze() const { return m_txtGiorni; }
    QComboBox *cboTipoScadenza() const { return m_cboTipo; }
    QTreeView *lstScadenze() const { return m_lstScadenze; }
    QLabel *lblConteggioScadenze() const { return m_lblConteggio; }
    const DeadlineRowsModel &rows() const { return *m_rows; }

    // Reads the deadlines, the types and the archive again and lists them.
    void refresh();
    // Lists again when a file changed since it was listed (a change in an
    // employee's deadlines, a record saved, another computer).
    void followFiles();
    // The employee's deadlines of that row opened; a badge's record in the
    // records window.
    void openRow(int row);

    void cmdAggiornaScadenzeClick();
    void cmdAnteprimaScadenzeClick();
    void cmdStampaScadenzeClick();
    void cmdCalendarioClick();
    void cmdDipendenteClick();
    void cmdTipiClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildList();
    // The type chosen in the filter, empty for every type.
    QString typeFilter() const;
    // The filter's lines from the table of types, the type chosen kept.
    void fillTypes();
    // Whether a file is there, and its stamp: the deadlines, the archive
    // and the types, as listed.
    struct Seen
    {
        bool exists = false;
        FileStamp stamp;
        static Seen of(const QString &path);
        bool same(const Seen &other) const;
    };
    static std::array<Seen, 3> seen();

    HintLine *m_hintLine;
    const DeadlineOpeners &m_openers;
    const RecordOpener &m_recordOpener;
    DeadlineRowsModel *m_rows;
    std::array<Seen, 3> m_listedFiles;
    bool m_listed = false;
    bool m_listRead = false;
    int m_listedDays = 0;
    QString m_listedType;
    QSpinBox *m_txtGiorni = nullptr;
    QComboBox *m_cboTipo = nullptr;
    QTreeView *m_lstScadenze = nullptr;
    QLabel *m_lblConteggio = nullptr;
};
