#include "platform/LineList.h"

#include <QAbstractListModel>
#include <QFontInfo>
#include <QFontMetrics>
#include <QScrollBar>

class LineListModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void setLines(QStringList lines, QSize lineSize)
    {
        beginResetModel();
        m_lines = std::move(lines);
        m_lineSize = lineSize;
        endResetModel();
    }
    const QStringList &lines() const { return m_lines; }
    QSize lineSize() const { return m_lineSize; }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_lines.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_lines.size())
            return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return m_lines.at(index.row());
        if (role == Qt::SizeHintRole)
            return m_lineSize;
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                               : Qt::NoItemFlags;
    }

private:
    QStringList m_lines;
    QSize m_lineSize;
};

LineList::LineList(QWidget *parent) : QListView(parent), m_model(new LineListModel(this))
{
    setModel(m_model);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void LineList::setLines(QStringList lines, int minimumWidth)
{
    // In a font of fixed pitch the longest line is the widest, and only it
    // is measured.
    const QFontMetrics metrics(font());
    const bool fixedPitch = QFontInfo(font()).fixedPitch();
    qsizetype longest = -1;
    int width = minimumWidth;
    for (const QString &line : std::as_const(lines)) {
        if (fixedPitch && line.size() <= longest)
            continue;
        longest = line.size();
        width = std::max(width, metrics.horizontalAdvance(line) + 8);
    }
    m_model->setLines(std::move(lines), QSize(width, metrics.height() + 2));
    horizontalScrollBar()->setValue(0);
}

const QStringList &LineList::lines() const
{
    return m_model->lines();
}

int LineList::lineWidth() const
{
    return m_model->lineSize().width();
}

int LineList::currentRow() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.row() : -1;
}

void LineList::setCurrentRow(int row)
{
    const QModelIndex index = m_model->index(row, 0);
    if (!index.isValid()) {
        setCurrentIndex({});
        return;
    }
    setCurrentIndex(index);
    scrollTo(index);
}

int LineList::selectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}
