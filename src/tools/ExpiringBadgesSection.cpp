/*
 * Builds the tools window's expiring-badge section: a days field, a checkable QTreeWidget of
 * badges, check-all and check-none commands, the count line and the preview, print and calibration
 * commands. refresh rebuilds every line from ExpiringBadgeRows. On each line's expiry column it
 * stores the badge's record number and its place in the listed order, which BadgeLine sorts by and
 * putInOwnOrder restores. followArchive lists again only when the archive's stamp has changed
 * since the last listing, keeping the check marks by record number; it runs each time the section
 * is shown. Preview and print hand the checked record numbers to the openers.
 */
#include "tools/ExpiringBadgesSection.h"

#include "archive/ProgramDir.h"
#include "platform/ColumnSort.h"
#include "platform/Fonts.h"
#include "platform/HintLine.h"
#include "platform/Palette.h"
#include "platform/Platform.h"
#include "platform/Widgets.h"
#include "tools/ExpiringBadgeRows.h"
#include "tools/SectionParts.h"
#include "tools/ToolsTexts.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace ToolsTexts;

namespace {

constexpr int kWidth = SectionParts::kWidth;
// Both roles live on the expiry column's data, whatever column is sorted.
constexpr int kNumberRole = Qt::UserRole;
constexpr int kOrderRole = Qt::UserRole + 1; // the line's place in the list's own order

using SectionParts::addCaption;
using SectionParts::inPixels;

// Alt and the letter a button's text marks; the badge window's keys for
// preview and print.
// Made at the first use: a key needs the application the program runs in.
std::span<const CommandKeys::Key> commandKeys()
{
    // Static, built at the first call. The names match those given to the buttons, and addButton
    // and addPicture look up their keys by those names.
    static const CommandKeys::Key keys[] = {
        {u"cmdAggiorna", QKeySequence(Qt::ALT | Qt::Key_A)},
        {u"cmdTutti", QKeySequence(Qt::ALT | Qt::Key_T)},
        {u"cmdNessuno", QKeySequence(Qt::ALT | Qt::Key_N)},
        {u"cmdAnteprima", CommandKeys::preview()},
        {u"cmdStampa", CommandKeys::print()},
        {u"cmdTaratura", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T)},
    };
    return keys;
}

// A line of the list, sorted by the value its column shows: the expiry and
// the state by date (the unreadable dates last), the record by its number.
class BadgeLine : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    // Without a tree the column is -1, which falls to the listed-order key.
    bool operator<(const QTreeWidgetItem &other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : -1;
        return ColumnSort::less(key(*this, column), key(other, column));
    }

private:
    // The name sorts by its text and the number by the stored number, so 9 comes before 10. Every
    // other column, expiry and state, sorts by the listed position.
    static ColumnSort::Key key(const QTreeWidgetItem &line, int column)
    {
        switch (column) {
        case ExpiringBadgesSection::NameColumn:
            return line.text(column);
        case ExpiringBadgesSection::NumberColumn:
            return line.data(ExpiringBadgesSection::ExpiryColumn, kNumberRole).toLongLong();
        default:
            return line.data(ExpiringBadgesSection::ExpiryColumn, kOrderRole).toLongLong();
        }
    }
};

} // namespace

