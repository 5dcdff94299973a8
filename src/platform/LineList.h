// The lists of the search and work-log windows: one line of fixed-pitch
// text per entry, in the order given, drawn in Courier New 12, black on
// white whatever the style says, scrolling sideways past long lines.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

class QListWidget;
class QWidget;

namespace LineList {

// An empty list at the given place, both scroll bars always shown, one
// line selected at a time.
QListWidget *add(QWidget *parent, const QString &name, const QRect &geometry);

// Replaces the lines. Every line is at least minimumWidth wide, and as
// wide as the longest line where that is more.
void setLines(QListWidget *list, const QStringList &lines, int minimumWidth = 1600);

// Selects a line and scrolls it into view; a row the list does not hold
// changes nothing.
void select(QListWidget *list, int row);

} // namespace LineList
