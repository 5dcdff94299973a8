// The findings of the archive check as the tools window lists them: one row
// per finding in record order, with the record number, the employee, the
// field as the records window captions it, the value, the verdict word and
// the sentence that explains it; identifiers that fail their check in red.
#pragma once

#include "care/ArchiveAudit.h"

#include <QAbstractTableModel>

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

// The texts of one finding's columns, in column order.
QStringList columns(const AuditFinding &finding);

} // namespace ArchiveFindings

class ArchiveFindingsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ArchiveFindingsModel(QObject *parent = nullptr);

    // The list becomes these findings.
    void setFindings(std::vector<AuditFinding> findings);
    void clear();
    const std::vector<AuditFinding> &findings() const { return m_findings; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<AuditFinding> m_findings;
};
