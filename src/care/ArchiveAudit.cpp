#include "care/ArchiveAudit.h"

#include "archive/TextRules.h"
#include "care/CodFiscBirth.h"

namespace {

using Kind = AuditFinding::Kind;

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
        return isNumericCodFisc(value) ? checkPartitaIva(value).verdict : checkCodFisc(value);
    case EmployeeField::PartitaIva:
        return checkPartitaIva(value).verdict;
    default:
        return checkIban(value);
    }
}

// One or two digits; -1 otherwise.
int smallNumber(QStringView text)
{
    if (text.isEmpty() || text.size() > 2)
        return -1;
    int n = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

} // namespace

std::optional<QDate> readRecordDate(QStringView text)
{
    const QStringView date = TextRules::trimmedView(text);
    const qsizetype first = date.indexOf(u'/');
    const qsizetype second = first < 0 ? -1 : date.indexOf(u'/', first + 1);
    if (second < 0)
        return std::nullopt;
    const QStringView yearText = date.sliced(second + 1);
    if (yearText.size() != 4)
        return std::nullopt;
    const int day = smallNumber(date.first(first));
    const int month = smallNumber(date.sliced(first + 1, second - first - 1));
    const int century = smallNumber(yearText.first(2));
    const int year = smallNumber(yearText.sliced(2));
    if (day < 0 || month < 0 || century < 0 || year < 0)
        return std::nullopt;
    const QDate result(century * 100 + year, month, day);
    if (!result.isValid())
        return std::nullopt;
    return result;
}

ArchiveAudit::ArchiveAudit(const BirthplaceTable &places) : m_places(places) {}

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

    // The identifiers, each as its check window judges it.
    bool codeValid = false;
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
    const QString &codFisc = record[EmployeeField::CodFisc];
    if (!TextRules::isBlank(codFisc)) {
        const QString key = TextRules::toUpperAscii(TextRules::trimmedView(codFisc));
        const auto held = m_codes.constFind(key);
        if (held == m_codes.cend()) {
            m_codes.insert(key, {number, name});
        } else {
            AuditFinding finding;
            finding.record = number;
            finding.name = name;
            finding.field = EmployeeField::CodFisc;
            finding.value = codFisc;
            finding.kind = Kind::Duplicate;
            finding.otherRecord = held->record;
            finding.otherName = held->name;
            report(finding);
        }
    }

    // What a person's valid code says against the record's own fields; a
    // field left empty says nothing to compare.
    std::optional<CodFiscBirth> birth;
    if (codeValid && !isNumericCodFisc(codFisc)) {
        birth = readCodFiscBirth(codFisc);
        if (!birth)
            found(EmployeeField::CodFisc, Kind::Unreadable);
    }
    const QString &birthDate = record[EmployeeField::DataNasc];
    if (!TextRules::isBlank(birthDate)) {
        const std::optional<QDate> date = readRecordDate(birthDate);
        if (!date) {
            found(EmployeeField::DataNasc, Kind::Unreadable);
        } else if (birth && (date->day() != birth->day || date->month() != birth->month ||
                             !birthYearFits(birth->year, date->year()))) {
            found(EmployeeField::DataNasc, Kind::Differs,
                  twoDigits(birth->day) + u'/' + twoDigits(birth->month) + u'/' + twoDigits(birth->year));
        }
    }
    const QString &sex = record[EmployeeField::Sesso];
    if (birth && !TextRules::isBlank(sex)) {
        const QChar said = birth->female ? u'F' : u'M';
        if (TextRules::toUpperAscii(TextRules::trimmedView(sex)) != QString(said))
            found(EmployeeField::Sesso, Kind::Differs, QString(said));
    }
    const QString &place = record[EmployeeField::LuogoNasc];
    if (birth && !TextRules::isBlank(place) && !isForeignPlaceCode(birth->place)) {
        const QStringList names = m_places.names(birth->place);
        if (!names.isEmpty() && !placeMatches(place, names))
            found(EmployeeField::LuogoNasc, Kind::Differs, birth->place + u' ' + names.first());
    }

    // The badge's dates.
    const QString &issued = record[EmployeeField::DataRil];
    const QString &expires = record[EmployeeField::DataSca];
    std::optional<QDate> issue;
    std::optional<QDate> expiry;
    if (!TextRules::isBlank(issued) && !(issue = readRecordDate(issued)))
        found(EmployeeField::DataRil, Kind::Unreadable);
    if (!TextRules::isBlank(expires) && !(expiry = readRecordDate(expires)))
        found(EmployeeField::DataSca, Kind::Unreadable);
    if (issue && expiry && *expiry < *issue)
        found(EmployeeField::DataSca, Kind::Earlier, TextRules::trimmed(issued));
}
