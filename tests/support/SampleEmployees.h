// Sample employees and archives of them, for the tests, the screenshots and
// the benchmarks.
#pragma once

#include "archive/EmployeeRecord.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace SampleEmployees {

// An employee with every field filled, accented letters and the euro sign
// included, as an office would type it.
EmployeeRecord complete();

// The complete employee with values a spreadsheet program is quick to turn
// into something else: markup and references, "Rossi & Figli", leading
// zeros, long digit strings, a formula, a number in exponent form, a note
// of the whole field's width.
EmployeeRecord awkward();

// Employee n of a numbered archive: every field filled, each with the
// field's name and n ("Indirizzo 3"), except
//   Dipendente   "Dipendente <n>"
//   Sesso        "M" for odd n, "F" for even n
//   DataNasc     "01/02/19<50 + n>"
//   Cap          "4752<n mod 10>"
//   CodFisc      "rssmra80a01h50<n mod 10>" (lower case, as a file may hold it)
//   PartitaIva   "0123456789<n mod 10>"
//   DataRil      "01/01/2026", DataSca "31/12/2028", DataAss "15/03/2010"
//   Iban         "IT60X054281110100000012345<n mod 10>"
EmployeeRecord numbered(int n);

} // namespace SampleEmployees

namespace SampleArchive {

// Makes record n (counted from 1) of a sample archive.
using Maker = std::function<EmployeeRecord(int n)>;

// The bytes of an archive of the numbered employees 1 to count, as the
// archive file holds them.
QByteArray bytes(int count);

// Writes an archive file of count records at path, record n being make(n),
// in pieces, so that a large archive never sits whole in memory. Replaces
// any file there; false when it cannot be written whole.
bool write(const QString &path, int count, const Maker &make = SampleEmployees::numbered);

// Record number (counted from 1) of the archive at path, or an empty record
// when the archive cannot be opened or holds no such record.
EmployeeRecord read(const QString &path, qint64 number);

} // namespace SampleArchive
