/*
 * A window that lists one employee's work-log entries, read from a file named by the employee's
 * record number, and lets the user add, edit and print them. Two panels share the window: the list
 * panel (m_panContainer) and the entry panel (m_panCosti). Aggiungi and Modifica switch to the
 * entry panel, and each programmatic show runs FormShow, which goes back to the list and rereads
 * the file. The hidden labels m_lblFile and m_lblPosizione carry the file path and the number of
 * the entry being edited from one handler to the next. setEmployee supplies the name and number
 * that FormShow reads, so it comes before the window is shown.
 */
#include "worklog/Lavori_Svolti.h"

#include "archive/ProgramDir.h"
#include "archive/TextRules.h"
#include "platform/CentredPanel.h"
#include "platform/CommandKeys.h"
#include "platform/EnterCycle.h"
#include "platform/FocusHighlight.h"
#include "platform/Fonts.h"
#include "platform/Formats.h"
#include "platform/GradientBackground.h"
#include "platform/LineList.h"
#include "platform/Palette.h"
#include "platform/PictureButton.h"
#include "platform/Platform.h"
#include "platform/QuickFindBox.h"
#include "platform/WindowParts.h"
#include "reports/ReportLayout.h"
#include "reports/ReportOutput.h"
#include "reports/SummaryList.h"
#include "search/SearchTexts.h"
#include "worklog/WorkLogList.h"
#include "worklog/WorkLogTexts.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

using namespace Qt::StringLiterals;
using namespace WindowParts;

namespace {

// The panel sits at (15, 15) on the background, so the window leaves 15 units at the left and top
// around it.
constexpr QSize kWindowSize(863, 616);
constexpr QSize kPanelSize(833, 585);
// The smallest width, in units, given to every line handed to LineList::setLines.
constexpr int kItemWidth = 1600;

// One field of the entry panel: its object name, the top shared by the caption and the edit, and
// the edit's width.
struct EntryField
{
    const char16_t *name;
    int y;
    int width;
};
// In Enter order, which is also the order of the record's fields; the
// captions and messages come from WorkLogTexts in the same order. The
// maximum lengths are the record's field widths.
constexpr EntryField kEntryFields[5] = {
    {u"txtData", 410, 122},   {u"txtAttivita", 442, 492}, {u"txtLuogo", 474, 250},
    {u"txtOrario", 506, 250}, {u"txtTotOre", 538, 122},
};
// Captions run from x 32 to 132 and are right-aligned, so every edit begins 12 units to the right
// of its caption.
constexpr int kFieldX = 144;
constexpr int kCaptionX = 32;
constexpr int kCaptionWidth = 100;

// A plain black rectangle behind white text.
QFrame *addBlackBar(QWidget *parent, const QString &name, const QRect &geometry)
{
    // The selector names this frame's object name, so the black background goes to this frame
    // alone and not to other frames placed inside it.
    auto *bar = new QFrame(parent);
    bar->setObjectName(name);
    bar->setStyleSheet(u"QFrame#%1 { background: black; border: none; }"_s.arg(name));
    bar->setGeometry(geometry);
    return bar;
}

} // namespace

