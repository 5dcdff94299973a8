// Save of the records window as one call: the record written into the
// archive, in place of the record it was read from or appended as a new one,
// then the photo stored as that record's photo file. Opens, writes and
// closes the archive under the shared files' lock; shows nothing.
#pragma once

#include "archive/EmployeeRecord.h"
#include "archive/Failure.h"

#include <QImage>
#include <QString>

#include <optional>

struct SaveOutcome
{
    // The record's number once written (the number given, or the new
    // record's); 0 when nothing was written.
    qint64 number = 0;
    // The file the damaged end of the archive was kept in before the new
    // record took its place, or empty.
    QString keptTail;
    // The archive could not be opened, written or closed: what the user is
    // told, with the system's reason (a full disk, a size limit) when it gave
    // one. A record written before the close failed keeps its number.
    Failure failure;
    // The photo could not be written; the photo file is as it was.
    bool photoStored = true;
    // The change was made but the register of changes could not tell it.
    Failure registerFailure;
};

namespace EmployeeSave {

// Writes record over record number, or appends it when there is no number;
// then, once the archive is closed, stores photo as the record's photo file
// (nothing leaves the photo file as it is), and adds the fields changed
// (and the photo, when its file changed) to the register of changes.
SaveOutcome save(const EmployeeRecord &record, std::optional<qint64> number,
                 const std::optional<QImage> &photo);

} // namespace EmployeeSave
