// The texts of what the privacy law asks of the archive: a person's data
// gathered for them, erased, and the list of who left long ago. One
// function per text.
#pragma once

#include <QDate>
#include <QString>

namespace PrivacyTexts {

// The name an erased record keeps, so that no record number moves.
QString erasedName(QDate day);
// Whether a record's name is one an erasure left.
bool isErasedName(const QString &name);
// The installation could not be taken for the erasure; reason names the
// file.
QString notErased(const QString &reason);
// A record number the archive does not hold.
QString noRecord(qint64 number);
// What went besides the record's fields, as the register of changes names
// it, and what made the change.
QString photoWord();
QString workLogWord();
QString attachmentsWord();
QString deadlinesWord();
QString erasureKind();

} // namespace PrivacyTexts
