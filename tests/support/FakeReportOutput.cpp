/*
 * Fake ReportOutput that installs itself while alive and records every print and preview. A print
 * takes a queued result, or Printed if none is queued. A Printed job is really rendered to a
 * numbered PDF in the given folder so the test can read it, and a failed render turns the job into
 * Failed. The page-source calls first collect every page into one prepared report and count the
 * call. They then go through print or preview, so they land in the same lists.
 */
#include "FakeReportOutput.h"

#include "reports/ReportRenderer.h"

#include <QDir>
#include <QtDebug>

using namespace Qt::StringLiterals;

FakeReportOutput::FakeReportOutput(QString directory) : m_directory(std::move(directory))
{
    ReportOutput::install(this);
}

FakeReportOutput::~FakeReportOutput()
{
    ReportOutput::install(nullptr);
    if (!m_printResults.isEmpty() || m_failPreview)
        qWarning("FakeReportOutput: %lld print results and %d preview failures were never used",
                 static_cast<long long>(m_printResults.size()), m_failPreview ? 1 : 0);
}

PrintResult FakeReportOutput::print(QWidget *, const Report::PreparedReport &report,
                                    const Report::PrintOptions &options, QString *error)
{
    Printed job{report, options, PrintResult::Printed, {}};
    if (!m_printResults.isEmpty())
        job.result = m_printResults.takeFirst();
    if (job.result == PrintResult::Printed) {
        // Numbered by position in printed, which holds every job. If the first job was cancelled,
        // the second writes print-2.pdf.
        job.pdf = QDir(m_directory).filePath(u"print-%1.pdf"_s.arg(printed.size() + 1));
        QString renderError;
        // A render failure reports the renderer's own text, not failureText, and leaves pdf empty.
        if (!Report::renderToPdf(report, job.pdf, &renderError)) {
            job.result = PrintResult::Failed;
            job.pdf.clear();
            if (error)
                *error = renderError;
        }
    } else if (job.result == PrintResult::Failed && error) {
        *error = failureText;
    }
    printed.append(job);
    return job.result;
}

bool FakeReportOutput::preview(QWidget *, const Report::PreparedReport &report,
                               const Report::PreviewOptions &options,
                               const Report::PrintOptions &printOptions, QString *error)
{
    previewed.append({report, options, printOptions});
    // The failure is used once: the flag clears itself, so the next preview succeeds again.
    if (!m_failPreview)
        return true;
    m_failPreview = false;
    if (error)
        *error = failureText;
    return false;
}

namespace {

// Every page of the source, as the test reads them back; none when one
// cannot be built.
std::optional<Report::PreparedReport> allPages(const Report::PageSource &pages, QString *error)
{
    Report::PreparedReport report;
    report.title = pages.title();
    // Stops at the first page that cannot be built, leaving the error that page() gave.
    for (int i = 0; i < pages.count(); ++i) {
        auto page = pages.page(i, error);
        if (!page)
            return std::nullopt;
        report.pages.append(std::move(*page));
    }
    return report;
}

} // namespace

PrintResult FakeReportOutput::printPages(QWidget *parent, const Report::PageSource &pages,
                                         const Report::PrintOptions &options, QString *error)
{
    // Counted before pages are built, so a source that fails still counts, though it gets no entry
    // in printed.
    ++pageSourcePrints;
    const auto report = allPages(pages, error);
    if (!report)
        return PrintResult::Failed;
    return print(parent, *report, options, error);
}

bool FakeReportOutput::previewPages(QWidget *parent, const Report::PageSource &pages,
                                    const Report::PreviewOptions &options,
                                    const Report::PrintOptions &printOptions, QString *error)
{
    ++pageSourcePreviews;
    // A failed source returns false without reaching preview, so previewed gets no entry.
    const auto report = allPages(pages, error);
    if (!report)
        return false;
    return preview(parent, *report, options, printOptions, error);
}
