// The reversible form in which the password store keeps the password: two
// upper-case hexadecimal digits per character, from a 16-bit running key fed
// back with each scrambled byte.
#pragma once

#include <QString>

#include <optional>

namespace Crypt {

// Each character is taken by its low 8 bits.
QString Scramble(QStringView plain);

// Reads pairs of hexadecimal digits (either case); a final unpaired digit is
// ignored. Nothing when any pair is not hexadecimal.
std::optional<QString> Unscramble(QStringView scrambled);

// True when the text comes back unchanged from Scramble and Unscramble: at
// most 255 characters, each with a code from 1 to 255.
bool canStore(QStringView plain);

inline constexpr qsizetype kMaxLength = 255;

} // namespace Crypt
