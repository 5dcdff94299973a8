// The work log of one employee as its window lists it: one line per entry
// that has a date, in file order, and the entry behind a chosen line; and
// the saving of one entry, overwritten in place or appended. Each of these
// is one cycle of open, work, close on the work-log file.
#pragma once

#include "archive/Failure.h"

#include "worklog/WorkLogRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace WorkLogList {

// The activity, date, place and time trimmed and padded or cut to 48, 10, 28
// and 28 characters behind their captions, then the total hours trimmed and
// whole.
QString line(const WorkLogRecord &entry);

// An entry is listed when its date, trimmed, is not empty.
bool listed(const WorkLogRecord &entry);

struct Listing
{
    QStringList lines; // in file order
    Failure failure;   // the listing stopped part of the way
};

// Makes the work-log folder, opens the file (a missing one is created
// empty) and lists its entries. A failure keeps the lines listed before it.
Listing read(const QString &path);
// The same for a log only looked at: nothing made or changed, the file
// read under the shared lock. A missing log lists nothing.
Listing readStored(const QString &path);

// The lines as they are printed: the listed ones, a rule and their count.
QStringList printout(const QStringList &lines);

struct Choice
{
    Failure failure;   // the file could not be opened or read
    qint64 number = 0; // 0: no entry gives the line
    WorkLogRecord entry;
};

// The entry behind a chosen line: the entry whose line, trimmed, equals the
// chosen one, trimmed. Of several such entries, the last in file order: two
// lines that read alike cannot be told apart on the screen either.
Choice choose(const QString &path, QStringView line);

// Overwrites entry number (when it is 1 or more) or appends the entry;
// returns the entry's number, or 0 when the file could not be opened,
// written or closed (a failed append leaves the file as it was).
// The entry's fields it changes (all of a new entry's) go to the register
// of changes of the log's installation, as a change of employee's record.
struct SaveResult
{
    qint64 number = 0;
    QString keptTail;        // where a damaged end replaced by the append was kept
    Failure failure;         // with the system's words for it, if any
    Failure registerFailure; // saved, but the register of changes could not tell it
};
SaveResult saveEntry(const QString &path, const WorkLogRecord &entry, qint64 number, qint64 employee = 0);
qint64 save(const QString &path, const WorkLogRecord &entry, qint64 number);

} // namespace WorkLogList
