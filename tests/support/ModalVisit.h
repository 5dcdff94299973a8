// Steps into the modal windows of a program on a real X server: the window
// is found once the X server has exposed it, and what the test does there
// runs from within its modal loop, as a person's hand would.
#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class QWidget;

// A click in the middle of a control, through the X server, at the place
// where the X server shows it (the program's own idea of where its window
// lies may lag behind what the window manager did with it).
void clickOn(QWidget *control);
// The same for a point of the control, in its own coordinates.
void clickOn(QWidget *control, QPoint at);
void doubleClickOn(QWidget *control, QPoint at);

// Runs inside(window) from within the modal loop of the window of that name
// (or of that class, for the message boxes) once it is on the screen. A
// window left open by inside is closed after a while, and that counts as a
// failure. The window besides, still up when the visit starts, is not the
// one awaited.
class ModalVisit : public QObject
{
public:
    ModalVisit(const QString &name, std::function<void(QWidget *)> inside, int timeout = 10000,
               QWidget *besides = nullptr);

    bool finished() const { return m_finished; }
    QString failure() const { return m_failure; }

private:
    void poll();
    void finish();

    QString m_name;
    std::function<void(QWidget *)> m_inside;
    int m_timeout;
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_besides;
    bool m_seen = false;
    QTimer m_poll;
    QDeadlineTimer m_deadline;
    bool m_finished = false;
    QString m_failure;
};
