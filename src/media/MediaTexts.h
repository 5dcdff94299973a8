// The fixed texts of the attachments, webcam, full-size photo and slideshow
// windows, one function per text, by window.
#pragma once

#include <QString>

namespace MediaTexts {

namespace Attachments {
QString caption();
QString fileCaption(int slot);        // lblCampo01, 03, 05; slot 0 to 2
QString descriptionCaption(int slot); // lblCampo02, 04, 06
QString browse();                     // btnSfoglia01 ... 03
QString open();                       // btnApri01 ... 03
QString cancel();                     // btnAnnulla
QString apply();                      // btnApplica
QString clearHint();                  // imgCancella01 ... 03
QString dialogTitle();                // dlgFile
QString dialogFilter();
QString overwriteQuestion();
// The chosen file could not be copied: the file and the system's reason.
QString copyFailed(const QString &reason);
} // namespace Attachments

namespace WebCam {
QString caption();
QString switchOn();    // btnAccendi
QString switchOff();   // btnSpegni
QString capture();     // btnCattura
QString saveFrame();   // btnSalvaFotogramma
QString importPhoto(); // btnImportaFoto
QString close();       // btnClose
QString dialogTitle(); // dlgSalvaFile
QString dialogFilter();
QString proposedName();
} // namespace WebCam

namespace Zoom {
QString caption();
} // namespace Zoom

namespace Slideshow {
QString caption();
QString emptyArchive();
} // namespace Slideshow

} // namespace MediaTexts
