// A window's information line: it shows the hint of the command under the
// mouse, is emptied by a move over the window's plain areas, and stays as
// it is over text fields, headings and decorations. A screen reader names
// each command by its hint too.
#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

class QLabel;
class QWidget;

class HintLine : public QObject
{
    Q_OBJECT

public:
    explicit HintLine(QObject *parent = nullptr);

    // The label that shows the hints; until it is set nothing is shown.
    void setLabel(QLabel *label) { m_label = label; }
    QLabel *label() const { return m_label; }

    // The mouse over this command shows its hint.
    void addCommand(QWidget *command, const QString &hint);
    // A move of the mouse over this area empties the line.
    void addClearingArea(QWidget *area);
    // The mouse over this control leaves the line as it is.
    static void keepsHint(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_label = nullptr;
    QHash<QObject *, QString> m_hints;
    QSet<QObject *> m_clearing;
};
