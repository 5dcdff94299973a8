/*
 * Presents a SpreadsheetImport's preview rows as a sortable table. Column 0 holds each row's fate,
 * and table column n (from 1) holds the import's column n − 1. Every view row passes through
 * sourceRow to reach the import's row, so sorting (through sortKey) only reorders the view, and
 * the vertical heading keeps each row's line in the file. The model holds the import's pointer
 * without owning it, so show(nullptr) has to come before the import it shows goes away.
 */
#include "tools/ImportPreview.h"

#include "care/CareTexts.h"
#include "care/SpreadsheetImport.h"
#include "platform/Palette.h"
#include "tools/ToolsTexts.h"

#include <QBrush>

using Fate = SpreadsheetImport::Fate;

ImportPreview::ImportPreview(QObject *parent) : SortableTableModel(parent) {}

void ImportPreview::show(const SpreadsheetImport *import)
{
    // The pointer is swapped and the row count handed to rowsReset inside one reset, so views drop
    // their indexes into the old import and the sort order restarts with the new count (0 when
    // there is no import).
    beginResetModel();
    m_import = import;
    rowsReset(m_import ? m_import->previewRows() : 0);
    endResetModel();
}

int ImportPreview::columnOfFile(int fileColumn) const
{
    if (!m_import)
        return -1;
    // The search matches each import column's fileColumn and adds one for the fate column; an
    // import column at index 2 read from file column 5 gives 3 for columnOfFile(5).
    const auto &columns = m_import->columns();
    for (int c = 0; c < int(columns.size()); ++c) {
        if (columns[size_t(c)].fileColumn == fileColumn)
            return c + 1;
    }
    return -1;
}

int ImportPreview::rowOfLine(qint64 line) const
{
    if (!m_import)
        return -1;
    // The rows go by their line in the file.
    int low = 0;
    for (int count = m_import->previewRows(); count > 0;) {
        const int half = count / 2;
        if (m_import->line(low + half) < line) {
            low += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    return low < m_import->previewRows() && m_import->line(low) == line ? shownRow(low) : -1;
}

int ImportPreview::rowCount(const QModelIndex &parent) const
{
    // A flat table: no item has children.
    return parent.isValid() || !m_import ? 0 : m_import->previewRows();
}

int ImportPreview::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_import ? 0 : int(m_import->columns().size()) + 1;
}

QVariant ImportPreview::data(const QModelIndex &index, int role) const
{
    if (!m_import || !index.isValid())
        return {};
    // The view row may be sorted, so every lookup below uses the import's own row.
    const int row = sourceRow(index.row());
    const Fate fate = m_import->fate(row);
    // Rows already in the archive, or unchanged by an update, are greyed across every column.
    const bool leftOut = fate == Fate::Present || fate == Fate::Unchanged;
    if (index.column() == 0) {
        switch (role) {
        case Qt::DisplayRole:
            return ToolsTexts::Import::fate(fate, m_import->recordOf(row), m_import->changes(row));
        case Qt::ForegroundRole:
            return leftOut ? QBrush(Palette::DimGrey) : QVariant();
        default:
            return {};
        }
    }
    const int column = index.column() - 1;
    const QString problem = m_import->cellProblem(row, column);
    const SpreadsheetImport::Column &meant = m_import->columns()[size_t(column)];
    // A column is greyed unless it fills a field, or unless it is computed while the update option
    // is on.
    const bool passedOver =
        meant.use != SpreadsheetImport::Column::Use::Field &&
        !(meant.use == SpreadsheetImport::Column::Use::Computed && m_import->options().update);
    // Only update rows mark a cell as changed, and only in the field columns whose field is among
    // that row's changes.
    const bool changed = fate == Fate::Update && meant.use == SpreadsheetImport::Column::Use::Field &&
                         m_import->changes(row).contains(meant.field);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_import->value(row, column);
    case Qt::ToolTipRole:
        return problem.isEmpty() ? QVariant() : problem;
    // A problem outweighs a change, which outweighs the grey of a passed-over column or left-out
    // row.
    case Qt::BackgroundRole:
        if (!problem.isEmpty())
            return QBrush(Palette::ImportProblem);
        if (changed)
            return QBrush(Palette::ImportChange);
        return passedOver || leftOut ? QBrush(Palette::PaleGrey) : QVariant();
    case Qt::ForegroundRole:
        if (!problem.isEmpty())
            return QBrush(Palette::ListWarning);
        return passedOver || leftOut ? QBrush(Palette::DimGrey) : QVariant();
    default:
        return {};
    }
}

ColumnSort::Key ImportPreview::sortKey(int sourceRow, int column) const
{
    // The fate column sorts by the same text it displays; the other columns sort by their stored
    // value.
    if (column == 0)
        return ToolsTexts::Import::fate(m_import->fate(sourceRow), m_import->recordOf(sourceRow),
                                        m_import->changes(sourceRow));
    return m_import->value(sourceRow, column - 1);
}

QVariant ImportPreview::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !m_import)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The row heading shows the file line of the sorted row, so it moves with the row.
    if (orientation == Qt::Vertical)
        return m_import->line(sourceRow(section));
    return section == 0 ? ToolsTexts::Import::fateHeading() : m_import->columnHeading(section - 1);
}
