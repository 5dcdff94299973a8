// The "append" verb of vallora-tool: records in the form "dump" writes,
// read from standard input and appended to an archive or a work log, all of
// them or none.
#pragma once

#include "archive/RecordLayout.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <QTextStream>

namespace Tool {

// What a dump text holds: its records encoded for the file, one after the
// other, or the first line that does not fit and why.
struct ParsedDump
{
    QByteArray records;
    qint64 count = 0;
    qint64 errorLine = 0; // 1 is the header line; 0 when every line fits
    QString error;        // "line N…: why", empty when every line fits

    bool ok() const { return errorLine == 0; }
};

// Reads UTF-8 text as "dump" writes it: a header line naming the columns
// (each a field of the layout, at most once, in any order; fields not named
// stay empty) and one line per record, values separated by tabs with tab,
// line feed, carriage return and backslash as \t, \n, \r and \\. A line may
// end in a carriage return and a line feed. A value must keep every
// character once stored: each one has a Windows-1252 byte, and the value,
// trimmed as it is stored, fits its field's width.
ParsedDump parseDump(const RecordLayout &layout, QByteArrayView text);

// Appends the records of the dump text read from in to the record file at
// path, under one lock and as one append (RecordFile::beginAppend): nothing
// of them when any line does not fit, the write fails or the program is
// ended part-way. The input is read in pieces, and the records written in
// pieces, so that memory stays small for any number of lines. Exit code Ok,
// or Failure with one line on err.
int appendRecords(const RecordLayout &layout, const QString &path, QIODevice &in, QTextStream &out,
                  QTextStream &err);

} // namespace Tool
