/*
 * Builds the register-of-changes window and fills it from the change register in the program's
 * folder. Each listing reads the whole register, keeps in m_shown the lines PersonList::changes
 * picks for the record and days in the filter fields, and shows them through columns. Printing
 * renders the same m_shown through the same columns, so the paper matches the list. The window
 * lists once when the program shows it and again at each refresh command.
 */
#include "tools/RegistroModifiche.h"

#include "archive/ProgramDir.h"
#include "archive/RecordDate.h"
#include "archive/TextRules.h"
#include "platform/CommandKeys.h"
#include "platform/EnterCycle.h"
#include "platform/Fonts.h"
#include "platform/GradientBackground.h"
#include "platform/Palette.h"
#include "platform/Platform.h"
#include "platform/WindowParts.h"
#include "privacy/PersonList.h"
#include "reports/ReportOutput.h"
#include "tools/ListReport.h"
#include "tools/SectionParts.h"
#include "tools/ToolsTexts.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using namespace WindowParts;
namespace Texts = ToolsTexts::Register;

namespace {

constexpr QSize kWindowSize(900, 560);

// Made at the first use: a key needs the application the program runs in.
std::span<const CommandKeys::Key> commandKeys()
{
    static const CommandKeys::Key keys[] = {
        {u"btnAggiorna", QKeySequence(Qt::ALT | Qt::Key_A)},
        {u"btnStampa", CommandKeys::print()},
        {u"btnChiudi", CommandKeys::close()},
    };
    return keys;
}

// Right-aligned so each caption ends beside its field; this file's own helper, unlike
// SectionParts::addCaption, does not call HintLine::keepsHint.
QLabel *addCaption(QWidget *parent, const QString &name, const QString &text, const QRect &geometry)
{
    return addLabel(parent, name, text, geometry, Fonts::verdana(10), Palette::CheckTitle,
                    Qt::AlignRight | Qt::AlignVCenter);
}

// A day as the user writes it; none when the field is empty or no day.
QDate dayOf(const QLineEdit *field)
{
    // An invalid QDate stands for no day; btnAggiornaClick tells a blank field from a wrong one
    // before it relies on this.
    const std::optional<RecordDate::Day> day = RecordDate::read(TextRules::trimmed(field->text()));
    return day ? day->date() : QDate();
}

QStringList columns(const ChangeRegister::Line &line)
{
    // One row's texts in Column order, for both the list and the printed report; a record of 0 or
    // less leaves its cell empty, and fields {"A", "B"} become "A, B".
    return {line.when.toString(u"dd/MM/yyyy hh:mm:ss"_s),
            line.computer,
            line.user,
            line.kind,
            line.record > 0 ? QString::number(line.record) : QString(),
            line.fields.join(u", "_s)};
}

} // namespace

frmRegistroModifiche::frmRegistroModifiche(QWidget *parent)
    : FixedDialog(parent, u"frmRegistroModifiche"_s, Texts::caption(), kWindowSize, Placement::OwnerCentre)
{
    QWidget *background = addBackground(this, u"bkgRegistro"_s, Palette::WorkWindowTop, Palette::White);
    addLabel(background, u"lblTitolo"_s, Texts::title(), QRect(20, 14, 860, 30), Fonts::verdana(16, true),
             Palette::CheckTitle);

    QLabel *record =
        addCaption(background, u"lblSchedaRegistro"_s, Texts::recordCaption(), QRect(20, 56, 90, 26));
    m_txtScheda = new QSpinBox(background);
    m_txtScheda->setObjectName(u"txtSchedaRegistro"_s);
    m_txtScheda->setGeometry(116, 56, 100, 26);
    m_txtScheda->setFont(Fonts::verdana(10));
    // 0 is shown as the every-record text, so 0 in this field asks for no record filter.
    m_txtScheda->setRange(0, 99999999);
    m_txtScheda->setSpecialValueText(Texts::everyRecord());
    m_txtScheda->setAccessibleName(Texts::recordCaption().remove(u'&').chopped(1));
    record->setBuddy(m_txtScheda);
    // Builds a caption and a day field: txtDal gives lblDal. The field starts 6 pixels after the
    // caption, so txtDal at 230 with a 50-wide caption spans 286 to 396, and txtAl at 404 with 40
    // spans 450 to 560, left of the refresh button at 576.
    const auto addDay = [background](const QString &name, const QString &caption, int x, int captionWidth) {
        QLabel *label =
            addCaption(background, u"lbl"_s + name.mid(3), caption, QRect(x, 56, captionWidth, 26));
        auto *field = new QLineEdit(background);
        field->setObjectName(name);
        field->setGeometry(x + captionWidth + 6, 56, 110, 26);
        field->setFont(Fonts::verdana(10));
        field->setPlaceholderText(u"gg/mm/aaaa"_s);
        field->setAccessibleName(QString(caption).remove(u'&').chopped(1));
        label->setBuddy(field);
        return field;
    };
    m_txtDal = addDay(u"txtDal"_s, Texts::fromCaption(), 230, 50);
    m_txtAl = addDay(u"txtAl"_s, Texts::toCaption(), 404, 40);

    m_lstRegistro = new QTreeWidget(background);
    m_lstRegistro->setObjectName(u"lstRegistro"_s);
    m_lstRegistro->setAccessibleName(Texts::listName());
    m_lstRegistro->setGeometry(20, 96, 860, 360);
    m_lstRegistro->setColumnCount(ColumnCount);
    m_lstRegistro->setHeaderLabels(Texts::headings());
    SectionParts::styleList(m_lstRegistro);
    QHeaderView *header = m_lstRegistro->header();
    header->resizeSection(WhenColumn, 150);
    header->resizeSection(ComputerColumn, 110);
    header->resizeSection(UserColumn, 90);
    header->resizeSection(KindColumn, 185);
    header->resizeSection(RecordColumn, 65);
    m_lblConteggio = addLabel(background, u"lblConteggioRegistro"_s, QString(), QRect(20, 462, 860, 24),
                              Fonts::verdana(10), Palette::CheckTitle);

    const struct
    {
        const char16_t *name;
        QString (*text)();
        QRect geometry;
        void (frmRegistroModifiche::*click)();
    } commands[] = {
        {u"btnAggiorna", &Texts::refresh, QRect(576, 54, 130, 30), &frmRegistroModifiche::btnAggiornaClick},
        {u"btnStampa", &Texts::print, QRect(20, 506, 160, 30), &frmRegistroModifiche::btnStampaClick},
        {u"btnChiudi", &Texts::close, QRect(720, 506, 160, 30), &frmRegistroModifiche::btnChiudiClick},
    };
    for (const auto &command : commands)
        addWindowCommand(this, background, QString::fromUtf16(command.name), command.text(), command.geometry,
                         command.click);
    // Enter in a filter field lists again.
    for (QWidget *field : {static_cast<QWidget *>(m_txtScheda), static_cast<QWidget *>(m_txtDal),
                           static_cast<QWidget *>(m_txtAl)})
        installEnterMovesFocus(field, findChild<QPushButton *>(u"btnAggiorna"_s));
    CommandKeys::give(this, commandKeys());
}

