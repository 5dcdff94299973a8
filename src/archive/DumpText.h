// The text form of a record file that vallora-tool dump writes and append
// reads, and the import recognises: a header line of the field names, then
// one line per record, values separated by tabs, with tab, line feed,
// carriage return and backslash written as the escapes \t, \n, \r and \\ so
// that one record stays on one line.
#pragma once

#include "archive/RecordLayout.h"

#include <QString>
#include <QStringView>

namespace DumpText {

// The header line of a whole dump: every field's name in the layout's
// order, separated by tabs.
QString header(const RecordLayout &layout);

QString escaped(QStringView value);

// The value text stands for, into value (cleared first). False at a
// backslash that ends the text or starts no escape: then badAt is its
// position in text.
bool unescape(QStringView text, QString &value, qsizetype *badAt = nullptr);

} // namespace DumpText
