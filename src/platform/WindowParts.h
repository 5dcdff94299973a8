// The pieces the program's own windows are assembled from, at fixed
// positions: pictures, white framed panels, command buttons and the links
// with their icon.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <functional>

class GradientBackground;
class LinkLabel;
class PanelShape;
class PictureButton;
class QFont;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace WindowParts {

// A vertical gradient filling the whole of a fixed-size window.
GradientBackground *addBackground(QWidget *window, const QString &name, const QColor &top,
                                  const QColor &bottom);
// A text at the rectangle in the font given, in colour (on no background of
// its own) when one is given.
QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry,
                 const QFont &font, const QColor &colour = QColor(),
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// A text at a place, as large as the text takes in the font given.
QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, QPoint at, const QFont &font,
                 const QColor &colour = QColor());
// A picture from the resources, scaled to the rectangle; no reaction to clicks.
QLabel *addPicture(QWidget *parent, const QString &name, const QString &resource, const QRect &geometry);
// A picture from the resources that acts as a button, at the rectangle.
PictureButton *addPictureButton(QWidget *parent, const QString &name, const QString &resource,
                                const QRect &geometry);
// A white rectangle with the light blue border of the program's panels.
QFrame *addSheet(QWidget *parent, const QString &name, const QRect &geometry, const QString &extraStyle = {});
// A bar fading from steel blue on the left to white on the right, under a
// heading or between rows of pictures.
PanelShape *addSteelBar(QWidget *parent, const QString &name, const QRect &geometry);
// A command button in Verdana that never takes Enter as its own.
QPushButton *addCommand(QWidget *parent, const QString &name, const QString &text, const QRect &geometry);
// The same for a window's command: the hand over it, Enter and Space press
// it, and a click runs click on window.
QPushButton *addWindowCommand(QWidget *parent, const QString &name, const QString &text,
                              const QRect &geometry, std::function<void()> click);
template <class Window>
QPushButton *addWindowCommand(Window *window, QWidget *parent, const QString &name, const QString &text,
                              const QRect &geometry, void (Window::*click)())
{
    return addWindowCommand(parent, name, text, geometry, [window, click] { (window->*click)(); });
}
// A 24 × 24 icon at the given place and the underlined link "lnkWeb" to its
// right, the two acting as one link.
LinkLabel *addLink(QWidget *parent, const QString &iconName, const QString &iconResource, QPoint iconAt,
                   const QString &text);
// A picture from the resources, or a plain pale sheet of the given size
// should it ever fail to load, so that there is always something to show.
QImage pictureOrSheet(const QString &resource, QSize size);

} // namespace WindowParts
