// A person's data erased from the installation, as the privacy law gives
// them the right to once nothing requires keeping it: every field of the
// record emptied but the name, which says the record was erased and when
// (so that no record number moves), the photo, the work log, the attached
// files no other record names and every deadline of the person gone, with
// the spreadsheet export that may hold them. All or none under the lock,
// whatever happens: a program ended part way leaves a note by which the
// next one puts everything back as it was. Earlier backups still hold the
// data; the outcome says so.
#pragma once

#include "archive/Failure.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace PersonErasure {

// What an erasure of the record would take away.
struct Plan
{
    Failure failure; // the record cannot be erased: why
    qint64 record = 0;
    QString name;             // as the record holds it
    QStringList fields;       // the record's fields that hold something, the name's aside
    bool photo = false;       // a photo file is there
    bool workLog = false;     // a work-log file is there
    QStringList attachments;  // attached files that go
    QStringList shared;       // attached files that stay: another record names them too
    QStringList missing;      // attached files named but not there
    qint64 deadlines = 0;     // deadline records of the person, renewed ones too
    bool spreadsheet = false; // the spreadsheet export goes too
};

// What erasing record number of dataFolder's archive would do; nothing is
// written.
Plan plan(const QString &dataFolder, qint64 record);

struct Outcome
{
    Plan done; // what went
    Failure failure;
    Failure registerFailure; // erased, but the register of changes could not tell it
};

// Erases record number of dataFolder's archive, the name becoming
// PrivacyTexts::erasedName(today).
Outcome erase(const QString &dataFolder, qint64 record, QDate today);

} // namespace PersonErasure
