// The rows of a spreadsheet file as text cells, as a spreadsheet program
// shows them, for the import of employees:
// - an HTML table: the export's Archivio_Dipendenti.xls (Windows-1252,
//   character references, sdnum attributes) or the same file as LibreOffice
//   Calc saves it again (UTF-8, named references, <br> line breaks, <font>
//   inside the cells). The first table of the file is read;
// - text separated by commas, semicolons (as Italian spreadsheet programs
//   write it) or tabs, the separator being the one the first row uses most,
//   fields quoted with double quotes where they hold separators, quotes or
//   line breaks;
// - vallora-tool dump's text: the whole header line of the dump, tabs
//   between the values and the dump's backslash escapes.
// Text in UTF-8 (with or without a byte-order mark), UTF-16 with its mark,
// or Windows-1252 when it holds no UTF-8 (HTML: the charset it declares). A
// file in UTF-8 but for some bytes is read as UTF-8, each such byte a
// problem of its row and column.
//
// Rows are numbered as a spreadsheet numbers them, from 1: a quoted line
// break stays within its row, and an empty line is an empty row.
//
// The file is read as a stream, in pieces, once to tell how it is written
// and once for its rows: memory goes with its longest row, never with its
// length. A row or a cell longer than a sheet of employees can mean is cut
// there, with a problem.
#pragma once

#include <QByteArrayView>
#include <QIODevice>
#include <QList>
#include <QString>

#include <functional>

namespace SheetReader {

enum class Format
{
    Html,
    Delimited,
    Dump,
    Workbook, // .xlsx or .ods, read by WorkbookReader
};

// What keeps a row, or the whole file, from being read as it stands.
// Column 0 means the whole row, line 0 the whole file.
struct Problem
{
    qint64 line = 0;
    int column = 0;
    QString why;
};

struct Sheet
{
    Format format = Format::Delimited;
    char16_t separator = u','; // Delimited and Dump
    bool utf8 = true;          // else Windows-1252 (or UTF-16 with its mark)
};

using RowVisit = std::function<void(qint64 line, QList<QString> &cells)>;
using ProblemVisit = std::function<void(const Problem &problem)>;

// Every row of the file open in device (which can seek), in order, blank
// ones included.
Sheet read(QIODevice &device, const RowVisit &row, const ProblemVisit &problem);
// The same for a file's bytes.
Sheet read(QByteArrayView bytes, const RowVisit &row, const ProblemVisit &problem);

} // namespace SheetReader
