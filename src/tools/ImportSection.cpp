/*
 * Builds the import section and drives its one import at a time. Choosing a file, or changing an
 * option, calls load, which builds a new SpreadsheetImport from the check boxes, reads the file
 * under the wait cursor and hands the import to the preview model. showRead then fills the file
 * label, column widths, problems list and outcome line, and enables the import command.
 * cmdImportaClick confirms, writes and sets m_imported, which blocks a second write until the file
 * is loaded again. Each problem item carries its file line and column, which lstProblemiActivated
 * uses to find the cell in the preview.
 */
#include "tools/ImportSection.h"

#include "archive/ProgramDir.h"
#include "care/CareTexts.h"
#include "care/SpreadsheetImport.h"
#include "platform/ColumnSort.h"
#include "platform/CommandKeys.h"
#include "platform/Fonts.h"
#include "platform/HintLine.h"
#include "platform/Palette.h"
#include "platform/Platform.h"
#include "platform/WindowParts.h"
#include "tools/ImportPreview.h"
#include "tools/SectionParts.h"
#include "tools/ToolsTexts.h"

#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace ToolsTexts;

namespace {

using SectionParts::addCaption;
using SectionParts::inPixels;
using SectionParts::kWidth;
// A problem's row and column in the file, on its line in lstProblemi.
constexpr int kLineRole = Qt::UserRole;
// Items that carry only a line, or nothing, read back 0 for the missing role through toInt and
// toLongLong.
constexpr int kColumnRole = Qt::UserRole + 1;

// Alt and the letter each command's text marks.
// Made at the first use: a key needs the application the program runs in.
std::span<const CommandKeys::Key> commandKeys()
{
    // keyOf looks each key up by the object name given to addButton or addCheck, so an entry's
    // name must match the control's.
    static const CommandKeys::Key keys[] = {
        {u"cmdScegli", QKeySequence(Qt::ALT | Qt::Key_S)},
        {u"chkAggiorna", QKeySequence(Qt::ALT | Qt::Key_G)},
        {u"chkAncheGiaPresenti", QKeySequence(Qt::ALT | Qt::Key_R)},
        {u"cmdImporta", QKeySequence(Qt::ALT | Qt::Key_I)},
    };
    return keys;
}

// A caption as a screen reader names the control it heads: without its
// mnemonic's marker and its colon.
QString accessibleCaption(QString caption)
{
    // For example, "&Preview:" becomes "Preview".
    caption.remove(u'&');
    if (caption.endsWith(u':'))
        caption.chop(1);
    return caption;
}

// Reading a large file, or writing it, takes a moment: the wait cursor.
class WaitCursor
{
public:
    // Each override is undone by its destructor, even when reading or writing throws, and copies
    // are deleted so the cursor is restored only once.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

// m_import starts as an empty import rather than null, so preview() and optionsChanged can always
// dereference it.
ImportSection::ImportSection(HintLine *hintLine, QWidget *parent)
    : QWidget(parent), m_hintLine(hintLine), m_import(std::make_unique<SpreadsheetImport>()),
      m_preview(new ImportPreview(this))
{
    setObjectName(u"panImporta"_s);
    m_hintLine->addClearingArea(this);

    SectionParts::addHeading(this, u"Importa"_s, Import::section());

    m_cmdScegli = addButton(u"cmdScegli"_s, Import::chooseCommand(), QRect(0, 46, 170, 30),
                            Import::chooseHint(), &ImportSection::cmdScegliClick);
    m_lblFile = addCaption(this, u"lblFile"_s, Import::noFile(), QRect(182, 46, kWidth - 182, 30));
    // The path shown can be selected with the mouse, for copying.
    m_lblFile->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_chkAggiorna = SectionParts::addCheck(this, m_hintLine, u"chkAggiorna"_s, Import::updateOption(),
                                           QRect(0, 82, 372, 24), Import::updateHint(),
                                           CommandKeys::keyOf(commandKeys(), u"chkAggiorna"),
                                           &ImportSection::optionsChanged);
    m_chkAncheGiaPresenti = SectionParts::addCheck(
        this, m_hintLine, u"chkAncheGiaPresenti"_s, Import::addPresentOption(),
        QRect(380, 82, kWidth - 380, 24), Import::addPresentHint(),
        CommandKeys::keyOf(commandKeys(), u"chkAncheGiaPresenti"), &ImportSection::optionsChanged);

    QLabel *previewCaption =
        addCaption(this, u"lblAnteprima"_s, Import::previewCaption(), QRect(0, 110, kWidth, 22));
    m_grdAnteprima = new QTableView(this);
    m_grdAnteprima->setObjectName(u"grdAnteprima"_s);
    m_grdAnteprima->setGeometry(0, 134, kWidth, 210);
    m_grdAnteprima->setModel(m_preview);
    m_grdAnteprima->setAccessibleName(accessibleCaption(previewCaption->text()));
    // The preview is for reading only: the model provides no editing.
    m_grdAnteprima->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the preview; the arrows move within it.
    m_grdAnteprima->setTabKeyNavigation(false);
    m_grdAnteprima->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grdAnteprima->setAlternatingRowColors(true);
    m_grdAnteprima->setWordWrap(false);
    m_grdAnteprima->setFont(inPixels(Fonts::verdana(9), 12));
    m_grdAnteprima->horizontalHeader()->setFont(inPixels(Fonts::verdana(9, true), 12));
    m_grdAnteprima->horizontalHeader()->setDefaultSectionSize(150);
    m_grdAnteprima->verticalHeader()->setDefaultSectionSize(21);
    m_grdAnteprima->setStyleSheet(
        u"QTableView { background: %1; alternate-background-color: %2; color: %3; border: 1px solid %4;"
        u" selection-background-color: %5; selection-color: %1; }"_s.arg(
            Palette::White.name(), Palette::GridAlternateRow.name(), Palette::Black.name(),
            Palette::PanelBorder.name(), Palette::WorkWindowTop.name()));
    ColumnSort::install(m_grdAnteprima);
    // The buddy lets the caption's mnemonic move focus to the grid.
    previewCaption->setBuddy(m_grdAnteprima);
    m_hintLine->addClearingArea(m_grdAnteprima->viewport());

    QLabel *problemsCaption =
        addCaption(this, u"lblProblemi"_s, Import::problemsCaption(), QRect(0, 352, kWidth, 22));
    m_lstProblemi = new QListWidget(this);
    m_lstProblemi->setObjectName(u"lstProblemi"_s);
    m_lstProblemi->setGeometry(0, 376, kWidth, 100);
    m_lstProblemi->setAccessibleName(accessibleCaption(problemsCaption->text()));
    m_lstProblemi->setFont(inPixels(Fonts::verdana(9), 12));
    m_lstProblemi->setWordWrap(true);
    m_lstProblemi->setStyleSheet(u"QListWidget { background: %1; color: %2; border: 1px solid %3; }"
                                 u" QListWidget::item:selected { background: %4; color: %1; }"_s.arg(
                                     Palette::White.name(), Palette::Black.name(),
                                     Palette::PanelBorder.name(), Palette::WorkWindowTop.name()));
    problemsCaption->setBuddy(m_lstProblemi);
    m_hintLine->addClearingArea(m_lstProblemi->viewport());
    // itemActivated fires on a double click or on Enter.
    connect(m_lstProblemi, &QListWidget::itemActivated, this, &ImportSection::lstProblemiActivated);

    m_cmdImporta = addButton(u"cmdImporta"_s, Import::importCommand(), QRect(0, 490, 170, 32),
                             Import::importHint(), &ImportSection::cmdImportaClick);
    // The command stays off until showRead finds something the import can write.
    m_cmdImporta->setEnabled(false);
    m_lblEsito = addCaption(this, u"lblEsitoImporta"_s, QString(), QRect(182, 484, kWidth - 182, 44));
    m_lblEsito->setWordWrap(true);

    // Chains the focus order from the choose command down to the import command.
    setTabOrder(m_cmdScegli, m_chkAggiorna);
    setTabOrder(m_chkAggiorna, m_chkAncheGiaPresenti);
    setTabOrder(m_chkAncheGiaPresenti, m_grdAnteprima);
    setTabOrder(m_grdAnteprima, m_lstProblemi);
    setTabOrder(m_lstProblemi, m_cmdImporta);
    CommandKeys::check(this, commandKeys());
}

QPushButton *ImportSection::addButton(const QString &name, const QString &text, const QRect &geometry,
                                      const QString &hint, void (ImportSection::*click)())
{
    return SectionParts::addButton(this, m_hintLine, name, text, geometry, hint,
                                   CommandKeys::keyOf(commandKeys(), name), click);
}

void ImportSection::cmdScegliClick()
{
    // An empty path means the dialog was cancelled, and nothing changes.
    FileDialogOptions options(FileKind::Spreadsheets);
    options.title = Import::dialogTitle();
    options.filters = Import::dialogFilters();
    const QString path = Platform::instance().openFileName(window(), options);
    if (!path.isEmpty())
        load(path);
}

ImportSection::~ImportSection() = default;

void ImportSection::load(const QString &path)
{
    // The model holds a raw pointer to the current import, which the assignment below destroys, so
    // the model drops it first.
    m_preview->show(nullptr);
    SpreadsheetImport::Options options;
    options.update = m_chkAggiorna->isChecked();
    // Updating takes the employees already there: none is added again.
    m_chkAncheGiaPresenti->setEnabled(!options.update);
    // Adding the employees already present is off with the update option, even if its box was
    // ticked before it was disabled.
    options.addPresent = !options.update && m_chkAncheGiaPresenti->isChecked();
    m_import = std::make_unique<SpreadsheetImport>(DataFiles::archive(), options);
    {
        // The block ends the wait cursor as soon as the reading does.
        const WaitCursor wait;
        m_import->read(path);
    }
    // A new reading has not been written, so the import command can run again.
    m_imported = false;
    m_preview->show(m_import.get());
    showRead();
}

void ImportSection::optionsChanged()
{
    // A copy: the import that holds the path goes with the reading.
    const QString path = m_import->path();
    if (!path.isEmpty())
        load(path);
}

void ImportSection::forget()
{
    // The preview lets go of the import before it is replaced, as in load.
    m_preview->show(nullptr);
    m_import = std::make_unique<SpreadsheetImport>();
    m_imported = false;
    m_lblFile->setText(Import::noFile());
    m_lstProblemi->clear();
    m_cmdImporta->setEnabled(false);
    m_lblEsito->clear();
}

void ImportSection::showRead()
{
    m_lblFile->setText(QDir::toNativeSeparators(m_import->path()));
    m_grdAnteprima->resizeColumnsToContents();
    // Each column first fits its contents, then is held between 80 and 320 pixels, so a long cell
    // cannot take over the grid and an empty column stays visible.
    for (int column = 0; column < m_preview->columnCount(); ++column)
        m_grdAnteprima->setColumnWidth(column, std::clamp(m_grdAnteprima->columnWidth(column), 80, 320));

    m_lstProblemi->clear();
    for (const SpreadsheetImport::Problem &problem : m_import->problems()) {
        // A line above 0 ties the problem to a row, with its column's name when the column is
        // above 0; otherwise it is a problem of the whole file.
        const QString text =
            problem.line > 0
                ? CareTexts::importProblemLine(
                      problem.line,
                      problem.column > 0 ? SpreadsheetImport::columnName(problem.column) : QString(),
                      problem.why)
                : CareTexts::importFileProblem(problem.why);
        auto *item = new QListWidgetItem(text, m_lstProblemi);
        item->setData(kLineRole, problem.line);
        item->setData(kColumnRole, problem.column);
        item->setForeground(Palette::ListWarning);
    }
    // problems() may list fewer problems than problemCount counts; the rest become one summary
    // line with no line or column, which activating ignores.
    if (const qint64 more = m_import->problemCount() - qint64(m_import->problems().size()); more > 0)
        new QListWidgetItem(CareTexts::importMoreProblems(more), m_lstProblemi);
    for (const QString &notice : m_import->notices()) {
        auto *item = new QListWidgetItem(Import::notice(notice), m_lstProblemi);
        item->setForeground(Palette::DimGrey);
    }
    // Left-out rows carry only their line, so activating one selects its fate cell.
    for (const SpreadsheetImport::Named &row : m_import->presentRows()) {
        auto *item =
            new QListWidgetItem(Import::leftOutRow(row.line, row.record, row.employee), m_lstProblemi);
        item->setData(kLineRole, row.line);
        item->setForeground(Palette::DimGrey);
    }

    // The outcome line checks problems first, then an empty file, then whether anything is new;
    // only then does it show the counts to add, update and skip.
    m_cmdImporta->setEnabled(m_import->canImport());
    if (m_import->problemCount() > 0)
        m_lblEsito->setText(Import::problemsFound(m_import->problemCount()));
    else if (m_import->records() == 0)
        m_lblEsito->setText(Import::nothingToImport());
    else if (!m_import->canImport())
        m_lblEsito->setText(Import::nothingNew());
    else
        m_lblEsito->setText(Import::ready(m_import->toAdd(), m_import->toUpdate(), m_import->present()));
}

void ImportSection::cmdImportaClick()
{
    // The command is disabled in both cases, but the method is public, so it checks again.
    if (!m_import->canImport() || m_imported)
        return;
    if (Messages::confirm(window(), CareTexts::importConfirm(m_import->toAdd(), m_import->toUpdate())) !=
        Answer::Yes)
        return;
    // outcome is declared outside the block so the wait cursor is gone before any message box
    // appears.
    SpreadsheetImport::Outcome outcome;
    {
        const WaitCursor wait;
        outcome = m_import->write();
    }
    // On failure m_imported stays false and the command stays enabled, so the same reading can be
    // written again.
    if (outcome.failure) {
        m_lblEsito->setText(CareTexts::importNotDone());
        Messages::error(window(), outcome.failure.text);
        return;
    }
    // The same rows are not written twice: another import needs the file
    // chosen again.
    m_imported = true;
    m_cmdImporta->setEnabled(false);
    QString result = CareTexts::importDone(outcome.count, outcome.first, outcome.updated);
    // The count of rows set aside is added to the outcome, after a space.
    if (!outcome.setAside.isEmpty())
        result += u' ' + CareTexts::importSetAside(outcome.setAside.size());
    m_lblEsito->setText(result);
    // The rows are already written at this point; this warning comes on top of the outcome shown.
    if (outcome.registerFailure)
        Messages::warning(window(), outcome.registerFailure.text);
}

void ImportSection::lstProblemiActivated(QListWidgetItem *item)
{
    const qint64 line = item->data(kLineRole).toLongLong();
    const int fileColumn = item->data(kColumnRole).toInt();
    const int row = m_preview->rowOfLine(line);
    // A missing or unmatched file column falls back to the fate column.
    const int column = std::max(m_preview->columnOfFile(fileColumn), 0);
    if (row < 0 && fileColumn > 0) {
        // A header's problem: its column.
        m_grdAnteprima->selectColumn(column);
        m_grdAnteprima->scrollTo(m_preview->index(0, column));
        return;
    }
    if (row < 0)
        return;
    const QModelIndex cell = m_preview->index(row, column);
    m_grdAnteprima->setCurrentIndex(cell);
    m_grdAnteprima->scrollTo(cell);
    m_grdAnteprima->setFocus();
}