// Builds both panels and hides the entry panel, so the window opens on the list.
frmLavori_Svolti::frmLavori_Svolti(QWidget *parent)
    : FixedDialog(parent, u"frmLavori_Svolti"_s, WorkLogTexts::caption(), kWindowSize,
                  Placement::ScreenCentre),
      m_summaryList(SummaryList::listTemplate())
{
    auto *background = addBackground(this, u"bkgLavori"_s, Palette::WorkWindowTop, Palette::White);
    m_panContainer = new CentredPanel(kPanelSize, background);
    m_panContainer->setObjectName(u"panContainer"_s);
    m_panCosti = new QWidget(background);
    m_panCosti->setObjectName(u"panCosti"_s);
    m_panCosti->setGeometry(QRect(QPoint(15, 15), kPanelSize));
    buildListPanel();
    buildEntryPanel();
    m_panCosti->hide();

    // This loop runs after both build methods because each of them appends its commands to
    // m_buttons.
    for (QPushButton *button : std::as_const(m_buttons)) {
        button->setCursor(Qt::PointingHandCursor);
        installEnterPresses(button);
    }

    // The list's panel and the entry's panel are never shown together: each
    // has its own commands, and Chiudi the same key on both.
    static const CommandKeys::Key keys[] = {
        {u"btnTrova", CommandKeys::find()},
        {u"btnAggiungi", QKeySequence(Qt::ALT | Qt::Key_A)},
        {u"btnModifica", QKeySequence(Qt::ALT | Qt::Key_M)},
        {u"btnStampa", CommandKeys::print()},
        {u"btnChiudi", CommandKeys::close()},
        {u"impOggi", QKeySequence(Qt::ALT | Qt::Key_O)},
        {u"btnSalva", CommandKeys::save()},
        {u"cmdClose", CommandKeys::close()},
    };
    CommandKeys::give(this, keys);
}

void frmLavori_Svolti::buildListPanel()
{
    // Builds the list panel: the title bar, the find hint and quick-find box, the list, the total
    // bar and the four commands.
    QWidget *panel = m_panContainer;
    addBlackBar(panel, u"shpTitolo"_s, QRect(8, 8, 817, 34));
    m_lblTitolo = addLabel(panel, u"lblTitolo"_s, WorkLogTexts::designTitle(), QRect(10, 10, 813, 30),
                           Fonts::verdana(18), Palette::White, Qt::AlignCenter);
    auto *findHint = addLabel(panel, u"lblRigo01"_s, WorkLogTexts::findHint(), QRect(8, 52, 817, 20),
                              Fonts::verdana(9), Qt::black);

    m_quickFind =
        new QuickFindBox(panel, 90, WorkLogTexts::quickFind(), SearchTexts::quickFindNotApplicable());
    QLineEdit *txtTrova = m_quickFind->field();
    QPushButton *btnTrova = m_quickFind->command();
    // A screen reader names the quick-find box by the hint above it.
    findHint->setBuddy(txtTrova);

    m_lstRecords = new LineList(panel);
    m_lstRecords->setObjectName(u"lstRecords"_s);
    m_lstRecords->setAccessibleName(WorkLogTexts::listName());
    m_lstRecords->setGeometry(16, 144, 801, 329);
    // Linking the box to the list only after the list exists lets the quick find work on
    // m_lstRecords.
    m_quickFind->setList(m_lstRecords);

    addLabel(panel, u"lblRigo03"_s, WorkLogTexts::modifyHint(), QRect(16, 480, 801, 20), Fonts::verdana(9),
             Palette::Crimson);
    addBlackBar(panel, u"shpTotale"_s, QRect(8, 511, 817, 26));
    addLabel(panel, u"titValoreTotale"_s, WorkLogTexts::totalCaption(), QRect(16, 515, 300, 18),
             Fonts::verdana(10), Palette::White);
    // Starts at "0". FormShow later sets it to the number of listed lines.
    m_lblTotale = addLabel(panel, u"lblTotale"_s, u"0"_s, QRect(632, 514, 188, 20), Fonts::verdana(10, true),
                           Palette::White, Qt::AlignRight | Qt::AlignVCenter);

    auto *btnChiudi = addCommand(panel, u"btnChiudi"_s, WorkLogTexts::close(), QRect(8, 544, 160, 30));
    auto *btnAggiungi = addCommand(panel, u"btnAggiungi"_s, WorkLogTexts::add(), QRect(261, 544, 150, 30));
    auto *btnModifica = addCommand(panel, u"btnModifica"_s, WorkLogTexts::modify(), QRect(424, 544, 150, 30));
    auto *btnStampa = addCommand(panel, u"btnStampa"_s, WorkLogTexts::print(), QRect(665, 544, 160, 30));
    addPicture(panel, u"icoMano01"_s, u":/images/worklog/icoMano01.png"_s, QRect(226, 544, 30, 30));
    addPicture(panel, u"icoMano02"_s, u":/images/worklog/icoMano02.png"_s, QRect(579, 544, 30, 30));
    connect(btnChiudi, &QPushButton::clicked, this, &frmLavori_Svolti::btnChiudiClick);
    connect(btnAggiungi, &QPushButton::clicked, this, &frmLavori_Svolti::btnAggiungiClick);
    connect(btnModifica, &QPushButton::clicked, this, &frmLavori_Svolti::btnModificaClick);
    connect(btnStampa, &QPushButton::clicked, this, &frmLavori_Svolti::btnStampaClick);

    // Tab order: find field, find command, list, then Aggiungi, Modifica, Stampa and Chiudi.
    setTabOrder(txtTrova, btnTrova);
    setTabOrder(btnTrova, m_lstRecords);
    setTabOrder(m_lstRecords, btnAggiungi);
    setTabOrder(btnAggiungi, btnModifica);
    setTabOrder(btnModifica, btnStampa);
    setTabOrder(btnStampa, btnChiudi);
    // Collected for the constructor's loop, which gives each command the hand cursor and Enter
    // presses.
    m_buttons << btnTrova << btnChiudi << btnAggiungi << btnModifica << btnStampa;
}

