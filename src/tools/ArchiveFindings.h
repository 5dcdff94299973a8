// The findings of the archive check as the tools window lists them: one row
// per finding in record order, with the record number, the employee, the
// field as the records window captions it, the value, the verdict word and
// the sentence that explains it; identifiers that fail their check in red.
// A click on a heading sorts the list by that column.
#pragma once

#include "care/RecordRules.h"
#include "platform/SortedRows.h"

#include <vector>

namespace ArchiveFindings {

enum Column
{
    NumberColumn,
    NameColumn,
    FieldColumn,
    ValueColumn,
    VerdictColumn,
    ExplanationColumn,
    ColumnCount
};

// The field as the records window captions it, without the colon
// ("Codice fiscale", "Data scadenza").
QString fieldName(EmployeeField field);

// The text of one of a finding's columns, and of all of them in order.
QString column(const RecordFinding &finding, int column);
QStringList columns(const RecordFinding &finding);

// The finding whole, as the line under the list says it: the employee, the
// field and the explanation.
QString detail(const RecordFinding &finding);

} // namespace ArchiveFindings

class ArchiveFindingsModel : public SortableTableModel
{
    Q_OBJECT

public:
    explicit ArchiveFindingsModel(QObject *parent = nullptr);

    // The list becomes these findings.
    void setFindings(std::vector<RecordFinding> findings);
    void clear();
    // In the order they were found.
    const std::vector<RecordFinding> &findings() const { return m_findings; }
    // The finding shown on that row, and all of them as shown.
    const RecordFinding &finding(int shownRow) const { return m_findings[size_t(sourceRow(shownRow))]; }
    std::vector<RecordFinding> shownFindings() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    ColumnSort::Key sortKey(int sourceRow, int column) const override;

private:
    std::vector<RecordFinding> m_findings;
};
