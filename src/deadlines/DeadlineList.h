// The lists of deadlines, as plain values that a window shows and the tool
// prints: the deadlines in force that run out within some days (or have run
// out), the badges' expiry dates among them, and every deadline of one
// employee with its history.
#pragma once

#include "archive/Failure.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct Deadline
{
    qint64 record = 0;           // its record in the deadline file; 0 for a badge
    qint64 employee = 0;         // the employee's record, 0 when Dipendente is no number
    QString name;                // the employee's name from the archive
    QString type;                // Tipo; DeadlineTexts::badgeType() for a badge
    QString doneText;            // DataEsecuzione as stored, trimmed
    QString expiryText;          // DataScadenza (DataSca for a badge) as stored, trimmed
    std::optional<QDate> expiry; // nothing when it is no date (RecordDate)
    qint64 daysLeft = 0;         // from today to expiry, negative once past
    QString state;               // in the words of the expiring badges' list
    int warningDays = 30;        // of its type, or the usual ones
    QString note;
    QString status; // Stato: empty in force, renewed or removed (ofEmployee)

    bool overdue() const { return expiry && daysLeft < 0; }
};

struct DeadlineListing
{
    Failure failure; // a file could not be read: nothing is listed
    std::vector<Deadline> deadlines;
    // The records renewed or removed (ofEmployee lists them with the rest).
    std::vector<qint64> ended;
};

namespace DeadlineList {

// The deadlines in force of the data folder running out before today plus
// days or on that day, those past included, and the badges whose expiry
// date (DataSca) does so, read as the expiring badges' list reads them.
// typeFilter, when not empty, keeps the deadlines of that type only (the
// badge type keeps the badges). Sorted by expiry date, then name; those
// whose date cannot be read (or is missing) after them, by name. A deadline
// of a type no longer in the table is listed with the usual warning days;
// one whose employee is not in the archive, with
// DeadlineTexts::unknownEmployee(). Each file is read once from start to
// end, keeping only what is listed. A missing file holds nothing.
DeadlineListing due(const QString &dataFolder, QDate today, int days, const QString &typeFilter = {});

// The same for every deadline in force, whatever its date.
DeadlineListing inForce(const QString &dataFolder, QDate today, const QString &typeFilter = {});

// Every record of the employee's, the renewed ones too, in file order.
DeadlineListing ofEmployee(const QString &dataFolder, qint64 employee, QDate today);

// The name of every record of the archive, record n's at n - 1: whom
// deadlines may be given to. A missing archive holds nobody.
struct EmployeeNames
{
    Failure failure; // the archive could not be read: no names
    QStringList names;
};
EmployeeNames employeeNames(const QString &dataFolder);

} // namespace DeadlineList
