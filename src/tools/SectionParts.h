// The pieces every section of the tools window is built of: its heading
// over a steel bar, captions, and command buttons whose hint the status
// line shows.
#pragma once

#include "platform/HintLine.h"
#include "platform/WindowParts.h"

#include <QFont>
#include <QPushButton>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace SectionParts {

// A section's width in the window.
constexpr int kWidth = 747;

// The heading text at the top of section, named tit<name>, and the bar
// under it, lin<name>.
void addHeading(QWidget *section, const QString &name, const QString &text);

QLabel *addCaption(QWidget *parent, const QString &name, const QString &text, const QRect &geometry);

// font at a size in pixels, as the lists and grids are drawn.
QFont inPixels(QFont font, int pixels);

// A command button of section whose hint hintLine shows and whose click
// calls click.
template <class Section>
QPushButton *addButton(Section *section, HintLine *hintLine, const QString &name, const QString &text,
                       const QRect &geometry, const QString &hint, void (Section::*click)())
{
    QPushButton *button = WindowParts::addCommand(section, name, text, geometry);
    hintLine->addCommand(button, hint);
    QObject::connect(button, &QPushButton::clicked, section, click);
    return button;
}

} // namespace SectionParts
