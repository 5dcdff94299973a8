// A picture that acts as a button: drawn scaled to the widget's size with
// its proportions kept and centred, a hand cursor over it, and clicked()
// when the left button is pressed and released on it. A screen reader
// announces it as a button named by its accessible name, else its tooltip.
#pragma once

#include <QLabel>
#include <QPixmap>

class PictureButton : public QLabel
{
    Q_OBJECT

public:
    explicit PictureButton(const QPixmap &pixmap = QPixmap(), QWidget *parent = nullptr);

    // The same as QLabel::setPixmap, which may be used as well.
    void setPicture(const QPixmap &pixmap);
    QPixmap picture() const { return pixmap(); }

    // A press and release on the picture, as a screen reader presses it;
    // nothing while the button is disabled.
    void click();

Q_SIGNALS:
    void pressed();
    void released();
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_down = false;
};
