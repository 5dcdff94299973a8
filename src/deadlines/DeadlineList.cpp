/*
 * Builds the deadline listings by reading the fixed-width deadline file and the employee archive
 * record by record, decoding only the fields that a selection needs. readDeadlines filters the
 * deadline file into a DeadlineListing. readArchive, or scanArchive run from readBoth, then gives
 * each deadline its employee's name and adds badge entries taken from the archive's DataSca field.
 * readBoth scans the archive on a second thread while the deadline file is read. list combines
 * these for due and inForce and sorts the result, while ofEmployee and employeeNames read the
 * archive for names alone; a read failure leaves no deadlines listed.
 */
#include "deadlines/DeadlineList.h"

#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "archive/RecordDate.h"
#include "archive/SideThread.h"
#include "archive/TextRules.h"
#include "badges/BadgeExpiry.h"
#include "deadlines/DeadlineRecord.h"
#include "deadlines/DeadlineTexts.h"
#include "deadlines/DeadlineTypes.h"

#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Tests the raw bytes without decoding them, so records that the filters drop cost no text
// conversion.
bool blankField(const char *record, DeadlineField field)
{
    const int i = int(field);
    const auto [begin, end] =
        RecordLayout::trimmedBytes(record + kDeadlineLayout.offset(i), kDeadlineLayout.width(i));
    return begin == end;
}

// Decodes into the caller's string, which the reading loops reuse from record to record.
void decode(const char *record, DeadlineField field, QString &out)
{
    const int i = int(field);
    RecordLayout::decodeField(record + kDeadlineLayout.offset(i), kDeadlineLayout.width(i), out);
}

// An empty optional when RecordDate cannot read the text.
std::optional<QDate> dateOf(const QString &text)
{
    const std::optional<RecordDate::Day> day = RecordDate::read(text);
    return day ? std::optional(day->date()) : std::nullopt;
}

// The employee's record number a Dipendente field holds, 0 for anything else.
qint64 employeeOf(const QString &text)
{
    // Text that is not a number, such as "abc", and "0" or "-3" all give 0; the number is not
    // checked against the archive.
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    return ok && number > 0 ? number : 0;
}

void setDate(Deadline &deadline, QDate today)
{
    deadline.expiry = dateOf(deadline.expiryText);
    // daysLeft is 0 for an unreadable date, so overdue() also needs expiry to be set; for example,
    // today 10 March and expiry 5 March give -5.
    deadline.daysLeft = deadline.expiry ? today.daysTo(*deadline.expiry) : 0;
    deadline.state = BadgeExpiry::stateOf(deadline.expiryText, deadline.expiry, today);
}

// The whole record decoded into a deadline.
Deadline deadlineOf(const char *record, qint64 number, QDate today, const DeadlineTypeTable &types)
{
    Deadline deadline;
    deadline.record = number;
    QString employee;
    decode(record, DeadlineField::Dipendente, employee);
    deadline.employee = employeeOf(employee);
    decode(record, DeadlineField::Tipo, deadline.type);
    decode(record, DeadlineField::DataEsecuzione, deadline.doneText);
    decode(record, DeadlineField::DataScadenza, deadline.expiryText);
    decode(record, DeadlineField::Note, deadline.note);
    decode(record, DeadlineField::Stato, deadline.status);
    // Looked up in the type table by the decoded Tipo.
    deadline.warningDays = types.warningDays(deadline.type);
    setDate(deadline, today);
    return deadline;
}

// What one reading of the deadline file keeps.
struct Selection
{
    std::optional<QDate> last;      // nothing: every date
    QString type;                   // empty: every type
    // When set, it overrides every other criterion: records of any Stato, type and date are kept.
    std::optional<qint64> employee; // ofEmployee's
};

