// The fixed texts of the employee search window frmTrovaDipendenti: caption,
// captions of the filters, commands, labels, messages and the printout's
// title, one function per text.
#pragma once

#include <QString>

namespace SearchTexts {

QString caption();
QString importCaption(); // frmImportaDipendenti

// The captions of the ten filter fields, in their Enter order.
QString filterCaption(int index);

QString close();     // btnAnnulla, btnChiudi
QString search();    // btnCerca
QString quickFind(); // btnTrova
QString print();     // btnStampa

QString waiting();                // lblAttendere, while the search runs
QString doubleClickHint();        // lblRigo03
QString count(qsizetype lines);   // lblTrovate
QString quickFindNotApplicable(); // Trova on an empty list
QString printTitle();             // txtTitolo of the summary list

// Read by a screen reader only.
QString filterInstructions();    // imgSpiega, the picture above the filters
QString resultTitle();           // imgLogo, the heading picture of the list
QString quickFindInstructions(); // icoIstruzioni01, the picture above txtTrova, and txtTrova
QString resultListName();        // lstRecords

} // namespace SearchTexts
