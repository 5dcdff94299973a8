/*
 * Looks up the form's tables with linear scans: a field's entry by its enum or by its control
 * name, and the first blank mandatory field in the order Save checks them.
 */
#include "employees/EmployeeForm.h"

#include "archive/TextRules.h"

namespace EmployeeForm {

const FormField *formField(EmployeeField field)
{
    for (const FormField &f : kFields) {
        if (f.field == field)
            return &f;
    }
    return nullptr;
}

const FormField *formField(QStringView controlName)
{
    for (const FormField &f : kFields) {
        if (controlName == QStringView(f.control))
            return &f;
    }
    return nullptr;
}

const MandatoryField *firstMissing(const EmployeeRecord &record)
{
    // The table order decides which warning shows when several fields are empty.
    for (const MandatoryField &m : kMandatoryFields) {
        if (TextRules::isBlank(record[m.field]))
            return &m;
    }
    return nullptr;
}

} // namespace EmployeeForm
