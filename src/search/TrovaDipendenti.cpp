/*
 * Builds the employee search dialog as two panels on one background, the filter panel shown first
 * and the result panel hidden until a search succeeds. Pressing Cerca shows the waiting label, and
 * releasing it reads the ten edits and runs EmployeeSearch::search. On success it keeps the record
 * numbers and the archive stamp beside the lines, fills the list and swaps the panels. A
 * double-click or Enter on a line, routed through eventFilter, asks EmployeeSearch::choose for the
 * record, passing the kept number and stamp as a hint, then hands the record to the target and
 * closes the window. Every close runs through done, which clears the list.
 */
#include "search/TrovaDipendenti.h"

#include "archive/ProgramDir.h"
#include "platform/CentredPanel.h"
#include "platform/CommandKeys.h"
#include "platform/EnterCycle.h"
#include "platform/FocusHighlight.h"
#include "platform/Fonts.h"
#include "platform/GradientBackground.h"
#include "platform/Guarded.h"
#include "platform/LineList.h"
#include "platform/Palette.h"
#include "platform/Platform.h"
#include "platform/QuickFindBox.h"
#include "platform/WindowParts.h"
#include "reports/ReportOutput.h"
#include "reports/SummaryList.h"
#include "search/EmployeeSearch.h"
#include "search/SearchTexts.h"

#include <QKeyEvent>

#include <algorithm>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>

using namespace Qt::StringLiterals;
using namespace WindowParts;

namespace {

constexpr QSize kWindowSize(862, 560);
constexpr QSize kPanelSize(833, 529);
constexpr int kItemWidth = 1600;

// Where a filter's edit goes and the object name of its focus highlight; the caption label is
// derived from these rather than stored.
struct Filter
{
    const char16_t *name;
    QPoint at;
    const char16_t *highlight;
};
// In Enter order; the captions come from SearchTexts in the same order.
constexpr Filter kFilters[10] = {
    {u"txtDipendente", {144, 141}, u"effCampo01"},   {u"txtDataNasc", {488, 141}, u"effCampo02"},
    {u"txtCittadinanza", {144, 211}, u"effCampo09"}, {u"txtLuogoNasc", {488, 211}, u"effCampo10"},
    {u"txtCodFisc", {144, 281}, u"effCampo05"},      {u"txtLingue", {488, 281}, u"effCampo06"},
    {u"txtQualifica", {144, 351}, u"effCampo07"},    {u"txtReparto", {488, 351}, u"effCampo08"},
    {u"txtMansioni", {144, 421}, u"effCampo03"},     {u"txtNote", {488, 421}, u"effCampo04"},
};

} // namespace

frmTrovaDipendenti::frmTrovaDipendenti(QWidget *parent)
    : frmTrovaDipendenti(parent, u"frmTrovaDipendenti"_s, SearchTexts::caption())
{
}

// Both panels hang off the same background and only panAvvio stays visible, so the window opens on
// the filters; the two build calls must come before the loop below because they fill m_buttons.
frmTrovaDipendenti::frmTrovaDipendenti(QWidget *parent, const QString &objectName, const QString &caption)
    : FixedDialog(parent, objectName, caption, kWindowSize, Placement::ScreenCentre),
      m_summaryList(SummaryList::listTemplate())
{
    auto *background = addBackground(this, u"bkgTrova"_s, Palette::SteelBlue, Palette::White);
    m_panAvvio = new CentredPanel(kPanelSize, background);
    m_panAvvio->setObjectName(u"panAvvio"_s);
    m_panContainer = new CentredPanel(kPanelSize, background);
    m_panContainer->setObjectName(u"panContainer"_s);
    buildFilterPanel();
    buildResultPanel();
    m_panContainer->hide();

    // Every command button is watched by eventFilter, which is how Enter clicks it.
    for (QPushButton *button : std::as_const(m_buttons)) {
        button->setCursor(Qt::PointingHandCursor);
        button->installEventFilter(this);
    }

    // The filters' panel and the results' panel are never shown together:
    // each has its own commands, and Chiudi the same key on both.
    static const CommandKeys::Key keys[] = {
        {u"btnCerca", CommandKeys::find()},   {u"btnAnnulla", CommandKeys::close()},
        {u"btnTrova", CommandKeys::find()},   {u"btnStampa", CommandKeys::print()},
        {u"btnChiudi", CommandKeys::close()},
    };
    CommandKeys::give(this, keys);
}

