// The texts of the deadlines: the lists, the changes refused, the calendar's
// events. One function per text.
#pragma once

#include <QString>

namespace DeadlineTexts {

// The type under which the badges' expiry dates join the deadlines.
QString badgeType();
// The name listed for a deadline whose employee the archive does not hold.
QString unknownEmployee();

// A change refused before anything was written.
QString blankType();
QString duplicateType(const QString &name);
QString reservedType(const QString &name);
QString noEmployee();
QString noRecord(qint64 number);
QString notInForce();                    // renewed or removed already
QString noValidity(const QString &type); // renewed without a date, no months
QString unreadableExpiry(const QString &text);
// The table of types could not be written; reason names the file.
QString typesNotWritten(const QString &reason);

// The calendar: an event's title and description, and a file not written.
QString eventSummary(const QString &type, const QString &name);
QString eventDone(const QString &date);
QString eventNote(const QString &note);
QString calendarNotWritten(const QString &reason);

} // namespace DeadlineTexts
