// The fixed texts of the codice fiscale, partita IVA and IBAN check windows:
// captions, prompts, command labels and the message of every verdict, one
// function per text, grouped by window.
#pragma once

#include <QString>

namespace CheckTexts {

// The commands every check window has.
namespace Commands {
QString check(); // btnControlla
QString close(); // btnChiudi
} // namespace Commands

// The codice fiscale window frmCodFisc.
namespace CodFisc {
QString caption();
QString prompt(); // lblTitolo
QString valid();  // information box
QString wrong();  // warning box
QString length(); // warning box; the window stays open
} // namespace CodFisc

// The partita IVA window frmPartitaIva.
namespace PartitaIva {
QString caption();
QString prompt();
QString valid(const QString &office); // with the town of the issuing office
QString wrong();
QString length();
} // namespace PartitaIva

// The IBAN window frmIban.
namespace Iban {
QString caption();
QString prompt();
QString valid();
QString wrong();
QString length();
} // namespace Iban

} // namespace CheckTexts
