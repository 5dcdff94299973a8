// The findings of the archive check printed as a list: the columns of the
// tools window's list under their headings, in the order given.
#pragma once

#include "care/RecordRules.h"
#include "tools/ListReport.h"

#include <vector>

namespace ArchiveFindingsReport {

using ListReport::kRowsPerPage;

class Pages : public ListReport::Pages
{
public:
    // The findings must outlive the pages.
    Pages(const std::vector<RecordFinding> &findings, QString countLine, QDate today);
};

} // namespace ArchiveFindingsReport
