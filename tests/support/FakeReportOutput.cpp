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
        job.pdf = QDir(m_directory).filePath(u"print-%1.pdf"_s.arg(printed.size() + 1));
        QString renderError;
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
    if (!m_failPreview)
        return true;
    m_failPreview = false;
    if (error)
        *error = failureText;
    return false;
}
