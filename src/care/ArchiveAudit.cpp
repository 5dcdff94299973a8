/*
 * Audits employee records one call at a time, and the audit carries state from record to record.
 * For each record, check() packs the trimmed codice fiscale and prefetches its table slot. It then
 * judges the three identifiers and looks up the first holder of the code, reporting a duplicate
 * when one exists. From a valid code it reads the birth data and compares it with the record's
 * date of birth, sex and birthplace, then checks the badge dates. The holders, their names, the
 * code tables and the place-name cache all persist across calls, so earlier records are the ones
 * later duplicates name; reserve() before the first call spares the table from growing.
 */
#include "care/ArchiveAudit.h"

#include "archive/RecordDate.h"
#include "archive/TextRules.h"
#include "care/CodFiscBirth.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

using Kind = AuditFinding::Kind;

// Valid yields no finding; the final return covers a verdict outside the three enumerators.
std::optional<Kind> kindOf(CheckVerdict verdict)
{
    switch (verdict) {
    case CheckVerdict::Valid:
        return std::nullopt;
    case CheckVerdict::Wrong:
        return Kind::Wrong;
    case CheckVerdict::Length:
        return Kind::Length;
    }
    return std::nullopt;
}

// The verdict the records window's buttons lead to for one stored field: a
// codice fiscale of digits only goes to the partita IVA check.
CheckVerdict checkIdentifier(EmployeeField field, const QString &value)
{
    switch (field) {
    case EmployeeField::CodFisc:
        return isNumericCodFisc(value) ? partitaIvaVerdict(value) : checkCodFisc(value);
    case EmployeeField::PartitaIva:
        return partitaIvaVerdict(value);
    default:
        return checkIban(value);
    }
}

// Pads to at least two digits: 7 gives "07"; 123 stays "123", since nothing is cut.
QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

} // namespace

ArchiveAudit::ArchiveAudit(const BirthplaceTable &places) : m_places(places) {}

// Character i goes into byte i % 8 of first for i below 8, else of second, after upper-casing:
// "AB" packs first as 0x4241. Codes that are too long, or have any character at or above 0x100, go
// to the string table instead.
std::optional<ArchiveAudit::PackedCode> ArchiveAudit::packed(QStringView typed)
{
    PackedCode code;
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

// The holder's index is offered to the table as m_holders.size() before the holder exists; on -1
// the holder is appended, so that index becomes valid. The name is appended to m_names and located
// by offset and length.
const ArchiveAudit::Holder *ArchiveAudit::firstHolder(QStringView typed,
                                                      const std::optional<PackedCode> &code, qint64 record,
                                                      const QString &name)
{
    qsizetype held;
    if (code) {
        held = m_packedCodes.findOrAdd(*code, m_holders.size(), m_holders);
    } else {
        const QString key = TextRules::toUpperAscii(typed);
        const auto known = m_codes.constFind(key);
        held = known == m_codes.cend() ? -1 : *known;
        if (held < 0)
            m_codes.insert(key, m_holders.size());
    }
    if (held >= 0)
        return &m_holders[held];
    m_holders.append({record, m_names.size(), name.size(), code.value_or(PackedCode())});
    m_names.append(name);
    return nullptr;
}

// Keeps at least twice as many slots as codes, rounded up to a power of two: 100,000 records give
// 262,144 slots.
void ArchiveAudit::PackedTable::reserve(qint64 count, const QList<Holder> &holders)
{
    if (count * 2 > qint64(m_slots.size()))
        grow(qsizetype(std::bit_ceil(quint64(count) * 2)), holders);
}

// Slot positions depend on the table size, so every packed holder is inserted again; holders with
// a zero first half came through the string table and are skipped.
void ArchiveAudit::PackedTable::grow(qsizetype slots, const QList<Holder> &holders)
{
    m_slots.assign(std::size_t(slots), Slot());
    m_count = 0;
    for (qsizetype i = 0; i < holders.size(); ++i) {
        if (holders[i].code.first != 0)
            findOrAdd(holders[i].code, i, holders);
    }
}

// The two halves are mixed with different odd multipliers, and the high bits are folded down,
// because the mask keeps only the low bits.
quint64 ArchiveAudit::PackedTable::hashOf(const PackedCode &code)
{
    quint64 hash = code.first * 0x9E3779B97F4A7C15ULL ^ code.second * 0xC2B2AE3D27D4EB4FULL;
    return hash ^ hash >> 29;
}

// Touches the same first slot findOrAdd will probe; an empty table is skipped because its mask
// would wrap.
void ArchiveAudit::PackedTable::prefetch(const PackedCode &code) const
{
    if (!m_slots.empty())
        __builtin_prefetch(&m_slots[hashOf(code) & (m_slots.size() - 1)]);
}

// Growth keeps the table at most half full, with at least 64 slots and a power-of-two size, so
// probing always reaches an empty slot (index -1). Linear probing compares the 32-bit tag first
// and reads the holder's code only when the tags match.
qsizetype ArchiveAudit::PackedTable::findOrAdd(const PackedCode &code, qsizetype index,
                                               const QList<Holder> &holders)
{
    if ((m_count + 1) * 2 > qsizetype(m_slots.size()))
        grow(std::max<qsizetype>(64, qsizetype(m_slots.size()) * 2), holders);
    const std::size_t mask = m_slots.size() - 1;
    const quint64 hash = hashOf(code);
    const quint32 tag = quint32(hash >> 32);
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        Slot &slot = m_slots[at];
        if (slot.index < 0) {
            slot = {tag, qint32(index)};
            ++m_count;
            return -1;
        }
        if (slot.tag == tag && holders[slot.index].code == code)
            return slot.index;
    }
}

