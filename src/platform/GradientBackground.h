// A vertical gradient over the whole widget: the background of the fixed
// dialogs and of the maximised windows, with the controls on top of it.
#pragma once

#include <QColor>
#include <QWidget>

class GradientBackground : public QWidget
{
    Q_OBJECT

public:
    GradientBackground(QColor top, QColor bottom, QWidget *parent = nullptr);

    void setColors(QColor top, QColor bottom);
    QColor topColor() const { return m_top; }
    QColor bottomColor() const { return m_bottom; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_top;
    QColor m_bottom;
};
