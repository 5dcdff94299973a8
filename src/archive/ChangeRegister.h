// The register of changes: who changed what, and when. Every change of an
// installation's data adds one line to Registro_Modifiche.txt in the data
// folder: the date and time, the computer, the user, what made the change,
// the record it was about and the names of the fields changed, never their
// values. The register is never rewritten, only appended to, a whole line
// at a time: this is what tells, for example, who changed an IBAN and when.
#pragma once

#include "archive/Failure.h"
#include "archive/RecordLayout.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

namespace ChangeRegister {

struct Change
{
    QString kind;       // what made it, in the user's words ("Scheda", "Importazione", ...)
    qint64 record = 0;  // the employee's record number; 0 when about none
    QStringList fields; // the names of the fields changed
};

// The names of the fields whose values differ, in the layout's order.
QStringList changedFields(const RecordLayout &layout, std::span<const QString> before,
                          std::span<const QString> after);

// Appends one line per change to the register of the data folder, under the
// installation's lock: each line whole or not at all, whatever happens (a
// full disk takes the lines back, a line a program ended part-way left
// without its end is taken back by the next append and never read). Empty
// when written.
Failure append(const QString &folder, std::span<const Change> changes);
Failure append(const QString &folder, const Change &change);

// One line of the register.
struct Line
{
    QDateTime when;
    QString computer;
    QString user;
    QString kind;
    qint64 record = 0;
    QStringList fields;
};

// The register's whole lines, oldest first; none when there is no register.
std::vector<Line> read(const QString &folder, Failure *failure = nullptr);

// The computer and user named in the lines, and the time: the system's
// unless a test sets them (nullopt goes back to the system's).
struct Stamp
{
    QDateTime when;
    QString computer;
    QString user;
};
void setStamp(std::optional<Stamp> stamp);

} // namespace ChangeRegister