ExpiringBadgesSection::ExpiringBadgesSection(HintLine *hintLine, const BadgeSheetOpeners &openers,
                                             const RecordOpener &record, QWidget *parent)
    : QWidget(parent), m_hintLine(hintLine), m_openers(openers), m_recordOpener(record)
{
    SectionParts::addHeading(this, u"Tesserini"_s, Badges::section());
    m_hintLine->addClearingArea(this);

    m_txtGiorni = SectionParts::addDays(this, u"Giorni"_s, Badges::daysCaption(), 230);
    // Enter, or leaving the field, lists again when the days have changed.
    connect(m_txtGiorni, &QSpinBox::editingFinished, this, [this] {
        if (m_txtGiorni->value() != m_listedDays)
            refresh();
    });
    addButton(u"cmdAggiorna"_s, Badges::refreshCommand(), QRect(394, 47, 120, 30), Badges::refreshHint(),
              &ExpiringBadgesSection::cmdAggiornaClick);

    buildList();

    addButton(u"cmdTutti"_s, Badges::allCommand(), QRect(0, 448, 110, 30), Badges::allHint(),
              &ExpiringBadgesSection::cmdTuttiClick);
    addButton(u"cmdNessuno"_s, Badges::noneCommand(), QRect(118, 448, 110, 30), Badges::noneHint(),
              &ExpiringBadgesSection::cmdNessunoClick);
    // Its text comes from showCount, written after each listing and each change to the checks.
    m_lblConteggio = addCaption(this, u"lblConteggio"_s, QString(), QRect(240, 448, kWidth - 240, 30));

    addPicture(u"cmdAnteprima"_s, u":/images/badges/cmdAnteprima.png"_s, QRect(0, 494, 148, 32),
               Badges::previewHint(), &ExpiringBadgesSection::cmdAnteprimaClick);
    addPicture(u"cmdStampa"_s, u":/images/badges/cmdStampa.png"_s, QRect(160, 494, 148, 32),
               Badges::printHint(), &ExpiringBadgesSection::cmdStampaClick);
    addPicture(u"cmdTaratura"_s, u":/images/tools/cmdTaratura.png"_s, QRect(320, 494, 148, 32),
               Badges::calibrationHint(), &ExpiringBadgesSection::cmdTaraturaClick);
    CommandKeys::check(this, commandKeys());
}

void ExpiringBadgesSection::buildList()
{
    m_lstTesserini = new QTreeWidget(this);
    m_lstTesserini->setObjectName(u"lstTesserini"_s);
    m_lstTesserini->setGeometry(0, 86, kWidth, 352);
    m_lstTesserini->setAccessibleName(Badges::section());
    m_lstTesserini->setColumnCount(ColumnCount);
    // Must match the order in which refresh fills each line's texts.
    m_lstTesserini->setHeaderLabels(
        {Badges::expiryColumn(), Badges::nameColumn(), Badges::numberColumn(), Badges::stateColumn()});
    SectionParts::styleList(m_lstTesserini);
    QHeaderView *header = m_lstTesserini->header();
    header->resizeSection(ExpiryColumn, 130);
    header->resizeSection(NameColumn, 320);
    header->resizeSection(NumberColumn, 70);
    // putInOwnOrder is handed to the sort as its callback.
    ColumnSort::install(m_lstTesserini, [this] { putInOwnOrder(); });
    m_hintLine->addClearingArea(m_lstTesserini->viewport());
    // The check box lives on the expiry column, so a user's check or uncheck there updates the
    // count. refresh and checkAll block these signals and call showCount themselves.
    connect(m_lstTesserini, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *, int column) {
        if (column == ExpiryColumn)
            showCount();
    });
    // Double-click or Enter.
    connect(m_lstTesserini, &QTreeWidget::itemActivated, this, &ExpiringBadgesSection::openRecord);
}

namespace {

// The archive's stamp as it stands: none when it cannot be opened (opened
// false), or when it was written too lately to tell (then it may have
// changed).
FileStamp archiveStamp(bool *opened = nullptr)
{
    QFile archive(DataFiles::archive());
    const bool open = archive.open(QIODevice::ReadOnly);
    if (opened)
        *opened = open;
    return open ? FileStamp::of(archive.handle()) : FileStamp();
}

} // namespace

