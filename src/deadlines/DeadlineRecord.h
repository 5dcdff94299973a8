// One deadline of an employee in Archivio_Scadenze.pro: a medical visit, a
// course, a licence, a document or a contract that runs out, six
// fixed-width text fields, 353 bytes, laid out as the archive is. Records
// never move: a record's number is the deadline's identity. A deadline
// renewed stays as it was, marked "Rinnovata", and its successor is a later
// record of the same employee and type; a deadline removed is marked
// "Rimossa" with every other field cleared, so that nothing of the person
// is left in it.
#pragma once

#include "archive/RecordFile.h"
#include "archive/RecordLayout.h"

#include <QString>

#include <array>

enum class DeadlineField
{
    Dipendente, // the employee's record number in the archive, as decimal text
    Tipo,
    DataEsecuzione,
    DataScadenza,
    Note,
    Stato, // empty while in force, else DeadlineRecord::renewed() or removed()
};

inline constexpr FieldSpec kDeadlineFields[] = {
    {"Dipendente", 10},   {"Tipo", 50},  {"DataEsecuzione", 10},
    {"DataScadenza", 10}, {"Note", 255}, {"Stato", 12},
};

inline constexpr RecordLayout kDeadlineLayout{kDeadlineFields};

struct DeadlineRecord
{
    static constexpr int FieldCount = kDeadlineLayout.fieldCount();
    static constexpr int Size = kDeadlineLayout.recordSize();
    static const RecordLayout &layout() { return kDeadlineLayout; }

    std::array<QString, FieldCount> values;

    QString &operator[](DeadlineField f) { return values[std::size_t(f)]; }
    const QString &operator[](DeadlineField f) const { return values[std::size_t(f)]; }
    bool operator==(const DeadlineRecord &) const = default;

    // The words of the Stato field.
    static QString renewed() { return QStringLiteral("Rinnovata"); }
    static QString removed() { return QStringLiteral("Rimossa"); }
};

static_assert(DeadlineRecord::FieldCount == 6);
static_assert(DeadlineRecord::Size == 353);
static_assert(kDeadlineLayout.offset(int(DeadlineField::Note)) == 84);

using DeadlineFile = TypedRecordFile<DeadlineRecord>;