void frmLavori_Svolti::buildEntryPanel()
{
    QWidget *panel = m_panCosti;
    // Created first, so every widget added later stacks above the gradient.
    auto *background = new GradientBackground(Palette::WorkWindowTop, Palette::White, panel);
    background->setObjectName(u"bkgCosti"_s);
    background->setGeometry(panel->rect());

    addPicture(panel, u"imgTitolo"_s, u":/images/worklog/imgTitolo.png"_s, QRect(70, 14, 693, 48));
    addSheet(panel, u"shpGestioneCosti"_s, QRect(21, 72, 791, 261));
    addPicture(panel, u"imgGestioneCosti"_s, u":/images/worklog/imgGestioneCosti.png"_s,
               QRect(25, 76, 783, 253));

    addBlackBar(panel, u"shpIstruzioni"_s, QRect(24, 367, 785, 26));
    addLabel(panel, u"titIstruzioni"_s, WorkLogTexts::instructions(), QRect(32, 367, 769, 26),
             Fonts::verdana(10), Palette::White);
    addSheet(panel, u"shpCampi"_s, QRect(24, 400, 785, 172));

    QList<QWidget *> cycle;
    // Each caption is named "lbl" plus the field name without its "txt" prefix, so txtData gets
    // lblData. The buddy link gives the edit its screen-reader name.
    for (int i = 0; i < 5; ++i) {
        const EntryField &f = kEntryFields[i];
        auto *caption = addLabel(panel, u"lbl"_s + QString::fromUtf16(f.name).mid(3),
                                 WorkLogTexts::fieldCaption(i), QRect(kCaptionX, f.y, kCaptionWidth, 22),
                                 Fonts::verdana(10), Qt::black, Qt::AlignRight | Qt::AlignVCenter);
        auto *edit = new QLineEdit(panel);
        edit->setObjectName(QString::fromUtf16(f.name));
        caption->setBuddy(edit);
        edit->setGeometry(kFieldX, f.y, f.width, 22);
        edit->setFont(Fonts::verdana(12, true));
        // The field at index i of the record layout gives the limit. kEntryFields must therefore
        // stay in record order.
        edit->setMaxLength(WorkLogRecord::layout().width(i));
        applyFocusStyleA(edit, Palette::AliceBlue);
        m_fields.append(edit);
        cycle.append(edit);
    }
    // Enter moves from one field to the next in kEntryFields order.
    installEnterCycle(cycle);

    // The today button sits just right of txtData (144 + 122 = 266) on the same line, and fills
    // that field.
    m_impOggi = new PictureButton(QPixmap(u":/images/worklog/impOggi.png"_s), panel);
    m_impOggi->setObjectName(u"impOggi"_s);
    m_impOggi->setAccessibleName(WorkLogTexts::today());
    m_impOggi->setGeometry(272, 410, 22, 22);
    m_impOggi->setCursor(Qt::PointingHandCursor);
    connect(m_impOggi, &PictureButton::clicked, this, &frmLavori_Svolti::impOggiClick);

    addPicture(panel, u"icoDecoro"_s, u":/images/worklog/icoDecoro.png"_s, QRect(440, 478, 180, 84));

    auto *btnSalva = addCommand(panel, u"btnSalva"_s, WorkLogTexts::save(), QRect(663, 488, 150, 30));
    auto *cmdClose = addCommand(panel, u"cmdClose"_s, WorkLogTexts::close(), QRect(663, 534, 150, 30));
    connect(btnSalva, &QPushButton::clicked, this, &frmLavori_Svolti::btnSalvaClick);
    connect(cmdClose, &QPushButton::clicked, this, &frmLavori_Svolti::btnChiudiClick);
    setTabOrder(m_fields.last(), btnSalva);
    setTabOrder(btnSalva, cmdClose);
    m_buttons << btnSalva << cmdClose;

    // Never shown. They hold the edited entry's number (empty for a new entry) and the log's file
    // path.
    m_lblPosizione =
        addLabel(panel, u"lblPosizione"_s, QString(), QRect(0, 0, 60, 18), Fonts::verdana(8), Qt::black);
    m_lblPosizione->hide();
    m_lblFile = addLabel(panel, u"lblFile"_s, QString(), QRect(0, 0, 60, 18), Fonts::verdana(8), Qt::black);
    m_lblFile->hide();
}

