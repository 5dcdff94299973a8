// What a person's codice fiscale says of its holder: the date of birth (year
// in two digits), the sex and the cadastral code of the birthplace, read from
// the code's own positions, digits replaced by letters (omocodia) included.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

struct CodFiscBirth
{
    int year = 0;  // the last two digits, 0–99: the century is not in the code
    int month = 0; // 1–12
    int day = 0;   // 1–31
    bool female = false;
    QString place; // cadastral code: a letter and three digits
};

// The birth data of a 16-character code (trimmed and upper-cased first, as the
// records window does); nothing when its positions cannot hold them: letters
// where the code has the name, a month letter outside A B C D E H L M P R S T,
// a day that no month has (women's days counting from 41), or a character in
// a digit's place that is neither a digit nor one of the letters
// L M N P Q R S T U V that stand for 0–9 in a code made unique. The check
// character is not examined here.
std::optional<CodFiscBirth> readCodFiscBirth(QStringView code);

// Whether date, a full year, fits the two digits of the code: 19yy or 20yy.
bool birthYearFits(int codeYear, int fullYear);
