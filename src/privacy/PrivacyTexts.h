// The texts of what the privacy law asks of the archive: a person's data
// gathered for them, erased, and the list of who left long ago. One
// function per text.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace PrivacyTexts {

// The name an erased record keeps, so that no record number moves.
QString erasedName(QDate day);
// Whether a record's name is one an erasure left.
bool isErasedName(const QString &name);
// The installation could not be taken for the erasure; reason names the
// file.
QString notErased(const QString &reason);
// A record number the archive does not hold.
QString noRecord(qint64 number);
// What went besides the record's fields, as the register of changes names
// it, and what made the change.
QString photoWord();
QString workLogWord();
QString attachmentsWord();
QString deadlinesWord();
QString erasureKind();

// What the zip of one person's data holds: its files' names, and the
// sentences of its Leggimi.txt.
QString sheetEntry();        // the employee sheet, PDF
QString rowEntry();          // the record as the export's spreadsheet
QString photoEntry();        // the photo
QString workLogEntry();      // the work log, as printed
QString deadlinesEntry();    // the deadlines, as text
QString attachmentsFolder(); // the attached files, each under its own name
QString readmeEntry();       // this description

QString readmeHeading(const QString &name, qint64 number, const QDateTime &made);
QString readmeHolds(); // before the list of files
QString sheetAbout();  // one line of the list each
QString rowAbout();
QString photoAbout();
QString workLogAbout();
QString deadlinesAbout();
QString changesEntry();
QString changesAbout();
QString changesHeading(const QString &name);
QString changeLine(const QString &when, const QString &computer, const QString &user, const QString &kind,
                   const QString &fields);
QString changesLeftOut(const QString &reason);
QString attachmentAbout();
QString readmeLeftOut(); // before the list of what could not go in

// The deadlines' file: one block a deadline.
QString deadlinesHeading(const QString &name);
QString deadlineType(const QString &type);
QString deadlineDone(const QString &date);
QString deadlineExpiry(const QString &date);
QString deadlineState(const QString &state, const QString &status);
QString deadlineNote(const QString &note);

// The export not made, and the zip where it was asked for left as it was:
// reason says why.
QString exportFailed(const QString &reason);
// Reasons, each after the file's name.
QString noSuchRecord(qint64 number, qint64 count);
QString zipNotWritten(const QString &reason);

// A part of the data that could not go into the zip; the rest went.
QString photoLeftOut(const QString &reason);
QString workLogLeftOut(const QString &reason);
QString deadlinesLeftOut(const QString &reason);
QString attachmentMissing(const QString &name);
QString attachmentLeftOut(const QString &name, const QString &reason);
QString attachmentNotInFolder(const QString &name);

} // namespace PrivacyTexts
