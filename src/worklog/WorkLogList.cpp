/*
 * Turns one employee's work-log file into listing lines, finds the entry behind a listed line and
 * saves one entry. Every public function builds its own WorkLogFile, opens it, scans or writes,
 * and closes it before returning, so no file stays open between calls. line() is the one text form
 * of an entry: the listing and choose() both go through it, so a line shown on screen is matched
 * against the same text. saveEntry() tells the register of changes which fields it changed, after
 * the save itself has succeeded.
 */
#include "worklog/WorkLogList.h"

#include "archive/ArchiveTexts.h"
#include "archive/ChangeRegister.h"
#include "archive/DataLock.h"
#include "archive/ProgramDir.h"
#include "archive/TextRules.h"
#include "worklog/WorkLogTexts.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace WorkLogList {

namespace {

// One field's place in a listing line: the caption written before it and the width its trimmed
// value is padded with spaces or cut to.
struct Piece
{
    WorkLogField field;
    QStringView caption;
    qsizetype width; // -1: neither padded nor cut
};
// The order here is the order on the line, which starts with the activity although the date is the
// record's first field.
constexpr Piece kPieces[5] = {
    {WorkLogField::Attivita, u"", 48},       {WorkLogField::Data, u"   Data: ", 10},
    {WorkLogField::Luogo, u"  Luogo: ", 28}, {WorkLogField::Orario, u"  Orario: ", 28},
    {WorkLogField::TotOre, u"  Ore: ", -1},
};
// The length of every line up to the hours, captions included: 48+9+10+9+28+10+28+7 = 149; it only
// sizes the reserve in line(), so a wrong sum costs a reallocation, not a wrong line.
constexpr qsizetype kFixedWidth = 48 + 9 + 10 + 9 + 28 + 10 + 28 + 7;

// The folder of the file, with any missing parent.
bool makeFolder(const QString &path)
{
    // An empty path fails here without touching the disk; otherwise the file's parent folder is
    // made if it is missing.
    return !path.isEmpty() && ProgramDir::ensureDirectory(QFileInfo(path).absolutePath());
}

Failure noFolder(const QString &path)
{
    return {ArchiveTexts::accessError(), path + u": the folder cannot be made"_s};
}

// The file's entries into the listing, opened in mode.
void list(WorkLogFile &file, RecordFile::Mode mode, Listing &listing)
{
    // A file that does not open leaves the listing with no lines and the file's failure.
    if (!file.open(mode)) {
        listing.failure = Failure::onFile(file);
        return;
    }
    // Entries without a date are skipped; lines appended before a read error stay in the listing.
    const bool scanned = file.scan([&](qint64, const WorkLogRecord &entry) {
        if (!listed(entry))
            return;
        listing.lines.append(line(entry));
    });
    // The file is closed even after a failed scan, and either failure is reported the same way.
    if (!file.close() || !scanned)
        listing.failure = Failure::onFile(file);
}

} // namespace

// Example: activity "Riunione" becomes "Riunione" and 40 spaces, then "   Data: " and the
// 10-character date; a 50-character activity is cut to its first 48 characters.
QString line(const WorkLogRecord &entry)
{
    QString result;
    result.reserve(kFixedWidth + entry[WorkLogField::TotOre].size());
    for (const Piece &piece : kPieces) {
        const QStringView value = TextRules::trimmedView(entry[piece.field]);
        result.append(piece.caption);
        // Only the hours have width -1, so the line's length past the fixed 149 is the length of
        // the trimmed hours.
        if (piece.width < 0) {
            result.append(value);
            continue;
        }
        result.append(value.left(piece.width));
        // A value shorter than its width is padded with spaces up to it, so the next caption
        // always starts at the same column.
        if (value.size() < piece.width)
            result.resize(result.size() + piece.width - value.size(), u' ');
    }
    return result;
}

bool listed(const WorkLogRecord &entry)
{
    return !TextRules::isBlank(entry[WorkLogField::Data]);
}

// Opened for reading and writing, after the folder is made.
Listing read(const QString &path)
{
    Listing listing;
    if (!makeFolder(path)) {
        listing.failure = noFolder(path);
        return listing;
    }
    WorkLogFile file(path);
    list(file, RecordFile::Mode::ReadWrite, listing);
    return listing;
}

// A missing file gives an empty listing with no failure, and no folder is made for it.
Listing readStored(const QString &path)
{
    Listing listing;
    if (!QFileInfo::exists(path))
        return listing;
    WorkLogFile file(path);
    list(file, RecordFile::Mode::ReadOnly, listing);
    return listing;
}

// Example: 12 lines are printed as 14, the 12, the rule and "TOTALE ATTIVITA':      12".
QStringList printout(const QStringList &lines)
{
    return lines +
           QStringList{WorkLogTexts::printRule(), WorkLogTexts::printTotal(QString::number(lines.size()))};
}

Choice choose(const QString &path, QStringView chosen)
{
    Choice choice;
    WorkLogFile file(path);
    if (!makeFolder(path)) {
        choice.failure = noFolder(path);
        return choice;
    }
    if (!file.open()) {
        choice.failure = Failure::onFile(file);
        return choice;
    }
    // Both sides are compared trimmed: a line with empty hours ends with the spaces of "  Ore: ",
    // which trimming removes from each side alike.
    const QStringView wanted = TextRules::trimmedView(chosen);
    const bool scanned = file.scan([&](qint64 number, const WorkLogRecord &entry) {
        if (!listed(entry) || TextRules::trimmedView(line(entry)) != wanted)
            return;
        // Each match overwrites the one before, so the last matching entry in file order is kept;
        // number stays 0 when none matches.
        choice.number = number;
        choice.entry = entry;
    });
    if (!file.close() || !scanned)
        choice.failure = Failure::onFile(file);
    return choice;
}

SaveResult saveEntry(const QString &path, const WorkLogRecord &entry, qint64 number, qint64 employee)
{
    WorkLogFile file(path);
    SaveResult result;
    if (!makeFolder(path)) {
        result.failure = noFolder(path);
        return result;
    }
    if (!file.open()) {
        result.failure = Failure::onFile(file, file.systemError());
        return result;
    }
    // The entry as it was before the overwrite, compared with the new one below; for an append, or
    // when the read fails, the comparison runs against an empty entry.
    WorkLogRecord before;
    if (number > 0 && !file.read(number, before))
        before = WorkLogRecord();
    // overwrite's success becomes the entry's own number and its failure 0, so both paths share
    // the one saved == 0 test below.
    const qint64 saved = number > 0 ? (file.overwrite(number, entry) ? number : 0) : file.append(entry);
    // The file is closed before keptTail is read, and keptTail is passed on even when the save
    // failed.
    const bool closed = file.close();
    result.keptTail = file.keptTail();
    if (saved == 0 || !closed) {
        result.failure = Failure::onFile(file, file.systemError());
        return result;
    }
    result.number = saved;
    const QStringList changed =
        ChangeRegister::changedFields(WorkLogRecord::layout(), before.values, entry.values);
    // The register is written only when some field differs, under the log's folder and the
    // employee's number; a failure there is kept apart and does not undo the save.
    if (!changed.isEmpty())
        result.registerFailure = ChangeRegister::append(DataLock::folderOf(path),
                                                        {WorkLogTexts::registerKind(), employee, changed});
    return result;
}

qint64 save(const QString &path, const WorkLogRecord &entry, qint64 number)
{
    // Without an employee number, and dropping keptTail and the register's failure.
    return saveEntry(path, entry, number).number;
}

} // namespace WorkLogList
