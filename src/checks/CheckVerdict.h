// What the three check windows decide for the text in their field when the
// user clicks "Controlla": the length warning, or the result of the check.
// Each function takes the text as the field holds it and applies what the
// field itself does to it (trimming and upper-casing while the user types,
// for the codice fiscale and the IBAN), so the windows and vallora-tool reach
// the same verdict for the same text.
#pragma once

#include <QString>
#include <QStringView>

enum class CheckVerdict
{
    Valid,  // information box: the identifier is right
    Wrong,  // warning box: the identifier is wrong
    Length, // warning box: wrong length, the window stays open
};

// The length each field holds and each check requires.
inline constexpr int kCodFiscLength = 16;
inline constexpr int kPartitaIvaLength = 11;
inline constexpr int kIbanLength = 27;

// Trimmed and upper-cased (a–z only), then 16 characters and the right check
// character.
CheckVerdict checkCodFisc(QStringView text);

struct PartitaIvaVerdict
{
    CheckVerdict verdict = CheckVerdict::Wrong;
    // For a valid number: the office of its digits 8 to 10, empty when the
    // code names no office.
    QString office;
};

// Upper-cased, not trimmed: the field only filters keys, so a text placed in
// it by another window or pasted is judged as it stands.
PartitaIvaVerdict checkPartitaIva(QStringView text);
// The verdict alone, without looking for the office.
CheckVerdict partitaIvaVerdict(QStringView text);

// Trimmed and upper-cased; 27 characters (blanks inside count) and the
// remainder 1 once the blanks are removed.
CheckVerdict checkIban(QStringView text);

// True when a codice fiscale field holds digits only once trimmed: a
// company's codice fiscale is its partita IVA and is checked as one.
bool isNumericCodFisc(QStringView text);
