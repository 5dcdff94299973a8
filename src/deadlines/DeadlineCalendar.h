// The deadlines as an iCalendar file that an office calendar imports: one
// all-day event per deadline in force on its expiry date, with a reminder
// the type's warning days before, and for each deadline renewed or removed
// since an event of the same identifier cancelled, so that importing a newer
// file moves, updates and cancels the events of an older one instead of
// doubling them. Identifiers are the record's number (the employee's for a
// badge) and the installation's identifier.
#pragma once

#include "archive/Failure.h"
#include "deadlines/DeadlineList.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace DeadlineCalendar {

// The file's content for the deadlines listed (those without a date that
// can be read are left out) and the records ended, stamped now.
QByteArray content(const DeadlineListing &listing, const QString &installationId, const QDateTime &now);

// The content written as the whole file at path (a file the user names:
// whole or not at all, no lock).
Failure write(const QString &path, const DeadlineListing &listing, const QString &installationId,
              const QDateTime &now);

struct Outcome
{
    qsizetype events = 0;    // deadlines and badges written
    qsizetype cancelled = 0; // records renewed or removed
    Failure failure;
};

// Every deadline in force of the data folder (of typeFilter's type when
// given), the badges' expiry dates among them, written to path; the
// installation's identifier made the first time.
Outcome exportTo(const QString &dataFolder, const QString &path, const QDateTime &now,
                 const QString &typeFilter = {});

} // namespace DeadlineCalendar
