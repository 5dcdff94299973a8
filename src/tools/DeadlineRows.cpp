/*
 * Gives each deadline its column texts and the list's headings, and holds the listed deadlines as
 * a sortable table model. The model keeps the deadlines in the order setDeadlines receives them.
 * Every read by shown row goes through deadline(), which maps it to that stored order, so data,
 * shownDeadlines and the callers all see the sorted view. sortKey gives the base class one key per
 * stored row and column; for expiry and state that key is the stored position itself.
 */
#include "tools/DeadlineRows.h"

#include "deadlines/DeadlineTexts.h"
#include "platform/Palette.h"
#include "tools/ToolsTexts.h"

namespace DeadlineRows {

QString column(const Deadline &deadline, int column)
{
    switch (column) {
    case ExpiryColumn:
        return deadline.expiryText;
    case TypeColumn:
        return deadline.type;
    case NameColumn:
        return deadline.name;
    case NumberColumn:
        // A zero or negative employee shows an empty cell rather than 0.
        return deadline.employee > 0 ? QString::number(deadline.employee) : QString();
    case StateColumn:
        return deadline.state;
    case NoteColumn:
        return deadline.note;
    default:
        // A column outside the enum gives an empty text.
        return {};
    }
}

QStringList columns(const Deadline &deadline)
{
    QStringList texts;
    texts.reserve(ColumnCount);
    for (int c = 0; c < ColumnCount; ++c)
        texts.append(column(deadline, c));
    return texts;
}

QStringList headings()
{
    // The expiring badges' words, where the two lists show the same.
    using namespace ToolsTexts;
    // Must follow the Column enum's order, since headerData and printing index it by column.
    return {Badges::expiryColumn(), Deadlines::typeColumn(), Badges::nameColumn(),
            Badges::numberColumn(), Badges::stateColumn(),   Deadlines::noteColumn()};
}

bool isBadge(const Deadline &deadline)
{
    // A record number of zero is what marks a badge's line.
    return deadline.record == 0;
}

} // namespace DeadlineRows

using namespace DeadlineRows;

DeadlineRowsModel::DeadlineRowsModel(QObject *parent) : SortableTableModel(parent) {}

void DeadlineRowsModel::setDeadlines(std::vector<Deadline> deadlines)
{
    beginResetModel();
    m_deadlines = std::move(deadlines);
    // The base is told the new count inside the reset, before the views read again.
    rowsReset(int(m_deadlines.size()));
    endResetModel();
}

std::vector<Deadline> DeadlineRowsModel::shownDeadlines() const
{
    std::vector<Deadline> shown;
    shown.reserve(m_deadlines.size());
    // Walks the shown rows, so the result follows the current sort, not the stored order.
    for (int row = 0; row < int(m_deadlines.size()); ++row)
        shown.push_back(deadline(row));
    return shown;
}

ColumnSort::Key DeadlineRowsModel::sortKey(int sourceRow, int column) const
{
    switch (column) {
    case ExpiryColumn:
    case StateColumn:
        // The list's own order is by date, those without one last.
        return qint64(sourceRow);
    case NumberColumn:
        // A numeric key, so 9 sorts before 10.
        return m_deadlines[size_t(sourceRow)].employee;
    default:
        return DeadlineRows::column(m_deadlines[size_t(sourceRow)], column);
    }
}

int DeadlineRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_deadlines.size());
}

int DeadlineRowsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant DeadlineRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_deadlines.size()))
        return {};
    const Deadline &deadline = this->deadline(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole: // the whole text of a column too narrow for it
        return DeadlineRows::column(deadline, index.column());
    case Qt::ForegroundRole:
        // Overdue is checked first, so a deadline that is both overdue and without a date shows as
        // a warning.
        if (deadline.overdue())
            return QVariant(Palette::ListWarning);
        if (!deadline.expiry)
            return QVariant(Palette::ListUnreadable);
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == NumberColumn)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant DeadlineRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return headings().at(section);
}
