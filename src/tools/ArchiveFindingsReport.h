// The findings of the archive check printed as a list: A4 landscape, the
// title and the count line at the top of every page, the columns of the
// tools window's list under their headings, the print date and the page
// number at the foot. Each page is laid out when it is drawn, so a list of
// many thousands of findings never lies whole in memory twice.
#pragma once

#include "care/RecordRules.h"
#include "reports/PageSource.h"

#include <QDate>

#include <vector>

namespace ArchiveFindingsReport {

// Rows of findings on one page.
inline constexpr int kRowsPerPage = 48;

class Pages : public Report::PageSource
{
public:
    // The findings must outlive the pages.
    Pages(const std::vector<RecordFinding> &findings, QString countLine, QDate today);

    QString title() const override;
    int count() const override;
    QSizeF paper(int index) const override;
    std::optional<Report::PreparedPage> page(int index, QString *error = nullptr) const override;

    // Page index as a template.
    Report::Template pageTemplate(int index) const;

private:
    const std::vector<RecordFinding> &m_findings;
    QString m_countLine;
    QDate m_today;
};

} // namespace ArchiveFindingsReport
