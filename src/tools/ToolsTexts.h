// The fixed texts of the tools window frmStrumenti: caption, sections,
// captions and hints of its commands, the states of an expiring badge, the
// messages and the help, one function per text.
#pragma once

#include "care/SpreadsheetImport.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace ToolsTexts {

QString caption();
QString heading();      // titStrumenti, over the sections
QString sectionsName(); // lstSezioni, as a screen reader names it
QString helpHint();     // imgGuida
QString closeHint();    // imgEsci
// The foot of a printed list.
QString printDate(const QString &date);
QString printPage(int page, int pages);

// The section of the expiring badges.
namespace Badges {
QString section(); // its line in lstSezioni and its heading
QString about();   // panInfo while the section is shown
QString daysCaption();
QString daysSuffix();
QString refreshCommand();
QString refreshHint();
// The columns of lstTesserini.
QString expiryColumn();
QString nameColumn();
QString numberColumn();
QString stateColumn();
// What the state column says of a badge: BadgeTexts' expiry states.
QString allCommand();
QString allHint();
QString noneCommand();
QString noneHint();
QString previewHint();
QString printHint();
QString calibrationHint();
// The line under the list: how many it holds and how many are chosen.
QString count(qsizetype listed, qsizetype chosen, int days);
QString noneListed(int days);
QString notRead(); // the archive could not be read
QString noneChosen();
// The records window's information line, for a badge's record opened.
QString openedRecord(qint64 number, const QString &name, const QString &state);
} // namespace Badges

// The section of the archive check.
namespace Archive {
QString section(); // its line in lstSezioni and its heading
QString about();   // panInfo while the section is shown
QString explanation();
QString checkCommand();
QString checkHint();
QString stopCommand();
QString stopHint();
// The columns of lstSegnalazioni.
QString numberColumn();
QString nameColumn();
QString fieldColumn();
QString valueColumn();
QString verdictColumn();
QString explanationColumn();
QString listName(); // lstSegnalazioni, as a screen reader names it
QString openHint(); // under the list
// The chosen finding whole, above the hint: "Bianchi Laura, Data nascita:
// Il codice fiscale indica invece 01/08/1968."
QString findingDetail(const QString &name, const QString &field, const QString &explanation);
// The records window's information line, for a finding's record opened.
QString openedRecord(qint64 number, const QString &detail);
QString previewHint();
QString printHint();
// The line under the list.
QString notYetChecked();
QString starting(); // reading the archive, before the first record
QString running(qint64 checked, qint64 records);
QString count(qint64 findings, qint64 records, qint64 withFindings);
QString clean(qint64 records);
QString stopped(qint64 findings, qint64 checked, qint64 records);
QString notChecked(); // the archive could not be read
// Added to the line when the archive ends in a damaged partial record.
QString damagedTail();
// A finding opened when its record is no longer in the archive.
QString recordGone(qint64 number);
QString nothingToPrint();
// The printed list.
QString printTitle();
QString printFailed(const QString &reason);
} // namespace Archive

// The section of the deadlines: every deadline of the employees due within
// some days or past, the badges' expiry among them.
namespace Deadlines {
QString section(); // its line in lstSezioni and its heading
QString about();   // panInfo while the section is shown
QString daysCaption();
QString typeCaption();
QString allTypes(); // the filter's first line: no filter
QString typeHint();
QString refreshHint();
// The columns of lstScadenze that the expiring badges' list has not.
QString typeColumn();
QString noteColumn();
QString listName(); // lstScadenze, as a screen reader names it
QString openHint(); // under the list
QString previewHint();
QString printHint();
QString calendarCommand();
QString calendarHint();
QString employeeCommand();
QString employeeHint();
QString typesCommand();
QString typesHint();
// The line under the list.
QString count(qsizetype listed, qsizetype overdue, int days, const QString &type);
QString noneListed(int days, const QString &type);
QString notRead(); // a file could not be read
QString nothingToPrint();
QString printTitle();
QString printFailed(const QString &reason);
// The calendar file: its dialog, and what was written.
QString calendarTitle();
QString calendarFilters();
QString calendarProposedName();
QString calendarDone(qsizetype events, qsizetype cancelled, const QString &path);
// The records window's information line, for a badge's record opened.
QString openedRecord(qint64 number, const QString &name, const QString &state);
} // namespace Deadlines

