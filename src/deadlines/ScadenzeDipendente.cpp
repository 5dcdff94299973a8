/*
 * Shows the window of one employee's deadlines: a quick-find box over the list of the archive's
 * employees, a list of the chosen employee's deadlines, the fields of one deadline, and commands
 * that add, change, renew or remove one. FormShow runs each time the program shows the window and
 * reloads the types and the names. Choosing an employee calls showEmployee, which reads that
 * employee's deadlines into m_deadlines, kept row for row with lstScadenze, and choosing a
 * deadline copies it into the fields through fillFields. Each command sends a change through
 * DeadlineChanges and hands the outcome to changed(), which reloads the employee and selects the
 * affected record.
 */
#include "deadlines/ScadenzeDipendente.h"

#include "archive/ProgramDir.h"
#include "archive/RecordDate.h"
#include "archive/TextRules.h"
#include "deadlines/DeadlineChanges.h"
#include "deadlines/DeadlineTexts.h"
#include "deadlines/DeadlineTypes.h"
#include "platform/AccessibleControls.h"
#include "platform/CommandKeys.h"
#include "platform/EnterCycle.h"
#include "platform/FocusHighlight.h"
#include "platform/Fonts.h"
#include "platform/GradientBackground.h"
#include "platform/LineList.h"
#include "platform/Palette.h"
#include "platform/Platform.h"
#include "platform/QuickFindBox.h"
#include "platform/WindowParts.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using namespace WindowParts;
namespace Texts = DeadlineTexts::Employee;

namespace {

constexpr QSize kWindowSize(863, 616);
constexpr QSize kPanelSize(833, 585);
// This is the item data role under which each row of lstScadenze keeps its deadline's record
// number, in the type column.
constexpr int kRecordRole = Qt::UserRole;
// Long names scroll sideways in the list of employees.
constexpr int kLineWidth = 780;

// Made at the first use: a key needs the application the program runs in.
std::span<const CommandKeys::Key> commandKeys()
{
    // Each name is a command button's object name, as buildCommands sets them for all but
    // btnTrova. The array is built once, on the first call, and the returned span points into it
    // for the rest of the run.
    static const CommandKeys::Key keys[] = {
        {u"btnTrova", CommandKeys::find()},
        {u"btnAggiungi", QKeySequence(Qt::ALT | Qt::Key_A)},
        {u"btnModifica", QKeySequence(Qt::ALT | Qt::Key_M)},
        {u"btnRinnovata", QKeySequence(Qt::ALT | Qt::Key_R)},
        {u"btnRimuovi", QKeySequence(Qt::ALT | Qt::Key_I)},
        {u"btnChiudi", CommandKeys::close()},
    };
    return keys;
}

QFont listFont()
{
    // The pixel size set next replaces the 9-point size, so both lists draw their text 12 pixels
    // high.
    QFont font = Fonts::verdana(9);
    font.setPixelSize(12);
    return font;
}

QLineEdit *addField(QWidget *panel, const QString &name, const QString &caption, const QRect &captionAt,
                    const QRect &at, int maxLength)
{
    // The label's name is the field's name after its three-letter prefix: txtNote gives lblNote.
    QLabel *label = addLabel(panel, u"lbl"_s + name.mid(3), caption, captionAt, Fonts::verdana(10), Qt::black,
                             Qt::AlignRight | Qt::AlignVCenter);
    auto *field = new QLineEdit(panel);
    field->setObjectName(name);
    field->setGeometry(at);
    field->setFont(Fonts::verdana(10, true));
    // maxLength is the field's width in the record, so typed text never runs past what the archive
    // holds.
    field->setMaxLength(maxLength);
    applyFocusStyleA(field, Palette::AliceBlue);
    // As buddy, the field takes the focus when the caption's & letter is pressed.
    label->setBuddy(field);
    return field;
}

int fieldWidth(DeadlineField field)
{
    // Returns the layout's width for the field: 50 for Tipo, 10 for each date and 255 for Note.
    return DeadlineRecord::layout().width(int(field));
}

} // namespace

