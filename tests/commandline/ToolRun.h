// Runs vallora-tool verbs in the test process and keeps what they wrote.
#pragma once

#include "commandline/ToolCommands.h"

#include <QBuffer>
#include <QString>
#include <QStringList>
#include <QTextStream>

struct ToolResult
{
    int code;
    QString out;
    QString err;
};

// Runs command(out, err) and keeps its exit code and both texts.
template <class Command> ToolResult capture(Command command)
{
    ToolResult r;
    QTextStream out(&r.out);
    QTextStream err(&r.err);
    r.code = command(out, err);
    out.flush();
    err.flush();
    return r;
}

// The whole tool, as its main() runs it, with an empty standard input.
inline ToolResult runTool(const QStringList &arguments)
{
    QBuffer in;
    in.open(QIODevice::ReadOnly);
    return capture([&](QTextStream &out, QTextStream &err) { return Tool::run(arguments, in, out, err); });
}
