// The first sheet of a workbook as text cells, as a spreadsheet program
// shows them, for the import of employees:
// - .xlsx (Excel's, and Calc's when saved so): the first worksheet the
//   workbook lists; shared and inline texts, numbers, logical values,
//   formulas' last results; numbers formatted as dates read as dd/mm/yyyy,
//   as the archive writes dates;
// - .ods (Calc's own): the first table; each cell's text as Calc wrote it
//   for display, paragraphs and line breaks as line breaks, dates as
//   dd/mm/yyyy.
// Rows come through the same visits as SheetReader's, numbered as the
// spreadsheet numbers them, from 1; a blank row within the sheet is one
// empty cell; a row's empty cells at its end are left off.
//
// A workbook is a zip of XML parts. Each part is read as a stream, never
// beyond the size its entry states, and each sheet row by row: memory goes
// with the longest row and the table of shared texts (which a .xlsx must
// keep whole, and which is refused beyond kLargestSharedStrings), never
// with the number of rows nor with what the file merely declares (repeat
// counts, cell references). Empty rows and cells are counted, not made, and
// only come out when a value follows them; values beyond kMostColumns are a
// problem of their row, and rows beyond kLastRow end the sheet.
#pragma once

#include "care/SheetReader.h"

#include <QByteArrayView>
#include <QString>

namespace WorkbookReader {

enum class Kind
{
    Other,     // no zip and no Office compound file: text, HTML, anything
    Xlsx,      // an Office Open XML workbook
    Ods,       // an OpenDocument spreadsheet (or its template)
    Zip,       // a zip that is neither, or that cannot be read as one
    Protected, // a workbook encrypted with a password
    OldExcel,  // Excel 97-2003's binary workbook (.xls)
    Compound,  // another Office binary file (a .doc, say)
};

// A spreadsheet program's last row; rows beyond it are not read.
constexpr qint64 kLastRow = 1'048'576;
// Columns an employee sheet can use; values beyond them are a problem.
constexpr int kMostColumns = 1000;
// Characters a cell can hold in Excel; the rest of a longer text is left.
constexpr qsizetype kLongestCell = 32'767;
// The uncompressed size of a .xlsx's table of shared texts read at most.
constexpr qint64 kLargestSharedStrings = qint64(64) << 20;

// What the file is: by its first bytes, and for a zip by its entries.
Kind kindOf(const QString &path);
Kind kindOfBytes(QByteArrayView bytes);

// Every row of the first sheet of the file at path (or of its bytes), in
// order. Returns what the file is; for anything but Xlsx and Ods no row
// comes, and a problem of the whole file (line 0) says why.
Kind read(const QString &path, const SheetReader::RowVisit &row, const SheetReader::ProblemVisit &problem);
Kind readBytes(QByteArrayView bytes, const SheetReader::RowVisit &row,
               const SheetReader::ProblemVisit &problem);

} // namespace WorkbookReader
