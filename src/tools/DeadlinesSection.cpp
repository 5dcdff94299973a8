/*
 * Builds the tools window's deadline section: the days and type filters, the list over a
 * DeadlineRowsModel, the count line and the commands for preview, print, calendar, employee and
 * types. refresh is the one path that reads. It stamps the three data files, rebuilds the type
 * filter and asks DeadlineList for what is due, then restores the user's sort and chosen line and
 * writes the count. followFiles compares fresh stamps with those of the last listing and calls
 * refresh only when they differ; it runs when the section is shown and after each opener returns.
 * Preview and print both go through outputList, which prints the rows in their shown order.
 */
#include "tools/DeadlinesSection.h"

#include "archive/ProgramDir.h"
#include "deadlines/DeadlineCalendar.h"
#include "deadlines/DeadlineTexts.h"
#include "deadlines/DeadlineTypes.h"
#include "platform/AccessibleControls.h"
#include "platform/ColumnSort.h"
#include "platform/Platform.h"
#include "platform/Widgets.h"
#include "reports/ReportOutput.h"
#include "tools/DeadlineRows.h"
#include "tools/ExpiringBadgeRows.h"
#include "tools/ListReport.h"
#include "tools/SectionParts.h"
#include "tools/ToolsTexts.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>
#include <QTreeView>

#include <optional>

using namespace Qt::StringLiterals;
using namespace ToolsTexts;
using SectionParts::addCaption;
using SectionParts::kWidth;

namespace {

// Alt and the letter a button's text marks; the badge window's keys for
// the list's preview and print.
// Made at the first use: a key needs the application the program runs in.
std::span<const CommandKeys::Key> commandKeys()
{
    // Static, so built once at the first call. keyOf finds a button's key by the same name the
    // button is given, so a name must match in both places.
    static const CommandKeys::Key keys[] = {
        {u"cmdAggiornaScadenze", QKeySequence(Qt::ALT | Qt::Key_A)},
        {u"cmdAnteprimaScadenze", CommandKeys::preview()},
        {u"cmdStampaScadenze", CommandKeys::print()},
        {u"cmdCalendario", QKeySequence(Qt::ALT | Qt::Key_E)},
        {u"cmdDipendente", QKeySequence(Qt::ALT | Qt::Key_D)},
        {u"cmdTipi", QKeySequence(Qt::ALT | Qt::Key_S)},
    };
    return keys;
}

} // namespace

DeadlinesSection::Seen DeadlinesSection::Seen::of(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened still counts as present when it exists, but it carries an empty
    // stamp.
    if (!file.open(QIODevice::ReadOnly))
        return {QFile::exists(path), FileStamp()};
    return {true, FileStamp::of(file.handle())};
}

// Two missing files count as the same; two present ones compare their stamps.
bool DeadlinesSection::Seen::same(const Seen &other) const
{
    // A file written too lately to tell has no stamp, and is read again.
    return exists == other.exists && (!exists || stamp.sameAs(other.stamp));
}

