// The employee search: up to ten text filters over the archive, one list line
// per record found, in list order; and the record behind a chosen line. Each
// call is one complete open, sequential read, close of the archive, but for
// a chosen line whose record the search already found in the archive as it
// still stands: that record alone is read.
#pragma once

#include "archive/EmployeeRecord.h"
#include "archive/Failure.h"
#include "archive/FileStamp.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace EmployeeSearch {

// The fields the ten filters are compared with, in the order of the filter
// fields: name, date of birth, citizenship, place of birth, codice fiscale,
// languages, qualification, department, duties, notes.
inline constexpr std::array<EmployeeField, 10> kFilterFields = {
    EmployeeField::Dipendente, EmployeeField::DataNasc, EmployeeField::Cittadinanza, EmployeeField::LuogoNasc,
    EmployeeField::CodFisc,    EmployeeField::Lingue,   EmployeeField::Qualifica,    EmployeeField::Reparto,
    EmployeeField::Mansioni,   EmployeeField::Note,
};

// The filter texts as typed, in that order.
using Filters = std::array<QString, 10>;

// The filters given: those not empty once trimmed.
int givenCount(const Filters &filters);

struct Result
{
    Failure failure;   // the archive could not be read
    int given = 0;     // the filters given
    QStringList lines; // the lines found, in list order
    // For each line, the last record of the archive whose line equals it
    // (listed or not), and the archive as the search read it.
    QList<qint64> numbers;
    FileStamp stamp;
};

// Lists every record of the archive at archivePath (created empty when
// missing) on which at least as many filters match as were given. A filter
// matches when its text as typed occurs in the field's stored value, both
// untrimmed and with only A–Z taken as a–z; the text is first converted to
// the archive's code page as a stored value would be. An empty filter never
// matches; a filter of blanks is not given but can match.
Result search(const QString &archivePath, const Filters &filters);

struct Choice
{
    Failure failure;   // the archive could not be read
    qint64 number = 0; // 0: no record has that line
    EmployeeRecord record;
    bool direct = false; // the hint's record was read, without a scan
};

// What a search found out about a line: its number and stamp in Result.
struct Hint
{
    qint64 number = 0;
    FileStamp stamp;
};

// The record whose list line equals line (both trimmed); of several such
// records, the last in file order. On a read failure part of the way, ok is
// false and the last record found before it is kept. When the archive still
// has the hint's stamp and the hint's record still gives the line, that
// record is the one, read alone.
Choice choose(const QString &archivePath, const QString &line, const Hint &hint = {});

} // namespace EmployeeSearch
