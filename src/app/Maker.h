// Who makes Vallora and where to reach them: shown by the launcher, the
// information and splash windows, and used for the e-mail and web links.
#pragma once

#include <QString>

namespace Maker {

inline QString product()
{
    return QStringLiteral("Vallora");
}
inline QString name()
{
    return QStringLiteral("Vallora Software");
}
inline QString email()
{
    return QStringLiteral("assistenza@vallora.it");
}
inline QString website()
{
    return QStringLiteral("https://www.vallora.it");
}

} // namespace Maker
