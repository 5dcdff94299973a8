// The fixed texts of the work-log window frmLavori_Svolti: caption, labels,
// commands, the captions of the entry fields, messages and the printout's
// lines, one function per text.
#pragma once

#include <QString>

namespace WorkLogTexts {

QString caption();

QString title(const QString &name); // lblTitolo and the printout's title
QString designTitle();              // lblTitolo before the window is shown
QString findHint();                 // lblRigo01
QString modifyHint();               // lblRigo03
QString totalCaption();             // titValoreTotale
QString instructions();             // titIstruzioni

QString listName();  // lstRecords, for a screen reader
QString quickFind(); // btnTrova
QString close();     // btnChiudi, cmdClose
QString add();       // btnAggiungi
QString modify();    // btnModifica
QString print();     // btnStampa
QString save();      // btnSalva
QString today();     // impOggi, what it does

// The captions of the five entry fields and the message of each when it is
// left empty at Salva, in the Enter order.
QString fieldCaption(int index);
QString fieldMissing(int index);

QString modifyEmptyList();   // Modifica attività with no lines
QString modifyNoSelection(); // Modifica attività with no line selected
QString saved();             // Salva after an existing entry
QString added();             // Salva after a new entry
// After a Salva whose append replaced a damaged partial entry at the end of
// the log: where its bytes were kept (the file's name).
QString damagedEndKept(const QString &keptFile);

// The lines the printout ends with: a rule and the count.
QString printRule();
QString printTotal(const QString &count);

// What a saved entry is called in the register of changes.
QString registerKind();

} // namespace WorkLogTexts
