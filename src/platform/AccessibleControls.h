// How a screen reader sees the controls the program draws as labels: a
// picture button is a button and a link is a link, each named and with a
// press action that clicks it as the mouse would.
#pragma once

#include <QObject>

namespace AccessibleControls {

// Teaches Qt's accessibility these controls, once; every picture button
// and link calls it when created, so no window has to.
void install();

// The signals of a mouse click on a picture button or link, for a press
// that came another way; nothing while the control is disabled.
template <class Control> void emitClick(Control *control)
{
    if (!control->isEnabled())
        return;
    Q_EMIT control->pressed();
    Q_EMIT control->released();
    Q_EMIT control->clicked();
}

} // namespace AccessibleControls
