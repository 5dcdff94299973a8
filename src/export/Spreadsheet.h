// The spreadsheet file Archivio_Dipendenti.xls: an HTML table that
// spreadsheet programs open as a worksheet, in Windows-1252 on one line,
// with a header row and one row per grid row, columns 1 to 25.
//
// Two things keep every value whole in the spreadsheet programs that read
// the file (LibreOffice Calc among them) while the rest is written as it is:
// - each data cell asks for the text format in the form Calc honours
//   (sdnum), beside the table's x:str that only Excel reads, so that "00100"
//   or a long telephone number stay text and keep their digits;
// - a value's characters that an HTML reader would take as markup or drop
//   are written as character references: "<" before a letter, "/", "!",
//   "?" (a tag, a comment, a processing instruction) or "%" (a server-page
//   block), "&" before a letter or "#" (a reference), a blank after a blank
//   or a control character (blanks run together), and the control
//   characters themselves. Everything else goes as it is, byte for byte:
//   "Rossi & Figli", "x < 5", "%>", "-->", the code page's 8-bit letters and
//   signs, the non-breaking blank and the soft hyphen.
//
// Calc reads every value back as it was, save control characters: a line
// feed comes back; a carriage return comes back as a line break (with a
// line feed beside it, one line break), a tab as a blank, and each of the
// others as "?", the text around them kept.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class ExportGrid;
struct EmployeeRecord;

namespace Spreadsheet {

// The fixed pieces before the data rows (through the header row) and after
// them.
QByteArray startPieces();
QByteArray endPieces();

// One data cell holding value, the archive's 8-bit bytes of a trimmed text.
void appendCell(QByteArray &out, QByteArrayView value);

// Writes the whole file at path from the grid's cells as they are, edits
// included, replacing any earlier file only once the new one is complete
// (unless no file can be made beside it). False, with error set, when it
// cannot be written.
bool write(const QString &path, const ExportGrid &grid, QString *error = nullptr);

// The whole file holding one record: the header row and the record's row,
// its values trimmed as the grid gives them.
QByteArray content(const EmployeeRecord &record);

} // namespace Spreadsheet
