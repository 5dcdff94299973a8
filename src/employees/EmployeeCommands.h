// What the records window's side commands hand over: the check window the
// tax code button opens and the mail link of the e-mail button.
#pragma once

#include <QString>
#include <QStringView>

enum class TaxCodeWindow
{
    CodiceFiscale,
    PartitaIva
};

struct TaxCodeRoute
{
    TaxCodeWindow window;
    QString text; // what goes into the check window's field
    bool operator==(const TaxCodeRoute &) const = default;
};

namespace EmployeeCommands {

// A tax code of digits only is a company's, equal to its partita IVA, and
// is checked as such; anything else (an empty field too) goes to the
// codice fiscale check.
TaxCodeRoute taxCodeRoute(QStringView codFisc);

// "\"mailto:<address>\"" with the trimmed address, for the shell.
QString mailCommand(QStringView email);

} // namespace EmployeeCommands
