// The quick-find box of the windows that list lines (the search's results,
// the work log): a lens, the field txtTrova and the command btnTrova beside
// it. Each click on Trova selects the next line of the list that holds the
// text typed (QuickFind::step); on an empty list it says so. Enter in the
// field moves to Trova and finds nothing.
#pragma once

#include <QObject>
#include <QString>

class LineList;
class QLineEdit;
class QPushButton;
class QWidget;

class QuickFindBox : public QObject
{
public:
    // In panel, the field's top at top and the lens and Trova beside it;
    // command is Trova's text, emptyList the message for a list with no
    // line.
    QuickFindBox(QWidget *panel, int top, const QString &command, const QString &emptyList);

    QLineEdit *field() const { return m_field; }
    QPushButton *command() const { return m_command; }
    // The list the box finds in.
    void setList(LineList *list) { m_list = list; }

    // The field emptied and the last text found forgotten, as each showing
    // of the window starts.
    void clear();
    // Trova: the next line holding the text, from the line selected.
    void find();

private:
    QLineEdit *m_field;
    QPushButton *m_command;
    LineList *m_list = nullptr;
    QString m_emptyList;
    QString m_lastText; // the text of the last quick find, a–z folded
};
