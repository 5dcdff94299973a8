/*
 * Turns each RecordFinding into the texts the tools window and the printed list show: one column's
 * text, all of them in order, or the whole finding as a sentence. ArchiveFindingsModel keeps the
 * findings in the order they were found and leaves the row order to SortableTableModel. It maps
 * each shown row back through sourceRow and supplies sortKey for the comparisons. data builds
 * texts only when the view asks for them.
 */
#include "tools/ArchiveFindings.h"

#include "care/ArchiveCheck.h"
#include "care/CareTexts.h"
#include "employees/EmployeeForm.h"
#include "platform/Palette.h"
#include "tools/ToolsTexts.h"

#include <QColor>

using namespace Qt::StringLiterals;

namespace ArchiveFindings {

QString fieldName(EmployeeField field)
{
    // A field with a form caption uses that caption minus one trailing colon. Other fields fall
    // back to the record layout's own field name.
    if (const FormField *form = EmployeeForm::formField(field)) {
        QString caption = form->captionText();
        if (caption.endsWith(u':'))
            caption.chop(1);
        return caption;
    }
    return QString::fromLatin1(EmployeeRecord::layout().field(int(field)).name);
}

QString column(const RecordFinding &finding, int column)
{
    switch (column) {
    case NumberColumn:
        return QString::number(finding.record);
    case NameColumn:
        return finding.name;
    case FieldColumn:
        return fieldName(finding.field);
    case ValueColumn:
        return finding.value;
    case VerdictColumn:
        return CareTexts::verdictWord(finding.kind);
    case ExplanationColumn:
        return CareTexts::explanation(finding);
    // Column numbers outside the enum give an empty text, never a fault.
    default:
        return {};
    }
}

QStringList columns(const RecordFinding &finding)
{
    QStringList texts;
    texts.reserve(ColumnCount);
    for (int c = 0; c < ColumnCount; ++c)
        texts.append(column(finding, c));
    return texts;
}

QString detail(const RecordFinding &finding)
{
    return ToolsTexts::Archive::findingDetail(finding.name, fieldName(finding.field),
                                              CareTexts::explanation(finding));
}

} // namespace ArchiveFindings

ArchiveFindingsModel::ArchiveFindingsModel(QObject *parent) : SortableTableModel(parent) {}

void ArchiveFindingsModel::setFindings(std::vector<RecordFinding> findings)
{
    beginResetModel();
    m_findings = std::move(findings);
    rowsReset(int(m_findings.size()));
    endResetModel();
}

std::vector<RecordFinding> ArchiveFindingsModel::shownFindings() const
{
    std::vector<RecordFinding> shown;
    shown.reserve(m_findings.size());
    // finding(row) maps each shown row through sourceRow, so the copy follows the current sort
    // rather than the order found.
    for (int row = 0; row < int(m_findings.size()); ++row)
        shown.push_back(finding(row));
    return shown;
}

ColumnSort::Key ArchiveFindingsModel::sortKey(int sourceRow, int column) const
{
    // sortRow is a source row here, so the vector is indexed directly, with no mapping.
    const RecordFinding &finding = m_findings[size_t(sourceRow)];
    // Record numbers compare as numbers, not text, so 10 sorts after 9 rather than after 1.
    if (column == ArchiveFindings::NumberColumn)
        return finding.record;
    return ArchiveFindings::column(finding, column);
}

void ArchiveFindingsModel::clear()
{
    setFindings({});
}

int ArchiveFindingsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_findings.size());
}

int ArchiveFindingsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ArchiveFindings::ColumnCount;
}

QVariant ArchiveFindingsModel::data(const QModelIndex &index, int role) const
{
    // Rows past the end give an empty value; an index held across a reset cannot read out of
    // range.
    if (!index.isValid() || index.row() >= int(m_findings.size()))
        return {};
    const RecordFinding &finding = this->finding(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole: // the whole text of a column too narrow for it
        // Built when shown: a list of many thousands costs nothing until
        // it is scrolled through.
        return ArchiveFindings::column(finding, index.column());
    case Qt::ForegroundRole: {
        // Identifiers their check refuses in red; the verdict column says
        // it in words too.
        return ArchiveCheck::isIdentifierFinding(finding) ? QVariant(Palette::ListWarning) : QVariant();
    }
    case Qt::TextAlignmentRole:
        if (index.column() == ArchiveFindings::NumberColumn)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::UserRole:
        return finding.record;
    default:
        return {};
    }
}

QVariant ArchiveFindingsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    using namespace ToolsTexts::Archive;
    // The headings in the Column enum's order. The static_assert breaks the build if a column is
    // added to the enum without a title here.
    static constexpr QString (*kTitles[])() = {&numberColumn, &nameColumn,    &fieldColumn,
                                               &valueColumn,  &verdictColumn, &explanationColumn};
    static_assert(std::size(kTitles) == ArchiveFindings::ColumnCount);
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ArchiveFindings::ColumnCount)
        return {};
    return kTitles[section]();
}
