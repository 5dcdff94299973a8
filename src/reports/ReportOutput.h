// Where prepared reports go: the printer, through the system's print dialog,
// or the preview window. The windows that print hand their prepared pages to
// this one seam; the program uses the Qt implementation, tests install a
// double that records the pages and writes them to PDF files.
#pragma once

#include "reports/PageSource.h"
#include "reports/ReportLayout.h"
#include "reports/ReportModel.h"

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

// What became of a print request.
enum class PrintResult
{
    Printed,   // the pages went to the printer
    Cancelled, // the print dialog was cancelled: nothing printed, nothing said
    NoPrinter, // no printer is installed: the user was told, nothing printed
    Failed,    // the printer refused the pages; nothing shown, error says why
};

class ReportOutput
{
public:
    virtual ~ReportOutput() = default;

    // The print dialog with the printer of the options preselected (the
    // system's default for "Default") and their number of copies, then the
    // pages on the printer the user confirmed.
    virtual PrintResult print(QWidget *parent, const Report::PreparedReport &report,
                              const Report::PrintOptions &options, QString *error = nullptr) = 0;

    // The modal preview window on the pages, with the buttons of the
    // options, until the user closes it; its print button prints with
    // printOptions. False, with the reason in error, when printing from the
    // preview failed: the preview closes then.
    virtual bool preview(QWidget *parent, const Report::PreparedReport &report,
                         const Report::PreviewOptions &options, const Report::PrintOptions &printOptions,
                         QString *error = nullptr) = 0;

    // The same for pages built one at a time (a sheet of many badges): each
    // page is built when it is drawn and let go afterwards. The source's
    // failure to build a page is a failure, with its reason in error.
    virtual PrintResult printPages(QWidget *parent, const Report::PageSource &pages,
                                   const Report::PrintOptions &options, QString *error = nullptr) = 0;
    virtual bool previewPages(QWidget *parent, const Report::PageSource &pages,
                              const Report::PreviewOptions &options, const Report::PrintOptions &printOptions,
                              QString *error = nullptr) = 0;

    // The seam in use: the real one unless a test installed another.
    static ReportOutput &instance();
    // Installs a double (not owned); nullptr goes back to the real seam.
    static void install(ReportOutput *output);
};

// Prepares the report for today's date and prints it through the seam in
// use, without a preview. A report that cannot be prepared or that the
// printer refuses goes to the general error report; a cancelled print
// dialog or a missing printer is no failure.
void printReport(QWidget *parent, const Report::Template &report);

// The real output: QPrintDialog and QPrinter, and the preview window.
class QtReportOutput : public ReportOutput
{
public:
    QtReportOutput() = default;
    // Asks installed() instead of the system whether any printer exists.
    explicit QtReportOutput(std::function<bool()> installed) : m_printerInstalled(std::move(installed)) {}

    PrintResult print(QWidget *parent, const Report::PreparedReport &report,
                      const Report::PrintOptions &options, QString *error = nullptr) override;
    bool preview(QWidget *parent, const Report::PreparedReport &report, const Report::PreviewOptions &options,
                 const Report::PrintOptions &printOptions, QString *error = nullptr) override;
    PrintResult printPages(QWidget *parent, const Report::PageSource &pages,
                           const Report::PrintOptions &options, QString *error = nullptr) override;
    bool previewPages(QWidget *parent, const Report::PageSource &pages, const Report::PreviewOptions &options,
                      const Report::PrintOptions &printOptions, QString *error = nullptr) override;

private:
    bool printerInstalled() const;

    std::function<bool()> m_printerInstalled;
};