// The openers are kept by reference, so the objects passed in must outlive the section.
DeadlinesSection::DeadlinesSection(HintLine *hintLine, const DeadlineOpeners &deadlines,
                                   const RecordOpener &record, QWidget *parent)
    : QWidget(parent), m_hintLine(hintLine), m_openers(deadlines), m_recordOpener(record),
      m_rows(new DeadlineRowsModel(this))
{
    SectionParts::addHeading(this, u"Scadenze"_s, Deadlines::section());
    m_hintLine->addClearingArea(this);

    m_txtGiorni = SectionParts::addDays(this, u"GiorniScadenze"_s, Deadlines::daysCaption(), 140);
    connect(m_txtGiorni, &QSpinBox::editingFinished, this, [this] {
        // Leaving the field with the days unchanged reads nothing again.
        if (m_txtGiorni->value() != m_listedDays)
            refresh();
    });

    QLabel *type = addCaption(this, u"lblTipoScadenza"_s, Deadlines::typeCaption(), QRect(294, 48, 50, 28));
    m_cboTipo = new QComboBox(this);
    m_cboTipo->setObjectName(u"cboTipoScadenza"_s);
    m_cboTipo->setGeometry(348, 48, 266, 28);
    m_cboTipo->setFont(Fonts::verdana(10));
    // The accessible name is the caption without its & and its last character: a caption "&Type:"
    // would give "Type".
    m_cboTipo->setAccessibleName(Deadlines::typeCaption().remove(u'&').chopped(1));
    m_cboTipo->setAccessibleDescription(Deadlines::typeHint());
    type->setBuddy(m_cboTipo);
    HintLine::keepsHint(m_cboTipo);
    // activated comes only from the user's choice, so fillTypes filling the box does not list
    // again.
    connect(m_cboTipo, &QComboBox::activated, this, [this] {
        if (typeFilter() != m_listedType)
            refresh();
    });
    SectionParts::addButton(this, m_hintLine, u"cmdAggiornaScadenze"_s, Badges::refreshCommand(),
                            QRect(627, 47, 120, 30), Deadlines::refreshHint(),
                            CommandKeys::keyOf(commandKeys(), u"cmdAggiornaScadenze"),
                            &DeadlinesSection::cmdAggiornaScadenzeClick);

    // Built here so the list falls between the filters and the lower commands in the default tab
    // order, which follows creation.
    buildList();

    QLabel *openHint =
        addCaption(this, u"lblApriScadenze"_s, Deadlines::openHint(), QRect(0, 420, kWidth, 20));
    openHint->setAlignment(Qt::AlignCenter);
    openHint->setFont(Fonts::verdana(9));
    openHint->setStyleSheet(u"color: %1;"_s.arg(Palette::Crimson.name()));
    m_lblConteggio = addCaption(this, u"lblConteggioScadenze"_s, QString(), QRect(0, 444, 527, 40), true);
    SectionParts::addButton(this, m_hintLine, u"cmdTipi"_s, Deadlines::typesCommand(),
                            QRect(537, 449, 210, 30), Deadlines::typesHint(),
                            CommandKeys::keyOf(commandKeys(), u"cmdTipi"), &DeadlinesSection::cmdTipiClick);

    SectionParts::addPicture(this, m_hintLine, u"cmdAnteprimaScadenze"_s,
                             u":/images/badges/cmdAnteprima.png"_s, QRect(0, 494, 148, 32),
                             Deadlines::previewHint(),
                             CommandKeys::keyOf(commandKeys(), u"cmdAnteprimaScadenze"),
                             &DeadlinesSection::cmdAnteprimaScadenzeClick);
    SectionParts::addPicture(this, m_hintLine, u"cmdStampaScadenze"_s, u":/images/badges/cmdStampa.png"_s,
                             QRect(160, 494, 148, 32), Deadlines::printHint(),
                             CommandKeys::keyOf(commandKeys(), u"cmdStampaScadenze"),
                             &DeadlinesSection::cmdStampaScadenzeClick);
    SectionParts::addButton(this, m_hintLine, u"cmdCalendario"_s, Deadlines::calendarCommand(),
                            QRect(322, 495, 205, 30), Deadlines::calendarHint(),
                            CommandKeys::keyOf(commandKeys(), u"cmdCalendario"),
                            &DeadlinesSection::cmdCalendarioClick);
    SectionParts::addButton(this, m_hintLine, u"cmdDipendente"_s, Deadlines::employeeCommand(),
                            QRect(537, 495, 210, 30), Deadlines::employeeHint(),
                            CommandKeys::keyOf(commandKeys(), u"cmdDipendente"),
                            &DeadlinesSection::cmdDipendenteClick);
    CommandKeys::check(this, commandKeys());
}

void DeadlinesSection::buildList()
{
    m_lstScadenze = new QTreeView(this);
    m_lstScadenze->setObjectName(u"lstScadenze"_s);
    m_lstScadenze->setGeometry(0, 86, kWidth, 328);
    m_lstScadenze->setAccessibleName(Deadlines::listName());
    m_lstScadenze->setModel(m_rows);
    m_lstScadenze->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstScadenze->setSelectionBehavior(QAbstractItemView::SelectRows);
    SectionParts::styleList(m_lstScadenze);
    QHeaderView *header = m_lstScadenze->header();
    header->resizeSection(DeadlineRows::ExpiryColumn, 86);
    header->resizeSection(DeadlineRows::TypeColumn, 160);
    header->resizeSection(DeadlineRows::NameColumn, 170);
    header->resizeSection(DeadlineRows::NumberColumn, 40);
    header->resizeSection(DeadlineRows::StateColumn, 175);
    ColumnSort::install(m_lstScadenze);
    AccessibleControls::currentFollowsSelection(m_lstScadenze);
    m_hintLine->addClearingArea(m_lstScadenze->viewport());
    // The index's row is a shown row; openRow maps it through the model.
    connect(m_lstScadenze, &QTreeView::doubleClicked, this,
            [this](const QModelIndex &index) { openRow(index.row()); });
    // Enter opens the line and is not handed on to the window.
    m_lstScadenze->installEventFilter(this);
}

