/*
 * Returns the installed double when there is one, else a real implementation made on first use.
 */
#include "platform/Platform.h"

#include "platform/QtPlatform.h"

namespace {

Platform *installed = nullptr;

} // namespace

Platform &Platform::instance()
{
    if (installed)
        return *installed;
    static QtPlatform real;
    return real;
}

void Platform::install(Platform *platform)
{
    installed = platform;
}
