// Rows sorted by a column as a person expects: numbers by value, texts as
// read (numbers inside them by value, then letters without regard to case
// and accents), rows with equal keys in their own order; and a table model
// whose rows sort so, its own order kept underneath.
#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <functional>
#include <variant>
#include <vector>

namespace ColumnSort {

// What a row sorts by in a column: a number, or a text.
using Key = std::variant<qint64, QString>;

// Whether a goes before b.
bool less(const Key &a, const Key &b);

// The rows 0 to count - 1 in the order of their keys in that column, rows
// with equal keys in their own order; a column below 0 is the rows' own
// order.
std::vector<int> order(int count, int column, Qt::SortOrder sortOrder,
                       const std::function<Key(int row, int column)> &key);

} // namespace ColumnSort

// A table model whose rows sort by column. A subclass answers each row's
// key and reads its rows through sourceRow(); the shown order follows every
// reset of the rows.
class SortableTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    int sortColumn() const { return m_column; }

    // The subclass's row shown at shownRow, and back.
    int sourceRow(int shownRow) const;
    int shownRow(int sourceRow) const;

protected:
    virtual ColumnSort::Key sortKey(int sourceRow, int column) const = 0;
    // The rows changed: call between beginResetModel() and endResetModel().
    void rowsReset(int count);

private:
    void arrange(int count);

    std::vector<int> m_rows;  // shown row -> source row; empty: the rows' own order
    std::vector<int> m_shown; // source row -> shown row
    int m_column = -1;
    Qt::SortOrder m_order = Qt::AscendingOrder;
};
