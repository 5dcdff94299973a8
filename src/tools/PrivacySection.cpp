/*
 * Builds the privacy section of the tools window and runs its commands on the person chosen in the
 * list. Each showing reads the archive's people into m_people. fillList turns them into lines, one
 * per person and in the same order, and applyFilter hides lines by row index, so the list and
 * m_people must stay aligned. fillList records in m_listedYears the years its states were worked
 * out for, and applyFilter calls fillList again whenever the years field no longer matches. Export
 * and erasure start from the visible current line, the register from that line or from every
 * record.
 */
#include "tools/PrivacySection.h"

#include "archive/ProgramDir.h"
#include "archive/TextRules.h"
#include "platform/AccessibleControls.h"
#include "platform/Platform.h"
#include "privacy/PersonErasure.h"
#include "privacy/PersonExport.h"
#include "privacy/PersonList.h"
#include "tools/RegistroModifiche.h"
#include "tools/SectionParts.h"
#include "tools/ToolsTexts.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using namespace ToolsTexts;
using SectionParts::addCaption;
using SectionParts::kWidth;

namespace {

// Column 0 of each line keeps its person's record number under this role; shown, chosen, fillList
// and the register command read it back from there.
constexpr int kRecordRole = Qt::UserRole;

// Alt and the letter a command's text marks.
// Made at the first use: a key needs the application the program runs in.
std::span<const CommandKeys::Key> commandKeys()
{
    static const CommandKeys::Key keys[] = {
        {u"chkUsciti", QKeySequence(Qt::ALT | Qt::Key_U)},
        {u"cmdEsportaDati", QKeySequence(Qt::ALT | Qt::Key_E)},
        {u"cmdCancellaDati", QKeySequence(Qt::ALT | Qt::Key_D)},
        {u"cmdRegistro", QKeySequence(Qt::ALT | Qt::Key_R)},
    };
    return keys;
}

} // namespace

// Lays the section out in fixed pixels within kWidth: the search on y 48, the left-long-ago choice
// and its years on y 84, the list from y 122 to 422, the count under it and the three commands on
// y 470.
PrivacySection::PrivacySection(HintLine *hintLine, QWidget *parent) : QWidget(parent), m_hintLine(hintLine)
{
    SectionParts::addHeading(this, u"Privacy"_s, Privacy::section());
    m_hintLine->addClearingArea(this);

    QLabel *find = addCaption(this, u"lblCercaPrivacy"_s, Privacy::findCaption(), QRect(0, 48, 70, 28));
    m_txtCerca = new QLineEdit(this);
    m_txtCerca->setObjectName(u"txtCercaPrivacy"_s);
    m_txtCerca->setGeometry(74, 48, 330, 28);
    m_txtCerca->setFont(Fonts::verdana(10));
    m_txtCerca->setAccessibleName(Privacy::findCaption().remove(u'&').chopped(1));
    m_txtCerca->setAccessibleDescription(Privacy::findHint());
    find->setBuddy(m_txtCerca);
    HintLine::keepsHint(m_txtCerca);
    connect(m_txtCerca, &QLineEdit::textChanged, this, &PrivacySection::applyFilter);

    m_chkUsciti = SectionParts::addCheck(
        this, m_hintLine, u"chkUsciti"_s, Privacy::leftCaption(), QRect(0, 84, 360, 28), Privacy::leftHint(),
        CommandKeys::keyOf(commandKeys(), u"chkUsciti"), &PrivacySection::applyFilter);
    m_txtAnni = new QSpinBox(this);
    m_txtAnni->setObjectName(u"txtAnni"_s);
    m_txtAnni->setGeometry(364, 84, 70, 28);
    m_txtAnni->setFont(Fonts::verdana(10));
    m_txtAnni->setRange(1, PersonList::kMaxYears);
    m_txtAnni->setValue(PersonList::kDefaultYears);
    m_txtAnni->setAccessibleName(Privacy::leftCaption().remove(u'&') + u' ' + Privacy::yearsSuffix());
    HintLine::keepsHint(m_txtAnni);
    addCaption(this, u"lblAnniUnita"_s, Privacy::yearsSuffix(), QRect(440, 84, 60, 28));
    // A new value reaches applyFilter, which finds it differs from m_listedYears and rebuilds the
    // lines with their new states.
    connect(m_txtAnni, &QSpinBox::valueChanged, this, &PrivacySection::applyFilter);

    m_lstPersone = new QTreeWidget(this);
    m_lstPersone->setObjectName(u"lstPersone"_s);
    m_lstPersone->setAccessibleName(Privacy::listName());
    m_lstPersone->setGeometry(0, 122, kWidth, 300);
    m_lstPersone->setColumnCount(ColumnCount);
    m_lstPersone->setHeaderLabels(
        {Badges::numberColumn(), Badges::nameColumn(), Privacy::expiryColumn(), Badges::stateColumn()});
    SectionParts::styleList(m_lstPersone);
    QHeaderView *header = m_lstPersone->header();
    header->resizeSection(NumberColumn, 60);
    header->resizeSection(NameColumn, 330);
    header->resizeSection(ExpiryColumn, 150);
    AccessibleControls::currentFollowsSelection(m_lstPersone);
    m_hintLine->addClearingArea(m_lstPersone->viewport());

    m_lblConteggio = addCaption(this, u"lblConteggioPersone"_s, QString(), QRect(0, 428, kWidth, 30), true);
    SectionParts::addButton(this, m_hintLine, u"cmdEsportaDati"_s, Privacy::exportCommand(),
                            QRect(0, 470, 220, 30), Privacy::exportHint(),
                            CommandKeys::keyOf(commandKeys(), u"cmdEsportaDati"),
                            &PrivacySection::cmdEsportaDatiClick);
    SectionParts::addButton(this, m_hintLine, u"cmdCancellaDati"_s, Privacy::eraseCommand(),
                            QRect(230, 470, 220, 30), Privacy::eraseHint(),
                            CommandKeys::keyOf(commandKeys(), u"cmdCancellaDati"),
                            &PrivacySection::cmdCancellaDatiClick);
    SectionParts::addButton(this, m_hintLine, u"cmdRegistro"_s, Privacy::registerCommand(),
                            QRect(kWidth - 280, 470, 280, 30), Privacy::registerHint(),
                            CommandKeys::keyOf(commandKeys(), u"cmdRegistro"),
                            &PrivacySection::cmdRegistroClick);
    CommandKeys::check(this, commandKeys());
}

