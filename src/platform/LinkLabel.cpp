/*
 * Turns a label into a link whose mouse handling is shared with its buddies: the label's own mouse
 * events and those the filter catches on each buddy all go to press() and release(), which record
 * the widget pressed on and switch the colour. clicked() needs the release on the same widget that
 * took the press, inside its rectangle.
 */
#include "platform/LinkLabel.h"

#include "platform/AccessibleControls.h"
#include "platform/Palette.h"
#include "platform/PictureButton.h"

#include <QMouseEvent>

LinkLabel::LinkLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    AccessibleControls::install();
    setCursor(Qt::PointingHandCursor);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setColor(Palette::DarkBlue);
}

void LinkLabel::addBuddy(QWidget *buddy)
{
    // Null and already-added buddies are ignored, so each widget gets the filter and the click
    // connection once.
    if (!buddy || m_buddies.contains(buddy))
        return;
    m_buddies.append(buddy);
    buddy->setCursor(Qt::PointingHandCursor);
    buddy->installEventFilter(this);
    // The mouse reaches the link through the filter; a screen reader's
    // press on the picture comes as the picture's own click.
    if (auto *picture = qobject_cast<PictureButton *>(buddy)) {
        if (picture->accessibleName().isEmpty())
            picture->setAccessibleName(text());
        connect(picture, &PictureButton::clicked, this, &LinkLabel::click);
    }
}

void LinkLabel::click()
{
    AccessibleControls::emitClick(this);
}

QKeySequence LinkLabel::key() const
{
    // The first picture buddy with a key wins; a destroyed buddy is a null QPointer here, and
    // qobject_cast of null yields null, so it is skipped.
    for (const QPointer<QWidget> &buddy : m_buddies) {
        if (auto *picture = qobject_cast<PictureButton *>(buddy.data());
            picture && !picture->shortcut().isEmpty())
            return picture->shortcut();
    }
    return {};
}

void LinkLabel::setColor(const QColor &color)
{
    m_color = color;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, color);
    setPalette(colours);
}

void LinkLabel::changeEvent(QEvent *event)
{
    // A font set by the window keeps the link underlined.
    if (event->type() == QEvent::FontChange && !font().underline()) {
        QFont underlined = font();
        underlined.setUnderline(true);
        setFont(underlined);
    }
    QLabel::changeEvent(event);
}

bool LinkLabel::press(QWidget *widget, QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    // Kept in a QPointer, so a buddy destroyed while held leaves it null and the release then goes
    // to the default handling.
    m_pressedOn = widget;
    setColor(Palette::Orange);
    Q_EMIT pressed();
    return true;
}

bool LinkLabel::release(QWidget *widget, QMouseEvent *event)
{
    // A release with no recorded press, such as one whose press went elsewhere, is left to the
    // default handling.
    if (event->button() != Qt::LeftButton || !m_pressedOn)
        return false;
    // Example: press on the icon and release on the label gives released() but no clicked(); press
    // and release on the label with the cursor dragged outside fails the rectangle test and gives
    // no clicked() either.
    const bool click = m_pressedOn == widget && widget->rect().contains(event->position().toPoint());
    m_pressedOn = nullptr;
    setColor(Palette::DarkBlue);
    Q_EMIT released();
    if (click)
        Q_EMIT clicked();
    return true;
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    if (press(this, event))
        event->accept();
    else
        QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (release(this, event))
        event->accept();
    else
        QLabel::mouseReleaseEvent(event);
}

bool LinkLabel::eventFilter(QObject *watched, QEvent *event)
{
    auto *buddy = qobject_cast<QWidget *>(watched);
    // Only registered buddies are handled; a true result from press() or release() stops the buddy
    // from getting its own left-button press and release.
    if (buddy && m_buddies.contains(buddy)) {
        if (event->type() == QEvent::MouseButtonPress)
            return press(buddy, static_cast<QMouseEvent *>(event));
        if (event->type() == QEvent::MouseButtonRelease)
            return release(buddy, static_cast<QMouseEvent *>(event));
    }
    return QLabel::eventFilter(watched, event);
}
