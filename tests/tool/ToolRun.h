// Runs vallora-tool verbs in the test process and keeps what they wrote.
#pragma once

#include "tool/ToolCommands.h"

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

// The whole tool, as its main() runs it.
inline ToolResult runTool(const QStringList &arguments)
{
    return capture([&](QTextStream &out, QTextStream &err) { return Tool::run(arguments, out, err); });
}
