// The plain rectangles the records window is built from: filled boxes,
// gradient frames and bars, with an optional one-pixel border.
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
    void setBorder(const QColor &border);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill;
    QColor m_to;
    Qt::Orientation m_direction = Qt::Vertical;
    QColor m_border;
};
