/*
 * Checks one record at a time against the field rules, and against the codes of the records
 * checked before it. check binds the record to a Finder and runs the rules in a fixed order. The
 * identifier check decides whether the code's birth data are read, and those data feed the date,
 * sex and birthplace comparisons. The first holder of each code is kept in m_holders, found
 * through m_packedCodes for codes that pack or m_codes for the rest, with its name stored as a
 * slice of m_names. A place's names are fetched and made comparable once per place code, then
 * cached.
 */
#include "care/RecordRules.h"

#include "archive/RecordDate.h"
#include "archive/TextRules.h"

#include <algorithm>
#include <utility>

namespace {

using Kind = RecordFinding::Kind;

std::optional<Kind> kindOf(CheckVerdict verdict)
{
    // Valid gives no finding; each other verdict becomes the finding of the same name.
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
        // Only Iban reaches here, since checkIdentifiers passes just the three identifier fields.
        return checkIban(value);
    }
}

QString twoDigits(int n)
{
    // Pads to two digits: 5 gives "05", and 85 stays "85".
    return QString::number(n).rightJustified(2, u'0');
}

} // namespace

// One record's findings, each with the record's number, name and the
// field's stored value.
struct RecordRules::Finder
{
    const QString &operator[](EmployeeField field) const { return record[field]; }
    void operator()(EmployeeField field, Kind kind, QString detail = {}, const Holder *other = nullptr,
                    QString otherName = {}) const
    {
        // Every finding carries the record's number, its Dipendente and the field as stored.
        // otherRecord and otherName are set only when a first holder is passed, which
        // checkDuplicate alone does.
        RecordFinding finding;
        finding.record = number;
        finding.name = record[EmployeeField::Dipendente];
        finding.field = field;
        finding.value = record[field];
        finding.kind = kind;
        finding.detail = std::move(detail);
        if (other) {
            finding.otherRecord = other->record;
            finding.otherName = std::move(otherName);
        }
        report(finding);
    }

    qint64 number;
    const EmployeeRecord &record;
    const Report &report;
};

// The table is held by reference and must outlive these rules.
RecordRules::RecordRules(const BirthplaceTable &places) : m_places(places) {}

std::span<const EmployeeField> RecordRules::fields()
{
    static constexpr EmployeeField read[] = {
        EmployeeField::Dipendente, EmployeeField::CodFisc,  EmployeeField::PartitaIva,
        EmployeeField::Iban,       EmployeeField::DataNasc, EmployeeField::Sesso,
        EmployeeField::LuogoNasc,  EmployeeField::DataRil,  EmployeeField::DataSca,
    };
    return read;
}

const RecordRules::Holder *RecordRules::firstHolder(QStringView typed,
                                                    const std::optional<CodeTable::Code> &code, qint64 record,
                                                    const QString &name)
{
    std::optional<qsizetype> held;
    if (code) {
        // The value stored with a new code is the index that the holder appended below will take,
        // so an index returned later points at that holder.
        held = m_packedCodes.findOrAdd(*code, qint32(m_holders.size()));
    } else {
        // Codes that do not pack are matched by their upper-cased text instead.
        const QString key = TextRules::toUpperAscii(typed);
        const auto known = m_codes.constFind(key);
        if (known != m_codes.cend())
            held = *known;
        else
            m_codes.insert(key, m_holders.size());
    }
    if (held)
        return &m_holders[*held];
    m_holders.append({record, m_names.size(), name.size()});
    m_names.append(name);
    return nullptr;
}

void RecordRules::reserve(qint64 records)
{
    m_packedCodes.reserve(records);
    m_holders.reserve(records);
}

const QStringList &RecordRules::comparableNames(const QString &code)
{
    // A letter and three digits, as one number.
    quint32 key = 0;
    // Each of the four characters takes one byte, so a letter and three digits fill the 32-bit
    // key.
    for (const QChar c : code)
        key = key << 8 | c.unicode();
    auto known = m_placeNames.find(key);
    if (known == m_placeNames.end()) {
        // Made comparable once and cached, so later records born in the same place reuse them.
        QStringList names = m_places.names(code);
        for (QString &name : names)
            name = comparablePlaceName(name);
        known = m_placeNames.insert(key, names);
    }
    return *known;
}

void RecordRules::check(qint64 number, const EmployeeRecord &record, const Report &report)
{
    const Finder found{number, record, report};
    // Where the code will be looked for is fetched while the identifiers
    // are checked: in a table of many codes it is rarely in the cache.
    const QStringView typedCode = TextRules::trimmedView(record[EmployeeField::CodFisc]);
    const std::optional<CodeTable::Code> code = CodeTable::pack(typedCode);
    if (code)
        m_packedCodes.prefetch(*code);

    // The order matters: checkIdentifiers decides codeValid, which readBirth needs, and the birth
    // data it returns feed the three comparisons after it.
    const bool codeValid = checkIdentifiers(found);
    // Duplicates are sought among all non-blank codes, valid or not.
    checkDuplicate(found, typedCode, code);
    const std::optional<CodFiscBirth> birth = readBirth(found, codeValid);
    checkBirthDate(found, birth);
    checkSex(found, birth);
    checkBirthplace(found, birth);
    checkBadgeDates(found);
}