frmScadenzeDipendente::frmScadenzeDipendente(QWidget *parent)
    : FixedDialog(parent, u"frmScadenzeDipendente"_s, Texts::caption(), kWindowSize, Placement::OwnerCentre)
{
    auto *background = addBackground(this, u"bkgScadenze"_s, Palette::WorkWindowTop, Palette::White);
    auto *panel = new QWidget(background);
    panel->setObjectName(u"panScadenze"_s);
    panel->setGeometry(QRect(QPoint(15, 15), kPanelSize));

    auto *bar = new QFrame(panel);
    bar->setObjectName(u"shpTitolo"_s);
    bar->setStyleSheet(u"QFrame#shpTitolo { background: black; border: none; }"_s);
    bar->setGeometry(8, 8, 817, 34);
    m_lblTitolo = addLabel(panel, u"lblTitolo"_s, Texts::title(), QRect(10, 10, 813, 30), Fonts::verdana(18),
                           Palette::White, Qt::AlignCenter);
    QLabel *findHint = addLabel(panel, u"lblRigo01"_s, Texts::findHint(), QRect(8, 52, 817, 20),
                                Fonts::verdana(9), Qt::black);

    m_quickFind = new QuickFindBox(panel, 90, Texts::quickFind(), Texts::noneShown());
    findHint->setBuddy(m_quickFind->field());
    m_lstDipendenti = new LineList(panel);
    m_lstDipendenti->setObjectName(u"lstDipendenti"_s);
    m_lstDipendenti->setAccessibleName(Texts::listName());
    m_lstDipendenti->setGeometry(16, 124, 801, 120);
    m_quickFind->setList(m_lstDipendenti);
    AccessibleControls::currentFollowsSelection(m_lstDipendenti);
    // Every change of the current employee row reloads that employee's deadlines.
    connect(m_lstDipendenti->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { showEmployee(current.row()); });

    m_lblDipendente = addLabel(panel, u"lblDipendente"_s, QString(), QRect(16, 252, 801, 22),
                               Fonts::verdana(10, true), Palette::CheckTitle);
    m_lstScadenze = new QTreeWidget(panel);
    m_lstScadenze->setObjectName(u"lstScadenze"_s);
    m_lstScadenze->setAccessibleName(Texts::deadlinesName());
    m_lstScadenze->setGeometry(16, 276, 801, 170);
    m_lstScadenze->setColumnCount(ColumnCount);
    m_lstScadenze->setHeaderLabels({Texts::typeColumn(), Texts::doneColumn(), Texts::expiryColumn(),
                                    Texts::stateColumn(), Texts::noteColumn()});
    m_lstScadenze->setRootIsDecorated(false);
    m_lstScadenze->setAlternatingRowColors(true);
    m_lstScadenze->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstScadenze->setFont(listFont());
    AccessibleControls::currentFollowsSelection(m_lstScadenze);
    QHeaderView *header = m_lstScadenze->header();
    header->resizeSection(TypeColumn, 230);
    header->resizeSection(DoneColumn, 100);
    header->resizeSection(ExpiryColumn, 100);
    header->resizeSection(StateColumn, 170);
    connect(m_lstScadenze, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        // item is null when the list loses its current row; the fields are then left as they are.
        // showEmployee blocks this signal and fills the fields itself.
        if (item)
            fillFields(m_lstScadenze->indexOfTopLevelItem(item));
    });

    buildFields(panel);
    buildCommands(panel);
}

void frmScadenzeDipendente::buildFields(QWidget *panel)
{
    QLabel *typeCaption = addLabel(panel, u"lblTipo"_s, Texts::typeCaption(), QRect(16, 456, 60, 24),
                                   Fonts::verdana(10), Qt::black, Qt::AlignRight | Qt::AlignVCenter);
    m_cboTipo = new QComboBox(panel);
    m_cboTipo->setObjectName(u"cboTipo"_s);
    m_cboTipo->setGeometry(82, 456, 270, 24);
    m_cboTipo->setFont(Fonts::verdana(10, true));
    m_cboTipo->setEditable(true);
    m_cboTipo->setInsertPolicy(QComboBox::NoInsert);
    // The combo's text field is limited to Tipo's width of 50, since a typed type need not be one
    // of the list's.
    m_cboTipo->lineEdit()->setMaxLength(fieldWidth(DeadlineField::Tipo));
    // The field typed in inside the list is a control of its own for a
    // screen reader, named as the list.
    m_cboTipo->setAccessibleName(Texts::typeCaption().remove(u'&').chopped(1));
    // The inner field takes the same name: "&Tipo:" without its & and its last character gives
    // "Tipo".
    m_cboTipo->lineEdit()->setAccessibleName(m_cboTipo->accessibleName());
    typeCaption->setBuddy(m_cboTipo);
    m_txtDataEsecuzione =
        addField(panel, u"txtDataEsecuzione"_s, Texts::doneCaption(), QRect(360, 456, 110, 24),
                 QRect(476, 456, 110, 24), fieldWidth(DeadlineField::DataEsecuzione));
    m_txtDataScadenza =
        addField(panel, u"txtDataScadenza"_s, Texts::expiryCaption(), QRect(592, 456, 100, 24),
                 QRect(698, 456, 119, 24), fieldWidth(DeadlineField::DataScadenza));
    m_txtNote = addField(panel, u"txtNote"_s, Texts::noteCaption(), QRect(16, 490, 60, 24),
                         QRect(82, 490, 735, 24), fieldWidth(DeadlineField::Note));
    installEnterCycle({m_cboTipo, m_txtDataEsecuzione, m_txtDataScadenza, m_txtNote});
}

