// The changes of the deadline file, each one call: a deadline added, one
// changed in place, one removed, one renewed. Each opens the file under the
// shared files' lock, changes it all or none, also when its program is ended
// part way (the next program finds the file wholly as it was or wholly
// changed), and closes it; a full disk leaves the file as it was. Each
// change written adds its line to the register of changes. Shows nothing:
// the outcome says what happened.
#pragma once

#include "archive/Failure.h"
#include "deadlines/DeadlineRecord.h"
#include "deadlines/DeadlineTypes.h"

#include <QDate>
#include <QString>

#include <optional>

namespace DeadlineChanges {

struct Outcome
{
    // The record written (the new one for an addition or a renewal); 0 when
    // nothing was.
    qint64 number = 0;
    // The file the damaged end of the deadline file was kept in before a new
    // record took its place, or empty.
    QString keptTail;
    Failure failure;
    // Written, but the register of changes could not tell it.
    Failure registerFailure;
};

// The record appended as a deadline in force. Dipendente must be a record
// number, Tipo not blank, DataScadenza a date and DataEsecuzione empty or a
// date; Stato is left empty whatever it holds.
Outcome add(const QString &path, const DeadlineRecord &record);

// Record number written over with record (the same rules), its Stato kept:
// a deadline renewed stays so. A removed record cannot be changed.
Outcome change(const QString &path, qint64 number, const DeadlineRecord &record);

// Record number marked removed and every other field of it cleared, so that
// nothing of its employee is left in the file. The records after it keep
// their numbers.
Outcome remove(const QString &path, qint64 number);

// The deadline in force at number done today: the record marked renewed and
// a new one appended, of the same employee, type and note, done today and
// running out after the type's months (DeadlineTypes::expiryAfter), or on
// expiry when given or when the type has no months (a type no longer in
// the table has none). Both writes are one change.
Outcome renew(const QString &path, qint64 number, QDate today, const DeadlineTypeTable &types,
              std::optional<QDate> expiry = std::nullopt);

// How the record files write dates: dd/mm/yyyy.
QString dateText(QDate date);

} // namespace DeadlineChanges
