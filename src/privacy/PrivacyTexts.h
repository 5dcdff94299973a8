// The texts of what the privacy law asks of the archive: a person's data
// gathered for them, erased, and the list of who left long ago. One
// function per text.
#pragma once

#include <QDate>
#include <QString>

namespace PrivacyTexts {

// The name an erased record keeps, so that no record number moves.
QString erasedName(QDate day);

} // namespace PrivacyTexts
