// The records window as it must be, written out once for the logic tests and
// the window tests: its 26 fields (caption, place, length limit, where Enter
// goes), the hints of its commands and the warnings of its mandatory fields.
// Tests compare the code's tables and the live window with these values.
#pragma once

#include "archive/EmployeeRecord.h"

#include <QString>

namespace Expected {

// One row of the table: the object name the tests look the line edit up by, its caption text, its
// place (x, y) and width, the most characters it takes, its colour at rest, and the object name
// that takes the focus after Enter.
struct Field
{
    // Object name passed to findChild; the tests built from this table also name each data row
    // after it.
    const char16_t *control;
    // Caption text as the window must show it, trailing colon included.
    const char16_t *caption;
    int x;
    int y;
    int width;
    // Most characters the field accepts; lengthLimits compares it with QLineEdit::maxLength, then
    // types one character more, which must be refused.
    int maxLength;
    bool beige; // beige at rest, brown caption
    // Object name of the field Enter moves to. Each row points to the next one, and the last,
    // txtNote, points back to txtDipendente, so the 26 rows close into one cycle that enterCycle
    // walks one step per row.
    const char16_t *enterTo;
};

// Record order, which is also the Enter cycle and the tab order.
// clang-format off
inline constexpr Field kFields[] = {
    {u"txtDipendente",   u"Cognome e nome:",      364, 164, 240, 50,  true,  u"txtSesso"},
    {u"txtSesso",        u"Sesso:",               610, 164, 64,  1,   false, u"txtDataNasc"},
    {u"txtDataNasc",     u"Data nascita:",        680, 164, 108, 10,  false, u"txtCittadinanza"},
    {u"txtCittadinanza", u"Cittadinanza:",        794, 164, 170, 50,  false, u"txtLuogoNasc"},
    {u"txtLuogoNasc",    u"Luogo nascita:",       364, 212, 240, 50,  false, u"txtIndirizzo"},
    {u"txtIndirizzo",    u"Indirizzo residenza:", 610, 212, 354, 120, false, u"txtCitta"},
    {u"txtCitta",        u"Città:",               364, 260, 240, 50,  false, u"txtCap"},
    {u"txtCap",          u"CAP:",                 610, 260, 90,  10,  false, u"txtNazione"},
    {u"txtNazione",      u"Nazione:",             706, 260, 258, 50,  false, u"txtCodFisc"},
    {u"txtCodFisc",      u"Codice fiscale:",      364, 308, 214, 16,  false, u"txtCivile"},
    {u"txtCivile",       u"Stato civile:",        610, 308, 174, 50,  false, u"txtPartitaIva"},
    {u"txtPartitaIva",   u"Partita IVA:",         790, 308, 148, 11,  false, u"txtStudio"},
    {u"txtStudio",       u"Titolo di studio:",    364, 356, 240, 120, false, u"txtLingue"},
    {u"txtLingue",       u"Lingue conosciute:",   610, 356, 354, 120, false, u"txtEmail"},
    {u"txtEmail",        u"E-mail:",              364, 404, 214, 50,  false, u"txtTel"},
    {u"txtTel",          u"Tel. casa:",           610, 404, 174, 30,  false, u"txtCel"},
    {u"txtCel",          u"Tel. cellulare:",      790, 404, 174, 30,  false, u"txtQualifica"},
    {u"txtQualifica",    u"Qualifica:",           364, 452, 214, 50,  true,  u"txtReparto"},
    {u"txtReparto",      u"Reparto:",             584, 452, 148, 50,  true,  u"txtDataRil"},
    {u"txtDataRil",      u"Data rilascio:",       738, 452, 110, 10,  true,  u"txtDataSca"},
    {u"txtDataSca",      u"Data scadenza:",       854, 452, 110, 10,  true,  u"txtMansioni"},
    {u"txtMansioni",     u"Mansioni:",            364, 500, 600, 250, false, u"txtIban"},
    {u"txtIban",         u"IBAN:",                364, 548, 214, 27,  false, u"txtDataAss"},
    {u"txtDataAss",      u"Data assunzione:",     610, 548, 146, 10,  false, u"txtRetribuzione"},
    {u"txtRetribuzione", u"Retribuzione:",        762, 548, 202, 250, false, u"txtNote"},
    {u"txtNote",         u"Note:",                32,  596, 708, 250, false, u"txtDipendente"},
};
// clang-format on

struct Hint
{
    // Object name of the command or button under the mouse.
    const char16_t *control;
    // Exact text the information line must show while the mouse is over that control; hints
    // compares it whole, so every apostrophe and full stop must match.
    const char16_t *text;
};

// One entry per command that has a hint; hints_data turns each into a row that moves the mouse to
// (5, 5) inside the control, while controls without a hint get rows written out there instead.
inline constexpr Hint kHints[] = {
    {u"cmdNuovo", u"Prepara la schermata per l'inserimento di una nuova scheda."},
    {u"cmdDuplica",
     u"Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti."},
    {u"cmdSalva", u"Salva la scheda in archivio."},
    {u"cmdTrova", u"Trova una scheda in archivio."},
    {u"cmdFile", u"Allega file alla scheda."},
    {u"cmdAnteprima", u"Visualizza l'anteprima di stampa della scheda."},
    {u"cmdStampa", u"Stampa la scheda."},
    {u"cmdPrimo", u"Visualizza la prima scheda in archivio."},
    {u"cmdIndietro", u"Visualizza la scheda precedente in archivio."},
    {u"cmdAvanti", u"Visualizza la scheda successiva in archivio."},
    {u"cmdUltimo", u"Visualizza l'ultima scheda in archivio."},
    {u"cmdSlideshow", u"Esegui lo slide show."},
    {u"cmdGuida", u"Visualizza la guida in linea."},
    {u"cmdEsci", u"Esci da questa schermata di lavoro."},
    {u"btnCaricaFoto", u"Carica una foto esistente."},
    {u"btnWebcam", u"Cattura la foto con una webcam."},
    {u"btnSalvaFoto", u"Salva la foto su disco."},
    {u"btnCancFoto", u"Cancella la foto."},
    {u"btnZoomFoto", u"Visualizza la foto nelle sue dimensioni reali."},
    {u"btnCodFisc", u"Controlla il codice fiscale."},
    {u"btnPartitaIva", u"Controlla il numero di partita IVA."},
    {u"btnIban", u"Controlla l'IBAN."},
    {u"btnEmail", u"Invia una e-mail all'indirizzo indicato."},
    {u"btnLavori", u"Registra i lavori svolti dal dipendente."},
};

// The warning Save shows when the field is empty.
inline QString mandatoryWarning(EmployeeField field)
{
    using namespace Qt::StringLiterals;
    // Prefix shared by all six warnings; each case appends the words that name its field.
    const QString start = u"Attenzione: per salvare la scheda è necessario indicare "_s;
    // The six cases are the fields Save requires. mandatoryFields expects them checked in this
    // order, so a form missing several gets the warning of the first one missing; for example, a
    // form holding only a name gets the Sesso text.
    switch (field) {
    case EmployeeField::Dipendente:
        return start + u"cognome e nome del dipendente."_s;
    case EmployeeField::Sesso:
        return start + u"il sesso del dipendente (M o F)."_s;
    case EmployeeField::Qualifica:
        return start + u"la qualifica dal dipendente."_s;
    case EmployeeField::Reparto:
        return start + u"il reparto del dipendente."_s;
    case EmployeeField::DataRil:
        return start + u"la data di rilascio del tesserino."_s;
    case EmployeeField::DataSca:
        return start + u"la data di scadenza del tesserino."_s;
    // Any other field is not mandatory and yields an empty string, so no real warning text can
    // compare equal to it.
    default:
        return {};
    }
}

} // namespace Expected
