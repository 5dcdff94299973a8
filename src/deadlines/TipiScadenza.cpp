/*
 * Edits the table of deadline types in a three-column grid of name, months and warning days. The
 * grid is loaded from the program directory each time the program shows the window, and the save
 * command writes it back as a whole. User edits, added rows and removed rows set m_changed, which
 * the close command checks before asking whether to discard. Loading and a successful save clear
 * it. Save checks every row first and stops at the first bad cell, so a table with any bad row
 * writes nothing.
 */
#include "deadlines/TipiScadenza.h"

#include "archive/ProgramDir.h"
#include "archive/TextRules.h"
#include "deadlines/DeadlineTexts.h"
#include "deadlines/DeadlineTypes.h"
#include "platform/CommandKeys.h"
#include "platform/EnterCycle.h"
#include "platform/Fonts.h"
#include "platform/GradientBackground.h"
#include "platform/Palette.h"
#include "platform/Platform.h"
#include "platform/WindowParts.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>

using namespace Qt::StringLiterals;
using namespace WindowParts;
namespace Texts = DeadlineTexts::Types;

namespace {

constexpr QSize kWindowSize(620, 520);

// Made at the first use: a key needs the application the program runs in.
std::span<const CommandKeys::Key> commandKeys()
{
    // Each name is the object name the constructor gives one of the command buttons.
    static const CommandKeys::Key keys[] = {
        {u"btnAggiungi", QKeySequence(Qt::ALT | Qt::Key_A)},
        {u"btnElimina", QKeySequence(Qt::ALT | Qt::Key_E)},
        {u"btnSalva", CommandKeys::save()},
        {u"btnChiudi", CommandKeys::close()},
    };
    return keys;
}

// A number of the cell from 0 to most, nothing for an empty cell; false
// when it is something else.
bool readNumber(const QString &text, int most, std::optional<int> &number)
{
    const QString trimmed = TextRules::trimmed(text);
    // Cleared first, so an empty or failed read never leaves an earlier value behind.
    number.reset();
    if (trimmed.isEmpty())
        return true;
    bool ok = false;
    const int value = trimmed.toInt(&ok);
    // Both ends are accepted: with most 24, "  24 " gives 24 and true, while "25", "-1" or "x"
    // give false.
    if (!ok || value < 0 || value > most)
        return false;
    number = value;
    return true;
}

} // namespace

frmTipiScadenza::frmTipiScadenza(QWidget *parent)
    : FixedDialog(parent, u"frmTipiScadenza"_s, Texts::caption(), kWindowSize, Placement::OwnerCentre)
{
    QWidget *background = addBackground(this, u"bkgTipi"_s, Palette::WorkWindowTop, Palette::White);
    addLabel(background, u"lblTitolo"_s, Texts::title(), QRect(20, 14, 580, 30), Fonts::verdana(16, true),
             Palette::CheckTitle);
    QLabel *explanation = addLabel(background, u"lblSpiegazione"_s, Texts::explanation(),
                                   QRect(20, 48, 580, 64), Fonts::verdana(9), Qt::black);
    explanation->setWordWrap(true);

    m_grdTipi = new QTableWidget(0, ColumnCount, background);
    m_grdTipi->setObjectName(u"grdTipi"_s);
    m_grdTipi->setAccessibleName(Texts::gridName());
    m_grdTipi->setGeometry(20, 118, 580, 330);
    m_grdTipi->setHorizontalHeaderLabels(
        {Texts::nameColumn(), Texts::monthsColumn(), Texts::warningColumn()});
    m_grdTipi->setFont(Fonts::verdana(10));
    m_grdTipi->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grdTipi->setAlternatingRowColors(true);
    m_grdTipi->verticalHeader()->setVisible(false);
    m_grdTipi->horizontalHeader()->resizeSection(NameColumn, 300);
    m_grdTipi->horizontalHeader()->resizeSection(MonthsColumn, 130);
    m_grdTipi->horizontalHeader()->setStretchLastSection(true);
    // Tab leaves the grid for the buttons instead of moving from cell to cell.
    m_grdTipi->setTabKeyNavigation(false);
    // Only edits made while signals flow count; FormShow and btnAggiungiClick fill rows under a
    // QSignalBlocker, so their own rows never mark the table.
    connect(m_grdTipi, &QTableWidget::itemChanged, this, [this] { m_changed = true; });

    // One row per button: object name, caption, x position and handler. The buttons sit 148 pixels
    // apart on one line at y 466.
    const struct
    {
        const char16_t *name;
        QString (*text)();
        int x;
        void (frmTipiScadenza::*click)();
    } commands[] = {
        {u"btnAggiungi", &Texts::add, 20, &frmTipiScadenza::btnAggiungiClick},
        {u"btnElimina", &Texts::remove, 168, &frmTipiScadenza::btnEliminaClick},
        {u"btnSalva", &Texts::save, 316, &frmTipiScadenza::btnSalvaClick},
        {u"btnChiudi", &Texts::close, 464, &frmTipiScadenza::btnChiudiClick},
    };
    // Tab order runs from the grid through the buttons in the order listed.
    QWidget *previous = m_grdTipi;
    for (const auto &command : commands) {
        QPushButton *button = addWindowCommand(this, background, QString::fromUtf16(command.name),
                                               command.text(), QRect(command.x, 466, 136, 30), command.click);
        setTabOrder(previous, button);
        previous = button;
    }
    CommandKeys::give(this, commandKeys());
}