void frmTrovaDipendenti::buildFilterPanel()
{
    QWidget *panel = m_panAvvio;
    addSheet(panel, u"shpSpiega"_s, QRect(14, 12, 779, 69));
    addPicture(panel, u"imgSpiega"_s, u":/images/search/imgSpiega.png"_s, QRect(18, 16, 771, 61))
        ->setAccessibleName(SearchTexts::filterInstructions());
    addPicture(panel, u"imgTrova01"_s, u":/images/search/imgTrova01.png"_s, QRect(24, 112, 98, 350));

    auto *fields = new GradientBackground(Palette::SearchFieldsTop, Palette::White, panel);
    fields->setObjectName(u"bkgCampi"_s);
    fields->setGeometry(132, 106, 688, 352);

    QList<QWidget *> cycle;
    // i runs over the ten filters in table order, so m_filters[i] lines up with
    // SearchTexts::filterCaption(i) and with Filters[i] in btnCercaClick.
    for (int i = 0; i < 10; ++i) {
        const Filter &filter = kFilters[i];
        const QString name = QString::fromUtf16(filter.name);
        // The label takes the edit's name with its first three letters replaced, e.g.
        // txtDipendente becomes lblDipendente, and sits 21 units above the edit.
        auto *caption =
            addLabel(panel, u"lbl"_s + name.mid(3), SearchTexts::filterCaption(i),
                     QRect(filter.at.x(), filter.at.y() - 21, 320, 18), Fonts::verdana(10), QColor());
        caption->setFont(Fonts::verdana(12));
        auto *field = new QLineEdit(panel);
        field->setObjectName(name);
        field->setFont(Fonts::verdana(12, true));
        field->setGeometry(QRect(filter.at, QSize(320, 22)));
        caption->setBuddy(field);
        // The highlight frame is 4 units larger on each side: the 320×22 edit at (144, 141) gets a
        // 328×30 frame at (140, 137).
        FocusHighlight::attach(field, QRect(filter.at - QPoint(4, 4), QSize(328, 30)),
                               QString::fromUtf16(filter.highlight));
        m_filters.append(field);
        cycle.append(field);
    }
    installEnterCycle(cycle);

    // lblConta and lblMemory are hidden from the start; btnCercaClick writes the given-filter
    // count into lblConta and setMemory writes lblMemory, but nothing in this window shows either
    // of them.
    m_lblAttendere = addLabel(panel, u"lblAttendere"_s, SearchTexts::waiting(), QRect(177, 494, 480, 22),
                              Fonts::verdana(10), Palette::DarkCyan);
    m_lblAttendere->hide();
    m_lblConta = addLabel(panel, u"lblConta"_s, u"0"_s, QRect(0, 0, 40, 18), Fonts::verdana(10), QColor());
    m_lblConta->hide();
    m_lblMemory =
        addLabel(panel, u"lblMemory"_s, QString(), QRect(0, 0, 80, 18), Fonts::verdana(10), QColor());
    m_lblMemory->hide();

    auto *btnAnnulla = addCommand(panel, u"btnAnnulla"_s, SearchTexts::close(), QRect(8, 488, 150, 30));
    auto *btnCerca = addCommand(panel, u"btnCerca"_s, SearchTexts::search(), QRect(675, 488, 150, 30));
    // Tab runs from the last filter to Cerca and then to Annulla.
    setTabOrder(m_filters.last(), btnCerca);
    setTabOrder(btnCerca, btnAnnulla);
    connect(btnAnnulla, &QPushButton::clicked, this, &frmTrovaDipendenti::btnChiudiClick);
    // pressed fires before clicked, so the waiting label is painted on mouse down, before the
    // blocking search that clicked starts.
    connect(btnCerca, &QPushButton::pressed, this, &frmTrovaDipendenti::btnCercaMouseDown);
    connect(btnCerca, &QPushButton::clicked, this, &frmTrovaDipendenti::btnCercaClick);
    m_buttons << btnAnnulla << btnCerca;
}

