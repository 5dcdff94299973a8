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
#include <vector>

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

class ArchiveAudit
{
public:
    explicit ArchiveAudit(const BirthplaceTable &places = BirthplaceTable::official());

    // Room for the codes of this many records, known before the first.
    void reserve(qint64 records);

    using Report = std::function<void(const AuditFinding &)>;
    // Reports the findings of record number, field by field; its codice
    // fiscale is remembered for the records checked after it.
    void check(qint64 number, const EmployeeRecord &record, const Report &report);

private:
    // A code of Latin-1 characters, one byte each, as two numbers (never
    // both 0: a code has a first character above the blanks).
    struct PackedCode
    {
        quint64 first = 0;
        quint64 second = 0;
        bool operator==(const PackedCode &) const = default;
    };
    // The first record holding a code. Its name is kept in m_names, one
    // text for all: a string kept per record would keep the memory of every
    // record's name from being used again for the next.
    struct Holder
    {
        qint64 record;
        qsizetype nameAt;
        qsizetype nameLength;
        PackedCode code; // when the code fits
    };
    // Packed codes -> index in m_holders, in one flat table of small slots
    // probed in place: a table of 100,000 codes stays within the cache's
    // reach, and the code itself is read only when its hash matches.
    class PackedTable
    {
    public:
        void reserve(qint64 count, const QList<Holder> &holders);
        // The index of the holder of code, or -1 after making index its.
        qsizetype findOrAdd(const PackedCode &code, qsizetype index, const QList<Holder> &holders);
        // Brings the code's first slot into the cache.
        void prefetch(const PackedCode &code) const;

    private:
        struct Slot
        {
            quint32 tag = 0; // the hash's high half
            qint32 index = -1;
        };
        static quint64 hashOf(const PackedCode &code);
        void grow(qsizetype slots, const QList<Holder> &holders);
        std::vector<Slot> m_slots;
        qsizetype m_count = 0;
    };

    // A code trimmed (and upper-cased here) as two numbers, when it fits.
    static std::optional<PackedCode> packed(QStringView typed);
    // The first record holding the trimmed code typed (packed as code when it
    // fits), or nothing when there is none yet and holder becomes it.
    const Holder *firstHolder(QStringView typed, const std::optional<PackedCode> &code, qint64 record,
                              const QString &name);
    // The table's names of a place as comparablePlaceName gives them.
    const QStringList &comparableNames(const QString &code);

    const BirthplaceTable &m_places;
    // Codice fiscale as checked -> the first record holding it, in m_holders.
    PackedTable m_packedCodes;
    QHash<QString, qsizetype> m_codes; // codes with characters beyond Latin-1
    QList<Holder> m_holders;
    QString m_names;
    QHash<quint32, QStringList> m_placeNames; // place code -> comparable names
};
