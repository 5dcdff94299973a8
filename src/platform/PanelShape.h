// The plain rectangles the windows are built from: filled boxes, gradient
// frames and bars, and empty frames, with an optional border.
#pragma once

#include <QColor>
#include <QWidget>

class PanelShape : public QWidget
{
    Q_OBJECT

public:
    PanelShape(const QString &name, const QRect &geometry, const QColor &fill, QWidget *parent);

    // A gradient in place of the fill: top to bottom, or left to right.
    void setGradient(const QColor &from, const QColor &to, Qt::Orientation direction);
    void setBorder(const QColor &border, int width = 1);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill;
    QColor m_to;
    Qt::Orientation m_direction = Qt::Vertical;
    QColor m_border;
    int m_borderWidth = 1;
};
