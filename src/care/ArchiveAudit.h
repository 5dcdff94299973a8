// The archive checked record by record and as a whole: identifiers that fail
// their checks, a codice fiscale that disagrees with the record's date of
// birth, sex or birthplace, one codice fiscale in two records, and dates that
// cannot be read or a badge that expires before it is issued. The tools
// window and vallora-tool list the same findings.
#pragma once

#include "archive/EmployeeRecord.h"
#include "care/Birthplaces.h"
#include "checks/CheckVerdict.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>

struct AuditFinding
{
    enum class Kind
    {
        Wrong,      // the identifier's check fails
        Length,     // the identifier has the wrong length
        Differs,    // the field says otherwise than the codice fiscale
        Duplicate,  // an earlier record holds the same codice fiscale
        Unreadable, // a date, or the birth data of a codice fiscale, cannot be read
        Earlier,    // the badge expires before it is issued
    };

    qint64 record = 0;
    QString name; // the record's Dipendente
    EmployeeField field = EmployeeField::CodFisc;
    QString value; // the field as stored
    Kind kind = Kind::Wrong;
    // Differs: what the codice fiscale says (dd/mm/yy, M or F, the place's
    // code); Earlier: the issue date.
    QString detail;
    // Duplicate: the first record holding the code.
    qint64 otherRecord = 0;
    QString otherName;
};

// A date as typed in a record: day and month of one or two digits, a year of
// four, separated by "/"; nothing when it is no date of the calendar.
std::optional<QDate> readRecordDate(QStringView text);

class ArchiveAudit
{
public:
    explicit ArchiveAudit(const BirthplaceTable &places = BirthplaceTable::none());

    using Report = std::function<void(const AuditFinding &)>;
    // Reports the findings of record number, field by field; its codice
    // fiscale is remembered for the records checked after it.
    void check(qint64 number, const EmployeeRecord &record, const Report &report);

private:
    struct Holder
    {
        qint64 record;
        QString name;
    };
    const BirthplaceTable &m_places;
    QHash<QString, Holder> m_codes; // codice fiscale as checked -> first record holding it
};
