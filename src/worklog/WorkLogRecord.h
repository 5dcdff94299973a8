// One entry of an employee's work log Archivio_Lavori/Lavori_Dipendente_<n>.pro:
// five fixed-width text fields, 149 bytes.
#pragma once

#include "archive/RecordFile.h"
#include "archive/RecordLayout.h"

#include <QString>

#include <array>

// The order is the record's field order and indexes values; the listing line shows them in another
// order.
enum class WorkLogField
{
    Data,
    Attivita,
    Luogo,
    Orario,
    TotOre
};

// Widths in characters, in the order of WorkLogField.
inline constexpr FieldSpec kWorkLogFields[] = {
    {"Data", 10}, {"Attivita", 50}, {"Luogo", 28}, {"Orario", 28}, {"TotOre", 28},
};

inline constexpr RecordLayout kWorkLogLayout{kWorkLogFields};

struct WorkLogRecord
{
    static constexpr int FieldCount = kWorkLogLayout.fieldCount();
    static constexpr int Size = kWorkLogLayout.recordSize();
    static const RecordLayout &layout() { return kWorkLogLayout; }

    // One value per field, indexed through operator[] by WorkLogField.
    std::array<QString, FieldCount> values;

    QString &operator[](WorkLogField f) { return values[std::size_t(f)]; }
    const QString &operator[](WorkLogField f) const { return values[std::size_t(f)]; }
    bool operator==(const WorkLogRecord &) const = default;
};

// These two asserts tie the layout to the file's size and offsets: a change of width or order
// stops the build instead of misreading existing logs.
static_assert(WorkLogRecord::Size == 149);
static_assert(kWorkLogLayout.offset(int(WorkLogField::TotOre)) == 120);

using WorkLogFile = TypedRecordFile<WorkLogRecord>;
