// What typing does in the fields with a filter: the text rewritten after
// each change (tax code, IBAN, sex, e-mail) and the key filter of the
// partita IVA field.
#pragma once

#include "employees/EmployeeForm.h"

#include <QString>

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