// Reads the deadline file once: the deadlines selected, and the records
// no longer in force. False with the failure set when it cannot be read.
bool readDeadlines(const QString &path, QDate today, const DeadlineTypeTable &types,
                   const Selection &selection, DeadlineListing &listing)
{
    // A missing deadline file gives an empty listing, not a failure.
    if (!QFileInfo::exists(path))
        return true;
    DeadlineFile file(path);
    if (!file.open(RecordFile::Mode::ReadOnly)) {
        listing.failure = Failure::onFile(file);
        return false;
    }
    QString type;
    QString expiry;
    QString employee;
    while (const char *record = file.readNextRaw()) {
        // The position after the read serves as the record's number.
        const qint64 number = file.position();
        // Renewed records of the employee are kept as well; the Stato, blank and filter checks
        // below are skipped.
        if (selection.employee) {
            decode(record, DeadlineField::Dipendente, employee);
            if (employeeOf(employee) == *selection.employee)
                listing.deadlines.push_back(deadlineOf(record, number, today, types));
            continue;
        }
        // A non-blank Stato goes to ended before the type and date filters, so ended holds such
        // records of every type and date.
        if (!blankField(record, DeadlineField::Stato)) {
            listing.ended.push_back(number);
            continue;
        }
        // What was never filled in tells nothing.
        if (blankField(record, DeadlineField::Dipendente) && blankField(record, DeadlineField::Tipo) &&
            blankField(record, DeadlineField::DataScadenza))
            continue;
        if (!selection.type.isEmpty()) {
            decode(record, DeadlineField::Tipo, type);
            if (!TextRules::equalsCaseFolded(type, selection.type))
                continue;
        }
        if (selection.last) {
            decode(record, DeadlineField::DataScadenza, expiry);
            const std::optional<QDate> date = dateOf(expiry);
            // A date that cannot be read passes the cut-off, so such deadlines are listed and
            // sorted after the dated ones.
            if (date && *date > *selection.last)
                continue;
        }
        listing.deadlines.push_back(deadlineOf(record, number, today, types));
    }
    // readNextRaw returns null both at the end of the file and on an error; an empty error string
    // tells the two apart.
    const bool whole = file.errorString().isEmpty();
    if (!whole)
        listing.failure = Failure::onFile(file, file.systemError());
    file.close();
    return whole;
}

// Names the employees of the deadlines from the archive, and adds the
// badges selected when badges is set: one pass over the archive, or only
// the records named when no badge is wanted.
bool readArchive(const QString &path, QDate today, const std::optional<QDate> &last, bool badges,
                 DeadlineListing &listing)
{
    // Sorted by employee so that one forward pass over the archive meets them in record order,
    // with one employee's deadlines next to each other.
    std::vector<std::pair<qint64, std::size_t>> wanted; // employee, deadline
    for (std::size_t i = 0; i < listing.deadlines.size(); ++i)
        wanted.emplace_back(listing.deadlines[i].employee, i);
    std::sort(wanted.begin(), wanted.end());
    // Employee 0 sorts first; these pairs are named here, and the lower_bound below starts past
    // them.
    for (const auto &[employee, i] : wanted) {
        if (employee == 0)
            listing.deadlines[i].name = DeadlineTexts::unknownEmployee();
    }
    // With nothing to name and no badges wanted, or with no archive, every deadline still unnamed
    // is named unknown and no badge is added.
    if ((wanted.empty() && !badges) || !QFileInfo::exists(path)) {
        for (Deadline &deadline : listing.deadlines)
            if (deadline.name.isEmpty())
                deadline.name = DeadlineTexts::unknownEmployee();
        return true;
    }
    ArchiveFile file(path);
    if (!file.open(RecordFile::Mode::ReadOnly)) {
        listing.failure = Failure::onFile(file);
        return false;
    }
    const RecordLayout &layout = EmployeeRecord::layout();
    const int nameAt = layout.offset(int(EmployeeField::Dipendente));
    const int nameWidth = layout.width(int(EmployeeField::Dipendente));
    const int expiryAt = layout.offset(int(EmployeeField::DataSca));
    const int expiryWidth = layout.width(int(EmployeeField::DataSca));
    // The first pair whose employee is at least 1.
    auto next = std::lower_bound(wanted.begin(), wanted.end(), std::pair<qint64, std::size_t>(1, 0));
    const qint64 count = file.count();
    std::vector<Deadline> found;
    QString name;
    QString expiry;
    // Without badges only the records named are read.
    const auto read = [&](qint64 number) -> const char * {
        if (badges)
            return file.readNextRaw();
        if (!file.seek(number))
            return nullptr;
        return file.readNextRaw();
    };
    for (qint64 number = 1; number <= count; ++number) {
        if (!badges) {
            if (next == wanted.end())
                break;
            // Jumps the counter to the next wanted employee.
            number = next->first;
            // Numbers past the archive's end stay unnamed here and are named unknown after the
            // loop.
            if (number > count)
                break;
        }
        const char *record = read(number);
        if (!record)
            break;
        bool named = false;
        // One decode of the name serves every deadline of the same employee.
        for (; next != wanted.end() && next->first == number; ++next) {
            if (!named)
                RecordLayout::decodeField(record + nameAt, nameWidth, name);
            named = true;
            listing.deadlines[next->second].name = name;
        }
        if (!badges)
            continue;
        // A badge is listed only when DataSca holds something; as with deadlines, an unreadable
        // date passes the cut-off.
        const auto [begin, end] = RecordLayout::trimmedBytes(record + expiryAt, expiryWidth);
        if (begin == end)
            continue;
        RecordLayout::decodeField(record + expiryAt, expiryWidth, expiry);
        const std::optional<QDate> date = dateOf(expiry);
        if (date && last && *date > *last)
            continue;
        Deadline badge;
        // A badge's employee is its archive record number; its record stays 0.
        badge.employee = number;
        badge.name = named ? name : RecordLayout::decodeField(record + nameAt, nameWidth);
        badge.type = DeadlineTexts::badgeType();
        badge.expiryText = expiry;
        setDate(badge, today);
        found.push_back(std::move(badge));
    }
    const bool whole = file.errorString().isEmpty();
    if (!whole)
        listing.failure = Failure::onFile(file, file.systemError());
    file.close();
    // Pairs never reached, because their number was past the end or the reading stopped early, get
    // the unknown name.
    for (; next != wanted.end(); ++next)
        listing.deadlines[next->second].name = DeadlineTexts::unknownEmployee();
    listing.deadlines.insert(listing.deadlines.end(), std::make_move_iterator(found.begin()),
                             std::make_move_iterator(found.end()));
    return whole;
}

