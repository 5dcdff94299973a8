// What the X server itself says about the program's windows, and input sent
// through it as a person's keyboard and mouse would send it (the XTEST
// extension). Only for programs running on the xcb platform.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace X11Display {

// True when the program runs on an X server.
bool available();

struct WindowFacts
{
    bool exists = false;
    bool viewable = false;      // mapped, and so are its parents
    QRect geometry;             // the window itself, without a frame, in screen coordinates
    QString title;              // _NET_WM_NAME
    QStringList state;          // _NET_WM_STATE
    QStringList allowedActions; // _NET_WM_ALLOWED_ACTIONS, set by the window manager
    QList<quint32> motifHints;  // _MOTIF_WM_HINTS
};

// The X window of a top-level widget, as the server knows it.
WindowFacts facts(const QWidget *window);

// Whether the X server sends the keyboard's keys to this top-level window
// (its input focus is the window itself, not the window manager's frame
// around it nor the root).
bool hasKeyboard(const QWidget *window);

// The name of the running window manager, empty where there is none.
QString windowManagerName();

// The pointer moved to a point of the screen and the left button pressed
// and released there.
void click(QPoint global);
// The same twice in quick succession, as a double-click.
void doubleClick(QPoint global);
// Keys pressed and released in turn for each character as the keyboard map
// of the server has them; a character the map lacks (an accented letter,
// the euro sign on a plain keyboard) is given a free key code of its own
// first, as a keyboard of that country would have it.
void type(const QString &text);
void pressReturn();
// One key with the modifiers held down: Return, Tab, Escape, Backspace,
// Delete, Home, End, the arrows, Space, a letter or a digit.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace X11Display
