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
QString bracketsInType(const QString &name);
QString noEmployee();
QString noRecord(qint64 number);
QString notInForce();                    // renewed or removed already
QString noValidity(const QString &type); // renewed without a date, no months
QString unreadableExpiry(const QString &text);
// The table of types could not be written; reason names the file.
QString typesNotWritten(const QString &reason);

// What made a change, as the register of changes names it.
QString addedKind();
QString changedKind();
QString removedKind();
QString renewedKind();

// The calendar: an event's title and description, and a file not written.
QString eventSummary(const QString &type, const QString &name);
QString eventDone(const QString &date);
QString eventNote(const QString &note);
QString calendarNotWritten(const QString &reason);

// The window of an employee's deadlines.
namespace Employee {
QString caption();
QString title();    // lblTitolo
QString findHint(); // over the quick find
QString quickFind();
QString listName(); // lstDipendenti, as a screen reader names it
// An employee's line in lstDipendenti, and a record with no name.
QString line(qint64 number, const QString &name);
QString noName();
// Whose deadlines lstScadenze shows.
QString shownFor(qint64 number, const QString &name);
QString noneShown();     // the archive holds nobody
QString deadlinesName(); // lstScadenze, as a screen reader names it
// The columns of lstScadenze.
QString typeColumn();
QString doneColumn();
QString expiryColumn();
QString stateColumn();
QString noteColumn();
// The fields' captions.
QString typeCaption();
QString doneCaption();
QString expiryCaption();
QString noteCaption();
// The commands.
QString add();
QString modify();
QString renewed();
QString remove();
QString close();
// A command that needs a deadline chosen, or an employee.
QString noneChosen();
QString noEmployee();
// The expiry neither written nor reckoned from the type's months.
QString noExpiry(const QString &type);
QString removeQuestion(const QString &type, const QString &expiry, const QString &name);
// The damaged end of the deadline file kept aside, before a record took
// its place.
QString keptTail(const QString &path);
} // namespace Employee

// The window of the kinds of deadline.
namespace Types {
QString caption();
QString title();
QString explanation();
QString gridName(); // grdTipi, as a screen reader names it
QString nameColumn();
QString monthsColumn();
QString warningColumn();
QString add();
QString remove();
QString save();
QString close();
QString noneChosen();
// A cell that is no number in its range, on line row (from 1).
QString badMonths(int row, int most);
QString badWarning(int row, int most);
QString closeUnsaved();
} // namespace Types

} // namespace DeadlineTexts