void ExpiringBadgesSection::followArchive()
{
    // An archive that could not be opened when listed and cannot now gives
    // nothing new to list, nor a second message.
    bool opened = false;
    const FileStamp now = archiveStamp(&opened);
    // A negative m_listedDays always lists. Otherwise it stops when the stamp is unchanged, or
    // when the archive could not be opened either then or now.
    if (m_listedDays >= 0 && (now.sameAs(m_listedStamp) || (!opened && !m_listedOpened)))
        return;
    // Taken first, since refresh starts every line unchecked.
    const std::vector<qint64> kept = chosen();
    refresh();
    // Quiet so the loop does not recount for each line; the count is shown once afterwards.
    const QSignalBlocker quiet(m_lstTesserini);
    for (int i = 0; i < m_lstTesserini->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_lstTesserini->topLevelItem(i);
        // Matched by record number, so a badge that is still listed keeps its mark whatever its
        // new place.
        if (std::find(kept.cbegin(), kept.cend(), item->data(ExpiryColumn, kNumberRole).toLongLong()) !=
            kept.cend())
            item->setCheckState(ExpiryColumn, Qt::Checked);
    }
    showCount();
}

void ExpiringBadgesSection::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    followArchive();
}

void ExpiringBadgesSection::openRecord(QTreeWidgetItem *item)
{
    if (!item)
        return;
    // The record number comes from the expiry column's data, not from the shown text.
    const qint64 number = item->data(ExpiryColumn, kNumberRole).toLongLong();
    // Opens the badge's record at the DataSca field, with a line naming the number, name and
    // state.
    openRecordNumbered(window(), m_recordOpener, number, EmployeeField::DataSca,
                       Badges::openedRecord(number, item->text(NameColumn), item->text(StateColumn)));
}

QPushButton *ExpiringBadgesSection::addButton(const QString &name, const QString &text, const QRect &geometry,
                                              const QString &hint, void (ExpiringBadgesSection::*click)())
{
    // The key is looked up by the button's name in the section's table.
    return SectionParts::addButton(this, m_hintLine, name, text, geometry, hint,
                                   CommandKeys::keyOf(commandKeys(), name), click);
}

PictureButton *ExpiringBadgesSection::addPicture(const QString &name, const QString &picture,
                                                 const QRect &geometry, const QString &hint,
                                                 void (ExpiringBadgesSection::*click)())
{
    return SectionParts::addPicture(this, m_hintLine, name, picture, geometry, hint,
                                    CommandKeys::keyOf(commandKeys(), name), click);
}

void ExpiringBadgesSection::refresh()
{
    // Taken before the reading: a change while it reads lists again.
    m_listedStamp = archiveStamp(&m_listedOpened);
    const int days = m_txtGiorni->value();
    const ExpiringBadgeRows::Rows rows =
        ExpiringBadgeRows::list(DataFiles::archive(), Platform::instance().today(), days);
    // Quiet while lines are cleared and added, so itemChanged does not fire for each line.
    const QSignalBlocker quiet(m_lstTesserini);
    m_lstTesserini->clear();
    // The days are recorded even when the reading fails, so the days field's check and the count
    // use them.
    m_listedDays = days;
    m_listRead = !rows.failure;
    QList<QTreeWidgetItem *> items;
    items.reserve(qsizetype(rows.rows.size()));
    for (const ExpiringBadgeRow &row : rows.rows) {
        auto *item = new BadgeLine(QStringList{row.expiry, row.name, QString::number(row.number), row.state});
        // The line's index in the list as read, for example 0 for the first. It is the sort key
        // for expiry and state, and the order putInOwnOrder goes back to.
        item->setData(ExpiryColumn, kOrderRole, qint64(items.size()));
        // No ItemIsEditable, so the texts cannot be edited; only the check can change.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(ExpiryColumn, Qt::Unchecked);
        item->setData(ExpiryColumn, kNumberRole, row.number);
        item->setTextAlignment(NumberColumn, Qt::AlignRight | Qt::AlignVCenter);
        // An expired line takes the warning colour even if its date is also unreadable.
        if (row.expired || row.unreadable) {
            // Marked in words in the state column too, for whoever does not
            // see the colour.
            const QColor mark = row.expired ? Palette::ListWarning : Palette::ListUnreadable;
            for (int c = 0; c < ColumnCount; ++c)
                item->setForeground(c, mark);
            QFont bold = m_lstTesserini->font();
            bold.setBold(true);
            item->setFont(StateColumn, bold);
        }
        items.append(item);
    }
    // Added in one call rather than one at a time.
    m_lstTesserini->addTopLevelItems(items);
    // Listed again as the user sorted it.
    if (const QHeaderView *header = m_lstTesserini->header(); header->sortIndicatorSection() >= 0)
        m_lstTesserini->model()->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
    showCount();
    // The message follows the count, so the label already says the list was not read.
    if (rows.failure)
        Messages::plain(window(), rows.failure.text);
}

