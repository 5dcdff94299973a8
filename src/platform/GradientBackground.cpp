#include "platform/GradientBackground.h"

#include <QLinearGradient>
#include <QPainter>

GradientBackground::GradientBackground(QColor top, QColor bottom, QWidget *parent)
    : QWidget(parent), m_top(top), m_bottom(bottom)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GradientBackground::setColors(QColor top, QColor bottom)
{
    m_top = top;
    m_bottom = bottom;
    update();
}

void GradientBackground::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // From the centre of the first pixel line to that of the last: both ends
    // show their exact colour.
    QLinearGradient gradient(0, 0.5, 0, qMax(1.0, height() - 0.5));
    gradient.setColorAt(0, m_top);
    gradient.setColorAt(1, m_bottom);
    painter.fillRect(rect(), gradient);
}
