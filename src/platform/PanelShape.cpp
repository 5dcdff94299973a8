#include "platform/PanelShape.h"

#include <QLinearGradient>
#include <QPainter>

PanelShape::PanelShape(const QString &name, const QRect &geometry, const QColor &fill, QWidget *parent)
    : QWidget(parent), m_fill(fill)
{
    setObjectName(name);
    setGeometry(geometry);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PanelShape::setGradient(const QColor &from, const QColor &to, Qt::Orientation direction)
{
    m_fill = from;
    m_to = to;
    m_direction = direction;
    update();
}

void PanelShape::setBorder(const QColor &border)
{
    m_border = border;
    update();
}

void PanelShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_to.isValid()) {
        const QPointF end = m_direction == Qt::Vertical ? QPointF(0, height()) : QPointF(width(), 0);
        QLinearGradient gradient(QPointF(0, 0), end);
        gradient.setColorAt(0, m_fill);
        gradient.setColorAt(1, m_to);
        painter.fillRect(rect(), gradient);
    } else {
        painter.fillRect(rect(), m_fill);
    }
    if (m_border.isValid()) {
        painter.setPen(m_border);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
