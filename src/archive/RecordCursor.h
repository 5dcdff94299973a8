// One navigation command carried out on the archive: open it (creating it
// when missing), step from the position as Navigation::step says, read the
// record to show, close it, and say what happened. Every window that walks
// the archive record by record does it here; what it shows of the outcome,
// and how, is its own.
//
// The position is only an input: a window changes its own from the outcome
// alone, so a command that fails leaves it as it was.
#pragma once

#include "archive/EmployeeRecord.h"
#include "archive/Failure.h"
#include "archive/Navigation.h"

#include <QString>
#include <QStringView>

struct CursorOutcome
{
    enum Kind
    {
        Record,       // `record`, read whole, is record `number`: the new position
        EmptyArchive, // the archive holds no record
        Stay,         // already at the first or last record: nothing happens
        Failed,       // opening, counting, reading or closing failed, or the position holds no number
    };
    Kind kind = Stay;
    EmployeeRecord record;
    qint64 number = 0;
    // The whole records the archive held when it was counted (0 before).
    qint64 count = 0;
    // EmptyArchive: the command also empties the position (Next).
    bool clearPosition = false;
    // Failed: what the user is told (busy, or no access) and what failed,
    // for the maintainers.
    Failure failure;
};

namespace RecordCursor {

// The command from the position (the text of a position label) on the
// archive file at path. The archive is closed whatever happens.
CursorOutcome move(const QString &path, NavigationCommand command, QStringView position);

} // namespace RecordCursor