// The identifiers, each as its check window judges it; whether the codice
// fiscale is a valid one.
bool RecordRules::checkIdentifiers(const Finder &found)
{
    bool codeValid = false;
    for (const EmployeeField field :
         {EmployeeField::CodFisc, EmployeeField::PartitaIva, EmployeeField::Iban}) {
        const QString &value = found[field];
        if (TextRules::isBlank(value))
            continue;
        const std::optional<Kind> kind = kindOf(checkIdentifier(field, value));
        if (kind)
            found(field, *kind);
        else if (field == EmployeeField::CodFisc)
            codeValid = true;
    }
    return codeValid;
}

// One code in two records: the later one names the first.
void RecordRules::checkDuplicate(const Finder &found, QStringView typedCode,
                                 const std::optional<CodeTable::Code> &code)
{
    if (typedCode.isEmpty())
        return;
    if (const Holder *held = firstHolder(typedCode, code, found.number, found[EmployeeField::Dipendente]))
        found(EmployeeField::CodFisc, Kind::Duplicate, {}, held, m_names.mid(held->nameAt, held->nameLength));
}

// What a person's valid code says, to compare with the record's own fields;
// a field left empty says nothing to compare.
std::optional<CodFiscBirth> RecordRules::readBirth(const Finder &found, bool codeValid)
{
    const QString &codFisc = found[EmployeeField::CodFisc];
    // A numeric code holds no birth data to read.
    if (!codeValid || isNumericCodFisc(codFisc))
        return std::nullopt;
    std::optional<CodFiscBirth> birth = readCodFiscBirth(codFisc);
    // A code that passes its check but whose places cannot hold a birth is reported as Unreadable
    // on the codice fiscale.
    if (!birth)
        found(EmployeeField::CodFisc, Kind::Unreadable);
    return birth;
}

void RecordRules::checkBirthDate(const Finder &found, const std::optional<CodFiscBirth> &birth)
{
    const QString &birthDate = found[EmployeeField::DataNasc];
    if (TextRules::isBlank(birthDate))
        return;
    const std::optional<RecordDate::Day> date = RecordDate::read(birthDate);
    if (!date) {
        // An unreadable date is reported even when there are no birth data to compare it with.
        found(EmployeeField::DataNasc, Kind::Unreadable);
    } else if (birth && (date->day != birth->day || date->month != birth->month ||
                         !birthYearFits(birth->year, date->year))) {
        // Example: a code read as day 5, month 3, year 85 fits a stored 5 March 1985; against 1986
        // it reports Differs with the detail "05/03/85".
        found(EmployeeField::DataNasc, Kind::Differs,
              twoDigits(birth->day) + u'/' + twoDigits(birth->month) + u'/' + twoDigits(birth->year));
    }
}

void RecordRules::checkSex(const Finder &found, const std::optional<CodFiscBirth> &birth)
{
    const QStringView sex = TextRules::trimmedView(found[EmployeeField::Sesso]);
    if (!birth || sex.isEmpty())
        return;
    const char16_t said = birth->female ? u'F' : u'M';
    // The stored sex must be that single letter, in either case: "f" matches F, but "Femmina" is
    // reported.
    if (sex.size() != 1 || TextRules::toUpperAscii(sex[0].unicode()) != said)
        found(EmployeeField::Sesso, Kind::Differs, QString(QChar(said)));
}

void RecordRules::checkBirthplace(const Finder &found, const std::optional<CodFiscBirth> &birth)
{
    const QString &place = found[EmployeeField::LuogoNasc];
    // A foreign place code is not compared with the place table.
    if (!birth || TextRules::isBlank(place) || isForeignPlaceCode(birth->place))
        return;
    const QStringList &names = comparableNames(birth->place);
    // An unknown place code gives no names, so nothing is reported.
    if (names.isEmpty() || std::any_of(names.cbegin(), names.cend(),
                                       [&](const QString &known) { return samePlace(place, known); }))
        return;
    // The name as the table spells it, else its usual short form.
    const QString typed = loosePlaceName(comparablePlaceName(place));
    if (std::none_of(names.cbegin(), names.cend(),
                     [&](const QString &known) { return loosePlaceName(known) == typed; }))
        found(EmployeeField::LuogoNasc, Kind::Differs,
              birth->place + u' ' + m_places.names(birth->place).first());
}

// The badge's dates.
void RecordRules::checkBadgeDates(const Finder &found)
{
    const QString &issued = found[EmployeeField::DataRil];
    const QString &expires = found[EmployeeField::DataSca];
    std::optional<RecordDate::Day> issue;
    std::optional<RecordDate::Day> expiry;
    // The assignment inside the test keeps each date for the comparison below; a blank date stays
    // empty and is not reported.
    if (!TextRules::isBlank(issued) && !(issue = RecordDate::read(issued)))
        found(EmployeeField::DataRil, Kind::Unreadable);
    if (!TextRules::isBlank(expires) && !(expiry = RecordDate::read(expires)))
        found(EmployeeField::DataSca, Kind::Unreadable);
    // Earlier is judged only when both dates read; an expiry on the issue day itself is accepted.
    if (issue && expiry && *expiry < *issue)
        found(EmployeeField::DataSca, Kind::Earlier, TextRules::trimmed(issued));
}
