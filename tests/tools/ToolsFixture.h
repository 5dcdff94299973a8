// A program directory with an archive of badges that expire around the
// platform double's fixed day (15/03/2026), and what the tools window is
// expected to list from it.
#pragma once

#include "archive/ProgramDir.h"
#include "deadlines/DeadlineRecord.h"
#include "support/FileTree.h"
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

// Deadlines of those employees, as Archivio_Scadenze.pro holds them:
// record n is kDeadlines[n - 1]. The primo soccorso of record 5 was renewed
// by record 7.
struct SampleDeadline
{
    const char16_t *employee;
    const char16_t *type;
    const char16_t *done;
    const char16_t *expiry;
    const char16_t *note;
    const char16_t *state;
};

inline constexpr SampleDeadline kDeadlines[] = {
    {u"1", u"Visita medica", u"10/03/2025", u"10/03/2026", u"Idoneo con prescrizioni", u""},   // 5 days ago
    {u"2", u"Formazione specifica", u"01/04/2021", u"01/04/2026", u"", u""},                   // in 17 days
    {u"3", u"Carrello elevatore", u"20/06/2021", u"20/06/2026", u"", u""},                     // not listed
    {u"5", u"Permesso di soggiorno", u"", u"31/03/2026", u"Rinnovo chiesto in questura", u""}, // in 16 days
    {u"1", u"Primo soccorso", u"12/02/2023", u"12/02/2026", u"", u"Rinnovata"},                // renewed
    {u"6", u"Antincendio", u"15/03/2021", u"15/03/2026", u"", u""},                            // today
    {u"1", u"Primo soccorso", u"12/02/2026", u"12/02/2029", u"", u""},                         // not listed
};

inline bool writeDeadlines()
{
    QByteArray bytes;
    for (const SampleDeadline &d : kDeadlines) {
        DeadlineRecord record;
        record[DeadlineField::Dipendente] = QString::fromUtf16(d.employee);
        record[DeadlineField::Tipo] = QString::fromUtf16(d.type);
        record[DeadlineField::DataEsecuzione] = QString::fromUtf16(d.done);
        record[DeadlineField::DataScadenza] = QString::fromUtf16(d.expiry);
        record[DeadlineField::Note] = QString::fromUtf16(d.note);
        record[DeadlineField::Stato] = QString::fromUtf16(d.state);
        bytes += DeadlineRecord::layout().encode(record.values);
    }
    return putFile(DataFiles::deadlines(), bytes);
}

// What the deadlines section lists within 30 days, as (employee, type), in
// its order: by date, the unreadable badge date last.
inline const std::vector<std::pair<qint64, QString>> kDue30 = {
    {8, QStringLiteral("Tesserino")},
    {3, QStringLiteral("Tesserino")},
    {1, QStringLiteral("Visita medica")},
    {6, QStringLiteral("Antincendio")},
    {7, QStringLiteral("Tesserino")},
    {2, QStringLiteral("Tesserino")},
    {5, QStringLiteral("Permesso di soggiorno")},
    {2, QStringLiteral("Formazione specifica")},
    {5, QStringLiteral("Tesserino")},
    {4, QStringLiteral("Tesserino")},
};

// The record numbers listed within 30 days, in the list's order: by date,
// the expired first, the unreadable date last.
inline const std::vector<qint64> kListed30 = {8, 3, 7, 2, 5, 4};

} // namespace ToolsSample