void frmScadenzeDipendente::buildCommands(QWidget *panel)
{
    // Each entry gives the object name, the text function, the x position on the row at y 540 and
    // the slot clicked. The array's order is also the tab order after txtNote.
    const struct
    {
        const char16_t *name;
        QString (*text)();
        int x;
        void (frmScadenzeDipendente::*click)();
    } commands[] = {
        {u"btnAggiungi", &Texts::add, 16, &frmScadenzeDipendente::btnAggiungiClick},
        {u"btnModifica", &Texts::modify, 176, &frmScadenzeDipendente::btnModificaClick},
        {u"btnRinnovata", &Texts::renewed, 336, &frmScadenzeDipendente::btnRinnovataClick},
        {u"btnRimuovi", &Texts::remove, 496, &frmScadenzeDipendente::btnRimuoviClick},
        {u"btnChiudi", &Texts::close, 667, &frmScadenzeDipendente::btnChiudiClick},
    };
    QWidget *previous = m_txtNote;
    for (const auto &command : commands) {
        QPushButton *button = addWindowCommand(this, panel, QString::fromUtf16(command.name), command.text(),
                                               QRect(command.x, 540, 150, 30), command.click);
        // Chains the tab order txtNote, Aggiungi, Modifica, Rinnovata, Rimuovi, Chiudi.
        setTabOrder(previous, button);
        previous = button;
    }
    installEnterPresses(m_quickFind->command());
    // Sets the tab order from the quick find to the employee list, to the deadlines, then through
    // the four fields, ending at txtNote, where the buttons' chain begins.
    setTabOrder(m_quickFind->field(), m_quickFind->command());
    setTabOrder(m_quickFind->command(), m_lstDipendenti);
    setTabOrder(m_lstDipendenti, m_lstScadenze);
    setTabOrder(m_lstScadenze, m_cboTipo);
    setTabOrder(m_cboTipo, m_txtDataEsecuzione);
    setTabOrder(m_txtDataEsecuzione, m_txtDataScadenza);
    setTabOrder(m_txtDataScadenza, m_txtNote);
    // Called once the buttons exist, since the keys name the buttons by object name.
    CommandKeys::give(this, commandKeys());
}

void frmScadenzeDipendente::showEvent(QShowEvent *event)
{
    FixedDialog::showEvent(event);
    // The window system sends spontaneous show events, for example when a minimized window is
    // restored. Only a show by the program reloads, so a restore keeps the employee and the fields
    // the user had.
    if (!event->spontaneous())
        FormShow();
}

void frmScadenzeDipendente::FormShow()
{
    m_quickFind->clear();
    const QString folder = ProgramDir::path();
    m_cboTipo->clear();
    for (const DeadlineType &type : DeadlineTypes::read(folder).types)
        m_cboTipo->addItem(type.name);
    // No type is preselected: the combo's text stays empty until a deadline is chosen or a type is
    // typed.
    m_cboTipo->setCurrentIndex(-1);

    DeadlineList::EmployeeNames employees = DeadlineList::employeeNames(folder);
    m_names.clear();
    QStringList lines;
    lines.reserve(employees.names.size());
    // Line i of the list stands for record i+1 of the archive. m_names keeps the trimmed name at
    // the same index, for showEmployee's heading.
    for (qsizetype i = 0; i < employees.names.size(); ++i) {
        m_names.append(TextRules::trimmed(employees.names.at(i)));
        lines.append(Texts::line(i + 1, m_names.last()));
    }
    m_lstDipendenti->setLines(std::move(lines), kLineWidth);
    m_employee = 0;
    // The failure is reported, but the names already read still fill the list.
    if (employees.failure)
        Messages::plain(this, employees.failure.text);
    // m_wanted is a record number counting from 1, and any value outside 1 to count picks the
    // first employee: with 3 employees, 2 selects row 1 and 5 selects row 0.
    const int row = m_wanted >= 1 && m_wanted <= m_lstDipendenti->count() ? int(m_wanted - 1) : 0;
    m_lstDipendenti->setCurrentRow(m_lstDipendenti->count() > 0 ? row : -1);
    // With no employees, showEmployee is called directly, so the heading reads noneShown and the
    // fields clear without waiting for a change of current row.
    if (m_lstDipendenti->count() == 0)
        showEmployee(-1);
    m_quickFind->field()->setFocus();
}

