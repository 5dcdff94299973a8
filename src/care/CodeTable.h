// Codici fiscali as numbers, and the table that finds the first record
// holding one among the archive's: one flat table of small slots probed in
// place, so that a table of 100,000 codes stays within the cache's reach and
// a code itself is read only when its hash matches.
#pragma once

#include <QStringView>
#include <QtGlobal>

#include <optional>
#include <vector>

class CodeTable
{
public:
    // A code of Latin-1 characters, one byte each, as two numbers (never
    // both 0: a code has a first character above the blanks).
    struct Code
    {
        quint64 first = 0;
        quint64 second = 0;
        bool operator==(const Code &) const = default;
    };

    // A trimmed code, its letters upper-cased, as two numbers; nothing when
    // it is longer than a codice fiscale or has characters beyond Latin-1.
    static std::optional<Code> pack(QStringView typed);

    // Room for this many codes, known before the first.
    void reserve(qint64 count);
    // The value given with code when it was first added, or nothing after
    // adding code with value.
    std::optional<qint32> findOrAdd(const Code &code, qint32 value);
    // Brings the code's first slot into the cache, for a findOrAdd soon.
    void prefetch(const Code &code) const;
    qsizetype size() const { return qsizetype(m_entries.size()); }

    // What the table goes by: the low bits pick a code's first slot, the
    // high half is kept in the slot so that only a code whose hash matches
    // is read.
    static quint64 hashOf(const Code &code);

private:
    struct Slot
    {
        quint32 tag = 0;   // the hash's high half
        qint32 entry = -1; // in m_entries, -1 when free
    };
    struct Entry
    {
        Code code;
        qint32 value;
    };
    void grow(std::size_t slots);
    // Where code is, or the free slot where it would go.
    Slot &slotOf(const Code &code, quint32 tag, quint64 hash);

    std::vector<Slot> m_slots;
    std::vector<Entry> m_entries;
};
