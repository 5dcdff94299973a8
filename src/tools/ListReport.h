// A list of the tools window printed on A4 landscape: the title and a count
// line at the top of every page, the list's columns under their headings,
// the print date and the page number at the foot. Each page is laid out
// when it is drawn, from the rows it shows, so a list of many thousands of
// lines never lies whole in memory twice.
#pragma once

#include "reports/PageSource.h"

#include <QDate>
#include <QStringList>

#include <functional>
#include <vector>

namespace ListReport {

// Rows of the list on one page.
inline constexpr int kRowsPerPage = 48;

struct Table
{
    QString title;
    QString countLine;
    QStringList headings;
    // In report units, together the printable width of 277 mm.
    std::vector<double> widths;
    qsizetype rows = 0;
    // The texts of a row's columns, in the headings' order.
    std::function<QStringList(qsizetype row)> cells;
};

class Pages : public Report::PageSource
{
public:
    Pages(Table table, QDate today);

    QString title() const override;
    int count() const override;
    QSizeF paper(int index) const override;
    std::optional<Report::PreparedPage> page(int index, QString *error = nullptr) const override;

    // Page index as a template.
    Report::Template pageTemplate(int index) const;

private:
    Table m_table;
    QDate m_today;
};

} // namespace ListReport
