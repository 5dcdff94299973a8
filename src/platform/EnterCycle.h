// The Enter cycle of a window's text fields: Enter in a field moves the
// focus to the next field of the list, and from the last back to the first;
// Enter does nothing else (no default button, no line break). Tab follows
// the same order.
#pragma once

#include <QList>

class QWidget;

void installEnterCycle(const QList<QWidget *> &fields);