// The archive read whole: every record's name, kept in one text, and the
// badges selected. Run on a thread of its own while the deadline file is
// read on the caller's, the two files taking about as long as each other.
struct ArchivePass
{
    // The names are joined into one string instead of one string per record. For example, "Ann"
    // and "Bo" give "AnnBo" with nameEnd {3, 5}, so name(2) is mid(3, 2), which is "Bo".
    QString names;                  // every record's name, one after the other
    std::vector<qsizetype> nameEnd; // where record n's name ends in names, at n - 1
    std::vector<Deadline> badges;
    Failure failure;
    bool whole = true;

    QString name(qint64 number) const
    {
        // Covers 0, which is what a Dipendente that is no number gives, and numbers past the
        // archive's end.
        if (number < 1 || number > qint64(nameEnd.size()))
            return DeadlineTexts::unknownEmployee();
        const qsizetype begin = number == 1 ? 0 : nameEnd[size_t(number - 2)];
        return names.mid(begin, nameEnd[size_t(number - 1)] - begin);
    }
};

void scanArchive(const QString &path, QDate today, const std::optional<QDate> &last, ArchivePass &pass)
{
    if (!QFileInfo::exists(path))
        return;
    ArchiveFile file(path);
    if (!file.open(RecordFile::Mode::ReadOnly)) {
        pass.failure = Failure::onFile(file);
        pass.whole = false;
        return;
    }
    const RecordLayout &layout = EmployeeRecord::layout();
    const int nameAt = layout.offset(int(EmployeeField::Dipendente));
    const int nameWidth = layout.width(int(EmployeeField::Dipendente));
    const int expiryAt = layout.offset(int(EmployeeField::DataSca));
    const int expiryWidth = layout.width(int(EmployeeField::DataSca));
    pass.nameEnd.reserve(size_t(file.count()));
    QString name;
    QString expiry;
    while (const char *record = file.readNextRaw()) {
        RecordLayout::decodeField(record + nameAt, nameWidth, name);
        pass.names += name;
        pass.nameEnd.push_back(pass.names.size());
        const auto [begin, end] = RecordLayout::trimmedBytes(record + expiryAt, expiryWidth);
        if (begin == end)
            continue;
        RecordLayout::decodeField(record + expiryAt, expiryWidth, expiry);
        const std::optional<QDate> date = dateOf(expiry);
        if (date && last && *date > *last)
            continue;
        Deadline badge;
        // The record's position after the read, used as the employee number the deadlines refer
        // to.
        badge.employee = file.position();
        badge.name = name;
        badge.type = DeadlineTexts::badgeType();
        badge.expiryText = expiry;
        setDate(badge, today);
        pass.badges.push_back(std::move(badge));
    }
    pass.whole = file.errorString().isEmpty();
    if (!pass.whole)
        pass.failure = Failure::onFile(file, file.systemError());
    file.close();
}

// The deadlines and the badges, the two files read side by side; false once
// the failure is in the listing.
bool readBoth(const QString &dataFolder, QDate today, const DeadlineTypeTable &types,
              const Selection &selection, DeadlineListing &listing)
{
    ArchivePass pass;
    const auto scan = [&] { scanArchive(DataFiles::archive(dataFolder), today, selection.last, pass); };
    bool deadlinesWhole = false;
    {
        // If no thread can be started, the scan runs here in full before the deadline file is
        // read.
        SideThread archive(scan);
        if (!archive.started())
            scan(); // no thread to give: one file after the other
        deadlinesWhole = readDeadlines(DataFiles::deadlines(dataFolder), today, types, selection, listing);
        // Joined before pass is read below, so the names and badges are complete.
        archive.join();
    }
    // When both reads fail, the deadline file's failure is the one reported.
    if (!deadlinesWhole)
        return false;
    if (!pass.whole) {
        listing.failure = pass.failure;
        return false;
    }
    // Each name is found by index into the pass, with no search.
    for (Deadline &deadline : listing.deadlines)
        deadline.name = pass.name(deadline.employee);
    listing.deadlines.insert(listing.deadlines.end(), std::make_move_iterator(pass.badges.begin()),
                             std::make_move_iterator(pass.badges.end()));
    return true;
}