// The section of the personal data under the privacy law.
namespace Privacy {
QString section(); // its line in lstSezioni and its heading
QString about();   // panInfo while the section is shown
QString findCaption();
QString findHint();
QString leftCaption(); // the check that keeps those who left long ago
QString leftHint();
QString yearsSuffix();
// The column of lstPersone that the expiring badges' list has not.
QString expiryColumn();
QString listName();  // lstPersone, as a screen reader names it
QString leftState(); // the state of one who left long ago
QString erasedState();
QString count(qsizetype listed, qsizetype left, int years);
QString notRead();
QString eraseCommand();
QString eraseHint();
QString registerCommand();
QString registerHint();
QString exportCommand();
QString exportHint();
QString exportTitle();
QString exportFilters();
QString exportProposedName(const QString &name);
// The zip written, with what could not go in.
QString exported(const QString &name, const QString &path, qsizetype entries, const QStringList &leftOut);
QString noneChosen();
QString alreadyErased(qint64 record);
// The erasure: what goes, asked twice, and what came of it.
QString eraseQuestion(qint64 record, const QString &name, const QStringList &pieces);
QString eraseConfirmation(qint64 record, const QString &name);
QString erased(qint64 record, const QString &name);
// The pieces an erasure takes, as the question names them.
QString fieldsPiece(qsizetype fields);
QString photoPiece();
QString workLogPiece();
QString attachmentsPiece(const QStringList &names);
QString sharedPiece(const QStringList &names);
QString deadlinesPiece(qint64 count);
QString spreadsheetPiece();
} // namespace Privacy

// The window of the register of changes.
namespace Register {
QString caption();
QString title();
QString recordCaption();
QString everyRecord(); // the record field at 0
QString fromCaption();
QString toCaption();
QString refresh();
QString print();
QString close();
QString listName(); // lstRegistro, as a screen reader names it
QStringList headings();
QString count(qsizetype shown, qsizetype all);
QString notRead();
QString badDay(const QString &text);
QString nothingToPrint();
QString printTitle();
QString printFailed(const QString &reason);
} // namespace Register

// The section of the backup and restore.
namespace Backups {
QString section();
QString about(); // panInfo while the section is shown
QString explanation();
QString restoreExplanation();
// lblCartellaDati: the folder of the data this computer uses.
QString dataFolder(const QString &folder);
QString backupCommand();
QString backupHint();
QString restoreCommand();
QString restoreHint();
QString saveTitle();
QString openTitle();
QStringList filters();
// The zip file a backup made on date is proposed as.
QString proposedName(const QDate &date);
QString backingUp();
QString restoring();
// A backup made: its records and files, the data's size and the zip's on
// the disk, and the links it left out.
QString backupDone(qint64 records, qint64 files, qint64 bytes, qint64 zipBytes, const QString &path,
                   const QStringList &links);
// Asked before a restore, No being the default answer: the backup's date and
// records beside the installation's today.
QString restoreQuestion(const QString &path, const QDateTime &made, qint64 recordsThen, qint64 recordsNow);
QString restoreDone(qint64 records, qint64 files, qint64 bytes, const QString &path);
// "1 scheda", "54 schede".
QString records(qint64 count);
} // namespace Backups
// The section of the import of employees from a spreadsheet file.
namespace Import {
QString section(); // its line in lstSezioni and its heading
QString about();   // panInfo while the section is shown
QString chooseCommand();
QString chooseHint();
QString noFile(); // lblFile before a file is chosen
QString dialogTitle();
QStringList dialogFilters();
// chkAggiorna and chkAncheGiaPresenti, the choices of how rows go in.
QString updateOption();
QString updateHint();
QString addPresentOption();
QString addPresentHint();
QString previewCaption(); // over grdAnteprima, its buddy
// The preview's first column: what becomes of a row.
QString fateHeading();
QString fate(SpreadsheetImport::Fate fate, qint64 record, const QList<EmployeeField> &changes);
QString problemsCaption(); // over lstProblemi, its buddy
QString importCommand();
QString importHint();
// lblEsitoImporta: what the file holds, before the import.
QString ready(qint64 added, qint64 updated, qint64 leftOut);
QString problemsFound(qint64 problems);
QString nothingToImport();
// Every row of the file already in the archive.
QString nothingNew();
// A row left out, in lstProblemi.
QString leftOutRow(qint64 line, qint64 record, const QString &employee);
// A notice in lstProblemi, after the problems.
QString notice(const QString &text);
} // namespace Import

QString helpTitle();
QString helpText();

} // namespace ToolsTexts
