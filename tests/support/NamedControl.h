// A window's control found by its object name, as the tests drive windows;
// a missing control ends the test program at once with its name and the
// window's. Every test finds controls this way.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

template <class T = QWidget> T *namedControl(const QObject *window, const QString &name)
{
    T *found = window ? window->findChild<T *>(name) : nullptr;
    if (!found)
        qFatal("no control %s in %s", qPrintable(name),
               window ? qPrintable(window->objectName()) : "nothing");
    return found;
}