void frmScadenzeDipendente::showEmployee(int row, qint64 record)
{
    // Blocks lstScadenze's signals while it is cleared and refilled, so currentItemChanged never
    // calls fillFields on rows m_deadlines does not yet match. fillFields is called once at the
    // end instead.
    const QSignalBlocker quiet(m_lstScadenze);
    m_lstScadenze->clear();
    m_deadlines.clear();
    if (row < 0 || row >= m_lstDipendenti->count()) {
        m_employee = 0;
        m_lblDipendente->setText(Texts::noneShown());
        fillFields(-1);
        return;
    }
    // Row 0 is record 1. This record number is kept in m_employee, and fromFields writes it as
    // Dipendente.
    m_employee = row + 1;
    DeadlineListing listing =
        DeadlineList::ofEmployee(ProgramDir::path(), m_employee, Platform::instance().today());
    m_lblDipendente->setText(Texts::shownFor(m_employee, m_names.at(row)));
    // The failure is reported, but whatever deadlines the listing holds are still shown.
    if (listing.failure)
        Messages::plain(this, listing.failure.text);
    // Index i of m_deadlines is row i of lstScadenze; chosen() and fillFields rely on this.
    m_deadlines = std::move(listing.deadlines);
    QTreeWidgetItem *current = nullptr;
    for (const Deadline &deadline : m_deadlines) {
        // An empty status means in force, and the state column then shows deadline.state;
        // otherwise the column shows the status itself.
        const bool inForce = deadline.status.isEmpty();
        auto *item =
            new QTreeWidgetItem(QStringList{deadline.type, deadline.doneText, deadline.expiryText,
                                            inForce ? deadline.state : deadline.status, deadline.note});
        item->setData(TypeColumn, kRecordRole, deadline.record);
        // Deadlines no longer in force are greyed, overdue ones in force take the warning colour,
        // and the rest keep the default.
        if (!inForce) {
            for (int c = 0; c < ColumnCount; ++c)
                item->setForeground(c, Palette::ListUnreadable);
        } else if (deadline.overdue()) {
            for (int c = 0; c < ColumnCount; ++c)
                item->setForeground(c, Palette::ListWarning);
        }
        m_lstScadenze->addTopLevelItem(item);
        // record is the deadline to reselect, such as a change's outcome.number. If no row
        // matches, nothing is current and the fields clear.
        if (deadline.record == record)
            current = item;
    }
    if (current)
        m_lstScadenze->setCurrentItem(current);
    fillFields(current ? m_lstScadenze->indexOfTopLevelItem(current) : -1);
}

void frmScadenzeDipendente::fillFields(int row)
{
    // Any row out of range, -1 included, clears every field, so Aggiungi starts from blanks.
    if (row < 0 || row >= int(m_deadlines.size())) {
        m_cboTipo->setCurrentIndex(-1);
        m_cboTipo->setEditText(QString());
        m_txtDataEsecuzione->clear();
        m_txtDataScadenza->clear();
        m_txtNote->clear();
        return;
    }
    const Deadline &deadline = m_deadlines[size_t(row)];
    // Uses setEditText rather than an index, because a record's type may be missing from the
    // table's list.
    m_cboTipo->setEditText(deadline.type);
    m_txtDataEsecuzione->setText(deadline.doneText);
    m_txtDataScadenza->setText(deadline.expiryText);
    m_txtNote->setText(deadline.note);
}

// The pointer points into m_deadlines and stays valid only until showEmployee refills it. Each
// command uses it before calling changed().
const Deadline *frmScadenzeDipendente::chosen()
{
    const int row =
        m_lstScadenze->currentItem() ? m_lstScadenze->indexOfTopLevelItem(m_lstScadenze->currentItem()) : -1;
    if (row < 0 || row >= int(m_deadlines.size())) {
        Messages::information(this, Texts::noneChosen());
        return nullptr;
    }
    return &m_deadlines[size_t(row)];
}

