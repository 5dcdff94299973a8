// The verbs of vallora-tool, the maintainers' command-line tool. Each verb
// writes its report to out, its complaints to err, and returns the exit code.
#pragma once

#include <QStringList>
#include <QTextStream>

class RecordFile;

namespace Tool {

enum ExitCode
{
    Ok = 0,
    Anomalies = 1,
    Failure = 2
};

// Runs the verb the arguments name. Any failure ends it with Failure and one
// line on err; arguments not understood give the usage lines instead.
int run(const QStringList &arguments, QTextStream &out, QTextStream &err);

// Tab, line feed, carriage return and backslash are written as backslash
// escapes (t, n, r and a doubled backslash)
// so that one record stays on one line.
QString escaped(QStringView value);

// One line on err when the open record file ends in a damaged partial
// record: how many bytes follow how many whole records. Nothing otherwise.
void reportPartialTail(const RecordFile &file, QTextStream &err);

} // namespace Tool
