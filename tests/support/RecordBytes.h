// Hand-built record bytes for the fixed-width formats, so tests state the
// bytes on disk directly instead of going through the writer under test.
#pragma once

#include "archive/RecordLayout.h"

#include <QByteArray>

namespace RecordBytes {

// A record of the layout's size, every byte set to fill.
QByteArray blank(const RecordLayout &layout, char fill = '\0');
// Puts a length byte and raw character bytes into field i of record.
void setField(QByteArray &record, const RecordLayout &layout, int field, const QByteArray &bytes,
              int lengthByte = -1);

} // namespace RecordBytes
