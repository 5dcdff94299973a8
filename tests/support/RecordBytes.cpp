/*
 * Builds raw fixed-width records: a blank buffer of the layout's size, and fields written as a
 * length byte at the field's offset followed by at most the field's width of bytes.
 */
#include "support/RecordBytes.h"

#include <cstring>

namespace RecordBytes {

QByteArray blank(const RecordLayout &layout, char fill)
{
    return QByteArray(layout.recordSize(), fill);
}

void setField(QByteArray &record, const RecordLayout &layout, int field, const QByteArray &bytes,
              int lengthByte)
{
    const int offset = layout.offset(field);
    // An explicit lengthByte replaces the real length, so a test can write a length that disagrees
    // with the bytes; the copy is still cut at the field width.
    record[offset] = char(lengthByte < 0 ? bytes.size() : lengthByte);
    std::memcpy(record.data() + offset + 1, bytes.constData(),
                std::size_t(std::min<qsizetype>(bytes.size(), layout.width(field))));
}

} // namespace RecordBytes
