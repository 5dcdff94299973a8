#include "Resources.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE names a function in the global namespace, so it is called
// from outside namespace Resources.
static bool registerPictures()
{
    Q_INIT_RESOURCE(resources);
    return true;
}

void Resources::init()
{
    [[maybe_unused]] static const bool registered = registerPictures();
}