void frmLavori_Svolti::setEmployee(const QString &name, std::optional<qint64> number)
{
    m_name = TextRules::trimmed(name);
    m_number = number;
}

void frmLavori_Svolti::FormShow()
{
    // Each run clears the list, find box and total, and returns to the list panel, so entries from
    // an earlier employee never remain.
    m_lstRecords->clear();
    m_quickFind->clear();
    m_lblTotale->setText(u"0"_s);
    m_lblTitolo->setText(WorkLogTexts::title(m_name));
    m_panContainer->show();
    m_panCosti->hide();

    // The record number names the file; without one (a record not saved
    // yet) there is none, and nothing is made.
    const bool named = m_number && *m_number > 0;
    m_lblFile->setText(named ? DataFiles::workLog(*m_number) : QString());
    if (named) {
        // A failure keeps the lines listed before it, without a word; a
        // log kept by another program is not read, and the user is told.
        // Long lines scroll sideways: every line is at least 1600 units wide.
        WorkLogList::Listing listing = WorkLogList::read(m_lblFile->text());
        if (listing.failure.busy)
            Messages::warning(this, listing.failure.text);
        m_lstRecords->setLines(std::move(listing.lines), kItemWidth);
    }
    // The total is the count of listed lines. It is 0 when there is no record number or nothing
    // could be read.
    m_lblTotale->setText(QString::number(m_lstRecords->count()));
    m_quickFind->field()->setFocus();
}

void frmLavori_Svolti::showEntryPanel()
{
    m_panCosti->show();
    m_panContainer->hide();
    m_fields.first()->setFocus();
}

void frmLavori_Svolti::btnAggiungiClick()
{
    // Clearing the position as well makes Salva add a new entry rather than replace one.
    for (QLineEdit *field : std::as_const(m_fields))
        field->clear();
    m_lblPosizione->clear();
    showEntryPanel();
}