void PrivacySection::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    refresh();
}

void PrivacySection::refresh()
{
    // Every line knows its badge's day; the years asked decide later.
    PersonList::Listing listing = PersonList::read(ProgramDir::path(), Platform::instance().today(), 0);
    // m_read decides whether the count line shows counts or the not-read text; the list is still
    // filled from whatever people the listing brought.
    m_read = !listing.failure;
    m_people = std::move(listing.people);
    fillList();
    // The message comes after fillList, so the list and count line already show the failed reading
    // behind it.
    if (listing.failure)
        Messages::plain(window(), listing.failure.text);
}

void PrivacySection::fillList()
{
    // The current line's record is kept so the same person stays current after the rebuild; it is
    // 0 when no line is current.
    const qint64 kept =
        m_lstPersone->currentItem() ? m_lstPersone->currentItem()->data(0, kRecordRole).toLongLong() : 0;
    // The lines are made whole before they join the list: a line of the
    // list changed one by one tells the view each time, and finds its own
    // row by a search through the list.
    m_listedYears = m_txtAnni->value();
    const QDate today = Platform::instance().today();
    // The blocker lasts until fillList returns, so neither the clear, the adding nor the filter
    // below reports current-item or selection changes for the interim lines.
    const QSignalBlocker quiet(m_lstPersone);
    m_lstPersone->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(qsizetype(m_people.size()));
    QTreeWidgetItem *current = nullptr;
    for (const Person &person : m_people) {
        // An erased person shows the erased state whatever the years; any other person shows the
        // left state only when leftLongAgo holds for m_listedYears, else an empty state.
        const QString state = person.erased ? Privacy::erasedState()
                              : PersonList::leftLongAgo(person.expiry, person.erased, today, m_listedYears)
                                  ? Privacy::leftState()
                                  : QString();
        auto *item = new QTreeWidgetItem(
            QStringList{QString::number(person.record), person.name, person.expiryText, state});
        item->setData(0, kRecordRole, person.record);
        item->setTextAlignment(NumberColumn, Qt::AlignRight | Qt::AlignVCenter);
        if (person.erased)
            for (int c = 0; c < ColumnCount; ++c)
                item->setForeground(c, Palette::ListUnreadable);
        if (person.record == kept)
            current = item;
        items.append(item);
    }
    m_lstPersone->addTopLevelItems(items);
    // When the kept person is no longer listed, no line is made current.
    if (current)
        m_lstPersone->setCurrentItem(current);
    // The years now equal m_listedYears, so applyFilter only hides lines and sets the count, and
    // does not call fillList again.
    applyFilter();
}

void PrivacySection::applyFilter()
{
    const int years = m_txtAnni->value();
    // Example: the lines were made for 5 years and the field now says 6; fillList remakes them for
    // 6, its own applyFilter call finds the years equal and filters, and this call then returns.
    if (years != m_listedYears) {
        fillList(); // the states change with the years
        return;
    }
    const QString text = TextRules::trimmed(m_txtCerca->text());
    const QDate today = Platform::instance().today();
    const bool onlyLeft = m_chkUsciti->isChecked();
    qsizetype listed = 0;
    qsizetype left = 0;
    // Row i of the list is m_people[i], since fillList adds the lines in m_people's order and
    // nothing in this section sorts them.
    for (int i = 0; i < int(m_people.size()); ++i) {
        const Person &person = m_people[size_t(i)];
        const bool isLeft = PersonList::leftLongAgo(person.expiry, person.erased, today, years);
        // A line shows only when it passes both tests: the left-long-ago choice if ticked, and the
        // trimmed search text as a case-insensitive part of the name; empty search text passes
        // every name.
        const bool shown =
            (!onlyLeft || isLeft) && (text.isEmpty() || person.name.contains(text, Qt::CaseInsensitive));
        // By row, for the same reason.
        m_lstPersone->setRowHidden(i, QModelIndex(), !shown);
        listed += shown ? 1 : 0;
        left += shown && isLeft ? 1 : 0;
    }
    m_lblConteggio->setText(m_read ? Privacy::count(listed, left, years) : Privacy::notRead());
}

