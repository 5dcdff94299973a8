#include "reports/ReportOutput.h"

#include "archive/ArchiveTexts.h"
#include "archive/SaveFile.h"
#include "archive/SystemError.h"
#include "platform/Guarded.h"
#include "platform/Platform.h"
#include "reports/PrintSystem.h"
#include "reports/ReportPreview.h"
#include "reports/ReportRenderer.h"
#include "reports/ReportTexts.h"

#include <QFile>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cerrno>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace Report;

namespace {

ReportOutput *installed = nullptr;

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// The pages the user asked for in the dialog: all, or a range of them.
PageRange chosenPages(int count, const QPrinter &printer)
{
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
    const bool printed = prepared && ReportOutput::instance().print(parent, *prepared, report.print,
                                                                    &error) != PrintResult::Failed;
    if (!printed)
        GeneralError::report(std::runtime_error(error.toStdString()));
}

bool QtReportOutput::printerInstalled() const
{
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
    if (options.printer.compare(u"Default"_s, Qt::CaseInsensitive) != 0) {
        const QPrinterInfo named = QPrinterInfo::printerInfo(options.printer);
        if (!named.isNull())
            printer.setPrinterName(named.printerName());
    }
    printer.setDocName(pages.title());
    printer.setCopyCount(qMax(1, options.copies));
    setUpPrinter(printer, pages);
    printer.setFromTo(0, 0);

    if (options.showDialog) {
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

void QtReportOutput::setUpPrinter(QPrinter &printer, const PageSource &pages)
{
    printer.setFullPage(true);
    if (pages.count() > 0)
        printer.setPageLayout(pageLayout(pages.blank(0)));
}

void QtReportOutput::setUpPrinter(QPrinter &printer, const PreparedReport &report)
{
    // The paper of the report's first page, so that the print dialog offers
    // the size and orientation the report is made for; positions are kept
    // from the paper's corner.
    printer.setFullPage(true);
    if (!report.pages.isEmpty())
        printer.setPageLayout(pageLayout(report.pages.first()));
}

bool QtReportOutput::printToPdf(const PreparedReport &report, const QString &path, QString *error)
{
    // Drawn into a file of its own first, so that the file asked for is
    // written whole or not at all.
    errno = 0;
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        setError(error, ReportTexts::Printing::noScratchFolder(SystemError::reason(errno)));
        return false;
    }
    const QString drawn = scratch.filePath(u"report.pdf"_s);
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(drawn);
        printer.setDocName(report.title);
        printer.setCreator(u"Vallora"_s);
        setUpPrinter(printer, report);
        if (!render(report, printer, error))
            return false;
    }
    QFile file(drawn);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, SystemError::onFile(file));
        return false;
    }
    QString reason;
    if (!SaveFile::writeOutput(path, file.readAll(), &reason)) {
        setError(error, ArchiveTexts::fileReason(path, reason));
        return false;
    }
    return true;
}

bool QtReportOutput::printToPdf(const PageSource &pages, const QString &path, QString *error)
{
    // Drawn into a file of its own first, then copied piece by piece into a
    // new file beside the one asked for, which takes its place once
    // complete: the file is written whole or not at all, and a long sheet
    // never sits in memory whole.
    errno = 0;
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        setError(error, ReportTexts::Printing::noScratchFolder(SystemError::reason(errno)));
        return false;
    }
    const QString drawn = scratch.filePath(u"report.pdf"_s);
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(drawn);
        printer.setDocName(pages.title());
        printer.setCreator(u"Vallora"_s);
        setUpPrinter(printer, pages);
        if (!render(pages, printer, error))
            return false;
    }
    QFile file(drawn);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, SystemError::onFile(file));
        return false;
    }
    QSaveFile target(path);
    target.setDirectWriteFallback(false);
    if (!target.open(QIODevice::WriteOnly)) {
        setError(error, ArchiveTexts::fileReason(path, target.errorString()));
        return false;
    }
    while (!file.atEnd()) {
        const QByteArray piece = file.read(1 << 20);
        if (piece.isEmpty() && file.error() != QFile::NoError) {
            setError(error, SystemError::onFile(file));
            return false;
        }
        if (target.write(piece) != piece.size()) {
            setError(error, ArchiveTexts::fileReason(path, target.errorString()));
            return false;
        }
    }
    if (!target.commit()) {
        setError(error, ArchiveTexts::fileReason(path, target.errorString()));
        return false;
    }
    return true;
}

namespace {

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
