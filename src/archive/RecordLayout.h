// Fixed-width record layouts: each field is one length byte followed by its
// width in character bytes. One table per record kind gives names and widths;
// offsets and the record size follow from it.
#pragma once

#include <QByteArray>
#include <QString>

#include <span>
#include <utility>
#include <vector>

struct FieldSpec
{
    const char *name;
    int width;
};

class RecordLayout
{
public:
    template <std::size_t N>
    constexpr explicit RecordLayout(const FieldSpec (&fields)[N]) : m_fields(fields, N)
    {
    }

    constexpr int fieldCount() const { return int(m_fields.size()); }
    constexpr const FieldSpec &field(int i) const { return m_fields[std::size_t(i)]; }
    constexpr int width(int i) const { return field(i).width; }
    // Offset of field i's length byte from the start of the record.
    constexpr int offset(int i) const
    {
        int o = 0;
        for (int j = 0; j < i; ++j)
            o += m_fields[std::size_t(j)].width + 1;
        return o;
    }
    constexpr int recordSize() const { return offset(fieldCount()); }

    // Index of the field with this exact name, or -1.
    int indexOf(QStringView name) const;

    // Value of one field: its used bytes (never more than the width, whatever
    // the length byte says) converted from Windows-1252 and trimmed. Bytes
    // after the used length are never looked at.
    static QString decodeField(const char *field, int width);
    // The stored characters of a field, trimmed, as bytes of the file: no
    // further than the length byte says nor than the field's width.
    static std::pair<const char *, const char *> trimmedBytes(const char *field, int width);
    // The same into an existing string, reusing its storage: sequential
    // scans decode millions of fields without allocating for each.
    static void decodeField(const char *field, int width, QString &out);
    // The bytes stored for a value: trimmed, at most 255 characters
    // considered, converted to Windows-1252 and cut to the width.
    static QByteArray encodeField(QStringView value, int width);

    // record points at recordSize() bytes; values has fieldCount() entries.
    void decode(const char *record, std::span<QString> values) const;
    // Writes every field into record, clearing the bytes after each value so
    // that nothing of an earlier record lingers in the file.
    void encode(std::span<const QString> values, char *record) const;
    QByteArray encode(std::span<const QString> values) const;

    // A length byte greater than its field's width: never written by this
    // program, found in damaged files.
    struct LengthAnomaly
    {
        int field;
        int offset;
        int length;
    };
    std::vector<LengthAnomaly> lengthAnomalies(const char *record) const;

private:
    std::span<const FieldSpec> m_fields;
};
