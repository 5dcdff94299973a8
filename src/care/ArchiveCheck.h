// The archive check as one pass over the archive file: every whole record
// read from a snapshot of the file (the shared lock goes as soon as it is
// copied), handed to RecordRules, and its findings reported as they come,
// with the counts that close vallora-tool's list and the tools window's.
#pragma once

#include "archive/EmployeeRecord.h"
#include "archive/Failure.h"
#include "care/RecordRules.h"

#include <QString>

#include <functional>

namespace ArchiveCheck {

struct Summary
{
    // The archive could not be read: its own message for the user (busy,
    // or no access) and the file, what failed and why, for the maintainers.
    Failure failure;
    bool stopped = false; // progress asked to stop before the end
    qint64 records = 0;   // whole records in the archive
    qint64 checked = 0;   // records checked
    qint64 tailBytes = 0; // a damaged partial record after the whole ones
    // Identifiers that their check window would not find valid (ERRATO,
    // LUNGHEZZA), and the records holding any; then the other findings.
    qint64 identifierFindings = 0;
    qint64 identifierRecords = 0;
    qint64 otherFindings = 0;
    qint64 otherRecords = 0;
    qint64 recordsWithFindings = 0; // of either kind

    qint64 findings() const { return identifierFindings + otherFindings; }
};

// Whether the finding is of an identifier that fails its check (ERRATO,
// LUNGHEZZA) rather than of the record's other data.
bool isIdentifierFinding(const RecordFinding &finding);

// Told after each record: how many were checked of how many; false stops
// the check there (the summary says stopped).
using Progress = std::function<bool(qint64 checked, qint64 records)>;

// Checks the archive at path, reporting each finding in record order.
// The archive is never created or changed.
Summary run(const QString &path, const RecordRules::Report &report, const Progress &progress = {});
// The same on an archive file already open, from its first record.
Summary run(ArchiveFile &file, const RecordRules::Report &report, const Progress &progress = {});

} // namespace ArchiveCheck
