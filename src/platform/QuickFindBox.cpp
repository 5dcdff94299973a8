/*
 * Builds the lens, the field and Trova on a window's panel, and turns each click on Trova into a
 * QuickFind::step over the list given by setList(). setList() must come before the first click,
 * since find() reads the list through m_list.
 */
#include "platform/QuickFindBox.h"

#include "platform/EnterCycle.h"
#include "platform/Fonts.h"
#include "platform/LineList.h"
#include "platform/Platform.h"
#include "platform/QuickFind.h"
#include "platform/WindowParts.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

QuickFindBox::QuickFindBox(QWidget *panel, int top, const QString &command, const QString &emptyList)
    : QObject(panel), m_emptyList(emptyList)
{
    // Lens placed relative to the field: with top at 100, its sheet starts at y 86 and its picture
    // at y 90.
    WindowParts::addSheet(panel, u"shpLente"_s, QRect(12, top - 14, 72, 49));
    WindowParts::addPicture(panel, u"imgLente"_s, u":/images/search/imgLente.png"_s,
                            QRect(16, top - 10, 64, 41));
    m_field = new QLineEdit(panel);
    m_field->setObjectName(u"txtTrova"_s);
    m_field->setFont(Fonts::verdana(12, true));
    m_field->setGeometry(112, top, 593, 22);
    m_command = WindowParts::addCommand(panel, u"btnTrova"_s, command, QRect(710, top - 5, 105, 30));
    installEnterMovesFocus(m_field, m_command);
    connect(m_command, &QPushButton::clicked, this, &QuickFindBox::find);
}

void QuickFindBox::clear()
{
    m_lastText.clear();
    m_field->clear();
}

void QuickFindBox::find()
{
    const QuickFind::Step step =
        QuickFind::step(m_list->lines(), m_list->currentRow(), m_lastText, m_field->text());
    if (!step.applicable) {
        Messages::plain(m_field->window(), m_emptyList);
        return;
    }
    // Only remembered when the list has lines, so the empty-list message leaves the next step's
    // text as it was.
    m_lastText = step.lastText;
    if (step.selected >= 0 && step.selected < m_list->count())
        m_list->setCurrentRow(step.selected);
}
