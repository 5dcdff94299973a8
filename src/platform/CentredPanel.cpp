/*
 * Centres a fixed-size panel by watching its parent's resize and show events; when the parent
 * changes, the filter moves to the new parent before the panel recentres.
 */
#include "platform/CentredPanel.h"

#include <QEvent>

CentredPanel::CentredPanel(QSize size, QWidget *parent) : QWidget(parent)
{
    setFixedSize(size);
    watchParent();
    recentre();
}

void CentredPanel::recentre()
{
    const QWidget *parent = parentWidget();
    if (!parent)
        return;
    // A parent 300 wide and a panel 400 wide give -50, which is clamped to 0 so the top-left
    // corner stays in view.
    move(qMax(0, (parent->width() - width()) / 2), qMax(0, (parent->height() - height()) / 2));
}

void CentredPanel::watchParent()
{
    if (m_watched == parentWidget())
        return;
    if (m_watched)
        m_watched->removeEventFilter(this);
    m_watched = parentWidget();
    if (m_watched)
        m_watched->installEventFilter(this);
}

bool CentredPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watched && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        recentre();
    return QWidget::eventFilter(watched, event);
}

bool CentredPanel::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange) {
        watchParent();
        recentre();
    }
    return QWidget::event(event);
}