void ExpiringBadgesSection::putInOwnOrder()
{
    // The current line is saved as a pointer. takeTopLevelItem hands items out without deleting
    // them, so the pointer stays valid to set again.
    QTreeWidgetItem *current = m_lstTesserini->currentItem();
    const QSignalBlocker quiet(m_lstTesserini);
    QList<QTreeWidgetItem *> lines;
    while (m_lstTesserini->topLevelItemCount() > 0)
        lines.append(m_lstTesserini->takeTopLevelItem(0));
    // Stable, though refresh numbers the positions so that they are distinct.
    std::stable_sort(lines.begin(), lines.end(), [](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
        return a->data(ExpiryColumn, kOrderRole).toLongLong() <
               b->data(ExpiryColumn, kOrderRole).toLongLong();
    });
    m_lstTesserini->addTopLevelItems(lines);
    if (current)
        m_lstTesserini->setCurrentItem(current);
}

// In the shown order, one number per checked line.
std::vector<qint64> ExpiringBadgesSection::chosen() const
{
    std::vector<qint64> numbers;
    for (int i = 0; i < m_lstTesserini->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = m_lstTesserini->topLevelItem(i);
        if (item->checkState(ExpiryColumn) == Qt::Checked)
            numbers.push_back(item->data(ExpiryColumn, kNumberRole).toLongLong());
    }
    return numbers;
}

void ExpiringBadgesSection::checkAll(bool checked)
{
    {
        // Quiet so itemChanged does not recount for each line; the count is shown once below.
        const QSignalBlocker quiet(m_lstTesserini);
        for (int i = 0; i < m_lstTesserini->topLevelItemCount(); ++i)
            m_lstTesserini->topLevelItem(i)->setCheckState(ExpiryColumn,
                                                           checked ? Qt::Checked : Qt::Unchecked);
    }
    // Asks for a repaint so the new marks show.
    m_lstTesserini->viewport()->update();
    showCount();
}

void ExpiringBadgesSection::showCount()
{
    const int listed = m_lstTesserini->topLevelItemCount();
    // A failed read takes precedence over an empty list. The days shown are those of the last
    // listing, not the field's current value.
    if (!m_listRead)
        m_lblConteggio->setText(Badges::notRead());
    else if (listed == 0)
        m_lblConteggio->setText(Badges::noneListed(m_listedDays));
    else
        m_lblConteggio->setText(Badges::count(listed, qsizetype(chosen().size()), m_listedDays));
}

void ExpiringBadgesSection::sendChosen(
    const std::function<void(QWidget *, const std::vector<qint64> &)> &opener)
{
    const std::vector<qint64> numbers = chosen();
    // With nothing checked the user is told and no opener is called; an unset opener does nothing.
    if (numbers.empty()) {
        Messages::information(window(), Badges::noneChosen());
        return;
    }
    if (opener)
        opener(window(), numbers);
}

void ExpiringBadgesSection::cmdAggiornaClick()
{
    refresh();
}

void ExpiringBadgesSection::cmdTuttiClick()
{
    checkAll(true);
}

void ExpiringBadgesSection::cmdNessunoClick()
{
    checkAll(false);
}

void ExpiringBadgesSection::cmdAnteprimaClick()
{
    sendChosen(m_openers.preview);
}

void ExpiringBadgesSection::cmdStampaClick()
{
    sendChosen(m_openers.print);
}

void ExpiringBadgesSection::cmdTaraturaClick()
{
    // Nothing happens when no calibration opener is set.
    if (m_openers.calibration)
        m_openers.calibration(window());
}
