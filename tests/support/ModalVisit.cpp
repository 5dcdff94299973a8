/*
 * Finds modal windows by polling and drives them with clicks sent through the X server. A
 * ModalVisit polls every 30 ms for an exposed modal window that matches its name or class, then
 * runs the test's function on it from inside that window's modal loop. It then waits for the
 * window to close, and its timeout starts again for each phase. AnsweredMessages chains one visit
 * per expected message box, and each box starts the next visit before it is clicked.
 */
#include "support/ModalVisit.h"

#include "support/X11Display.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

QPoint onScreen(QWidget *control, QPoint at)
{
    // The window's place comes from the X server's geometry, so a click lands where the window
    // manager actually put the window.
    const QRect window = X11Display::facts(control->window()).geometry;
    return window.topLeft() + control->mapTo(control->window(), at);
}

} // namespace

void clickOn(QWidget *control)
{
    clickOn(control, control->rect().center());
}

void clickOn(QWidget *control, QPoint at)
{
    X11Display::click(onScreen(control, at));
}

void doubleClickOn(QWidget *control, QPoint at)
{
    X11Display::doubleClick(onScreen(control, at));
}

ModalVisit::ModalVisit(const QString &name, std::function<void(QWidget *)> inside, int timeout,
                       QWidget *besides)
    : m_name(name), m_inside(std::move(inside)), m_timeout(timeout), m_besides(besides)
{
    m_deadline = QDeadlineTimer(m_timeout);
    m_poll.setInterval(30);
    QObject::connect(&m_poll, &QTimer::timeout, this, [this] { poll(); });
    m_poll.start();
}

void ModalVisit::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!m_seen) {
        if (modal && modal != m_besides &&
            (modal->objectName() == m_name || modal->inherits(qPrintable(m_name))) && modal->windowHandle() &&
            modal->windowHandle()->isExposed()) {
            m_window = modal;
            m_seen = true;
            // The timer stays stopped while inside runs, so poll is not called again from any loop
            // inside starts. The deadline is then renewed for the wait until the window closes.
            m_poll.stop();
            m_inside(modal);
            m_deadline = QDeadlineTimer(m_timeout);
            m_poll.start();
        } else if (m_deadline.hasExpired()) {
            m_failure = m_name + u" never opened"_s;
            if (modal)
                m_failure += u" (%1 is the modal window, %2)"_s.arg(
                    modal->objectName().isEmpty() ? QString::fromLatin1(modal->metaObject()->className())
                                                  : modal->objectName(),
                    X11Display::facts(modal).viewable ? u"mapped"_s : u"not mapped"_s);
            finish();
        }
        return;
    }
    // The QPointer turns null if the window is deleted, which counts as closed just as hiding
    // does.
    if (!m_window || !m_window->isVisible()) {
        finish();
    } else if (m_deadline.hasExpired()) {
        m_failure = m_name + u" did not close from its command"_s;
        // Only a dialog can be ended here, by rejecting it; any other window is left open and only
        // the failure is recorded.
        if (auto *dialog = qobject_cast<QDialog *>(m_window.data()))
            dialog->done(QDialog::Rejected);
        finish();
    }
}

void ModalVisit::finish()
{
    m_poll.stop();
    m_finished = true;
}

AnsweredMessages::AnsweredMessages(QList<QMessageBox::StandardButton> answers, int timeout)
    : m_answers(std::move(answers)), m_timeout(timeout)
{
    // With no answers nothing is awaited, and finished() is true at once because zero visits match
    // zero answers.
    if (!m_answers.isEmpty())
        await(0, nullptr);
}

void AnsweredMessages::await(qsizetype index, QWidget *besides)
{
    // Each box awaits the next before it is answered: the next may come
    // while the click on this one is still being handled.
    m_visits.push_back(std::make_unique<ModalVisit>(
        u"QMessageBox"_s,
        [this, index](QWidget *window) {
            auto *box = static_cast<QMessageBox *>(window);
            m_said.append(box->text());
            if (index + 1 < m_answers.size())
                await(index + 1, box);
            // A box without the requested button gets no click, so it stays open until its visit's
            // deadline, which records a failure.
            if (QAbstractButton *button = box->button(m_answers.at(index)))
                clickOn(button);
        },
        m_timeout, besides));
}

bool AnsweredMessages::finished() const
{
    for (const auto &visit : m_visits) {
        if (!visit->finished())
            return false;
    }
    // A visit that fails never starts the next one, so having fewer visits than answers counts as
    // finished only when a failure is recorded.
    return m_visits.size() == size_t(m_answers.size()) || !failure().isEmpty();
}

QString AnsweredMessages::failure() const
{
    for (const auto &visit : m_visits) {
        if (!visit->failure().isEmpty())
            return visit->failure();
    }
    return {};
}
