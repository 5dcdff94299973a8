// Decodes arbitrary bytes as archive and work-log records: never a read
// outside the record, and what was read writes back to the same values.
#include "FuzzCheck.h"
#include "archive/EmployeeRecord.h"
#include "worklog/WorkLogRecord.h"

#include <cstdint>
#include <vector>

namespace {

void roundTrip(const RecordLayout &layout, const uint8_t *data, size_t size)
{
    // An exact-size copy, so that AddressSanitizer sees any read past the record.
    std::vector<char> record(data, data + std::min<size_t>(size, size_t(layout.recordSize())));
    record.resize(size_t(layout.recordSize()), '\0');
    std::vector<char> exact(record);
    QList<QString> values(layout.fieldCount());
    layout.decode(exact.data(), values);
    (void)layout.lengthAnomalies(exact.data());
    const QByteArray written = layout.encode(values);
    QList<QString> again(layout.fieldCount());
    layout.decode(written.constData(), again);
    check(again == values);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    roundTrip(EmployeeRecord::layout(), data, size);
    roundTrip(WorkLogRecord::layout(), data, size);
    return 0;
}
