// The "check" verbs of vallora-tool: the verdicts of the codice fiscale,
// partita IVA and IBAN check windows for values read one per line, and
// the check of the identifiers stored in an archive.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace Tool {

// arguments are the words after "check": codfisc|partitaiva|iban, reading
// values from in, or archive FILE. Exit code Ok when every value or record is
// right, Anomalies when any is not, Failure for an unreadable file;
// NotUnderstood for arguments of another shape.
int check(const QStringList &arguments, QTextStream &in, QTextStream &out, QTextStream &err);

// One output line per input line: the value as read, a tab and VALIDO,
// ERRATO or LUNGHEZZA (the length warning); a valid partita IVA adds a tab
// and the name of its office. Each value is trimmed first, as the records
// window trims a field before handing it to a check window.
// Input is read in parts of partLength characters (64 K unless a test
// asks for shorter parts), however long its lines.
int checkValues(const QString &kind, QTextStream &in, QTextStream &out, QTextStream &err,
                qint64 partLength = 64 * 1024);

// Lists every finding of the archive check (RecordRules), one line each:
// record number, name, field, value and verdict, tab-separated, then what the
// finding compared the value with (the date, sex or place the codice fiscale
// gives, the issue date, or the number and name of the first record holding
// the same code). A summary line counts the identifiers that their check
// window would not find valid (ERRATO, LUNGHEZZA), and a second one, only
// when there are any, the other findings. A damaged partial
// record at the end adds one line on err.
int checkArchive(const QString &path, QTextStream &out, QTextStream &err);

} // namespace Tool
