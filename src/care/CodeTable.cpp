/*
 * Packs codes into two 64-bit numbers and keeps them in an open-addressed table. Each slot holds a
 * hash tag and an index into m_entries, and a collision moves on to the next slot, wrapping by a
 * power-of-two mask. grow rebuilds every slot from m_entries, so an entry keeps its index while
 * the slots are replaced.
 */
#include "care/CodeTable.h"

#include "archive/TextRules.h"
#include "checks/CheckVerdict.h"

#include <algorithm>
#include <bit>

std::optional<CodeTable::Code> CodeTable::pack(QStringView typed)
{
    Code code;
    if (typed.size() > kCodFiscLength)
        return std::nullopt;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const char16_t c = TextRules::toUpperAscii(typed[i].unicode());
        if (c >= 0x100)
            return std::nullopt;
        (i < 8 ? code.first : code.second) |= quint64(c) << (8 * (i % 8));
    }
    return code;
}

quint64 CodeTable::hashOf(const Code &code)
{
    quint64 hash = code.first * 0x9E3779B97F4A7C15ULL ^ code.second * 0xC2B2AE3D27D4EB4FULL;
    // Folding the high bits down matters because only the low bits choose the slot.
    return hash ^ hash >> 29;
}

void CodeTable::reserve(qint64 count)
{
    if (count * 2 > qint64(m_slots.size()))
        grow(std::bit_ceil(std::size_t(count) * 2));
    m_entries.reserve(std::size_t(count));
}

void CodeTable::grow(std::size_t slots)
{
    m_slots.assign(slots, Slot());
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const quint64 hash = hashOf(m_entries[i].code);
        slotOf(m_entries[i].code, quint32(hash >> 32), hash) = {quint32(hash >> 32), qint32(i)};
    }
}

void CodeTable::prefetch(const Code &code) const
{
    // With no slots the mask would be 0 minus 1, so nothing is fetched.
    if (!m_slots.empty())
        __builtin_prefetch(&m_slots[hashOf(code) & (m_slots.size() - 1)]);
}

CodeTable::Slot &CodeTable::slotOf(const Code &code, quint32 tag, quint64 hash)
{
    const std::size_t mask = m_slots.size() - 1;
    // The loop always ends: the table is kept at most half full, so a free slot lies ahead.
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        Slot &slot = m_slots[at];
        if (slot.entry < 0 || (slot.tag == tag && m_entries[std::size_t(slot.entry)].code == code))
            return slot;
    }
}

std::optional<qint32> CodeTable::findOrAdd(const Code &code, qint32 value)
{
    // At most half the slots in use, so that a probe ends soon.
    if ((m_entries.size() + 1) * 2 > m_slots.size())
        grow(std::max<std::size_t>(64, m_slots.size() * 2));
    const quint64 hash = hashOf(code);
    const quint32 tag = quint32(hash >> 32);
    Slot &slot = slotOf(code, tag, hash);
    if (slot.entry >= 0)
        return m_entries[std::size_t(slot.entry)].value;
    slot = {tag, qint32(m_entries.size())};
    m_entries.push_back({code, value});
    return std::nullopt;
}
