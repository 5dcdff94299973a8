// The records window's controls as the tests reach them: by the names the
// program gives them, as a user's tools would.
#pragma once

#include "employees/Dipendenti.h"
#include "employees/EmployeeForm.h"
#include "platform/PhotoView.h"
#include "support/NamedControl.h"

#include <QLabel>
#include <QLineEdit>

namespace RecordsWindowControls {

inline QLineEdit *field(const frmDipendenti *window, EmployeeField field)
{
    // The control's name comes from the form's own field table, so the tests follow whatever name
    // the form gives each line edit.
    return namedControl<QLineEdit>(window, EmployeeForm::formField(field)->controlName());
}

inline QLabel *attachmentLabel(const frmDipendenti *window, EmployeeField field)
{
    // Only fields listed with an attachment label have an entry, and for any other field this
    // returns null instead of ending the test. A listed label missing from the window still ends
    // the test through namedControl.
    for (const auto &hidden : EmployeeForm::kAttachmentLabels) {
        if (hidden.field == field)
            return namedControl<QLabel>(window, hidden.controlName());
    }
    return nullptr;
}

inline QLabel *lblPosizione(const frmDipendenti *window)
{
    return namedControl<QLabel>(window, QStringLiteral("lblPosizione"));
}

// The lookup is by both type and name, so a widget of this name that is no PhotoView counts as
// missing.
inline PhotoView *imgFoto(const frmDipendenti *window)
{
    return namedControl<PhotoView>(window, QStringLiteral("imgFoto"));
}

inline PhotoView *imgBianco(const frmDipendenti *window)
{
    return namedControl<PhotoView>(window, QStringLiteral("imgBianco"));
}

inline QLabel *panInfo(const frmDipendenti *window)
{
    return namedControl<QLabel>(window, QStringLiteral("panInfo"));
}

} // namespace RecordsWindowControls