void ArchiveAudit::reserve(qint64 records)
{
    m_packedCodes.reserve(records, m_holders);
    m_holders.reserve(records);
}

// Each UTF-16 unit is shifted in by 8 bits, so a four-character code such as "A123" fills the
// 32-bit key; the converted names are cached per key.
const QStringList &ArchiveAudit::comparableNames(const QString &code)
{
    // A letter and three digits, as one number.
    quint32 key = 0;
    for (const QChar c : code)
        key = key << 8 | c.unicode();
    auto known = m_placeNames.find(key);
    if (known == m_placeNames.end()) {
        QStringList names = m_places.names(code);
        for (QString &name : names)
            name = comparablePlaceName(name);
        known = m_placeNames.insert(key, names);
    }
    return *known;
}

void ArchiveAudit::check(qint64 number, const EmployeeRecord &record, const Report &report)
{
    const QString &name = record[EmployeeField::Dipendente];
    const auto found = [&](EmployeeField field, Kind kind, QString detail = {}) {
        AuditFinding finding;
        finding.record = number;
        finding.name = name;
        finding.field = field;
        finding.value = record[field];
        finding.kind = kind;
        finding.detail = std::move(detail);
        report(finding);
    };

    // Where the code will be looked for is fetched while the identifiers
    // are checked: in a table of many codes it is rarely in the cache.
    const QString &codFisc = record[EmployeeField::CodFisc];
    const QStringView typedCode = TextRules::trimmedView(codFisc);
    const std::optional<PackedCode> code = packed(typedCode);
    if (code)
        m_packedCodes.prefetch(*code);

    // The identifiers, each as its check window judges it.
    bool codeValid = false;
    // A blank field is not judged; codeValid is set only when the codice fiscale passes, including
    // a numeric one passed by the partita IVA check.
    for (const EmployeeField field :
         {EmployeeField::CodFisc, EmployeeField::PartitaIva, EmployeeField::Iban}) {
        const QString &value = record[field];
        if (TextRules::isBlank(value))
            continue;
        const std::optional<Kind> kind = kindOf(checkIdentifier(field, value));
        if (kind)
            found(field, *kind);
        else if (field == EmployeeField::CodFisc)
            codeValid = true;
    }

    // One code in two records: the later one names the first.
    if (!typedCode.isEmpty()) {
        // An empty code is never remembered, so blank codes never count as duplicates.
        const Holder *held = firstHolder(typedCode, code, number, name);
        if (held) {
            AuditFinding finding;
            finding.record = number;
            finding.name = name;
            finding.field = EmployeeField::CodFisc;
            finding.value = codFisc;
            finding.kind = Kind::Duplicate;
            finding.otherRecord = held->record;
            finding.otherName = m_names.mid(held->nameAt, held->nameLength);
            report(finding);
        }
    }

    // What a person's valid code says against the record's own fields; a
    // field left empty says nothing to compare.
    std::optional<CodFiscBirth> birth;
    // A numeric code carries no birth data; a valid letter code whose birth part cannot be read is
    // reported as Unreadable.
    if (codeValid && !isNumericCodFisc(codFisc)) {
        birth = readCodFiscBirth(codFisc);
        if (!birth)
            found(EmployeeField::CodFisc, Kind::Unreadable);
    }
    const QString &birthDate = record[EmployeeField::DataNasc];
    if (!TextRules::isBlank(birthDate)) {
        const std::optional<RecordDate::Day> date = RecordDate::read(birthDate);
        if (!date) {
            found(EmployeeField::DataNasc, Kind::Unreadable);
        } else if (birth && (date->day != birth->day || date->month != birth->month ||
                             !birthYearFits(birth->year, date->year))) {
            // The detail gives the code's day, month and year: a birth of 3 July '85 reads
            // "03/07/85".
            found(EmployeeField::DataNasc, Kind::Differs,
                  twoDigits(birth->day) + u'/' + twoDigits(birth->month) + u'/' + twoDigits(birth->year));
        }
    }
    const QStringView sex = TextRules::trimmedView(record[EmployeeField::Sesso]);
    if (birth && !sex.isEmpty()) {
        const char16_t said = birth->female ? u'F' : u'M';
        // The field must be exactly one character and match in either case: "m" passes for M,
        // while "Male" differs.
        if (sex.size() != 1 || TextRules::toUpperAscii(sex[0].unicode()) != said)
            found(EmployeeField::Sesso, Kind::Differs, QString(QChar(said)));
    }
    const QString &place = record[EmployeeField::LuogoNasc];
    // Foreign codes, and codes the table has no names for, are not compared. The place matches
    // either exactly or in its loose form, and the first table name is shown.
    if (birth && !TextRules::isBlank(place) && !isForeignPlaceCode(birth->place)) {
        const QStringList &names = comparableNames(birth->place);
        // The name as the table spells it, else its usual short form.
        const auto loosely = [&] {
            const QString typed = loosePlaceName(comparablePlaceName(place));
            return std::any_of(names.cbegin(), names.cend(),
                               [&](const QString &known) { return loosePlaceName(known) == typed; });
        };
        if (!names.isEmpty() &&
            std::none_of(names.cbegin(), names.cend(),
                         [&](const QString &known) { return samePlace(place, known); }) &&
            !loosely())
            found(EmployeeField::LuogoNasc, Kind::Differs,
                  birth->place + u' ' + m_places.names(birth->place).first());
    }

    // The badge's dates.
    const QString &issued = record[EmployeeField::DataRil];
    const QString &expires = record[EmployeeField::DataSca];
    std::optional<RecordDate::Day> issue;
    std::optional<RecordDate::Day> expiry;
    // Each date is read only when it is not blank, and a date that cannot be read leaves its
    // optional empty, so the order check below needs both dates readable.
    if (!TextRules::isBlank(issued) && !(issue = RecordDate::read(issued)))
        found(EmployeeField::DataRil, Kind::Unreadable);
    if (!TextRules::isBlank(expires) && !(expiry = RecordDate::read(expires)))
        found(EmployeeField::DataSca, Kind::Unreadable);
    if (issue && expiry && *expiry < *issue)
        found(EmployeeField::DataSca, Kind::Earlier, TextRules::trimmed(issued));
}