void frmRegistroModifiche::setRecord(qint64 record)
{
    // Clamped before narrowing to int: 123456789012 becomes 99999999, and a negative record
    // becomes 0, the every-record value.
    m_txtScheda->setValue(int(std::clamp<qint64>(record, 0, m_txtScheda->maximum())));
}

void frmRegistroModifiche::showEvent(QShowEvent *event)
{
    FixedDialog::showEvent(event);
    // Only a show the program asks for lists again; a spontaneous one from the window system keeps
    // the list as it is.
    if (!event->spontaneous())
        FormShow();
}

void frmRegistroModifiche::FormShow()
{
    btnAggiornaClick();
    m_lstRegistro->setFocus();
}

void frmRegistroModifiche::btnAggiornaClick()
{
    for (QLineEdit *field : {m_txtDal, m_txtAl}) {
        // Text that is not a day stops the listing with a message and takes the focus, leaving the
        // list and count as they were; a blank field passes and gives changes an invalid date.
        if (!TextRules::isBlank(field->text()) && !dayOf(field).isValid()) {
            Messages::information(this, Texts::badDay(TextRules::trimmed(field->text())));
            field->setFocus();
            return;
        }
    }
    Failure failure;
    const std::vector<ChangeRegister::Line> lines = ChangeRegister::read(ProgramDir::path(), &failure);
    m_shown = PersonList::changes(lines, m_txtScheda->value(), dayOf(m_txtDal), dayOf(m_txtAl));
    m_lstRegistro->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(qsizetype(m_shown.size()));
    for (const ChangeRegister::Line &line : m_shown) {
        auto *item = new QTreeWidgetItem(columns(line));
        item->setTextAlignment(RecordColumn, Qt::AlignRight | Qt::AlignVCenter);
        // The tooltip holds every field name, which can be wider than the stretched last column.
        item->setToolTip(FieldsColumn, item->text(FieldsColumn));
        items.append(item);
    }
    m_lstRegistro->addTopLevelItems(items);
    // The count sets the lines shown against all lines read; a failed reading shows the not-read
    // text instead, and its message follows the filled list.
    m_lblConteggio->setText(failure ? Texts::notRead()
                                    : Texts::count(qsizetype(m_shown.size()), lines.size()));
    if (failure)
        Messages::plain(this, failure.text);
}

void frmRegistroModifiche::btnStampaClick()
{
    if (m_shown.empty()) {
        Messages::information(this, Texts::nothingToPrint());
        return;
    }
    // The widths sum to 1046.9, the whole printable width Table asks for. The count line is the
    // label's text, so the paper states what the window shows. cells reads m_shown through this,
    // which holds because pages lives only until printPages returns.
    const ListReport::Pages pages({Texts::printTitle(),
                                   m_lblConteggio->text(),
                                   Texts::headings(),
                                   {150, 110, 90, 230, 60, 406.9},
                                   qsizetype(m_shown.size()),
                                   [this](qsizetype row) { return columns(m_shown[size_t(row)]); }},
                                  Platform::instance().today());
    QString error;
    // Only a Failed result is reported; other results pass silently.
    if (ReportOutput::instance().printPages(this, pages, Report::PrintOptions(), &error) ==
        PrintResult::Failed)
        Messages::warning(this, Texts::printFailed(error));
}
