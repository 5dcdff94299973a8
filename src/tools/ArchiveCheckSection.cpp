/*
 * Builds the tools window's archive check section and drives an ArchiveCheckRun from it. The check
 * command starts the run; its progressed signal rewrites the status line, and its finished signal
 * hands the result to the findings model that the tree view shows. The stop command only asks the
 * run to stop, and setChecking keeps the two commands' enabled state opposite while a run is live.
 * Picking a row fills the detail line, and a double-click or Enter opens that finding's record
 * through the opener. Preview and print take the list in its shown order, with the status line as
 * the count line.
 */
#include "tools/ArchiveCheckSection.h"

#include "archive/ProgramDir.h"
#include "archive/RecordCursor.h"
#include "platform/ColumnSort.h"
#include "platform/Fonts.h"
#include "platform/Palette.h"
#include "platform/Platform.h"
#include "reports/ReportOutput.h"
#include "tools/ArchiveCheckRun.h"
#include "tools/ArchiveFindings.h"
#include "tools/ArchiveFindingsReport.h"
#include "tools/SectionParts.h"
#include "tools/ToolsTexts.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

using namespace Qt::StringLiterals;
using namespace ToolsTexts;

namespace {

// Alt and the letter a button's text marks; the badge window's keys for
// preview and print.
// Made at the first use: a key needs the application the program runs in.
std::span<const CommandKeys::Key> commandKeys()
{
    // A function-local static, built on the first call and then shared, so each keyOf lookup and
    // the final check read the same table.
    static const CommandKeys::Key keys[] = {
        {u"cmdControlla", QKeySequence(Qt::ALT | Qt::Key_C)},
        {u"cmdInterrompi", QKeySequence(Qt::ALT | Qt::Key_I)},
        {u"cmdAnteprimaSegnalazioni", CommandKeys::preview()},
        {u"cmdStampaSegnalazioni", CommandKeys::print()},
    };
    return keys;
}

} // namespace
using SectionParts::kWidth;

ArchiveCheckSection::ArchiveCheckSection(HintLine *hintLine, const RecordOpener &opener, QWidget *parent)
    : QWidget(parent), m_hintLine(hintLine), m_opener(opener), m_run(new ArchiveCheckRun(this)),
      m_findings(new ArchiveFindingsModel(this))
{
    SectionParts::addHeading(this, u"Archivio"_s, Archive::section());
    m_hintLine->addClearingArea(this);

    SectionParts::addCaption(this, u"lblSpiegazione"_s, Archive::explanation(), QRect(0, 42, 480, 48), true);
    m_cmdControlla = SectionParts::addButton(this, m_hintLine, u"cmdControlla"_s, Archive::checkCommand(),
                                             QRect(494, 47, 120, 30), Archive::checkHint(),
                                             CommandKeys::keyOf(commandKeys(), u"cmdControlla"),
                                             &ArchiveCheckSection::cmdControllaClick);
    m_cmdInterrompi = SectionParts::addButton(this, m_hintLine, u"cmdInterrompi"_s, Archive::stopCommand(),
                                              QRect(627, 47, 120, 30), Archive::stopHint(),
                                              CommandKeys::keyOf(commandKeys(), u"cmdInterrompi"),
                                              &ArchiveCheckSection::cmdInterrompiClick);
    // Nothing runs while the section is being built, so only the check command starts live;
    // setChecking swaps the two afterwards.
    m_cmdInterrompi->setEnabled(false);

    buildList();

    QLabel *openHint =
        SectionParts::addCaption(this, u"lblApri"_s, Archive::openHint(), QRect(0, 424, kWidth, 20));
    openHint->setAlignment(Qt::AlignCenter);
    openHint->setFont(Fonts::verdana(9));
    openHint->setStyleSheet(u"color: %1;"_s.arg(Palette::Crimson.name()));
    m_lblSegnalazioni = SectionParts::addCaption(this, u"lblSegnalazioni"_s, Archive::notYetChecked(),
                                                 QRect(0, 446, kWidth, 40), true);

    SectionParts::addPicture(this, m_hintLine, u"cmdAnteprimaSegnalazioni"_s,
                             u":/images/badges/cmdAnteprima.png"_s, QRect(0, 494, 148, 32),
                             Archive::previewHint(),
                             CommandKeys::keyOf(commandKeys(), u"cmdAnteprimaSegnalazioni"),
                             &ArchiveCheckSection::cmdAnteprimaSegnalazioniClick);
    SectionParts::addPicture(this, m_hintLine, u"cmdStampaSegnalazioni"_s, u":/images/badges/cmdStampa.png"_s,
                             QRect(160, 494, 148, 32), Archive::printHint(),
                             CommandKeys::keyOf(commandKeys(), u"cmdStampaSegnalazioni"),
                             &ArchiveCheckSection::cmdStampaSegnalazioniClick);
    CommandKeys::check(this, commandKeys());

    // Both slots change widgets directly, and checkEnded relies on the run having finished before
    // it takes the result.
    connect(m_run, &ArchiveCheckRun::progressed, this, &ArchiveCheckSection::showProgress);
    connect(m_run, &ArchiveCheckRun::finished, this, &ArchiveCheckSection::checkEnded);
}

