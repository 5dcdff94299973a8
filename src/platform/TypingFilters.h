// What typing does in the fields with a filter: the text rewritten after
// each change (tax code, IBAN, sex, e-mail) and the key filter of the
// partita IVA field.
#pragma once

#include <QString>

// What typing into a field does to its whole text after each change.
enum class TypingFilter
{
    None,
    TrimUpper,  // trimmed, a-z turned into A-Z
    Trim,       // trimmed, letter case as typed
    DigitsOnly, // a key filter: only digits and the editing keys get through
};

namespace TypingFilters {

struct Edited
{
    QString text;
    int cursor;
};

// The field's whole text after a change, with the cursor kept beside the
// character it stood after.
Edited apply(TypingFilter filter, const QString &text, int cursor);

enum class KeyVerdict
{
    Pass,      // the field handles the key
    NextField, // Enter: the focus moves on
    Swallow,   // the key has no effect at all
};

// Enter moves on; Backspace, Delete, Left, Right and the digits 0 to 9 get
// through; every other key (letters, blanks, Tab, Home, End ...) is dropped.
KeyVerdict partitaIvaKey(int key, const QString &text);

} // namespace TypingFilters
