// A list of text lines over a plain list of strings, for lists that may
// hold a whole archive: the lines are not copied into items, so filling and
// emptying a list of 100,000 lines costs no more than handing over the list.
// The lines are read-only and selected one at a time; every line has the
// same height and at least the given width, so long lines scroll sideways.
// The lines are black on white in a fixed-pitch font, with both scroll bars
// always shown.
#pragma once

#include <QListView>
#include <QStringList>

class LineListModel;

class LineList : public QListView
{
    Q_OBJECT

public:
    explicit LineList(QWidget *parent = nullptr);

    // Shows these lines, each at least minimumWidth wide and as wide as the
    // longest line; no line is current afterwards.
    void setLines(QStringList lines, int minimumWidth = 0);
    void clear() { setLines({}); }
    const QStringList &lines() const;
    int count() const { return int(lines().size()); }
    QString line(int row) const { return lines().value(row); }
    // The width every line is given.
    int lineWidth() const;

    // -1 when no line is current.
    int currentRow() const;
    // Makes the line current and selected and scrolls it into view.
    void setCurrentRow(int row);
    // The selected line, or -1 when none is.
    int selectedRow() const;

private:
    LineListModel *m_model = nullptr;
};
