/*
 * Builds the pieces each window is assembled from. Every function here creates one child widget of
 * the given parent, gives it an object name so it can be found and styled, places it at absolute
 * coordinates and returns it, with the parent owning it through Qt's parent–child tree. Nothing
 * lays these widgets out afterwards, so the caller supplies every rectangle and position. The two
 * label forms share one path: the point form builds a zero-size label and then sizes it to its
 * text.
 */
#include "platform/WindowParts.h"

#include "platform/EnterCycle.h"

#include "archive/PictureFile.h"
#include "platform/Fonts.h"
#include "platform/Palette.h"
#include "platform/PanelShape.h"
#include "platform/Widgets.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace WindowParts {

GradientBackground *addBackground(QWidget *window, const QString &name, const QColor &top,
                                  const QColor &bottom)
{
    auto *background = new GradientBackground(top, bottom, window);
    background->setObjectName(name);
    // The geometry is taken from the window's rectangle once, at this call, so the window needs
    // its final size before the background is added.
    background->setGeometry(window->rect());
    return background;
}

PanelShape *addSteelBar(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *bar = new PanelShape(name, geometry, Palette::SteelBlue, parent);
    bar->setGradient(Palette::SteelBlue, Palette::White, Qt::Horizontal);
    return bar;
}

QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry,
                 const QFont &font, const QColor &colour, Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(alignment);
    // The default QColor is invalid and leaves the label's colour to the style. A valid one also
    // clears the label's own background, so whatever is behind it shows through.
    if (colour.isValid())
        label->setStyleSheet(u"color: %1; background: transparent;"_s.arg(colour.name()));
    label->setGeometry(geometry);
    return label;
}

QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, QPoint at, const QFont &font,
                 const QColor &colour)
{
    // The zero-size rectangle keeps only the position. adjustSize then grows the label to its text
    // in the font already set by the other overload, so the font is in place before the size is
    // measured.
    QLabel *label = addLabel(parent, name, text, QRect(at, QSize(0, 0)), font, colour);
    label->adjustSize();
    return label;
}

QLabel *addPicture(QWidget *parent, const QString &name, const QString &resource, const QRect &geometry)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(name);
    // A resource that fails to load gives a null pixmap, and the label then shows nothing, without
    // any error.
    picture->setPixmap(QPixmap(resource));
    picture->setScaledContents(true);
    picture->setGeometry(geometry);
    return picture;
}

PictureButton *addPictureButton(QWidget *parent, const QString &name, const QString &resource,
                                const QRect &geometry)
{
    auto *button = new PictureButton(QPixmap(resource), parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

QFrame *addSheet(QWidget *parent, const QString &name, const QRect &geometry, const QString &extraStyle)
{
    auto *sheet = new QFrame(parent);
    sheet->setObjectName(name);
    // The selector names this frame by its object name, so the white background and border apply
    // to the frame alone and not to QFrame-derived children such as labels. extraStyle is added
    // inside the same rule.
    sheet->setStyleSheet(u"QFrame#%1 { background: white; border: 1px solid %2; %3 }"_s.arg(
        name, Palette::PanelBorder.name(), extraStyle));
    sheet->setGeometry(geometry);
    return sheet;
}

QPushButton *addCommand(QWidget *parent, const QString &name, const QString &text, const QRect &geometry)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFont(Fonts::verdana(10));
    // With auto-default off, a focused button does not become the default, so Enter does not press
    // it on its own.
    button->setAutoDefault(false);
    button->setGeometry(geometry);
    return button;
}

QPushButton *addWindowCommand(QWidget *parent, const QString &name, const QString &text,
                              const QRect &geometry, std::function<void()> click)
{
    QPushButton *button = addCommand(parent, name, text, geometry);
    button->setCursor(Qt::PointingHandCursor);
    installEnterPresses(button);
    // The button is the context object, so the connection is dropped when the button is destroyed.
    QObject::connect(button, &QPushButton::clicked, button, std::move(click));
    return button;
}

LinkLabel *addLink(QWidget *parent, const QString &iconName, const QString &iconResource, QPoint iconAt,
                   const QString &text)
{
    auto *icon = new PictureButton(QPixmap(iconResource), parent);
    icon->setObjectName(iconName);
    icon->setGeometry(QRect(iconAt, QSize(24, 24)));
    auto *link = new LinkLabel(text, parent);
    link->setObjectName(u"lnkWeb"_s);
    link->setFont(Fonts::verdana(10));
    link->adjustSize();
    // The link starts 32 px right of the icon's left edge, an 8 px gap after the 24 px icon, and
    // is centred on the icon's middle. For example, an icon at (10, 100) and a link 16 px high put
    // the link at (42, 104).
    link->move(iconAt.x() + 32, iconAt.y() + 12 - link->height() / 2);
    link->addBuddy(icon);
    return link;
}

QImage pictureOrSheet(const QString &resource, QSize size)
{
    return PictureFile::readOrSheet(resource, size);
}

} // namespace WindowParts
