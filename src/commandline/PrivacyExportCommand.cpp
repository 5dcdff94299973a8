#include "commandline/PrivacyCommands.h"

#include "commandline/ToolCommands.h"

namespace Tool {

int privacyExport(const QStringList &, QTextStream &, QTextStream &)
{
    return NotUnderstood;
}

} // namespace Tool