void frmTrovaDipendenti::buildResultPanel()
{
    QWidget *panel = m_panContainer;
    addPicture(panel, u"imgLogo"_s, u":/images/search/imgLogo.png"_s, QRect(8, 8, 817, 53))
        ->setAccessibleName(SearchTexts::resultTitle());
    addPicture(panel, u"icoIstruzioni01"_s, u":/images/search/icoIstruzioni01.png"_s, QRect(8, 66, 645, 31))
        ->setAccessibleName(SearchTexts::quickFindInstructions());
    m_quickFind =
        new QuickFindBox(panel, 122, SearchTexts::quickFind(), SearchTexts::quickFindNotApplicable());
    QLineEdit *txtTrova = m_quickFind->field();
    QPushButton *btnTrova = m_quickFind->command();
    txtTrova->setAccessibleName(SearchTexts::quickFindInstructions());

    // The lines come in list order, never sorted by the view.
    m_lstRecords = new LineList(panel);
    m_lstRecords->setObjectName(u"lstRecords"_s);
    m_lstRecords->setAccessibleName(SearchTexts::resultListName());
    m_lstRecords->setGeometry(16, 176, 801, 273);
    m_lstRecords->viewport()->installEventFilter(this);
    m_lstRecords->installEventFilter(this);
    m_quickFind->setList(m_lstRecords);

    addLabel(panel, u"lblRigo03"_s, SearchTexts::doubleClickHint(), QRect(16, 454, 801, 22),
             Fonts::verdana(10), Palette::Crimson, Qt::AlignCenter);
    m_lblTrovate = addLabel(panel, u"lblTrovate"_s, SearchTexts::count(0), QRect(168, 494, 497, 22),
                            Fonts::verdana(10), Palette::DarkCyan, Qt::AlignCenter);

    auto *btnChiudi = addCommand(panel, u"btnChiudi"_s, SearchTexts::close(), QRect(8, 488, 150, 30));
    auto *btnStampa = addCommand(panel, u"btnStampa"_s, SearchTexts::print(), QRect(675, 488, 150, 30));
    connect(btnChiudi, &QPushButton::clicked, this, &frmTrovaDipendenti::btnChiudiClick);
    connect(btnStampa, &QPushButton::clicked, this, &frmTrovaDipendenti::btnStampaClick);
    setTabOrder(txtTrova, btnTrova);
    setTabOrder(btnTrova, m_lstRecords);
    setTabOrder(m_lstRecords, btnStampa);
    setTabOrder(btnStampa, btnChiudi);
    // m_buttons now holds all five command buttons of both panels.
    m_buttons << btnTrova << btnChiudi << btnStampa;
}

void frmTrovaDipendenti::setMemory(const QString &memory)
{
    m_lblMemory->setText(memory);
}

void frmTrovaDipendenti::btnCercaMouseDown()
{
    m_lblAttendere->show();
    m_lblAttendere->repaint(); // seen while the search runs
}

// The ten edits are read untrimmed and in Enter order; the list and numbers are cleared first, so
// a failed search leaves an empty list and the filter panel still showing after its message.
void frmTrovaDipendenti::btnCercaClick()
{
    EmployeeSearch::Filters filters;
    for (int i = 0; i < 10; ++i)
        filters[size_t(i)] = m_filters[i]->text();
    m_lblConta->setText(QString::number(EmployeeSearch::givenCount(filters)));
    m_lstRecords->clear();
    m_numbers.clear();

    EmployeeSearch::Result result = EmployeeSearch::search(DataFiles::archive(), filters);
    m_lblAttendere->hide();
    if (result.failure) {
        Messages::plain(this, result.failure.text);
        return;
    }
    // Numbers arrive sorted together with the lines, so row i of the list maps to m_numbers[i];
    // this holds only because the list never reorders its lines.
    m_numbers = std::move(result.numbers);
    m_stamp = result.stamp;
    // Long lines scroll sideways: every line is at least 1600 units wide.
    m_lstRecords->setLines(std::move(result.lines), kItemWidth);

    // The count is taken from the list as filled, e.g. 12 lines give "... contiene 12 schede".
    m_lblTrovate->setText(SearchTexts::count(m_lstRecords->count()));
    m_panContainer->show();
    m_panAvvio->hide();
    m_quickFind->field()->clear();
    m_quickFind->field()->setFocus();
}

