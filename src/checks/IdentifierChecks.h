// The checks of the Italian tax identifiers and of the IBAN: the check
// character of a codice fiscale, the check digit of a partita IVA with the
// table of the VAT offices that issue them, and the MOD 97-10 remainder of an
// IBAN. Pure functions on text; the check windows and vallora-tool use them.
#pragma once

#include <QString>
#include <QStringView>

// True when code has exactly 16 characters and the 16th equals the check
// letter computed from the first 15. Only the check character is examined,
// not the structure of the code. Expects upper case: any of the first 15
// characters outside '0'–'Z' (lower case, blanks, accented letters) makes the
// code wrong.
bool CodFiscValido(QStringView code);

// True when number is 11 digits '0'–'9' whose 11th is the check digit of the
// first ten.
bool PartitaIvaValida(QStringView number);

// The VAT office that issues the numbers with this three-digit office code
// (digits 8 to 10 of a partita IVA, compared as text), or an empty text for a
// code that names no office.
QString vatOfficeName(QStringView officeCode);

// Every letter 'A'–'Z' replaced by its two-digit number (A = 10 … Z = 35);
// all other characters stay in place.
QString IbanLettereInNumeri(QStringView text);

// The remainder modulo 97 of an IBAN text without blanks: upper-cased, the
// first "IBAN" removed, the first four characters moved to the end, letters
// turned into numbers, then reduced piece by piece so that no intermediate
// number exceeds nine digits. 0 for an empty text or one that is not all
// digits after the letters are replaced.
int IbanResto97(QStringView text);

// True when the text, with all blanks removed, leaves the remainder 1.
bool IbanValido(QStringView text);