bool DeadlinesSection::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_lstScadenze && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (const QModelIndex current = m_lstScadenze->currentIndex(); current.isValid())
                openRow(current.row());
            // Consumed even with no current line, so Enter never reaches the window.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QString DeadlinesSection::typeFilter() const
{
    return m_cboTipo->currentIndex() > 0 ? m_cboTipo->currentText() : QString();
}

void DeadlinesSection::fillTypes()
{
    // Read before clearing, since clear() drops the choice.
    const QString kept = typeFilter();
    // Keeps the box's signals quiet while it is cleared and refilled.
    const QSignalBlocker quiet(m_cboTipo);
    m_cboTipo->clear();
    m_cboTipo->addItem(Deadlines::allTypes());
    for (const DeadlineType &type : DeadlineTypes::read(ProgramDir::path()).types)
        m_cboTipo->addItem(type.name);
    // The badge type always sits last, after the table's types.
    m_cboTipo->addItem(DeadlineTexts::badgeType());
    // A type no longer in the table is still the filter while chosen.
    int index = kept.isEmpty() ? 0 : m_cboTipo->findText(kept, Qt::MatchFixedString);
    // findText with MatchFixedString ignores case. A kept type that is not found is added at the
    // end and chosen, so a type removed from the table stays selected and keeps filtering.
    if (index < 0) {
        m_cboTipo->addItem(kept);
        index = m_cboTipo->count() - 1;
    }
    m_cboTipo->setCurrentIndex(index);
}

std::array<DeadlinesSection::Seen, 3> DeadlinesSection::seen()
{
    // The order (deadlines, archive, types) is fixed, because followFiles compares these with
    // m_listedFiles index by index.
    return {Seen::of(DataFiles::deadlines()), Seen::of(DataFiles::archive()),
            Seen::of(DataFiles::deadlineTypes())};
}

void DeadlinesSection::refresh()
{
    // Taken before the reading: a change while it reads lists again.
    m_listedFiles = seen();
    // Refilled before typeFilter is read, so the filter reflects the rebuilt box.
    fillTypes();
    const int days = m_txtGiorni->value();
    const QString type = typeFilter();
    DeadlineListing listing = DeadlineList::due(ProgramDir::path(), Platform::instance().today(), days, type);
    // m_listed lets followFiles tell a first showing from an unchanged one.
    m_listed = true;
    m_listRead = !listing.failure;
    m_listedDays = days;
    m_listedType = type;
    qsizetype overdue = 0;
    for (const Deadline &deadline : listing.deadlines)
        overdue += deadline.overdue() ? 1 : 0;
    const qsizetype listed = qsizetype(listing.deadlines.size());
    // Listed again as the user sorted it, on the line chosen before.
    const QModelIndex current = m_lstScadenze->currentIndex();
    // Taken before setDeadlines resets the model and loses the current index.
    std::optional<std::pair<qint64, qint64>> chosen; // its record, and its employee for a badge
    if (current.isValid()) {
        const Deadline &deadline = m_rows->deadline(current.row());
        chosen.emplace(deadline.record, deadline.employee);
    }
    m_rows->setDeadlines(std::move(listing.deadlines));
    // sortIndicatorSection is -1 until a heading is clicked; otherwise the fresh rows are sorted
    // the same way as before.
    if (const QHeaderView *header = m_lstScadenze->header(); header->sortIndicatorSection() >= 0)
        m_rows->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
    // Finds the first shown row with the same record. Badges all share record 0, so for them the
    // employee must match too.
    for (int row = 0; chosen && row < m_rows->rowCount(); ++row) {
        const Deadline &deadline = m_rows->deadline(row);
        if (deadline.record == chosen->first &&
            (deadline.record != 0 || deadline.employee == chosen->second)) {
            // The chosen column is kept as well as the row.
            m_lstScadenze->setCurrentIndex(m_rows->index(row, current.column()));
            break;
        }
    }
    // A failed read takes precedence over an empty listing, so a count of zero never hides a
    // failure.
    if (!m_listRead)
        m_lblConteggio->setText(Deadlines::notRead());
    else if (listed == 0)
        m_lblConteggio->setText(Deadlines::noneListed(days, type));
    else
        m_lblConteggio->setText(Deadlines::count(listed, overdue, days, type));
    // The message comes after the list and the label are updated, so both are current behind it.
    if (listing.failure)
        Messages::plain(window(), listing.failure.text);
}

