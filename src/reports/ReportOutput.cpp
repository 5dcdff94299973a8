/*
 * Prints and previews prepared reports through a replaceable output. instance returns whatever was
 * installed, or else a single QtReportOutput. printReport prepares a template for the platform's
 * date and prints it, reporting a failure through GeneralError. QtReportOutput checks that there
 * are pages and printers, sets up the printer, optionally asks through the dialog, and renders the
 * chosen pages. Afterwards it checks both the printer's state and the print service's answer.
 * Previews run a modal ReportPreview and pass on any print error it recorded.
 */
#include "reports/ReportOutput.h"

#include "archive/SystemError.h"
#include "platform/Guarded.h"
#include "platform/Platform.h"
#include "reports/PrintSystem.h"
#include "reports/PrinterPages.h"
#include "reports/ReportPreview.h"
#include "reports/ReportRenderer.h"
#include "reports/ReportTexts.h"

#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace Report;

namespace {

// When this is null, the function-local Qt output is used; installing null restores it.
ReportOutput *installed = nullptr;

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// The pages the user asked for in the dialog: all, or a range of them.
PageRange chosenPages(int count, const QPrinter &printer)
{
    // Dialog pages count from 1 and are clamped to the page count. With 5 pages, 4 to 9 gives {3,
    // 4} and 7 to 9 gives {4, 4}. Without a chosen range the result is a default PageRange.
    if (printer.printRange() != QPrinter::PageRange || printer.fromPage() < 1)
        return {};
    const int from = qMin(printer.fromPage(), count);
    const int to = qBound(from, printer.toPage(), count);
    return {from - 1, to - 1};
}

} // namespace

ReportOutput &ReportOutput::instance()
{
    if (installed)
        return *installed;
    static QtReportOutput real;
    return real;
}

void ReportOutput::install(ReportOutput *output)
{
    installed = output;
}

void printReport(QWidget *parent, const Template &report)
{
    QString error;
    const auto prepared = prepare(report, Platform::instance().today(), &error);
    // Printing is not tried when preparing failed. Cancelled and NoPrinter count as done, so only
    // a failure reaches the error report, with the reason in error.
    const bool printed = prepared && ReportOutput::instance().print(parent, *prepared, report.print,
                                                                    &error) != PrintResult::Failed;
    if (!printed)
        GeneralError::report(std::runtime_error(error.toStdString()));
}

bool QtReportOutput::printerInstalled() const
{
    // A callable set in m_printerInstalled takes the place of asking Qt for the installed
    // printers.
    return m_printerInstalled ? m_printerInstalled() : !QPrinterInfo::availablePrinters().isEmpty();
}

PrintResult QtReportOutput::print(QWidget *parent, const PreparedReport &report, const PrintOptions &options,
                                  QString *error)
{
    return printPages(parent, PreparedPages(report), options, error);
}

PrintResult QtReportOutput::printPages(QWidget *parent, const PageSource &pages, const PrintOptions &options,
                                       QString *error)
{
    if (pages.count() == 0) {
        setError(error, ReportTexts::Printing::noPages());
        return PrintResult::Failed;
    }
    if (!printerInstalled()) {
        // The error box, with OK only, when the system has no printer at all.
        Messages::errorOk(parent, ReportTexts::Printing::noPrinter());
        return PrintResult::NoPrinter;
    }

    // A new printer starts on the system's default one.
    QPrinter printer(QPrinter::HighResolution);
    // "Default" in any letter case, or a name Qt does not know, leaves the system's default
    // printer.
    if (options.printer.compare(u"Default"_s, Qt::CaseInsensitive) != 0) {
        const QPrinterInfo named = QPrinterInfo::printerInfo(options.printer);
        if (!named.isNull())
            printer.setPrinterName(named.printerName());
    }
    printer.setDocName(pages.title());
    printer.setCopyCount(qMax(1, options.copies));
    PrinterPages::setUp(printer, pages);
    // A from/to of 0 clears any earlier range, so chosenPages treats the job as all pages unless
    // the dialog sets a range.
    printer.setFromTo(0, 0);

    if (options.showDialog) {
        // The QPointer turns null if the parent's deletion takes the dialog along while it runs,
        // and deleting a null pointer does nothing.
        QPointer<QPrintDialog> dialog = new QPrintDialog(&printer, parent);
        dialog->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                           QAbstractPrintDialog::PrintShowPageSize |
                           QAbstractPrintDialog::PrintCollateCopies);
        dialog->setMinMax(1, pages.count());
        const int result = Platform::instance().execModal(dialog);
        // The parent, and the dialog with it, may have gone while it ran.
        const bool confirmed = dialog && result == QDialog::Accepted;
        delete dialog.data();
        if (!confirmed)
            return PrintResult::Cancelled;
    }

    // A page that cannot be built part of the way withdraws the job.
    if (!render(pages, printer, error, chosenPages(pages.count(), printer), [&printer] { printer.abort(); }))
        return PrintResult::Failed;
    // This catches printer failures that render did not report itself.
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted) {
        setError(error, ReportTexts::Printing::printerError(printer.printerName()));
        return PrintResult::Failed;
    }
    // A queue that does not accept jobs takes nothing, and the printer
    // does not say so.
    if (PrintSystem::sentToService(printer)) {
        if (const QString refusal = PrintSystem::refusal(); !refusal.isEmpty()) {
            setError(error, ReportTexts::Printing::refused(printer.printerName(), refusal));
            return PrintResult::Failed;
        }
    }
    return PrintResult::Printed;
}

namespace {

// A window destroyed while it ran counts as success with no error. Otherwise its print result is
// read before the window is deleted.
bool runPreview(QPointer<ReportPreview> window, QString *error)
{
    Platform::instance().execModal(window);
    if (!window)
        return true;
    const bool printFailed = window->printFailed();
    if (printFailed)
        setError(error, window->printError());
    delete window.data();
    return !printFailed;
}

} // namespace

bool QtReportOutput::preview(QWidget *parent, const PreparedReport &report, const PreviewOptions &options,
                             const PrintOptions &printOptions, QString *error)
{
    return runPreview(new ReportPreview(parent, report, options, printOptions), error);
}

bool QtReportOutput::previewPages(QWidget *parent, const PageSource &pages, const PreviewOptions &options,
                                  const PrintOptions &printOptions, QString *error)
{
    return runPreview(new ReportPreview(parent, pages, options, printOptions), error);
}
