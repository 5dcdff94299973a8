// Quick find in a list of lines: each click on "Trova" steps to the next
// line holding the typed text, wrapping from the last line to the first; a
// changed text starts again from the first line.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace QuickFind {

struct Step
{
    bool applicable = false; // false: the list has no lines
    int selected = -1;       // the line selected afterwards
    QString lastText;        // the text to remember for the next step
};

// selected: the line selected now (-1 for none); lastText: the text of the
// last step; typed: the text in the quick-find box, as typed. Only A–Z and
// a–z are taken as equal; an empty text finds nothing, and when nothing is
// found the selection stays.
Step step(const QStringList &lines, int selected, QStringView lastText, QStringView typed);

} // namespace QuickFind
