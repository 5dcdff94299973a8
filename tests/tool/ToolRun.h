// Runs a vallora-tool verb in the test process and keeps what it wrote.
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

inline ToolResult runTool(const QStringList &arguments)
{
    ToolResult r;
    QTextStream out(&r.out);
    QTextStream err(&r.err);
    r.code = Tool::run(arguments, out, err);
    out.flush();
    err.flush();
    return r;
}
