/*
 * Implements the Enter behaviours with event filters that move the focus through a list of fields,
 * send it to one target, or click a button. Each filter is owned by a widget it watches and is
 * deleted with it. Each filter also swallows the Enter it handles, so the widget never sees that
 * key.
 */
#include "platform/EnterCycle.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {

class EnterCycle : public QObject
{
public:
    EnterCycle(const QList<QWidget *> &fields, QObject *parent) : QObject(parent)
    {
        for (QWidget *field : fields) {
            // Each field is held as a QPointer, so a field deleted before the first one reads as
            // null and is skipped.
            m_fields.append(field);
            field->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::ShortcutOverride) {
            // Enter belongs to the field: no shortcut takes it away.
            event->accept();
            return true;
        }
        // The KeyPress itself is consumed after the move, so the field gets neither a line break
        // nor a default-button press.
        moveFrom(watched);
        return true;
    }

private:
    // The next field that can take the focus; a hidden or disabled one is
    // passed over.
    void moveFrom(QObject *field)
    {
        const qsizetype count = m_fields.size();
        qsizetype index = -1;
        // The last match wins, should a field be listed twice.
        for (qsizetype i = 0; i < count; ++i) {
            if (m_fields.at(i) == field)
                index = i;
        }
        if (index < 0)
            return;
        // Steps wrap with modulo and stop before coming back to the field itself: with four fields
        // and Enter in the fourth (index 3), step 1 tries index 0. A lone field has no step, so
        // Enter leaves the focus where it is.
        for (qsizetype step = 1; step < count; ++step) {
            QWidget *next = m_fields.at((index + step) % count);
            if (next && next->isVisible() && next->isEnabled() && next->focusPolicy() != Qt::NoFocus) {
                next->setFocus(Qt::TabFocusReason);
                return;
            }
        }
    }

    QList<QPointer<QWidget>> m_fields;
};

bool isEnter(QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

class EnterMovesFocus : public QObject
{
public:
    EnterMovesFocus(QWidget *field, QWidget *target) : QObject(field), m_target(target)
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!isEnter(event))
            return QObject::eventFilter(watched, event);
        // Enter is consumed even when the target has been deleted.
        if (m_target)
            m_target->setFocus(Qt::OtherFocusReason);
        return true;
    }

private:
    QPointer<QWidget> m_target;
};

class EnterPresses : public QObject
{
public:
    explicit EnterPresses(QAbstractButton *button) : QObject(button), m_button(button)
    {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!isEnter(event))
            return QObject::eventFilter(watched, event);
        // Only the first press of a held Enter clicks; its repeats are still consumed.
        if (!static_cast<QKeyEvent *>(event)->isAutoRepeat())
            m_button->click();
        return true;
    }

private:
    QAbstractButton *m_button;
};

} // namespace

void installEnterMovesFocus(QWidget *field, QWidget *target)
{
    new EnterMovesFocus(field, target);
}

void installEnterPresses(QAbstractButton *button)
{
    new EnterPresses(button);
}

void installEnterCycle(const QList<QWidget *> &fields)
{
    if (fields.isEmpty())
        return;
    // Pairwise setTabOrder chains the fields in list order; the last is not linked back to the
    // first.
    for (qsizetype i = 0; i + 1 < fields.size(); ++i)
        QWidget::setTabOrder(fields.at(i), fields.at(i + 1));
    new EnterCycle(fields, fields.first());
}
