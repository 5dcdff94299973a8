// Lists whose column headings sort them: a click on a heading sorts the
// rows by that column, a second click the other way round, a third puts
// them back in the list's own order. With the list in the keyboard's hands
// Ctrl+1 to Ctrl+9 act as a click on the first to the ninth heading.
#pragma once

#include "platform/SortedRows.h"

#include <functional>

class QHeaderView;
class QTableView;
class QTreeView;

namespace ColumnSort {

// Makes the headings of view sort it through its model's sort(), which a
// column of -1 asks to put back in its own order. A model that cannot do
// that (a QTreeWidget's) is given ownOrder, called instead.
void install(QTreeView *view, std::function<void()> ownOrder = {});
void install(QTableView *view);

// The heading's click on section of header, as the mouse gives it.
void clickHeading(QHeaderView *header, int section);

} // namespace ColumnSort
