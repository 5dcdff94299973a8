/*
 * Builds the pieces the tools window's sections share: headings, captions, the days field with its
 * unit, and the list style. Each function places its widgets in the given parent at fixed pixel
 * positions and names them from the name given; captions and headings call HintLine::keepsHint on
 * their labels.
 */
#include "tools/SectionParts.h"

#include "platform/Fonts.h"
#include "platform/Palette.h"
#include "tools/ExpiringBadgeRows.h"
#include "tools/ToolsTexts.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace SectionParts {

using ExpiringBadgeRows::kDefaultDays;
using ExpiringBadgeRows::kMaxDays;
using ToolsTexts::Badges::daysSuffix;

// Sets the size in pixels on a copy, so lists get 12-pixel text whatever point size Fonts gives.
QFont inPixels(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

// The field sits 4 pixels after the caption, 80 wide, and the unit 8 pixels after the field: with
// a 100-wide caption the field spans 104 to 184 and the unit starts at 192.
QSpinBox *addDays(QWidget *section, const QString &name, const QString &caption, int captionWidth)
{
    QLabel *label = addCaption(section, u"lbl"_s + name, caption, QRect(0, 48, captionWidth, 28));
    auto *days = new QSpinBox(section);
    days->setObjectName(u"txt"_s + name);
    days->setGeometry(captionWidth + 4, 48, 80, 28);
    days->setFont(Fonts::verdana(10));
    days->setRange(0, kMaxDays);
    days->setValue(kDefaultDays);
    days->setAccessibleName(label->text() + u' ' + daysSuffix());
    label->setBuddy(days);
    HintLine::keepsHint(days);
    addCaption(section, u"lbl"_s + name + u"Unita"_s, daysSuffix(), QRect(captionWidth + 92, 48, 64, 28));
    return days;
}

void addHeading(QWidget *section, const QString &name, const QString &text)
{
    // The name Privacy gives panPrivacy, titPrivacy and linPrivacy.
    section->setObjectName(u"pan"_s + name);
    HintLine::keepsHint(WindowParts::addLabel(section, u"tit"_s + name, text, QRect(0, 0, kWidth, 30),
                                              Fonts::arial(14, true), Palette::CheckTitle));
    WindowParts::addSteelBar(section, u"lin"_s + name, QRect(0, 32, kWidth, 4));
}

QLabel *addCaption(QWidget *parent, const QString &name, const QString &text, const QRect &geometry,
                   bool wrapped)
{
    QLabel *label =
        WindowParts::addLabel(parent, name, text, geometry, Fonts::verdana(10), Palette::CheckTitle);
    label->setWordWrap(wrapped);
    HintLine::keepsHint(label);
    return label;
}

void styleList(QAbstractItemView *list)
{
    list->setAlternatingRowColors(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFont(inPixels(Fonts::verdana(9), 12));
    // The selector is the list's own class name, so the rule styles widgets of that class and not
    // their header or scroll bars; selected rows take WorkWindowTop behind white text.
    list->setStyleSheet(
        u"%6 { background: %1; alternate-background-color: %2; color: %3; border: 1px solid %4;"
        u" selection-background-color: %5; selection-color: %1; }"_s.arg(
            Palette::White.name(), Palette::GridAlternateRow.name(), Palette::Black.name(),
            Palette::PanelBorder.name(), Palette::WorkWindowTop.name(),
            QString::fromLatin1(list->metaObject()->className())));
    // Tree views also get flat lines without a root gap, one row height for all lines, a bold
    // header whose columns cannot be moved, and a last column that takes the rest of the width.
    if (auto *tree = qobject_cast<QTreeView *>(list)) {
        tree->setRootIsDecorated(false);
        tree->setUniformRowHeights(true);
        tree->header()->setFont(inPixels(Fonts::verdana(9, true), 12));
        tree->header()->setSectionsMovable(false);
        tree->header()->setStretchLastSection(true);
    }
}

} // namespace SectionParts
