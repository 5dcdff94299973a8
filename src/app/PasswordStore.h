// The password store unins000.dll beside the program: section "Accesso",
// key "Valore", the password scrambled. Every call reads or writes the file
// afresh, so a store changed on disk is honoured at the next attempt.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace PasswordStore {

// The stored password, unscrambled and trimmed; nothing when the store
// cannot be read whole: a file that is missing or cannot be read, no
// section or key, a value that is not whole pairs of hexadecimal digits, or
// one that unscrambles to no password a change could have written (blank,
// a character with code 0, longer than the store keeps). Nobody then logs
// in, and nothing is created or repaired.
std::optional<QString> read();

// Scrambles the password and writes it, creating the file, the section or
// the key where missing. False when the store cannot be written; the
// earlier value is then kept.
bool write(QStringView password);

// The form in which a typed password is compared and kept: the letters a–z
// upper-cased, then trimmed.
QString normalized(QStringView typed);

} // namespace PasswordStore
