#include "platform/ColumnSort.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QHeaderView>
#include <QLocale>
#include <QShortcut>
#include <QTableView>
#include <QTreeView>

#include <algorithm>
#include <numeric>

namespace ColumnSort {

namespace {

QCollator readersCollator()
{
    QCollator collator(QLocale(QLocale::Italian, QLocale::Italy));
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// Ctrl+1 to Ctrl+9 on the list, for its first nine headings.
void giveKeys(QAbstractItemView *view, QHeaderView *header)
{
    for (int section = 0; section < 9; ++section) {
        auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + section)), view);
        key->setContext(Qt::WidgetShortcut);
        QObject::connect(key, &QShortcut::activated, header, [header, section] {
            if (section < header->count() && !header->isSectionHidden(section))
                clickHeading(header, section);
        });
    }
}

// The headings sort through the model; the view itself never sorts, so
// that lines added later keep the place they are given.
void prepare(QAbstractItemView *view, QHeaderView *header, std::function<void()> ownOrder)
{
    header->setSortIndicatorClearable(true);
    // Until a heading is clicked the list keeps its own order.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setSortIndicatorShown(true);
    header->setSectionsClickable(true);
    QObject::connect(header, &QHeaderView::sortIndicatorChanged, view,
                     [view, ownOrder = std::move(ownOrder)](int section, Qt::SortOrder order) {
                         if (section < 0 && ownOrder)
                             ownOrder();
                         else if (view->model())
                             view->model()->sort(section, order);
                     });
    giveKeys(view, header);
}

} // namespace

bool less(const Key &a, const Key &b)
{
    if (a.index() != b.index())
        return a.index() < b.index(); // numbers before texts
    if (const qint64 *na = std::get_if<qint64>(&a))
        return *na < std::get<qint64>(b);
    static const QCollator collator = readersCollator();
    return collator.compare(std::get<QString>(a), std::get<QString>(b)) < 0;
}

std::vector<int> order(int count, int column, Qt::SortOrder sortOrder,
                       const std::function<Key(int row, int column)> &key)
{
    std::vector<int> rows(size_t(std::max(count, 0)));
    std::iota(rows.begin(), rows.end(), 0);
    if (column < 0 || rows.empty())
        return rows;
    // Each row's key worked out once: the comparisons are many more.
    const QCollator collator = readersCollator();
    std::vector<Key> keys;
    std::vector<QCollatorSortKey> texts;
    keys.reserve(rows.size());
    texts.reserve(rows.size());
    for (int row : rows) {
        keys.push_back(key(row, column));
        const QString *text = std::get_if<QString>(&keys.back());
        texts.push_back(collator.sortKey(text ? *text : QString()));
    }
    const auto less = [&](int a, int b) {
        const Key &ka = keys[size_t(a)];
        const Key &kb = keys[size_t(b)];
        if (ka.index() != kb.index())
            return ka.index() < kb.index(); // numbers before texts
        if (const qint64 *na = std::get_if<qint64>(&ka))
            return *na < std::get<qint64>(kb);
        return texts[size_t(a)].compare(texts[size_t(b)]) < 0;
    };
    if (sortOrder == Qt::AscendingOrder)
        std::stable_sort(rows.begin(), rows.end(), less);
    else
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return less(b, a); });
    return rows;
}

void install(QTreeView *view, std::function<void()> ownOrder)
{
    prepare(view, view->header(), std::move(ownOrder));
}

void install(QTableView *view)
{
    prepare(view, view->horizontalHeader(), {});
}

void clickHeading(QHeaderView *header, int section)
{
    // The turn a click on a heading takes: up, down, the list's own order.
    if (header->sortIndicatorSection() != section)
        header->setSortIndicator(section, Qt::AscendingOrder);
    else if (header->sortIndicatorOrder() == Qt::AscendingOrder)
        header->setSortIndicator(section, Qt::DescendingOrder);
    else
        header->setSortIndicator(-1, Qt::AscendingOrder);
}

} // namespace ColumnSort

void SortableTableModel::sort(int column, Qt::SortOrder order)
{
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<int> sources;
    sources.reserve(size_t(before.size()));
    for (const QModelIndex &index : before)
        sources.push_back(sourceRow(index.row()));
    m_column = column;
    m_order = order;
    arrange(rowCount());
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        after.append(index(shownRow(sources[size_t(i)]), before[i].column()));
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int SortableTableModel::sourceRow(int shownRow) const
{
    if (shownRow < 0 || size_t(shownRow) >= m_rows.size())
        return shownRow;
    return m_rows[size_t(shownRow)];
}

int SortableTableModel::shownRow(int sourceRow) const
{
    if (sourceRow < 0 || size_t(sourceRow) >= m_shown.size())
        return sourceRow;
    return m_shown[size_t(sourceRow)];
}

void SortableTableModel::rowsReset(int count)
{
    arrange(count);
}

void SortableTableModel::arrange(int count)
{
    m_rows.clear();
    m_shown.clear();
    if (m_column < 0 || count <= 0)
        return;
    m_rows = ColumnSort::order(count, m_column, m_order, [this](int row, int column) { return sortKey(row, column); });
    m_shown.resize(m_rows.size());
    for (size_t shown = 0; shown < m_rows.size(); ++shown)
        m_shown[size_t(m_rows[shown])] = int(shown);
}
