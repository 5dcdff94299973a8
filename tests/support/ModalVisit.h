// Steps into the modal windows of a program on a real X server: the window
// is found once the X server has exposed it, and what the test does there
// runs from within its modal loop, as a person's hand would.
#pragma once

#include <QDeadlineTimer>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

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

// The message boxes that come one after another from one command, each
// answered in turn with its button of answers, through the X server. Made
// before the command is clicked.
class AnsweredMessages
{
public:
    explicit AnsweredMessages(QList<QMessageBox::StandardButton> answers, int timeout = 10000);

    // Every box came and went, or one never came.
    bool finished() const;
    QString failure() const;
    // The texts of the boxes, in the order they came.
    QStringList said() const { return m_said; }

private:
    void await(qsizetype index, QWidget *besides);

    QList<QMessageBox::StandardButton> m_answers;
    int m_timeout;
    QStringList m_said;
    std::vector<std::unique_ptr<ModalVisit>> m_visits;
};
