// What the tools window's sections are built from, so that they look and
// answer alike: the heading with its bar, captions, the list's colours and
// fonts, and command buttons whose hints reach the information line.
#pragma once

#include "platform/CommandKeys.h"
#include "platform/HintLine.h"
#include "platform/PictureButton.h"
#include "platform/WindowParts.h"

#include "platform/Fonts.h"
#include "platform/Palette.h"

#include <QCheckBox>
#include <QFont>
#include <QKeySequence>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QString>

class QAbstractItemView;
class QLabel;
class QSpinBox;
class QWidget;

namespace SectionParts {

// The width of a section, as the window's stack lays it.
inline constexpr int kWidth = 747;

QFont inPixels(QFont font, int pixels);

// The section's title on its first line, a bar under it; the section is
// named name, the title tit + name and the bar lin + name.
void addHeading(QWidget *section, const QString &name, const QString &text);

// A caption in the window's title colour; wrapped when it takes more lines.
QLabel *addCaption(QWidget *parent, const QString &name, const QString &text, const QRect &geometry,
                   bool wrapped = false);

// How many days ahead a list looks, on the section's second line: the
// caption captionWidth wide, the field and "giorni"; named lbl + name,
// txt + name and lbl + name + Unita.
QSpinBox *addDays(QWidget *section, const QString &name, const QString &caption, int captionWidth);

// White rows alternating with pale blue, in the window's fonts.
void styleList(QAbstractItemView *list);

// A command button of the section, its key from the section's table: Alt
// and the letter its text marks.
template <class Section>
QPushButton *addButton(Section *section, HintLine *hintLine, const QString &name, const QString &text,
                       const QRect &geometry, const QString &hint, const QKeySequence &key,
                       void (Section::*click)())
{
    QPushButton *button = WindowParts::addCommand(section, name, text, geometry);
    CommandKeys::addButton(button, hintLine, QString(), hint, key, [section, click] { (section->*click)(); });
    return button;
}

// A choice the user ticks, in the captions' font and colour, its key and
// hint as a command's.
template <class Section>
QCheckBox *addCheck(Section *section, HintLine *hintLine, const QString &name, const QString &text,
                    const QRect &geometry, const QString &hint, const QKeySequence &key,
                    void (Section::*toggled)())
{
    auto *check = new QCheckBox(text, section);
    check->setObjectName(name);
    check->setGeometry(geometry);
    check->setFont(Fonts::verdana(10));
    check->setStyleSheet(QStringLiteral("QCheckBox { color: %1; }").arg(Palette::CheckTitle.name()));
    CommandKeys::addButton(check, hintLine, QString(), hint, key, {});
    QObject::connect(check, &QCheckBox::toggled, section, toggled);
    return check;
}

// A picture command of the section, its key from the section's table;
// Tab reaches it as it reaches the section's buttons.
template <class Section>
PictureButton *addPicture(Section *section, HintLine *hintLine, const QString &name, const QString &picture,
                          const QRect &geometry, const QString &hint, const QKeySequence &key,
                          void (Section::*click)())
{
    PictureButton *button = CommandKeys::addPicture(section, hintLine, name, QPixmap(picture), geometry, hint,
                                                    key, [section, click] { (section->*click)(); });
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace SectionParts
