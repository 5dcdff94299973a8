#include "platform/LineList.h"

#include "platform/Fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace LineList {

QListWidget *add(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    list->setGeometry(geometry);
    list->setSortingEnabled(false); // the lines come in the order given
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The lines' own font and colour, whatever the style says.
    list->setFont(Fonts::courierNew(12));
    list->setStyleSheet(u"QListWidget { color: #000000; background: #FFFFFF; }"_s);
    return list;
}

void setLines(QListWidget *list, const QStringList &lines, int minimumWidth)
{
    list->setUpdatesEnabled(false);
    list->clear();
    list->addItems(lines);
    // In a font of fixed pitch the longest line is the widest, and only it
    // is measured.
    const QFontMetrics metrics(list->font());
    const bool fixedPitch = QFontInfo(list->font()).fixedPitch();
    qsizetype longest = -1;
    int width = minimumWidth;
    for (const QString &line : lines) {
        if (fixedPitch && line.size() <= longest)
            continue;
        longest = line.size();
        width = std::max(width, metrics.horizontalAdvance(line) + 8);
    }
    // The items are of uniform size: the view takes every item's size from
    // the first.
    if (list->count() > 0)
        list->item(0)->setSizeHint(QSize(width, metrics.height() + 2));
    list->setUpdatesEnabled(true);
}

void select(QListWidget *list, int row)
{
    if (row < 0 || row >= list->count())
        return;
    list->setCurrentRow(row);
    list->scrollToItem(list->item(row));
}

} // namespace LineList