void DeadlinesSection::followFiles()
{
    const std::array<Seen, 3> now = seen();
    // Before the first refresh m_listed is false, so the loop is skipped and the list is read.
    bool same = m_listed;
    for (std::size_t i = 0; same && i < now.size(); ++i)
        same = now[i].same(m_listedFiles[i]);
    if (!same)
        refresh();
}

void DeadlinesSection::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Runs after the base handling, so each showing checks the files.
    followFiles();
}

void DeadlinesSection::openRow(int row)
{
    if (row < 0 || row >= m_rows->rowCount())
        return;
    // Held by value, so it stays valid if the rows are replaced later in this call.
    const Deadline deadline = m_rows->deadline(row);
    if (DeadlineRows::isBadge(deadline)) {
        // A badge opens its employee's record at the DataSca field; other lines open the
        // employee's deadlines, when an opener is set.
        openRecordNumbered(window(), m_recordOpener, deadline.employee, EmployeeField::DataSca,
                           Deadlines::openedRecord(deadline.employee, deadline.name, deadline.state));
    } else if (m_openers.employee) {
        m_openers.employee(window(), deadline.employee);
    }
    // Lists again on return if the opened window changed a file.
    followFiles();
}

void DeadlinesSection::cmdAggiornaScadenzeClick()
{
    refresh();
}

void DeadlinesSection::cmdDipendenteClick()
{
    const QModelIndex current = m_lstScadenze->currentIndex();
    // No current line gives 0, which the opener takes as the archive's first employee.
    const qint64 employee = current.isValid() ? m_rows->deadline(current.row()).employee : 0;
    if (m_openers.employee)
        m_openers.employee(window(), employee);
    followFiles();
}

void DeadlinesSection::cmdTipiClick()
{
    if (m_openers.types)
        m_openers.types(window());
    followFiles();
}

namespace {

// The list through one of the report output's ways; told when it fails.
template <class Output>
void outputList(QWidget *parent, const DeadlineRowsModel &rows, const QString &countLine, Output &&output)
{
    // An empty list tells the user and builds no pages.
    if (rows.rowCount() == 0) {
        Messages::information(parent, Deadlines::nothingToPrint());
        return;
    }
    // Printed as listed.
    const std::vector<Deadline> shown = rows.shownDeadlines();
    // Six widths, one per column in Column order. The row callback reads shown by reference, and
    // shown lives until the output returns.
    const ListReport::Pages pages(
        {Deadlines::printTitle(),
         countLine,
         DeadlineRows::headings(),
         {80, 200, 260, 50, 200, 256.9},
         qsizetype(shown.size()),
         [&shown](qsizetype row) { return DeadlineRows::columns(shown[size_t(row)]); }},
        Platform::instance().today());
    QString error;
    // error is filled by the output path when it reports failure.
    if (!output(pages, &error))
        Messages::warning(parent, Deadlines::printFailed(error));
}

} // namespace

void DeadlinesSection::cmdAnteprimaScadenzeClick()
{
    QWidget *parent = window();
    // The count line printed is the label's current text, so it matches the listing.
    outputList(parent, *m_rows, m_lblConteggio->text(),
               [parent](const Report::PageSource &pages, QString *error) {
                   return ReportOutput::instance().previewPages(parent, pages, Report::PreviewOptions(),
                                                                Report::PrintOptions(), error);
               });
}

void DeadlinesSection::cmdStampaScadenzeClick()
{
    QWidget *parent = window();
    outputList(parent, *m_rows, m_lblConteggio->text(),
               [parent](const Report::PageSource &pages, QString *error) {
                   // A cancelled dialog, or no printer at all (the user has been
                   // told), is no failure.
                   return ReportOutput::instance().printPages(parent, pages, Report::PrintOptions(), error) !=
                          PrintResult::Failed;
               });
}

void DeadlinesSection::cmdCalendarioClick()
{
    FileDialogOptions options(FileKind::Calendars);
    options.title = Deadlines::calendarTitle();
    options.filters = {Deadlines::calendarFilters()};
    options.defaultExtension = u"ics"_s;
    options.proposedName = Deadlines::calendarProposedName();
    const QString path = Platform::instance().saveFileName(window(), options);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    const DeadlineCalendar::Outcome outcome =
        DeadlineCalendar::exportTo(ProgramDir::path(), path, QDateTime::currentDateTimeUtc());
    if (outcome.failure)
        Messages::errorOk(window(), outcome.failure.text);
    else
        Messages::information(window(), Deadlines::calendarDone(outcome.events, outcome.cancelled,
                                                                QDir::toNativeSeparators(path)));
}
