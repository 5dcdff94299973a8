// A picture that acts as a button: drawn scaled to the widget's size with
// its proportions kept and centred, a hand cursor over it, and clicked()
// when the left button is pressed and released on it, or its key pressed
// in its window. A screen reader announces it as a button named by its
// accessible name, else its tooltip, with its key. It takes no keyboard
// focus unless its window gives it a focus policy among its commands; then
// Space and Enter press it.
#pragma once

#include <QKeySequence>
#include <QLabel>
#include <QPixmap>

class QShortcut;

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

    // The key that clicks the button while its window is active and the
    // button shown and enabled; an empty key takes it away. The key is the
    // button's key binding for assistive technology.
    void setShortcut(const QKeySequence &key);
    QKeySequence shortcut() const;

Q_SIGNALS:
    void pressed();
    void released();
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_down = false;
    QShortcut *m_shortcut = nullptr;
};
