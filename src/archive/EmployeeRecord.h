// One employee of the archive Archivio_Dipendenti.pro: 32 fixed-width text
// fields, 3257 bytes, no header and no separators.
#pragma once

#include "archive/RecordLayout.h"

#include <QString>

#include <array>

// The fields in file order: each enumerator's value indexes both kEmployeeFields and
// EmployeeRecord::values, so this order must match the table below.
enum class EmployeeField
{
    Dipendente,
    Sesso,
    DataNasc,
    Cittadinanza,
    LuogoNasc,
    Indirizzo,
    Citta,
    Cap,
    Nazione,
    CodFisc,
    Civile,
    PartitaIva,
    Studio,
    Lingue,
    Email,
    Tel,
    Cel,
    Qualifica,
    Reparto,
    DataRil,
    DataSca,
    Mansioni,
    Iban,
    DataAss,
    Retribuzione,
    Note,
    File01,
    File02,
    File03,
    Desc01,
    Desc02,
    Desc03,
};

// Names and widths in bytes, in file order. The widths sum to 3225, and Size and the offsets
// checked below add one byte per field: CodFisc, after nine fields whose widths sum to 391, is at
// 391 + 9 = 400.
inline constexpr FieldSpec kEmployeeFields[] = {
    {"Dipendente", 50}, {"Sesso", 1},       {"DataNasc", 10},  {"Cittadinanza", 50}, {"LuogoNasc", 50},
    {"Indirizzo", 120}, {"Citta", 50},      {"Cap", 10},       {"Nazione", 50},      {"CodFisc", 16},
    {"Civile", 50},     {"PartitaIva", 11}, {"Studio", 120},   {"Lingue", 120},      {"Email", 50},
    {"Tel", 30},        {"Cel", 30},        {"Qualifica", 50}, {"Reparto", 50},      {"DataRil", 10},
    {"DataSca", 10},    {"Mansioni", 250},  {"Iban", 27},      {"DataAss", 10},      {"Retribuzione", 250},
    {"Note", 250},      {"File01", 250},    {"File02", 250},   {"File03", 250},      {"Desc01", 250},
    {"Desc02", 250},    {"Desc03", 250},
};

inline constexpr RecordLayout kEmployeeLayout{kEmployeeFields};

// The values as text, one per field, reached by EmployeeField; the defaulted comparison compares
// all 32 in order.
struct EmployeeRecord
{
    static constexpr int FieldCount = kEmployeeLayout.fieldCount();
    static constexpr int Size = kEmployeeLayout.recordSize();
    static const RecordLayout &layout() { return kEmployeeLayout; }

    std::array<QString, FieldCount> values;

    QString &operator[](EmployeeField f) { return values[std::size_t(f)]; }
    const QString &operator[](EmployeeField f) const { return values[std::size_t(f)]; }
    bool operator==(const EmployeeRecord &) const = default;
};

// These stop the build if a width, or the order of the fields, is changed, since either would move
// the offsets of the fields after it and records in existing archives would no longer line up.
static_assert(EmployeeRecord::FieldCount == 32);
static_assert(EmployeeRecord::Size == 3257);
static_assert(kEmployeeLayout.offset(int(EmployeeField::CodFisc)) == 400);
static_assert(kEmployeeLayout.offset(int(EmployeeField::Iban)) == 1210);
static_assert(kEmployeeLayout.offset(int(EmployeeField::Desc03)) == 3006);

#include "archive/RecordFile.h"

using ArchiveFile = TypedRecordFile<EmployeeRecord>;