DeadlineListing list(const QString &dataFolder, QDate today, std::optional<QDate> last,
                     const QString &typeFilter)
{
    DeadlineListing listing;
    const DeadlineTypeTable types = DeadlineTypes::read(dataFolder);
    const QString filter = TextRules::trimmed(typeFilter);
    // No filter reads both files. The badge type as filter reads only the archive, since
    // readArchive runs with no deadlines to name. Any other type reads the deadlines, then the
    // archive only to name them.
    const bool badges = filter.isEmpty() || TextRules::equalsCaseFolded(filter, DeadlineTexts::badgeType());
    const bool deadlines = filter.isEmpty() || !badges;
    Selection selection{last, filter, std::nullopt};
    const bool read = deadlines && badges
                          ? readBoth(dataFolder, today, types, selection, listing)
                          : (!deadlines || readDeadlines(DataFiles::deadlines(dataFolder), today, types,
                                                         selection, listing)) &&
                                readArchive(DataFiles::archive(dataFolder), today, last, badges, listing);
    // A failure leaves the failure and nothing listed, neither deadlines nor ended records.
    if (!read) {
        listing.deadlines.clear();
        listing.ended.clear();
        return listing;
    }
    // Equal names are ordered by employee, then by record, so the order is fixed; badges have
    // record 0.
    const auto byName = [](const Deadline &a, const Deadline &b) {
        if (a.name != b.name)
            return a.name < b.name;
        if (a.employee != b.employee)
            return a.employee < b.employee;
        return a.record < b.record;
    };
    // Dated entries go first and undated ones after; each group is then sorted on its own.
    const auto undated = std::stable_partition(listing.deadlines.begin(), listing.deadlines.end(),
                                               [](const Deadline &d) { return d.expiry.has_value(); });
    std::sort(listing.deadlines.begin(), undated, [&](const Deadline &a, const Deadline &b) {
        if (*a.expiry != *b.expiry)
            return *a.expiry < *b.expiry;
        return byName(a, b);
    });
    std::sort(undated, listing.deadlines.end(), byName);
    return listing;
}

} // namespace

namespace DeadlineList {

DeadlineListing due(const QString &dataFolder, QDate today, int days, const QString &typeFilter)
{
    // A negative days counts as 0, so only deadlines running out by today are listed.
    return list(dataFolder, today, today.addDays(std::max(days, 0)), typeFilter);
}

DeadlineListing inForce(const QString &dataFolder, QDate today, const QString &typeFilter)
{
    return list(dataFolder, today, std::nullopt, typeFilter);
}

DeadlineListing ofEmployee(const QString &dataFolder, qint64 employee, QDate today)
{
    DeadlineListing listing;
    const DeadlineTypeTable types = DeadlineTypes::read(dataFolder);
    // The employee selection keeps every record of the employee, with no date or type cut.
    if (!readDeadlines(DataFiles::deadlines(dataFolder), today, types, {std::nullopt, {}, employee},
                       listing)) {
        listing.deadlines.clear();
        return listing;
    }
    // No badges: only the employee's name is read.
    if (!readArchive(DataFiles::archive(dataFolder), today, std::nullopt, false, listing))
        listing.deadlines.clear();
    // Built from the listed entries after the archive read, so a failure there leaves ended empty
    // too.
    for (const Deadline &deadline : listing.deadlines)
        if (!deadline.status.isEmpty())
            listing.ended.push_back(deadline.record);
    return listing;
}

EmployeeNames employeeNames(const QString &dataFolder)
{
    EmployeeNames result;
    const QString path = DataFiles::archive(dataFolder);
    if (!QFileInfo::exists(path))
        return result;
    ArchiveFile file(path);
    if (!file.open(RecordFile::Mode::ReadOnly)) {
        result.failure = Failure::onFile(file);
        return result;
    }
    const RecordLayout &layout = EmployeeRecord::layout();
    const int nameAt = layout.offset(int(EmployeeField::Dipendente));
    const int nameWidth = layout.width(int(EmployeeField::Dipendente));
    result.names.reserve(qsizetype(file.count()));
    while (const char *record = file.readNextRaw())
        result.names.append(RecordLayout::decodeField(record + nameAt, nameWidth));
    // Names read before an error are dropped along with the failure.
    if (!file.errorString().isEmpty()) {
        result.failure = Failure::onFile(file, file.systemError());
        result.names.clear();
    }
    return result;
}

} // namespace DeadlineList
