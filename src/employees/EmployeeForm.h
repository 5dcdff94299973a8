// The employee records window's form as data: the 26 captioned text fields
// with their place in the window's panel, length limits, colours and typing
// rules; the six hidden attachment labels; the mandatory fields in the order
// Save checks them. The layout, the Enter cycle, loading and saving all run
// from these tables.
#pragma once

#include "archive/EmployeeRecord.h"
#include "platform/TypingFilters.h"

#include <QString>
#include <QStringView>

#include <iterator>

struct FormField
{
    EmployeeField field;
    const char16_t *control;
    const char16_t *caption;
    int x;
    int y;
    int width;
    bool mandatoryLook; // beige at rest with a brown caption
    bool centred;
    TypingFilter filter;

    QString controlName() const { return QString::fromUtf16(control); }
    QString captionText() const { return QString::fromUtf16(caption); }
    // The field's width in the archive: nobody can type more than a record holds.
    int maxLength() const { return EmployeeRecord::layout().width(int(field)); }
};

namespace EmployeeForm {

inline constexpr int kFieldHeight = 22;
inline constexpr int kCaptionAbove = 18;

// Record order, which is also the Enter cycle and the tab order.
// clang-format off
// field, control, caption, x, y, width, mandatory look, centred, typing filter
inline constexpr FormField kFields[] = {
    {EmployeeField::Dipendente,   u"txtDipendente",   u"Cognome e nome:",      364, 164, 240, true,  false, TypingFilter::None},
    {EmployeeField::Sesso,        u"txtSesso",        u"Sesso:",               610, 164, 64,  false, true,  TypingFilter::TrimUpper},
    {EmployeeField::DataNasc,     u"txtDataNasc",     u"Data nascita:",        680, 164, 108, false, false, TypingFilter::None},
    {EmployeeField::Cittadinanza, u"txtCittadinanza", u"Cittadinanza:",        794, 164, 170, false, false, TypingFilter::None},
    {EmployeeField::LuogoNasc,    u"txtLuogoNasc",    u"Luogo nascita:",       364, 212, 240, false, false, TypingFilter::None},
    {EmployeeField::Indirizzo,    u"txtIndirizzo",    u"Indirizzo residenza:", 610, 212, 354, false, false, TypingFilter::None},
    {EmployeeField::Citta,        u"txtCitta",        u"Città:",               364, 260, 240, false, false, TypingFilter::None},
    {EmployeeField::Cap,          u"txtCap",          u"CAP:",                 610, 260, 90,  false, false, TypingFilter::None},
    {EmployeeField::Nazione,      u"txtNazione",      u"Nazione:",             706, 260, 258, false, false, TypingFilter::None},
    {EmployeeField::CodFisc,      u"txtCodFisc",      u"Codice fiscale:",      364, 308, 214, false, false, TypingFilter::TrimUpper},
    {EmployeeField::Civile,       u"txtCivile",       u"Stato civile:",        610, 308, 174, false, false, TypingFilter::None},
    {EmployeeField::PartitaIva,   u"txtPartitaIva",   u"Partita IVA:",         790, 308, 148, false, false, TypingFilter::DigitsOnly},
    {EmployeeField::Studio,       u"txtStudio",       u"Titolo di studio:",    364, 356, 240, false, false, TypingFilter::None},
    {EmployeeField::Lingue,       u"txtLingue",       u"Lingue conosciute:",   610, 356, 354, false, false, TypingFilter::None},
    {EmployeeField::Email,        u"txtEmail",        u"E-mail:",              364, 404, 214, false, false, TypingFilter::Trim},
    {EmployeeField::Tel,          u"txtTel",          u"Tel. casa:",           610, 404, 174, false, false, TypingFilter::None},
    {EmployeeField::Cel,          u"txtCel",          u"Tel. cellulare:",      790, 404, 174, false, false, TypingFilter::None},
    {EmployeeField::Qualifica,    u"txtQualifica",    u"Qualifica:",           364, 452, 214, true,  false, TypingFilter::None},
    {EmployeeField::Reparto,      u"txtReparto",      u"Reparto:",             584, 452, 148, true,  false, TypingFilter::None},
    {EmployeeField::DataRil,      u"txtDataRil",      u"Data rilascio:",       738, 452, 110, true,  false, TypingFilter::None},
    {EmployeeField::DataSca,      u"txtDataSca",      u"Data scadenza:",       854, 452, 110, true,  false, TypingFilter::None},
    {EmployeeField::Mansioni,     u"txtMansioni",     u"Mansioni:",            364, 500, 600, false, false, TypingFilter::None},
    {EmployeeField::Iban,         u"txtIban",         u"IBAN:",                364, 548, 214, false, false, TypingFilter::TrimUpper},
    {EmployeeField::DataAss,      u"txtDataAss",      u"Data assunzione:",     610, 548, 146, false, false, TypingFilter::None},
    {EmployeeField::Retribuzione, u"txtRetribuzione", u"Retribuzione:",        762, 548, 202, false, false, TypingFilter::None},
    {EmployeeField::Note,         u"txtNote",         u"Note:",                32,  596, 708, false, false, TypingFilter::None},
};
// clang-format on
inline constexpr int kFieldCount = int(std::size(kFields));
static_assert(kFieldCount == 26);

// The hidden labels that hold the attached files and their descriptions.
struct HiddenLabel
{
    EmployeeField field;
    const char16_t *control;
    QString controlName() const { return QString::fromUtf16(control); }
};
inline constexpr HiddenLabel kAttachmentLabels[] = {
    {EmployeeField::File01, u"lblFile01"}, {EmployeeField::File02, u"lblFile02"},
    {EmployeeField::File03, u"lblFile03"}, {EmployeeField::Desc01, u"lblDesc01"},
    {EmployeeField::Desc02, u"lblDesc02"}, {EmployeeField::Desc03, u"lblDesc03"},
};

// The fields a record cannot be saved without, in the order they are
// checked, each with the warning shown when it is empty.
struct MandatoryField
{
    EmployeeField field;
    const char16_t *warning;
    QString warningText() const { return QString::fromUtf16(warning); }
};
inline constexpr MandatoryField kMandatoryFields[] = {
    {EmployeeField::Dipendente,
     u"Attenzione: per salvare la scheda è necessario indicare cognome e nome del dipendente."},
    {EmployeeField::Sesso,
     u"Attenzione: per salvare la scheda è necessario indicare il sesso del dipendente (M o F)."},
    {EmployeeField::Qualifica,
     u"Attenzione: per salvare la scheda è necessario indicare la qualifica dal dipendente."},
    {EmployeeField::Reparto,
     u"Attenzione: per salvare la scheda è necessario indicare il reparto del dipendente."},
    {EmployeeField::DataRil,
     u"Attenzione: per salvare la scheda è necessario indicare la data di rilascio del tesserino."},
    {EmployeeField::DataSca,
     u"Attenzione: per salvare la scheda è necessario indicare la data di scadenza del tesserino."},
};

// The entry of a field in kFields, or nullptr for the attachment fields.
const FormField *formField(EmployeeField field);
const FormField *formField(QStringView controlName);

// The first mandatory field whose trimmed text is empty, or nullptr when
// the record can be saved.
const MandatoryField *firstMissing(const EmployeeRecord &record);

} // namespace EmployeeForm
