#include "support/SampleEmployees.h"

#include <utility>

namespace SampleEmployees {

EmployeeRecord complete()
{
    EmployeeRecord r;
    const std::pair<EmployeeField, const char16_t *> values[] = {
        {EmployeeField::Dipendente, u"Ferretti Giulia"},
        {EmployeeField::Sesso, u"F"},
        {EmployeeField::DataNasc, u"14/06/1986"},
        {EmployeeField::Cittadinanza, u"Italiana"},
        {EmployeeField::LuogoNasc, u"Forlì (FC)"},
        {EmployeeField::Indirizzo, u"Via Giuseppe Garibaldi 21, scala B"},
        {EmployeeField::Citta, u"Cesena"},
        {EmployeeField::Cap, u"47521"},
        {EmployeeField::Nazione, u"Italia"},
        {EmployeeField::CodFisc, u"FRRGLI86H54D704K"},
        {EmployeeField::Civile, u"Coniugata"},
        {EmployeeField::PartitaIva, u"01234567890"},
        {EmployeeField::Studio, u"Laurea in ingegneria gestionale"},
        {EmployeeField::Lingue, u"Inglese, tedesco"},
        {EmployeeField::Email, u"giulia.ferretti@example.it"},
        {EmployeeField::Tel, u"0547 612345"},
        {EmployeeField::Cel, u"333 1234567"},
        {EmployeeField::Qualifica, u"Responsabile qualità"},
        {EmployeeField::Reparto, u"Produzione"},
        {EmployeeField::DataRil, u"01/01/2026"},
        {EmployeeField::DataSca, u"31/12/2028"},
        {EmployeeField::Mansioni,
         u"Controllo qualità dei lotti, audit dei fornitori, formazione del personale"},
        {EmployeeField::Iban, u"IT60X0542811101000000123456"},
        {EmployeeField::DataAss, u"15/03/2012"},
        {EmployeeField::Retribuzione, u"2.150,00 € lordi mensili"},
        {EmployeeField::Note, u"Corso sicurezza aggiornato al 2025; patente B"},
    };
    for (const auto &[field, value] : values)
        r[field] = QString::fromUtf16(value);
    return r;
}

} // namespace SampleEmployees
