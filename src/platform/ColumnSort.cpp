#include "platform/ColumnSort.h"

#include <QHeaderView>
#include <QShortcut>
#include <QTableView>
#include <QTreeView>

namespace ColumnSort {

namespace {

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
