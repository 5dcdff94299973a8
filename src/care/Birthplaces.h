// The places a codice fiscale's cadastral code names (Belfiore codes: H501
// Roma, F205 Milano), and whether a birthplace as typed in a record is one of
// them. The table is a seam: the archive check compares birthplaces only
// against a table it is given, and a code the table does not know is never a
// finding.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

class BirthplaceTable
{
public:
    virtual ~BirthplaceTable() = default;
    // Every name the place of this code has had (towns merge and are
    // renamed); empty when the code is not in the table.
    virtual QStringList names(QStringView code) const = 0;

    // The table that knows no code: birthplaces are then not compared.
    static const BirthplaceTable &none();
    // The official codes of the Italian municipalities, ceased ones
    // included, and of the foreign states (BirthplaceData.cpp).
    static const BirthplaceTable &official();
};

// A place name reduced to what two spellings of it share: accents and case
// dropped, a trailing "(RM)" left out, apostrophes, hyphens and other signs as
// one blank ("Forlì (FC)" and "FORLI'" both give "FORLI").
QString comparablePlaceName(QStringView name);

// Whether the birthplace typed is the place of a name comparablePlaceName
// gave.
bool samePlace(QStringView typed, QStringView comparableName);

// A name comparablePlaceName gave, further reduced to what a name and its
// usual short form share: the small words (articles, "di", "nell'"...) left
// out and "San", "Santo", "Santa", "Sant'" and "S." alike ("Reggio
// nell'Emilia" and "Reggio Emilia", "San Giovanni Rotondo" and "S. Giovanni
// Rotondo" give the same).
QString loosePlaceName(QStringView comparableName);

// A foreign country's code (Z and three digits): the record usually names a
// town there, which the code does not.
bool isForeignPlaceCode(QStringView code);
