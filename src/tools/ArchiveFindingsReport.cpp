/*
 * Builds a ListReport table of the findings: the title, the count line, six column headings with
 * their widths, the row count, and a callback that gives each row's column texts. The callback
 * captures findings by reference, so the findings must outlive the pages.
 */
#include "tools/ArchiveFindingsReport.h"

#include "tools/ArchiveFindings.h"
#include "tools/ToolsTexts.h"

namespace ArchiveFindingsReport {

namespace {

ListReport::Table table(const std::vector<RecordFinding> &findings, QString countLine)
{
    using namespace ToolsTexts::Archive;
    return {
        printTitle(),
        std::move(countLine),
        {numberColumn(), nameColumn(), fieldColumn(), valueColumn(), verdictColumn(), explanationColumn()},
        {46, 220, 110, 200, 84, 386.9},
        qsizetype(findings.size()),
        [&findings](qsizetype row) { return ArchiveFindings::columns(findings[size_t(row)]); },
    };
}

} // namespace

Pages::Pages(const std::vector<RecordFinding> &findings, QString countLine, QDate today)
    : ListReport::Pages(table(findings, std::move(countLine)), today)
{
}

} // namespace ArchiveFindingsReport
