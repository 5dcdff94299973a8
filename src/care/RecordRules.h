// The rules every record of the archive is held to, and the one across
// records, that ArchiveCheck applies in its pass over the file: identifiers
// that fail their checks, a codice fiscale that disagrees with the record's date of
// birth, sex or birthplace, one codice fiscale in two records, and dates that
// cannot be read or a badge that expires before it is issued. The tools
// window and vallora-tool list the same findings.
#pragma once

#include "archive/EmployeeRecord.h"
#include "care/Birthplaces.h"
#include "care/CodFiscBirth.h"
#include "care/CodeTable.h"
#include "checks/CheckVerdict.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <vector>

struct RecordFinding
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

class RecordRules
{
public:
    explicit RecordRules(const BirthplaceTable &places = BirthplaceTable::official());

    // Room for the codes of this many records, known before the first.
    void reserve(qint64 records);

    // The fields the rules read: a record with only these decoded is
    // checked as the whole record is.
    static std::span<const EmployeeField> fields();

    using Report = std::function<void(const RecordFinding &)>;
    // Reports the findings of record number, field by field; its codice
    // fiscale is remembered for the records checked after it.
    void check(qint64 number, const EmployeeRecord &record, const Report &report);

private:
    // The first record holding a code. Its name is kept in m_names, one
    // text for all: a string kept per record would keep the memory of every
    // record's name from being used again for the next.
    struct Holder
    {
        qint64 record;
        qsizetype nameAt;
        qsizetype nameLength;
    };
    // Makes the findings of one record.
    struct Finder;

    // The first record holding the trimmed code typed (packed as code when it
    // fits), or nothing when there is none yet and holder becomes it.
    const Holder *firstHolder(QStringView typed, const std::optional<CodeTable::Code> &code, qint64 record,
                              const QString &name);
    // The table's names of a place as comparablePlaceName gives them.
    const QStringList &comparableNames(const QString &code);

    // One rule each, in the order their findings are reported. Those of the
    // birth data compare what a valid code says (birth) with the record.
    static bool checkIdentifiers(const Finder &found);
    void checkDuplicate(const Finder &found, QStringView typedCode,
                        const std::optional<CodeTable::Code> &code);
    static std::optional<CodFiscBirth> readBirth(const Finder &found, bool codeValid);
    static void checkBirthDate(const Finder &found, const std::optional<CodFiscBirth> &birth);
    static void checkSex(const Finder &found, const std::optional<CodFiscBirth> &birth);
    void checkBirthplace(const Finder &found, const std::optional<CodFiscBirth> &birth);
    static void checkBadgeDates(const Finder &found);

    const BirthplaceTable &m_places;
    // Codice fiscale as checked -> the first record holding it, in m_holders.
    CodeTable m_packedCodes;
    QHash<QString, qsizetype> m_codes; // codes with characters beyond Latin-1
    QList<Holder> m_holders;
    QString m_names;
    QHash<quint32, QStringList> m_placeNames; // place code -> comparable names
};
