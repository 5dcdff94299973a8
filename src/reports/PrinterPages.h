// Pages on a QPrinter, without any window: the printer set up for them, and
// the pages as they go to a printer written into a PDF file. The print
// windows use the first; vallora-tool, which has no windows, both.
#pragma once

#include "reports/PageSource.h"
#include "reports/ReportLayout.h"

#include <QString>

class QPrinter;

namespace PrinterPages {

// A printer set up for the pages as printing hands them over: full page,
// the paper and orientation of the first page, so that the print dialog
// offers the size and orientation the report is made for.
void setUp(QPrinter &printer, const Report::PageSource &pages);
void setUp(QPrinter &printer, const Report::PreparedReport &report);

// The pages as they go to a printer, on a QPrinter writing a PDF file: the
// file is written whole or not at all. False with the reason in error.
bool toPdf(const Report::PageSource &pages, const QString &path, QString *error = nullptr);
bool toPdf(const Report::PreparedReport &report, const QString &path, QString *error = nullptr);

} // namespace PrinterPages
