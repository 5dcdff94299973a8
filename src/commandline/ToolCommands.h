// The verbs of vallora-tool, the maintainers' command-line tool. Each verb
// writes its report to out, its complaints to err, and returns the exit code.
#pragma once

#include "archive/DumpText.h"

#include <QIODevice>
#include <QStringList>
#include <QTextStream>

class RecordFile;

namespace Tool {

enum ExitCode
{
    Ok = 0,
    Anomalies = 1,
    Failure = 2,
    // Not an exit code: the arguments are not of the verb's shape, and the
    // tool answers with the verb's usage and Failure.
    NotUnderstood = -1
};

struct ClosedStreams;

// Runs the verb the arguments name, reading standard input from in where it
// needs one. Any failure ends it with Failure and one line on err; arguments
// not understood give the usage lines instead, and --help, -h or help alone
// gives them on out with Ok.
int run(const QStringList &arguments, QIODevice &in, QTextStream &out, QTextStream &err);

// The whole tool on the process's standard streams, as main() runs it. The
// verb's report is written as it goes; when standard output cannot be
// written whole (or was closed, or standard input was and the verb reads
// it) the one line on standard error says so instead of anything the verb
// said there, and the exit code is Failure.
int runOnStandardStreams(const QStringList &arguments, const ClosedStreams &closed);

// The usage lines, made from the table of verbs: of the verb named, or of
// every verb for a name that is none.
QString usage(QStringView verb = {});

// Tab, line feed, carriage return and backslash are written as backslash
// escapes (t, n, r and a doubled backslash) so that one record stays on one
// line.
using DumpText::escaped;

// One line on err when the open record file ends in a damaged partial
// record: how many bytes follow how many whole records. Nothing otherwise.
void reportPartialTail(const RecordFile &file, QTextStream &err);
// The same for the file at path, of records whole records and rest bytes
// after them.
void reportPartialTail(const QString &path, qint64 records, qint64 rest, QTextStream &err);

} // namespace Tool
