#include "platform/HintLine.h"

#include <QAbstractButton>

#include <QEvent>
#include <QLabel>
#include <QWidget>

HintLine::HintLine(QObject *parent) : QObject(parent) {}

void HintLine::addCommand(QWidget *command, const QString &hint)
{
    command->setMouseTracking(true);
    // A move over the command is its own: the area under it must not see it.
    command->setAttribute(Qt::WA_NoMousePropagation);
    command->installEventFilter(this);
    // A reader names a command as the eye reads it: a button by its label,
    // its hint then the description; a picture by its hint.
    const auto *button = qobject_cast<QAbstractButton *>(command);
    QString label = button ? button->text() : QString();
    label.remove(u'&');
    if (label.endsWith(u"..."))
        label.chop(3);
    if (label.trimmed().isEmpty()) {
        command->setAccessibleName(hint);
    } else {
        command->setAccessibleName(label.trimmed());
        command->setAccessibleDescription(hint);
    }
    m_hints.insert(command, hint);
}

void HintLine::addClearingArea(QWidget *area)
{
    area->setMouseTracking(true);
    area->installEventFilter(this);
    m_clearing.insert(area);
}

void HintLine::keepsHint(QWidget *control)
{
    control->setAttribute(Qt::WA_NoMousePropagation);
}

bool HintLine::eventFilter(QObject *watched, QEvent *event)
{
    if (m_label && (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)) {
        if (const auto hint = m_hints.constFind(watched); hint != m_hints.cend())
            m_label->setText(*hint);
        // Only a move over an area clears: the mouse entering the window
        // straight onto a text field leaves the line as it is.
        else if (event->type() == QEvent::MouseMove && m_clearing.contains(watched))
            m_label->clear();
    }
    return QObject::eventFilter(watched, event);
}
