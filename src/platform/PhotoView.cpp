/*
 * Stores a picture and paints it, smoothly scaled, in the largest centred rectangle with its
 * proportions.
 */
#include "platform/PhotoView.h"

#include <QPainter>

PhotoView::PhotoView(QWidget *parent) : QWidget(parent) {}

void PhotoView::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
    Q_EMIT pictureChanged();
}

void PhotoView::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull() || width() <= 0 || height() <= 0)
        return;
    const QSize shown = m_picture.size().scaled(size(), Qt::KeepAspectRatio);
    // Example: a 400x300 picture in a 200x200 view is drawn at 200x150, starting at y 25.
    const QRect target(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_picture);
}
