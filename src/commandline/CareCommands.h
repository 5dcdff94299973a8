// The "backup" and "restore" verbs of vallora-tool: an installation's data
// into one zip file and back.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace Tool {

// arguments are the words after the verb: PROGRAMDIR OUT.zip for backup,
// IN.zip PROGRAMDIR [--force] for restore, which refuses to replace an
// installation's data without --force. Exit code Ok or Failure with one
// line on err; NotUnderstood when the arguments are
// not the verb's.
int backup(const QStringList &arguments, QTextStream &out, QTextStream &err);
int restore(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace Tool
