// An archive with one finding of every kind of the archive check, and what
// the check reports of it: for the tests of the check, of vallora-tool and
// of the tools window, which must all find the same.
#pragma once

#include "archive/EmployeeRecord.h"
#include "support/SampleEmployees.h"

#include <QString>
#include <QStringList>

namespace FindingsSample {

inline constexpr int kRecords = 4;

// Record n (1 to kRecords).
inline EmployeeRecord employee(int n)
{
    EmployeeRecord r;
    r[EmployeeField::Qualifica] = QStringLiteral("Impiegato");
    r[EmployeeField::Reparto] = QStringLiteral("Amministrazione");
    switch (n) {
    case 1: // right throughout
        r[EmployeeField::Dipendente] = QStringLiteral("Rossi Mario");
        r[EmployeeField::CodFisc] = QStringLiteral("RSSMRA80A01H501U");
        r[EmployeeField::DataNasc] = QStringLiteral("01/01/1980");
        r[EmployeeField::Sesso] = QStringLiteral("M");
        r[EmployeeField::DataRil] = QStringLiteral("01/01/2024");
        r[EmployeeField::DataSca] = QStringLiteral("31/12/2028");
        break;
    case 2: // a wrong partita IVA, an IBAN of the wrong length
        r[EmployeeField::Dipendente] = QStringLiteral("Gallo Piero");
        r[EmployeeField::PartitaIva] = QStringLiteral("12345670968");
        r[EmployeeField::Iban] = QStringLiteral("DE89370400440532013000");
        break;
    case 3: // the code of a woman born in 1985, the record says otherwise
        r[EmployeeField::Dipendente] = QStringLiteral("Bianchi Laura");
        r[EmployeeField::CodFisc] = QStringLiteral("BNCLRA85M41F205C");
        r[EmployeeField::DataNasc] = QStringLiteral("01/08/1986");
        r[EmployeeField::Sesso] = QStringLiteral("F");
        r[EmployeeField::DataRil] = QStringLiteral("01/06/2024");
        r[EmployeeField::DataSca] = QStringLiteral("31/05/2024");
        break;
    default: // record 1's code again, an issue date that is no date
        r[EmployeeField::Dipendente] = QStringLiteral("Verdi Luca");
        r[EmployeeField::CodFisc] = QStringLiteral("rssmra80a01h501u");
        r[EmployeeField::DataRil] = QStringLiteral("2024");
        break;
    }
    return r;
}

inline bool writeArchive(const QString &path)
{
    return SampleArchive::write(path, kRecords, employee);
}

// What vallora-tool check archive lists: record, name, field, value,
// verdict and what was compared, tab-separated.
inline const QStringList kToolLines = {
    QStringLiteral("2\tGallo Piero\tPartitaIva\t12345670968\tERRATO"),
    QStringLiteral("2\tGallo Piero\tIban\tDE89370400440532013000\tLUNGHEZZA"),
    QStringLiteral("3\tBianchi Laura\tDataNasc\t01/08/1986\tDIVERSO\t01/08/85"),
    QStringLiteral("3\tBianchi Laura\tDataSca\t31/05/2024\tANTERIORE\t01/06/2024"),
    QStringLiteral("4\tVerdi Luca\tCodFisc\trssmra80a01h501u\tDOPPIO\t1\tRossi Mario"),
    QStringLiteral("4\tVerdi Luca\tDataRil\t2024\tILLEGGIBILE"),
};

} // namespace FindingsSample
