// All an installation holds on one employee, gathered into one zip file
// for them: the sheet as printed, the record as a spreadsheet row, the
// photo, the work log as printed, the attached files, the deadlines, who
// changed the record and when (the register of changes), and a Leggimi.txt saying what the zip holds and when
// it was made.
#pragma once

#include "archive/Failure.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace PersonExport {

struct Outcome
{
    // Nothing was written: the file at the zip's path is as it was.
    Failure failure;
    QString name;               // the employee's, trimmed
    QStringList entries;        // the zip's entries, in order
    bool photo = false;         // the photo went in
    qsizetype workLogLines = 0; // entries of the work log printed
    QStringList attachments;    // the attached files that went in, by name
    qsizetype deadlines = 0;
    qsizetype changes = 0; // lines of the register of changes about the record
    // What could not go in, one each; the rest went.
    std::vector<Failure> leftOut;
};

// Record number of the archive in dataFolder, and everything kept with it,
// written as the zip at zipPath: whole, replacing any file there only once
// complete and on the disk. The data are read under the installation's
// shared lock. now stamps Leggimi.txt and dates the deadlines' states.
Outcome write(const QString &dataFolder, qint64 number, const QString &zipPath, const QDateTime &now);

} // namespace PersonExport
