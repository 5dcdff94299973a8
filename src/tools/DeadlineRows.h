// The deadlines as the tools window lists them: one row per deadline due,
// the badges' among them, with its expiry date, type, employee, record
// number, state and note; those past in red and those whose date cannot be
// read in grey, their state saying so in words too. A click on a heading
// sorts the list by that column; the expiry and the state sort by date.
#pragma once

#include "deadlines/DeadlineList.h"
#include "platform/SortedRows.h"

#include <vector>

namespace DeadlineRows {

enum Column
{
    ExpiryColumn,
    TypeColumn,
    NameColumn,
    NumberColumn,
    StateColumn,
    NoteColumn,
    ColumnCount
};

// The text of one of a deadline's columns, and of all of them in order.
QString column(const Deadline &deadline, int column);
QStringList columns(const Deadline &deadline);
QStringList headings();

// Whether it is a badge's expiry rather than a deadline of the file.
bool isBadge(const Deadline &deadline);

} // namespace DeadlineRows

class DeadlineRowsModel : public SortableTableModel
{
    Q_OBJECT

public:
    explicit DeadlineRowsModel(QObject *parent = nullptr);

    // The list becomes these deadlines, in their order.
    void setDeadlines(std::vector<Deadline> deadlines);
    const std::vector<Deadline> &deadlines() const { return m_deadlines; }
    // The deadline shown on that row, and all of them as shown.
    const Deadline &deadline(int shownRow) const { return m_deadlines[size_t(sourceRow(shownRow))]; }
    std::vector<Deadline> shownDeadlines() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    ColumnSort::Key sortKey(int sourceRow, int column) const override;

private:
    std::vector<Deadline> m_deadlines;
};