ArchiveCheckSection::~ArchiveCheckSection() = default;

void ArchiveCheckSection::buildList()
{
    m_lstSegnalazioni = new QTreeView(this);
    m_lstSegnalazioni->setObjectName(u"lstSegnalazioni"_s);
    m_lstSegnalazioni->setGeometry(0, 96, kWidth, 278);
    m_lstSegnalazioni->setAccessibleName(Archive::listName());
    m_lstSegnalazioni->setModel(m_findings);
    m_lstSegnalazioni->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstSegnalazioni->setSelectionBehavior(QAbstractItemView::SelectRows);
    SectionParts::styleList(m_lstSegnalazioni);
    QHeaderView *header = m_lstSegnalazioni->header();
    header->resizeSection(ArchiveFindings::NumberColumn, 50);
    header->resizeSection(ArchiveFindings::NameColumn, 150);
    header->resizeSection(ArchiveFindings::FieldColumn, 110);
    header->resizeSection(ArchiveFindings::ValueColumn, 150);
    header->resizeSection(ArchiveFindings::VerdictColumn, 90);
    header->setStretchLastSection(false);
    header->resizeSection(ArchiveFindings::ExplanationColumn, 420);
    ColumnSort::install(m_lstSegnalazioni);
    m_hintLine->addClearingArea(m_lstSegnalazioni->viewport());

    // The chosen finding whole, however narrow its columns: the
    // explanation rarely fits its column.
    m_lblDettaglio =
        SectionParts::addCaption(this, u"lblDettaglio"_s, QString(), QRect(0, 378, kWidth, 40), true);
    m_lblDettaglio->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The bounds test covers both an invalid current index (row -1) and an index left over after
    // the model was reset. For example, after clear() rowCount is 0, so any row empties the detail
    // line.
    const auto showDetail = [this] {
        const int row = m_lstSegnalazioni->currentIndex().row();
        if (row < 0 || row >= m_findings->rowCount()) {
            m_lblDettaglio->clear();
            return;
        }
        m_lblDettaglio->setText(ArchiveFindings::detail(m_findings->finding(row)));
    };
    // Connected after setModel, because setModel gives the view a new selection model and a
    // connection made earlier would listen to the old one. The modelReset connection empties or
    // refreshes the detail when the list is replaced.
    connect(m_lstSegnalazioni->selectionModel(), &QItemSelectionModel::currentChanged, this, showDetail);
    connect(m_findings, &QAbstractItemModel::modelReset, this, showDetail);
    connect(m_lstSegnalazioni, &QTreeView::doubleClicked, this,
            [this](const QModelIndex &index) { openFinding(index.row()); });
    // Enter opens the finding and is not handed on to the window.
    m_lstSegnalazioni->installEventFilter(this);
}

