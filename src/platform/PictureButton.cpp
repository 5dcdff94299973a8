/*
 * Makes a label act as a button: the mouse reaches clicked() directly through press and release,
 * while the optional window shortcut and the Space or Enter keys go through click(). The picture
 * is the label's pixmap, scaled afresh at each paint.
 */
#include "platform/PictureButton.h"

#include "platform/AccessibleControls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

PictureButton::PictureButton(const QPixmap &pixmap, QWidget *parent) : QLabel(parent)
{
    AccessibleControls::install();
    setCursor(Qt::PointingHandCursor);
    setPicture(pixmap);
}

void PictureButton::click()
{
    AccessibleControls::emitClick(this);
}

void PictureButton::setShortcut(const QKeySequence &key)
{
    // An empty key deletes the shortcut, so shortcut() then returns an empty sequence.
    if (key.isEmpty()) {
        delete m_shortcut;
        m_shortcut = nullptr;
        return;
    }
    if (!m_shortcut) {
        // Qt only lets a window's shortcut act while its widget is visible
        // and enabled; click() checks again for a press that comes later.
        m_shortcut = new QShortcut(this);
        m_shortcut->setContext(Qt::WindowShortcut);
        connect(m_shortcut, &QShortcut::activated, this, &PictureButton::click);
    }
    m_shortcut->setKey(key);
}

QKeySequence PictureButton::shortcut() const
{
    return m_shortcut ? m_shortcut->key() : QKeySequence();
}

void PictureButton::setPicture(const QPixmap &pixmap)
{
    setPixmap(pixmap);
    update();
}

void PictureButton::paintEvent(QPaintEvent *)
{
    const QPixmap picture = pixmap();
    if (picture.isNull() || width() <= 0 || height() <= 0)
        return;
    const qreal ratio = devicePixelRatioF();
    // Scaling to the size in device pixels and then setting the ratio keeps the picture sharp on
    // high-density screens; shown is the logical size used to centre it.
    QPixmap scaled = picture.scaled(size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    const QSize shown = scaled.deviceIndependentSize().toSize();
    QPainter painter(this);
    painter.drawPixmap((width() - shown.width()) / 2, (height() - shown.height()) / 2, scaled);
}

void PictureButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    m_down = true;
    event->accept();
    Q_EMIT pressed();
}

void PictureButton::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a release after a left press taken here counts; the inside test decides clicked(), so
    // dragging off the picture before releasing gives released() alone.
    if (event->button() != Qt::LeftButton || !m_down) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    m_down = false;
    event->accept();
    const bool inside = rect().contains(event->position().toPoint());
    Q_EMIT released();
    if (inside)
        Q_EMIT clicked();
}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    const bool pressKey = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                          event->key() == Qt::Key_Enter || event->key() == Qt::Key_Select;
    // The keypad is the only modifier allowed: keypad Enter presses, while Ctrl+Space goes on to
    // the label.
    if (!pressKey || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    // A key held down presses once, as a push button's Space does.
    if (!event->isAutoRepeat())
        click();
}