// The window closes whatever happens, even with no row selected; a row beyond m_numbers gets
// number 0 from value(), and choose then skips the hint and scans the whole archive.
void frmTrovaDipendenti::lstRecordsDblClick()
{
    if (const int row = m_lstRecords->selectedRow(); row >= 0) {
        const EmployeeSearch::Choice choice = EmployeeSearch::choose(
            DataFiles::archive(), m_lstRecords->line(row), {m_numbers.value(row), m_stamp});
        // A read failure part of the way keeps the last record found before
        // it, as if the records had been loaded one by one. An archive kept
        // by another program is not read at all, and the user is told.
        if (choice.failure.busy)
            Messages::plain(this, choice.failure.text);
        // Without a found record or with no target set, the choice is simply dropped.
        if (choice.number > 0 && m_target)
            m_target(choice.record, choice.number);
    }
    closeWindow();
}

void frmTrovaDipendenti::btnStampaClick()
{
    // Prints the lines exactly as listed; m_summaryList keeps this filling, which summaryList()
    // then returns.
    SummaryList::fill(m_summaryList, SearchTexts::printTitle(), m_lstRecords->lines());
    printReport(this, m_summaryList);
}

// Every way of closing ends here, so the list's lines are dropped and the waiting label hidden
// before the base class closes the dialog.
void frmTrovaDipendenti::done(int result)
{
    m_lstRecords->clear();
    m_lblAttendere->hide();
    FixedDialog::done(result);
}

void frmTrovaDipendenti::showEvent(QShowEvent *event)
{
    FixedDialog::showEvent(event);
    // Shows coming from the window system skip the reset below; a show the program asks for starts
    // from the first row, an empty quick-find box and, on the filter panel, focus in the first
    // filter.
    if (event->spontaneous())
        return;
    m_lstRecords->setCurrentRow(0);
    m_quickFind->clear();
    m_lblAttendere->hide();
    if (m_panAvvio->isVisible())
        m_filters.first()->setFocus();
}

bool frmTrovaDipendenti::eventFilter(QObject *watched, QEvent *event)
{
    // The double-click is consumed so the list's own handling never runs.
    if (event->type() == QEvent::MouseButtonDblClick && watched == m_lstRecords->viewport()) {
        guarded([this] { lstRecordsDblClick(); });
        return true;
    }
    // The list taking the focus chooses its current line, the first when
    // none is: a list of one line has nothing for the arrows to move to, and
    // Enter would load nothing.
    if (event->type() == QEvent::FocusIn && watched == m_lstRecords && m_lstRecords->count() > 0 &&
        m_lstRecords->selectedRow() < 0)
        m_lstRecords->setCurrentRow(std::max(m_lstRecords->currentRow(), 0));
    // Only Enter and Return are handled below; every other key goes on to the base class.
    if (event->type() != QEvent::KeyPress)
        return FixedDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return FixedDialog::eventFilter(watched, event);
    // Enter on a chosen line loads it as a double-click does, for whoever
    // works without a mouse; on a list with no line chosen it does nothing.
    if (watched == m_lstRecords) {
        // Auto-repeat is ignored so holding Enter loads once; the key is consumed even with no
        // line chosen.
        if (m_lstRecords->selectedRow() >= 0 && !key->isAutoRepeat())
            guarded([this] { lstRecordsDblClick(); });
        return true;
    }
    // Enter on any of the five command buttons clicks it, instead of leaving it to the button's
    // own key handling.
    if (auto *button = qobject_cast<QPushButton *>(watched); button && m_buttons.contains(button)) {
        // Enter held down in the quick-find box must not run on into Trova.
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
    return FixedDialog::eventFilter(watched, event);
}

// The same window under its own object name and caption, through the protected constructor.
frmImportaDipendenti::frmImportaDipendenti(QWidget *parent)
    : frmTrovaDipendenti(parent, u"frmImportaDipendenti"_s, SearchTexts::importCaption())
{
}