bool ArchiveCheckSection::eventFilter(QObject *watched, QEvent *event)
{
    // Only Return and Enter pressed in the list are handled here; every other event takes the
    // usual path.
    if (watched == m_lstSegnalazioni && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (const QModelIndex current = m_lstSegnalazioni->currentIndex(); current.isValid())
                openFinding(current.row());
            // The key is swallowed even when no row is current, so Enter in the list never reaches
            // the window.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool ArchiveCheckSection::isChecking() const
{
    return m_run->isRunning();
}

void ArchiveCheckSection::setChecking(bool checking)
{
    // The two commands always have opposite states, so exactly one of them can be clicked.
    m_cmdControlla->setEnabled(!checking);
    m_cmdInterrompi->setEnabled(checking);
    // Focus leaves the command that goes grey for the one that is live.
    if (checking && m_cmdControlla->hasFocus())
        m_cmdInterrompi->setFocus();
    else if (!checking && m_cmdInterrompi->hasFocus())
        m_lstSegnalazioni->setFocus();
}

void ArchiveCheckSection::cmdControllaClick()
{
    // start refuses while a check runs. In that case nothing below happens, and the list and
    // status line keep what they showed.
    if (!m_run->start(DataFiles::archive()))
        return;
    // The old findings go only once a new run has really started.
    m_findings->clear();
    m_lblSegnalazioni->setText(Archive::starting());
    setChecking(true);
}

void ArchiveCheckSection::cmdInterrompiClick()
{
    m_run->stop();
}

void ArchiveCheckSection::showProgress(qint64 checked, qint64 records)
{
    // A progress report that arrives once the run no longer counts as running is dropped, so it
    // cannot overwrite the line that checkEnded wrote.
    if (m_run->isRunning())
        m_lblSegnalazioni->setText(Archive::running(checked, records));
}

void ArchiveCheckSection::checkEnded()
{
    // summary refers into result, and it stays valid after findings are moved out, because only
    // the vector is moved.
    ArchiveCheckRun::Result result = m_run->takeResult();
    const ArchiveCheck::Summary &summary = result.summary;
    m_findings->setFindings(std::move(result.findings));
    setChecking(false);
    QString line;
    // A failure wins over everything else, then a stop, then a clean run. For example, 3 findings
    // in 2 of 1200 records give count(3, 1200, 2).
    if (summary.failure)
        line = Archive::notChecked();
    else if (summary.stopped)
        line = Archive::stopped(summary.findings(), summary.checked, summary.records);
    else if (summary.findings() == 0)
        line = Archive::clean(summary.records);
    else
        line = Archive::count(summary.findings(), summary.records, summary.recordsWithFindings);
    // The damaged tail is added to any line except a failure's, including after a stop.
    if (!summary.failure && summary.tailBytes > 0)
        line += Archive::damagedTail();
    m_lblSegnalazioni->setText(line);
    // The first row is made current after the reset, so the detail line shows it and Enter works
    // at once.
    if (m_findings->rowCount() > 0)
        m_lstSegnalazioni->setCurrentIndex(m_findings->index(0, 0));
    // The signal is emitted before the failure message, so listeners hear that the check ended
    // before that message appears.
    Q_EMIT checked();
    if (summary.failure)
        Messages::plain(window(), summary.failure.text);
}

void ArchiveCheckSection::forget()
{
    // While a check runs, the list is left alone, because that check's end will replace it anyway.
    if (m_run->isRunning())
        return;
    m_findings->clear();
    m_lblSegnalazioni->setText(Archive::notYetChecked());
}

void openRecordNumbered(QWidget *window, const RecordOpener &opener, qint64 number, EmployeeField field,
                        const QString &why)
{
    // Record n is the one after n - 1, as the records window's Next finds it.
    const CursorOutcome outcome =
        RecordCursor::move(DataFiles::archive(), NavigationCommand::Next, QString::number(number - 1));
    switch (outcome.kind) {
    case CursorOutcome::Record:
        // An empty opener drops the request without telling the user.
        if (opener)
            opener(window, RecordToCorrect{outcome.record, outcome.number, field, why});
        break;
    case CursorOutcome::Failed:
        Messages::plain(window, outcome.failure.text);
        break;
    case CursorOutcome::EmptyArchive:
    // Both outcomes mean that nothing follows number - 1, so the user is told that record is gone.
    case CursorOutcome::Stay:
        Messages::information(window, Archive::recordGone(number));
        break;
    }
}

void ArchiveCheckSection::openFinding(int row)
{
    // Stale rows, such as a double-click on a list just cleared, are ignored.
    if (row < 0 || row >= m_findings->rowCount())
        return;
    const RecordFinding &finding = m_findings->finding(row);
    // The why line carries the record number and the same text as the detail line.
    openRecordNumbered(window(), m_opener, finding.record, finding.field,
                       Archive::openedRecord(finding.record, ArchiveFindings::detail(finding)));
}

namespace {

// The list through one of the report output's ways; told when it fails.
template <class Output>
void outputList(QWidget *parent, const ArchiveFindingsModel &findings, const QString &countLine,
                Output &&output)
{
    // An empty list makes no pages and gives no output, only a notice.
    if (findings.rowCount() == 0) {
        Messages::information(parent, Archive::nothingToPrint());
        return;
    }
    // Printed as listed.
    const std::vector<RecordFinding> shown = findings.shownFindings();
    // Pages holds shown by reference. shown is declared first, so it is destroyed after pages, as
    // the report requires.
    const ArchiveFindingsReport::Pages pages(shown, countLine, Platform::instance().today());
    QString error;
    // output reports a failure by returning false and filling error.
    if (!output(pages, &error))
        Messages::warning(parent, Archive::printFailed(error));
}

} // namespace

void ArchiveCheckSection::cmdAnteprimaSegnalazioniClick()
{
    QWidget *parent = window();
    // The count line is the status line exactly as shown, including any damaged-tail remark.
    outputList(parent, *m_findings, m_lblSegnalazioni->text(),
               [parent](const Report::PageSource &pages, QString *error) {
                   return ReportOutput::instance().previewPages(parent, pages, Report::PreviewOptions(),
                                                                Report::PrintOptions(), error);
               });
}

void ArchiveCheckSection::cmdStampaSegnalazioniClick()
{
    QWidget *parent = window();
    outputList(parent, *m_findings, m_lblSegnalazioni->text(),
               [parent](const Report::PageSource &pages, QString *error) {
                   // A cancelled dialog, or no printer at all (the user has
                   // been told), is no failure.
                   return ReportOutput::instance().printPages(parent, pages, Report::PrintOptions(), error) !=
                          PrintResult::Failed;
               });
}
