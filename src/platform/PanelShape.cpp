/*
 * Paints a child rectangle at a fixed geometry: a two-colour linear gradient once setGradient has
 * given a second colour, else the plain fill when it is valid, then the border drawn inward. The
 * setters only store values and call update().
 */
#include "platform/PanelShape.h"

#include <QLinearGradient>
#include <QPainter>

PanelShape::PanelShape(const QString &name, const QRect &geometry, const QColor &fill, QWidget *parent)
    : QWidget(parent), m_fill(fill)
{
    setObjectName(name);
    setGeometry(geometry);
    // Without a fill only the border is drawn, over what lies behind.
    setAttribute(Qt::WA_OpaquePaintEvent, fill.isValid());
}

void PanelShape::setGradient(const QColor &from, const QColor &to, Qt::Orientation direction)
{
    m_fill = from;
    m_to = to;
    m_direction = direction;
    update();
}

void PanelShape::setBorder(const QColor &border, int width)
{
    m_border = border;
    m_borderWidth = width;
    update();
}

void PanelShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_to.isValid()) {
        // The gradient spans the whole height or width: on a vertical shape 40 pixels high, from
        // sits at y 0 and to at y 40.
        const QPointF end = m_direction == Qt::Vertical ? QPointF(0, height()) : QPointF(width(), 0);
        QLinearGradient gradient(QPointF(0, 0), end);
        gradient.setColorAt(0, m_fill);
        gradient.setColorAt(1, m_to);
        painter.fillRect(rect(), gradient);
    } else if (m_fill.isValid()) {
        painter.fillRect(rect(), m_fill);
    }
    if (m_border.isValid()) {
        // The border lies inside the shape, as thick as asked.
        for (int i = 0; i < m_borderWidth; ++i) {
            painter.setPen(m_border);
            // Each pass draws a one-pixel outline one pixel further in; the -1 keeps the right and
            // bottom edges inside, so a width of 3 covers the outer three pixels on every side.
            painter.drawRect(rect().adjusted(i, i, -1 - i, -1 - i));
        }
    }
}
