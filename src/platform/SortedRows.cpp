/*
 * Sorts row indices by per-row keys: numbers come before texts, and texts go through an Italian
 * collator in numeric, case-insensitive mode. It also keeps a table model's shown order as two
 * inverse maps over its source rows. sort() records the column and order, rebuilds the maps
 * through arrange(), and moves persistent indexes to their rows' new places. rowsReset() rebuilds
 * the maps after the subclass's rows change.
 */
#include "platform/SortedRows.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace ColumnSort {

namespace {

QCollator readersCollator()
{
    // Numeric mode compares digit runs by value, so "a2" comes before "a10".
    QCollator collator(QLocale(QLocale::Italian, QLocale::Italy));
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

} // namespace

bool less(const Key &a, const Key &b)
{
    // Index 0 of the variant is qint64 and index 1 is QString, so this puts every number before
    // every text.
    if (a.index() != b.index())
        return a.index() < b.index(); // numbers before texts
    if (const qint64 *na = std::get_if<qint64>(&a))
        return *na < std::get<qint64>(b);
    // Built once, on the first comparison of two texts, and reused by every later call.
    static const QCollator collator = readersCollator();
    return collator.compare(std::get<QString>(a), std::get<QString>(b)) < 0;
}

std::vector<int> order(int count, int column, Qt::SortOrder sortOrder,
                       const std::function<Key(int row, int column)> &key)
{
    // A negative count gives no rows.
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
        // Numeric keys get an empty sort key too, so texts stays indexed like keys.
        texts.push_back(collator.sortKey(text ? *text : QString()));
    }
    // Two texts by their sort keys, worked out once; anything else as less().
    const auto before = [&](int a, int b) {
        const Key &ka = keys[size_t(a)];
        const Key &kb = keys[size_t(b)];
        if (std::holds_alternative<QString>(ka) && std::holds_alternative<QString>(kb))
            return texts[size_t(a)].compare(texts[size_t(b)]) < 0;
        return less(ka, kb);
    };
    // The descending order swaps the arguments rather than reversing the result, so rows with
    // equal keys keep their own order either way.
    if (sortOrder == Qt::AscendingOrder)
        std::stable_sort(rows.begin(), rows.end(), before);
    else
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return before(b, a); });
    return rows;
}

} // namespace ColumnSort

void SortableTableModel::sort(int column, Qt::SortOrder order)
{
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Each persistent index is recorded as its source row before the maps change underneath it.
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
    // Out of range, or with no sort (m_rows empty), the row maps to itself.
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
    // No sort column: both maps stay empty, which means the rows' own order.
    if (m_column < 0 || count <= 0)
        return;
    m_rows = ColumnSort::order(count, m_column, m_order,
                               [this](int row, int column) { return sortKey(row, column); });
    m_shown.resize(m_rows.size());
    for (size_t shown = 0; shown < m_rows.size(); ++shown)
        m_shown[size_t(m_rows[shown])] = int(shown);
}
