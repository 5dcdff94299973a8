/*
 * Converts fixed-width records between bytes and strings from a layout's span of names and widths.
 * Each field is a length byte and then width bytes, so decode, encode and lengthAnomalies all walk
 * a record by adding width + 1 per field, the same sum offset() gives.
 */
#include "archive/RecordLayout.h"

#include "archive/TextRules.h"
#include "archive/Windows1252.h"

#include <cstring>

namespace {

// This is the largest count a single unsigned length byte can hold.
constexpr qsizetype kMaxSourceCharacters = 255;

} // namespace

int RecordLayout::indexOf(QStringView name) const
{
    // The first match wins, and the comparison is exact, letter case included.
    for (int i = 0; i < fieldCount(); ++i) {
        if (name == QLatin1StringView(m_fields[std::size_t(i)].name))
            return i;
    }
    return -1;
}

namespace {

// The used bytes of a field without the characters that trimming removes.
// Bytes 0–32 are exactly the characters of codes 0–32, so trimming the bytes
// first is the same as trimming the converted text, and cheaper.
inline std::pair<const char *, const char *> trimmed(const char *field, int width)
{
    // The length byte is clamped to the width: with width 10 and a length byte of 200, only 10
    // bytes are read and the next field is never reached.
    const int length = std::min(int(static_cast<unsigned char>(field[0])), width);
    const char *begin = field + 1;
    const char *end = begin + length;
    // Example: length 5 over the bytes ' ', 'A', 'B', ' ', ' ' leaves begin at 'A' and end just
    // past 'B'. An all-blank field gives begin == end.
    while (begin < end && static_cast<unsigned char>(*begin) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(end[-1]) <= 32)
        --end;
    return {begin, end};
}

} // namespace

std::pair<const char *, const char *> RecordLayout::trimmedBytes(const char *field, int width)
{
    return trimmed(field, width);
}

QString RecordLayout::decodeField(const char *field, int width)
{
    const auto [begin, end] = trimmedBytes(field, width);
    if (begin == end)
        return QString();
    return Windows1252::toUnicode(begin, end - begin);
}

void RecordLayout::decodeField(const char *field, int width, QString &out)
{
    const auto [begin, end] = trimmed(field, width);
    const qsizetype size = end - begin;
    if (size == 0) {
        if (!out.isEmpty())
            out.resize(0);
        return;
    }
    // Most fields of a scan keep their size from one record to the next;
    // data() still gives a string of its own when a copy shares it.
    if (out.size() != size)
        out.resize(size);
    Windows1252::toUnicode(begin, size, reinterpret_cast<char16_t *>(out.data()));
}

QByteArray RecordLayout::encodeField(QStringView value, int width)
{
    return Windows1252::fromUnicode(TextRules::trimmedView(value).left(kMaxSourceCharacters), width);
}

void RecordLayout::decode(const char *record, std::span<QString> values) const
{
    Q_ASSERT(values.size() == m_fields.size());
    const char *p = record;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        decodeField(p, m_fields[i].width, values[i]);
        p += m_fields[i].width + 1;
    }
}

void RecordLayout::encode(std::span<const QString> values, char *record) const
{
    Q_ASSERT(values.size() == m_fields.size());
    std::memset(record, 0, std::size_t(recordSize()));
    char *p = record;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const QByteArray bytes = encodeField(values[i], m_fields[i].width);
        // fromUnicode stops at width bytes, so bytes is never longer than the field. The copy
        // therefore stays inside the field, and the count never exceeds the width.
        p[0] = char(static_cast<unsigned char>(bytes.size()));
        std::memcpy(p + 1, bytes.constData(), std::size_t(bytes.size()));
        p += m_fields[i].width + 1;
    }
}

QByteArray RecordLayout::encode(std::span<const QString> values) const
{
    // The buffer is left uninitialized because the other overload zeroes all recordSize() bytes
    // before it writes.
    QByteArray record(recordSize(), Qt::Uninitialized);
    encode(values, record.data());
    return record;
}

std::vector<RecordLayout::LengthAnomaly> RecordLayout::lengthAnomalies(const char *record) const
{
    std::vector<LengthAnomaly> found;
    int offset = 0;
    for (int i = 0; i < fieldCount(); ++i) {
        // The byte is read as unsigned, so its value runs from 0 to 255. A field of width 8 at
        // offset 0 holding 12 yields {0, 0, 12}.
        const int length = static_cast<unsigned char>(record[offset]);
        if (length > width(i))
            found.push_back({i, offset, length});
        offset += width(i) + 1;
    }
    return found;
}