DeadlineRecord frmScadenzeDipendente::fromFields() const
{
    // Stato stays empty, so the record reads as in force. Dipendente is the shown employee's
    // record number, 0 when none is shown.
    DeadlineRecord record;
    record[DeadlineField::Dipendente] = QString::number(m_employee);
    record[DeadlineField::Tipo] = TextRules::trimmed(m_cboTipo->currentText());
    record[DeadlineField::DataEsecuzione] = TextRules::trimmed(m_txtDataEsecuzione->text());
    record[DeadlineField::DataScadenza] = TextRules::trimmed(m_txtDataScadenza->text());
    record[DeadlineField::Note] = TextRules::trimmed(m_txtNote->text());
    return record;
}

void frmScadenzeDipendente::changed(const DeadlineChanges::Outcome &outcome)
{
    // On failure nothing is reloaded, and the fields keep what the user typed.
    if (outcome.failure) {
        Messages::plain(this, outcome.failure.text);
        return;
    }
    // Reloads the same employee and selects the row whose record is outcome.number.
    showEmployee(int(m_employee - 1), outcome.number);
    if (!outcome.keptTail.isEmpty())
        Messages::information(this, Texts::keptTail(QDir::toNativeSeparators(outcome.keptTail)));
    // The register's failure is only a warning, checked after the change itself succeeded.
    if (outcome.registerFailure)
        Messages::warning(this, outcome.registerFailure.text);
}

void frmScadenzeDipendente::btnAggiungiClick()
{
    // m_employee is 0 whenever no employee is shown.
    if (m_employee <= 0) {
        Messages::information(this, Texts::noEmployee());
        return;
    }
    DeadlineRecord record = fromFields();
    // This is a reference, so the expiry filled in below goes straight into the record's
    // DataScadenza.
    QString &expiry = record[DeadlineField::DataScadenza];
    // An expiry left empty is reckoned from the day it was done and the
    // type's months.
    if (TextRules::isBlank(expiry) && !TextRules::isBlank(record[DeadlineField::Tipo])) {
        const DeadlineType *type = DeadlineTypes::read(ProgramDir::path()).find(record[DeadlineField::Tipo]);
        const std::optional<RecordDate::Day> done = RecordDate::read(record[DeadlineField::DataEsecuzione]);
        // Needs a known type, months for that type and a readable done date; without all three the
        // user must write the expiry. For example, a 12-month type done on 15/03/2024 expires on
        // 15/03/2025.
        if (!type || !type->months || !done) {
            Messages::information(this, Texts::noExpiry(record[DeadlineField::Tipo]));
            m_txtDataScadenza->setFocus();
            return;
        }
        expiry = DeadlineChanges::dateText(DeadlineTypes::expiryAfter(done->date(), *type->months));
    }
    const DeadlineChanges::Outcome outcome = DeadlineChanges::add(DataFiles::deadlines(), record);
    changed(outcome);
}

void frmScadenzeDipendente::btnModificaClick()
{
    const Deadline *deadline = chosen();
    if (!deadline)
        return;
    const DeadlineChanges::Outcome outcome =
        DeadlineChanges::change(DataFiles::deadlines(), deadline->record, fromFields());
    changed(outcome);
}

void frmScadenzeDipendente::btnRinnovataClick()
{
    const Deadline *deadline = chosen();
    if (!deadline)
        return;
    // A new expiry written in its field is the one the renewal runs to;
    // else the type's months reckon it.
    std::optional<QDate> expiry;
    // The text is compared with the listed expiry. An expiry left as shown lets the type's months
    // reckon the new one, and so does changed text that does not read as a date.
    const QString written = TextRules::trimmed(m_txtDataScadenza->text());
    if (written != deadline->expiryText)
        if (const std::optional<RecordDate::Day> day = RecordDate::read(written))
            expiry = day->date();
    const QString folder = ProgramDir::path();
    // Today is the renewal day, and the type table is re-read so that renew sees the types as they
    // stand now.
    const DeadlineChanges::Outcome outcome =
        DeadlineChanges::renew(DataFiles::deadlines(folder), deadline->record, Platform::instance().today(),
                               DeadlineTypes::read(folder), expiry);
    changed(outcome);
}

void frmScadenzeDipendente::btnRimuoviClick()
{
    const Deadline *deadline = chosen();
    if (!deadline)
        return;
    // Only an explicit Yes removes the deadline; any other answer, including the default No, keeps
    // it.
    if (Messages::confirmDefaultNo(
            this, Texts::removeQuestion(deadline->type, deadline->expiryText, deadline->name)) != Answer::Yes)
        return;
    const DeadlineChanges::Outcome outcome =
        DeadlineChanges::remove(DataFiles::deadlines(), deadline->record);
    changed(outcome);
}
