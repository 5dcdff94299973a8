// The texts of the archive's care: the words that name each finding of the
// archive check (in vallora-tool's lines and the tools window's list) and the
// sentences that explain them.
#pragma once

#include "archive/EmployeeRecord.h"
#include "care/RecordRules.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace CareTexts {

// ERRATO, LUNGHEZZA, DIVERSO, DOPPIO, ILLEGGIBILE, ANTERIORE.
QString verdictWord(RecordFinding::Kind kind);

// One sentence on a finding, for a list the user reads.
QString explanation(const RecordFinding &finding);

} // namespace CareTexts

namespace CareTexts {

// The backup and restore of an installation's data. A reason names its file
// ("path: reason", as the archive's texts do).
QString backupFailed(const QString &reason);
QString restoreFailed(const QString &reason);
// The restore failed and what it had replaced could not all be put back:
// the installation's earlier data is kept in folder.
QString restoreNotUndone(const QString &reason, const QString &folder);
// Reasons.
QString noInstallation();
QString installationPresent();
QString damagedBackup(const QString &detail);
QString foreignEntry(const QString &entry);
QString archiveNotWhole();
QString noArchiveInBackup();
QString entryTwice(const QString &entry);
QString linkEntry(const QString &entry);
QString unknownPacking(const QString &entry);
QString packedBeyondData(const QString &entry);
QString manifestUnreadable();
// The entry is not as the backup's list of its files says, or is not on it.
QString manifestMismatch(const QString &entry);
// The disk has available bytes where needed are wanted.
QString noRoom(qint64 needed, qint64 available);
// A size as the user reads it: "243 KB", "4,2 MB", "3,1 GB".
QString size(qint64 bytes);
// What is wrong inside a zip file, after damagedBackup.
QString zipNotZip();
QString zipInconsistent();
QString zipCrc();
QString zipTruncated();
QString zipCompressedData();
QString zipSameNameTwice();
QString zipLargerThanStated();
QString zipOther(int code);

} // namespace CareTexts

namespace CareTexts {

// The import of employees from a spreadsheet file. Problems read after the
// row and column they are found in, so they start in lower case.
// What made a change, as the register of changes names it.
QString importKind();
QString restoreKind();
QString importCannotRead(const QString &reason);
QString importNoTable();
QString importNoHeader();
QString importUnclosedQuote();
QString importUnknownEscape(const QString &escape);
QString importBackslashAtEnd();
QString importUnknownColumn(const QString &header);
// header names again the field that column firstColumn (A, B …) names.
QString importDuplicateColumn(const QString &header, const QString &field, const QString &firstColumn);
QString importValueWithoutHeader();
QString importTooManyCells(qsizetype cells, int headerCells);
QString importTooLong(qsizetype length, int width);
QString importNoByte(char32_t character);
QString importInvalidUtf8();
QString importControlCharacter(char32_t character);
// The record number a row gives is none of the archive's count records.
QString importNoSuchRecord(const QString &number, qint64 count);
// Record number holds another person than the row.
QString importOtherPerson(qint64 number);
// The row's employee is in all these records: which to update?
QString importSeveralRecords(const std::vector<qint64> &records);
QString importCellTooLong(qsizetype longest);
QString importTooManyColumns(int most);
QString importLineTooLong(qsizetype longest);
// Notices.
QString importComputedColumn(const QString &header, const QString &column);
QString importMissingMandatory(const QStringList &fields);
QString importBlankRows(qint64 rows);
// A value written with the archive's best fit for letters it cannot hold.
QString importBestFit(qint64 line, const QString &column, const QString &asWritten, const QString &stored);
QString importMoreBestFits(qint64 more);
// Rows whose employee is already in the archive, left out.
QString importLeftOut(qint64 rows);
// How the preview heads a column: the field it fills and, where the file
// calls it otherwise, the file's header; or what becomes of it.
QString importFieldHeading(const QString &field, const QString &header);
QString importComputedHeading(const QString &header);
// The record number's column, when rows update the records they name.
QString importNumberHeading(const QString &header);
QString importUnknownHeading(const QString &header);
QString importDuplicateHeading(const QString &header);
// A problem as the user reads it in a list.
QString importProblemLine(qint64 line, const QString &column, const QString &why);
QString importFileProblem(const QString &why);
QString importMoreProblems(qint64 more);
// The question before the append, and what came of it.
QString importConfirm(qint64 added, qint64 updated);
QString importDone(qint64 added, qint64 first, qint64 updated);
// A number as the user reads it: "1.000.000".
QString number(qint64 value);
// A field's name as the user knows it: the export's header where it has
// one ("Città"), else the archive's.
QString importFieldName(EmployeeField field);
QString importSetAside(qsizetype files);
QString importNotDone();
// The file, or the archive, is not as the preview found it.
QString importFileChanged();
QString importNothingNew();
QString importNothing();

} // namespace CareTexts
