// Qt's own texts (standard buttons, file dialogs) in Italian: "Annulla",
// "Sì", "Apri", "Salva".
#pragma once

class QCoreApplication;

namespace Translations {

// Loads Qt's Italian translation from Qt's translations folder (or a
// "translations" folder beside the program) and installs it in the
// application, which owns it. False when no translation was found: Qt's
// texts then stay in English.
bool installItalian(QCoreApplication &app);

} // namespace Translations
