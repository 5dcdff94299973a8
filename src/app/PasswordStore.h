// The password store unins000.dll beside the program: section "Accesso",
// key "Valore", the password scrambled. Every call reads or writes the file
// afresh, so a store changed on disk is honoured at the next attempt.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace PasswordStore {

// The stored password, unscrambled and trimmed. Empty when the file, the
// section or the key is missing; nothing when the stored value is not
// hexadecimal.
std::optional<QString> read();

// Scrambles the password and writes it, creating the file, the section or
// the key where missing. False when the store cannot be written; the
// earlier value is then kept.
bool write(QStringView password);

// The form in which a typed password is compared and kept: the letters a–z
// upper-cased, then trimmed.
QString normalized(QStringView typed);

} // namespace PasswordStore
