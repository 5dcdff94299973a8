// The texts of the problems met reading a workbook (.xlsx, .ods) for the
// import of employees. Each reads after the row and column it is found in,
// or alone for the whole file, so each starts in lower case.
#pragma once

#include <QString>

namespace WorkbookTexts {

// The whole file.
QString protectedByPassword();
QString oldExcel();
QString otherCompound();
QString notWorkbook();
QString zipNotWorkbook();
// The file cannot be read as a workbook, for reason.
QString unreadable(const QString &reason);
// Reasons, after unreadable.
QString partMissing(const QString &part);
QString partDamaged(const QString &part, const QString &reason);
QString partNotXml(const QString &part, qint64 line, const QString &message);
QString partWithDoctype(const QString &part);
QString partPackedBeyondData(const QString &part);
QString partTooLarge(const QString &part, qint64 mebibytes);
QString partPieceTooLong(const QString &part, qint64 mebibytes);
QString partUnknownPacking(const QString &part);
QString noWorksheet();
QString beyondLastRow(qint64 lastRow);
QString rowOutOfOrder(qint64 row, qint64 previous);
QString badRowReference(const QString &reference);

// A row or a cell.
QString cellOutOfOrder();
QString badCellReference(const QString &reference);
QString tooManyColumns(int most);
QString cellTooLong(qsizetype longest);
QString missingSharedString(const QString &index);

// How a spreadsheet program shows a logical value.
QString trueValue();
QString falseValue();

} // namespace WorkbookTexts
