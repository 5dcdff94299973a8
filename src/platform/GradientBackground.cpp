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
    QLinearGradient gradient(0, 0, 0, qMax(1, height() - 1));
    gradient.setColorAt(0, m_top);
    gradient.setColorAt(1, m_bottom);
    painter.fillRect(rect(), gradient);
}