void frmLavori_Svolti::btnModificaClick()
{
    // An empty list gets an information message. A list with no chosen line gets a warning.
    if (m_lstRecords->count() == 0) {
        Messages::information(this, WorkLogTexts::modifyEmptyList());
        return;
    }
    const int row = m_lstRecords->selectedRow();
    if (row < 0) {
        Messages::warning(this, WorkLogTexts::modifyNoSelection());
        return;
    }
    // Of lines that read alike, the last entry in file order is edited.
    const WorkLogList::Choice choice =
        WorkLogList::choose(TextRules::trimmed(m_lblFile->text()), m_lstRecords->line(row));
    // Any failure closes the window. A message is shown first only when the failure is busy.
    if (choice.failure) {
        if (choice.failure.busy)
            Messages::warning(this, choice.failure.text);
        closeWindow();
        return;
    }
    // When the number is not positive, the fields and position keep their old contents and the
    // entry panel still opens.
    if (choice.number > 0) {
        for (int i = 0; i < m_fields.size(); ++i)
            m_fields[i]->setText(choice.entry.values[std::size_t(i)]);
        m_lblPosizione->setText(QString::number(choice.number));
    }
    showEntryPanel();
}

void frmLavori_Svolti::btnSalvaClick()
{
    WorkLogRecord entry;
    // Every field must be non-blank. For a blank txtLuogo, for example, the check stops at index
    // 2, warns with fieldMissing(2) and focuses that field, and nothing is saved.
    for (int i = 0; i < m_fields.size(); ++i) {
        if (TextRules::isBlank(m_fields[i]->text())) {
            Messages::warning(this, WorkLogTexts::fieldMissing(i));
            m_fields[i]->setFocus();
            return;
        }
        entry.values[std::size_t(i)] = m_fields[i]->text();
    }
    bool isNumber = false;
    // A positive number in the position label asks saveEntry to replace that entry. An empty or
    // non-numeric label passes 0, which adds a new entry, and the employee number defaults to 0
    // when there is none.
    const qint64 editing = TextRules::trimmed(m_lblPosizione->text()).toLongLong(&isNumber);
    const WorkLogList::SaveResult saved =
        WorkLogList::saveEntry(TextRules::trimmed(m_lblFile->text()), entry,
                               isNumber && editing > 0 ? editing : 0, m_number.value_or(0));
    // A returned number of 0 means nothing was saved. The window stays on the entry panel with the
    // fields unchanged.
    if (saved.number == 0) {
        Messages::warning(this, saved.failure.text);
        return;
    }
    // Keeping the saved number means a second Salva passes it as the entry to edit and reports
    // saved() rather than added().
    m_lblPosizione->setText(QString::number(saved.number));
    Messages::information(this, isNumber && editing > 0 ? WorkLogTexts::saved() : WorkLogTexts::added());
    if (!saved.keptTail.isEmpty())
        Messages::information(this, WorkLogTexts::damagedEndKept(QFileInfo(saved.keptTail).fileName()));
    if (saved.registerFailure)
        Messages::warning(this, saved.registerFailure.text);
}

void frmLavori_Svolti::impOggiClick()
{
    // Fills txtData, the first field, with the platform's today in the short date format.
    m_fields.first()->setText(Formats::shortDate(Platform::instance().today()));
}

void frmLavori_Svolti::btnStampaClick()
{
    // Prints the lines as listed, under the same title the window shows.
    SummaryList::fill(m_summaryList, WorkLogTexts::title(m_name),
                      WorkLogList::printout(m_lstRecords->lines()));
    printReport(this, m_summaryList);
}

void frmLavori_Svolti::done(int result)
{
    // Clears the list before closing, so the entries are not held while the window is hidden.
    m_lstRecords->clear();
    FixedDialog::done(result);
}

void frmLavori_Svolti::showEvent(QShowEvent *event)
{
    FixedDialog::showEvent(event);
    // A non-spontaneous show comes from the program rather than from the window system, such as a
    // restore from minimised. Only that kind rereads the log and resets the window.
    if (!event->spontaneous())
        FormShow();
}