std::vector<qint64> PrivacySection::shown() const
{
    std::vector<qint64> records;
    for (int i = 0; i < m_lstPersone->topLevelItemCount(); ++i)
        if (!m_lstPersone->isRowHidden(i, QModelIndex()))
            records.push_back(m_lstPersone->topLevelItem(i)->data(0, kRecordRole).toLongLong());
    return records;
}

qint64 PrivacySection::chosen()
{
    const QTreeWidgetItem *item = m_lstPersone->currentItem();
    // A hidden current line counts as no choice, since the filter can hide the line that stays
    // current.
    if (!item || item->isHidden()) {
        Messages::information(window(), Privacy::noneChosen());
        return 0;
    }
    return item->data(0, kRecordRole).toLongLong();
}

void PrivacySection::cmdEsportaDatiClick()
{
    const qint64 record = chosen();
    if (record == 0)
        return;
    const QTreeWidgetItem *item = m_lstPersone->currentItem();
    FileDialogOptions options(FileKind::Backups);
    options.title = Privacy::exportTitle();
    options.filters = {Privacy::exportFilters()};
    options.defaultExtension = u"zip"_s;
    options.proposedName = Privacy::exportProposedName(item->text(NameColumn));
    const QString path = Platform::instance().saveFileName(window(), options);
    if (path.isEmpty())
        return;
    const PersonExport::Outcome outcome =
        PersonExport::write(ProgramDir::path(), record, path, QDateTime::currentDateTime());
    if (outcome.failure) {
        Messages::errorOk(window(), outcome.failure.text);
        return;
    }
    // Pieces the export could not include are listed by their failure texts in the closing
    // message; they do not make the export fail.
    QStringList leftOut;
    for (const Failure &piece : outcome.leftOut)
        leftOut << piece.text;
    Messages::information(window(), Privacy::exported(outcome.name, QDir::toNativeSeparators(path),
                                                      outcome.entries.size() - 1, leftOut));
}

void PrivacySection::cmdCancellaDatiClick()
{
    const qint64 record = chosen();
    if (record == 0)
        return;
    const QString folder = ProgramDir::path();
    const PersonErasure::Plan plan = PersonErasure::plan(folder, record);
    if (plan.failure) {
        Messages::plain(window(), plan.failure.text);
        return;
    }
    QStringList pieces;
    if (!plan.fields.isEmpty())
        pieces << Privacy::fieldsPiece(plan.fields.size());
    if (plan.photo)
        pieces << Privacy::photoPiece();
    if (plan.workLog)
        pieces << Privacy::workLogPiece();
    if (!plan.attachments.isEmpty())
        pieces << Privacy::attachmentsPiece(plan.attachments);
    if (!plan.shared.isEmpty())
        pieces << Privacy::sharedPiece(plan.shared);
    if (plan.deadlines > 0)
        pieces << Privacy::deadlinesPiece(plan.deadlines);
    if (plan.spreadsheet)
        pieces << Privacy::spreadsheetPiece();
    // A record whose only piece is the spreadsheet counts as already erased: that piece alone
    // never leads to the questions.
    if (pieces.isEmpty() || (pieces.size() == 1 && plan.spreadsheet)) {
        Messages::information(window(), Privacy::alreadyErased(record));
        return;
    }
    if (Messages::confirmDefaultNo(window(), Privacy::eraseQuestion(record, plan.name, pieces)) !=
            Answer::Yes ||
        Messages::confirmDefaultNo(window(), Privacy::eraseConfirmation(record, plan.name)) != Answer::Yes)
        return;
    const PersonErasure::Outcome outcome = PersonErasure::erase(folder, record, Platform::instance().today());
    // The archive is read again and erased is emitted before the outcome is checked, so this list
    // and the other lists are renewed even when the erasure reports a failure.
    refresh();
    Q_EMIT erased();
    if (outcome.failure) {
        Messages::plain(window(), outcome.failure.text);
        return;
    }
    Messages::information(window(), Privacy::erased(record, plan.name));
    // A failure to write the register comes as a warning after the success message, since the
    // erasure itself went through.
    if (outcome.registerFailure)
        Messages::warning(window(), outcome.registerFailure.text);
}

void PrivacySection::cmdRegistroClick()
{
    // No chosen line is needed here: a missing or hidden current line opens the register with 0,
    // for every record.
    const QTreeWidgetItem *item = m_lstPersone->currentItem();
    frmRegistroModifiche view(window());
    view.setRecord(item && !item->isHidden() ? item->data(0, kRecordRole).toLongLong() : 0);
    Platform::instance().execModal(&view);
}
