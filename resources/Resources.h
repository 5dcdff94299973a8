// The program's pictures, compiled into the program from resources.qrc and
// reached as ":/images/...". The pictures live in a static library, so every
// program that shows them calls Resources::init() once before the first use.
#pragma once

namespace Resources {

// Registers the pictures; calling it again does nothing.
void init();

} // namespace Resources
