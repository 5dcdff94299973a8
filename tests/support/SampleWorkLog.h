// Sample work logs, for the tests, the screenshots and the benchmarks.
#pragma once

#include "worklog/WorkLogRecord.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace SampleWorkLog {

// Entry k of a numbered log: every field filled, as an office would type
// it:
//   Data      "<k mod 28 + 1>/03/2026", two digits each ("05/03/2026")
//   Attivita  "Manutenzione impianto <k>"
//   Luogo     "Cantiere di Forlì <k>"
//   Orario    "08:00 - 12:00"
//   TotOre    "4"
WorkLogRecord numbered(int k);

using Maker = std::function<WorkLogRecord(int k)>;

// The bytes of a log of entries 1 to count, as the work-log file holds them.
QByteArray bytes(int count, const Maker &make = numbered);

// Writes a work-log file of count entries at path, making its folder;
// replaces any file there. False when it cannot be written whole.
bool write(const QString &path, int count, const Maker &make = numbered);

} // namespace SampleWorkLog
