// A program directory with an archive of badges that expire around the
// platform double's fixed day (15/03/2026), and what the tools window is
// expected to list from it.
#pragma once

#include "archive/ProgramDir.h"
#include "support/SampleEmployees.h"
#include "support/TempProgramDir.h"

#include <QStringList>

#include <vector>

namespace ToolsSample {

struct Employee
{
    const char16_t *name;
    const char16_t *expiry; // DataSca as typed
};

// Record n is kEmployees[n - 1]: in no order of expiry, so that the list
// must sort them.
inline constexpr Employee kEmployees[] = {
    {u"Rossi Mario", u"31/12/2028"},    // 1: far off, not listed
    {u"Bianchi Anna", u"20/03/2026"},   // 2: in 5 days
    {u"Verdi Luca", u"01/03/2026"},     // 3: expired 14 days ago
    {u"Neri Paola", u"31/02/2026"},     // 4: a day that does not exist
    {u"Gallo Piero", u"14/04/2026"},    // 5: in 30 days, the last day listed
    {u"Costa Sara", u"15/04/2026"},     // 6: in 31 days, not listed
    {u"Esposito Carlo", u"15/03/2026"}, // 7: today
    {u"Ricci Ugo", u"02/01/2025"},      // 8: expired over a year ago
};

inline EmployeeRecord employee(int n)
{
    EmployeeRecord record = SampleEmployees::numbered(n);
    record[EmployeeField::Dipendente] = QString::fromUtf16(kEmployees[n - 1].name);
    record[EmployeeField::DataSca] = QString::fromUtf16(kEmployees[n - 1].expiry);
    return record;
}

inline bool writeArchive()
{
    return SampleArchive::write(DataFiles::archive(), int(std::size(kEmployees)), employee);
}

// The record numbers listed within 30 days, in the list's order: by date,
// the expired first, the unreadable date last.
inline const std::vector<qint64> kListed30 = {8, 3, 7, 2, 5, 4};

} // namespace ToolsSample
