// The table of cadastral codes scripts/refresh-birthplaces generates into
// BirthplaceData.cpp.
#pragma once

#include <span>

namespace BirthplaceData {

struct Place
{
    char code[5];     // "H501"
    const char *name; // UTF-8, as the source spells it: "Roma", "Forlì"
};

// Sorted by code.
extern const std::span<const Place> places;

} // namespace BirthplaceData
