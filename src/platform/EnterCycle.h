// What Enter does in the program's windows. The Enter cycle of a window's
// text fields: Enter in a field moves the focus to the next field of the
// list, and from the last back to the first; Enter does nothing else (no
// default button, no line break). Tab follows the same order.
#pragma once

#include <QList>

class QAbstractButton;
class QWidget;

void installEnterCycle(const QList<QWidget *> &fields);

// Enter in the field moves the focus to target and does nothing else.
void installEnterMovesFocus(QWidget *field, QWidget *target);

// Enter on the button, while it has the focus, presses it; Enter held
// down, say from the field before it, does not run on into it.
void installEnterPresses(QAbstractButton *button);
