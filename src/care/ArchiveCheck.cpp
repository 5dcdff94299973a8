#include "care/ArchiveCheck.h"

#include "archive/EmployeeRecord.h"

namespace ArchiveCheck {

bool isIdentifierFinding(const RecordFinding &finding)
{
    return finding.kind == RecordFinding::Kind::Wrong || finding.kind == RecordFinding::Kind::Length;
}

Summary run(const QString &path, const RecordRules::Report &report, const Progress &progress)
{
    Summary summary;
    ArchiveFile file(path);
    if (!file.open(RecordFile::Mode::Snapshot)) {
        summary.failure = Failure::onFile(file);
        return summary;
    }
    summary.records = file.count();
    summary.tailBytes = file.byteSize() - summary.records * file.layout().recordSize();
    RecordRules rules;
    rules.reserve(summary.records);
    EmployeeRecord record;
    while (file.readNext(record)) {
        bool has[2] = {}; // identifiers, others
        rules.check(file.position(), record, [&](const RecordFinding &finding) {
            report(finding);
            const bool identifier = isIdentifierFinding(finding);
            ++(identifier ? summary.identifierFindings : summary.otherFindings);
            has[identifier ? 0 : 1] = true;
        });
        summary.identifierRecords += has[0] ? 1 : 0;
        summary.otherRecords += has[1] ? 1 : 0;
        summary.recordsWithFindings += has[0] || has[1] ? 1 : 0;
        summary.checked = file.position();
        if (progress && !progress(summary.checked, summary.records)) {
            summary.stopped = true;
            break;
        }
    }
    if (!file.errorString().isEmpty())
        summary.failure = Failure::onFile(file);
    return summary;
}

} // namespace ArchiveCheck
