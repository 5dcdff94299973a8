// How a screen reader sees the controls the program draws as labels: a
// picture button is a button and a link is a link, each named and with a
// press action that clicks it as the mouse would. And how it picks a line
// of a list: as the keys and the mouse do.
#pragma once

#include <QKeySequence>
#include <QObject>

#include <functional>

class QAbstractButton;
class QAbstractItemView;
class QWidget;

namespace AccessibleControls {

// Teaches Qt's accessibility these controls, once; every picture button
// and link calls it when created, so no window has to.
void install();

// Makes a control that takes clicks without being a button (a label or a
// picture with a click filter) a button for a screen reader, whose press
// runs click as the mouse's click does. Call it before the control is first
// shown.
void makeButton(QWidget *control, std::function<void()> click);

// Makes every press of a button that steps a value count: its key pressed,
// pressed quickly again or held (each repeat), and each press from a
// screen reader click it at once. Qt's own press shows the button down for
// a moment before its click and takes a second press in that moment for
// the same one.
void countEveryPress(QAbstractButton *button);

// The key a screen reader announces with the press of a control made a
// button, when one of its window's shortcuts clicks it; key() gives it
// back to a reader's view of a control made elsewhere.
void setKey(QWidget *control, const QKeySequence &key);
QKeySequence key(const QWidget *control);

// Makes a label that shows a sign of a font as a picture (a pointing hand),
// or a picture that repeats for the mouse a command shown beside it, a
// nameless picture for a screen reader, as the pictures that only decorate
// are: no text spelled out, no command announced twice.
void makeDecoration(QWidget *picture);

// Makes the line a screen reader picks in the view its current line, which
// the window shows and acts on. A reader picks a line by selecting it, and
// that leaves the current line where it was. Call it once the view has its
// model.
void currentFollowsSelection(QAbstractItemView *view);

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