void frmTipiScadenza::showEvent(QShowEvent *event)
{
    FixedDialog::showEvent(event);
    // A spontaneous show, such as a restore from minimised, keeps the user's unsaved edits; only a
    // show by the program reloads the file.
    if (!event->spontaneous())
        FormShow();
}

void frmTipiScadenza::addRow(const QString &name, const QString &months, const QString &warning)
{
    const int row = m_grdTipi->rowCount();
    m_grdTipi->insertRow(row);
    m_grdTipi->setItem(row, NameColumn, new QTableWidgetItem(name));
    // The two number cells are right-aligned; the name keeps the default alignment.
    for (const auto &[column, text] : {std::pair{MonthsColumn, months}, std::pair{WarningColumn, warning}}) {
        auto *item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_grdTipi->setItem(row, column, item);
    }
}

void frmTipiScadenza::FormShow()
{
    {
        const QSignalBlocker quiet(m_grdTipi);
        m_grdTipi->setRowCount(0);
        // A type without months shows an empty months cell.
        for (const DeadlineType &type : DeadlineTypes::read(ProgramDir::path()).types)
            addRow(type.name, type.months ? QString::number(*type.months) : QString(),
                   QString::number(type.warningDays));
    }
    m_changed = false;
    m_grdTipi->setFocus();
    if (m_grdTipi->rowCount() > 0)
        m_grdTipi->setCurrentCell(0, NameColumn);
}

void frmTipiScadenza::btnAggiungiClick()
{
    {
        const QSignalBlocker quiet(m_grdTipi);
        // The new row starts with the default warning days and is opened for typing its name.
        addRow(QString(), QString(), QString::number(DeadlineTypes::kDefaultWarningDays));
    }
    // Set by hand because addRow ran with signals blocked.
    m_changed = true;
    const int row = m_grdTipi->rowCount() - 1;
    m_grdTipi->setFocus();
    m_grdTipi->setCurrentCell(row, NameColumn);
    m_grdTipi->editItem(m_grdTipi->item(row, NameColumn));
}

void frmTipiScadenza::btnEliminaClick()
{
    const int row = m_grdTipi->currentRow();
    if (row < 0) {
        Messages::information(this, Texts::noneChosen());
        return;
    }
    // Removed without a question; the close command will ask because of m_changed.
    m_grdTipi->removeRow(row);
    m_changed = true;
    m_grdTipi->setFocus();
}

void frmTipiScadenza::btnSalvaClick()
{
    // A cell being written is taken as it stands.
    if (QWidget *editor = m_grdTipi->focusWidget(); editor && editor != m_grdTipi)
        m_grdTipi->setFocus();
    std::vector<DeadlineType> types;
    for (int row = 0; row < m_grdTipi->rowCount(); ++row) {
        const auto text = [this, row](int column) {
            // A cell never filled may have no item, and it reads as empty.
            const QTableWidgetItem *item = m_grdTipi->item(row, column);
            return item ? item->text() : QString();
        };
        DeadlineType type;
        type.name = TextRules::trimmed(text(NameColumn));
        std::optional<int> months;
        std::optional<int> warning;
        // An empty line is no type.
        if (type.name.isEmpty() && TextRules::isBlank(text(MonthsColumn)) &&
            TextRules::isBlank(text(WarningColumn)))
            continue;
        // An empty months cell is allowed and saved as no months, 0 is refused, and 1 to
        // kMaxMonths is accepted. The row is reported counting from 1, and the cursor goes to the
        // bad cell.
        if (!readNumber(text(MonthsColumn), DeadlineTypes::kMaxMonths, months) || (months && *months == 0)) {
            Messages::information(this, Texts::badMonths(row + 1, DeadlineTypes::kMaxMonths));
            m_grdTipi->setCurrentCell(row, MonthsColumn);
            return;
        }
        if (!readNumber(text(WarningColumn), DeadlineTypes::kMaxWarningDays, warning)) {
            Messages::information(this, Texts::badWarning(row + 1, DeadlineTypes::kMaxWarningDays));
            m_grdTipi->setCurrentCell(row, WarningColumn);
            return;
        }
        type.months = months;
        // An empty warning cell is saved as the default warning days.
        type.warningDays = warning.value_or(DeadlineTypes::kDefaultWarningDays);
        types.push_back(std::move(type));
    }
    // The file is written only once all rows have passed, and a failed write keeps the window open
    // with its edits.
    if (const Failure failure = DeadlineTypes::write(ProgramDir::path(), types)) {
        Messages::plain(this, failure.text);
        return;
    }
    m_changed = false;
    closeWindow();
}

void frmTipiScadenza::btnChiudiClick()
{
    // Any answer but Yes keeps the window open; with nothing changed it closes without a question.
    if (m_changed && Messages::confirmDefaultNo(this, Texts::closeUnsaved()) != Answer::Yes)
        return;
    closeWindow(QDialog::Rejected);
}
