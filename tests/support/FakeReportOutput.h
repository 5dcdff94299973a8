// The report output seam's double: installed while it lives, it records
// every report handed over for printing or preview, writes each printed one
// to a PDF file in the directory given, and answers as the test scripted.
#pragma once

#include "reports/ReportOutput.h"
#include "support/FakePlatform.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class FakeReportOutput : public ReportOutput
{
public:
    explicit FakeReportOutput(QString directory);
    ~FakeReportOutput() override;

    FakeReportOutput(const FakeReportOutput &) = delete;
    FakeReportOutput &operator=(const FakeReportOutput &) = delete;

    // The outcome of the next print requests, in order; with none queued a
    // print succeeds. Cancelled and NoPrinter write nothing; Failed writes
    // nothing and gives failureText as the reason.
    void queuePrintResult(PrintResult result) { m_printResults.append(result); }
    // The next preview fails as if printing from it had failed.
    void failNextPreview() { m_failPreview = true; }
    QString failureText = QStringLiteral("the printer refused the pages");

    struct Printed
    {
        Report::PreparedReport report;
        Report::PrintOptions options;
        PrintResult result;
        QString pdf; // the file written, for those printed
    };
    struct Previewed
    {
        Report::PreparedReport report;
        Report::PreviewOptions options;
        Report::PrintOptions printOptions;
    };
    QList<Printed> printed;
    QList<Previewed> previewed;

    PrintResult print(QWidget *parent, const Report::PreparedReport &report,
                      const Report::PrintOptions &options, QString *error = nullptr) override;
    bool preview(QWidget *parent, const Report::PreparedReport &report, const Report::PreviewOptions &options,
                 const Report::PrintOptions &printOptions, QString *error = nullptr) override;
    // Pages from a source are built whole and then handled as above (a
    // page the source cannot build fails with its reason); the counts tell
    // that the source's path was taken.
    PrintResult printPages(QWidget *parent, const Report::PageSource &pages,
                           const Report::PrintOptions &options, QString *error = nullptr) override;
    bool previewPages(QWidget *parent, const Report::PageSource &pages, const Report::PreviewOptions &options,
                      const Report::PrintOptions &printOptions, QString *error = nullptr) override;
    int pageSourcePrints = 0;
    int pageSourcePreviews = 0;

private:
    QString m_directory;
    QList<PrintResult> m_printResults;
    bool m_failPreview = false;
};

// What the test of a printing window needs: the platform double and the
// report output double, writing into a temporary directory of its own.
struct PrintingDoubles
{
    FakePlatform platform;
    QTemporaryDir directory;
    FakeReportOutput output{directory.path()};
};
