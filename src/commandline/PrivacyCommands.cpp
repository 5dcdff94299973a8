#include "commandline/PrivacyCommands.h"

#include "commandline/ToolCommands.h"

using namespace Qt::StringLiterals;

namespace Tool {

int privacy(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    if (arguments.isEmpty())
        return NotUnderstood;
    const QStringList rest = arguments.mid(1);
    if (arguments[0] == u"export"_s)
        return privacyExport(rest, out, err);
    if (arguments[0] == u"erase"_s)
        return privacyErase(rest, out, err);
    return NotUnderstood;
}

int privacyErase(const QStringList &, QTextStream &, QTextStream &)
{
    return NotUnderstood;
}

} // namespace Tool
