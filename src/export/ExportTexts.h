// The fixed texts of the export window frmExpDipendenti: caption, column
// headers, status texts, questions, the failure message and the help, one
// function per text.
#pragma once

#include <QString>

namespace ExportTexts {

QString caption();

// The header of grid column 0 to 25; the file's header row uses those of
// columns 1 to 25.
QString columnHeader(int column);

QString ready();      // panInfo when the window opens
QString exportHint(); // cmdEsporta
QString helpHint();   // cmdGuida
QString closeHint();  // cmdEsci
QString gridName();   // grdRecords, for a screen reader

QString confirmExport(); // before the file is written
QString confirmOpen();   // once it is written
QString exportFailed();  // the file could not be written

QString helpTitle();
QString helpText(); // three paragraphs separated by an empty line

// What the banner picture says.
QString banner();

} // namespace ExportTexts
