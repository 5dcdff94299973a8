// The "import" verb of vallora-tool: the employees of a spreadsheet file
// (the export's, CSV, tab-separated or dump text) appended to an archive,
// all of them or none, as the tools window imports them.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace Tool {

// arguments are the words after the verb: ARCHIVE FILE. Every problem of
// the file goes on err as "FILE:LINE:COLUMN: why" (the row and column as a
// spreadsheet numbers them) and nothing is written; otherwise the records
// are appended and out says how many and their numbers. Exit code Ok or
// Failure; NotUnderstood when the arguments are
// not the verb's.
int importRecords(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace Tool
