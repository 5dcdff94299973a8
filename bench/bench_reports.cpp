// Printing a summary list: preparing and rendering to PDF a list of 10,000
// employee lines, against drawing the same lines straight onto a PDF writer
// with QPainter::drawText, page by page, in the same run.
#include "BenchRatio.h"

#include "platform/Fonts.h"
#include "reports/ReportLayout.h"
#include "reports/ReportRenderer.h"
#include "reports/SummaryList.h"
#include "search/EmployeeList.h"
#include "support/SampleEmployees.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

using namespace Qt::StringLiterals;

namespace {

// Ten thousand lines at 56 per page fill 178 full pages plus 32 lines on a 179th.
constexpr int kLines = 10'000;

const QStringList &listLines()
{
    // Built once on first use, so neither benchmark times the building of the lines and both draw
    // the same text.
    static const QStringList lines = [] {
        QStringList result;
        for (int n = 1; n <= kLines; ++n)
            result << EmployeeList::line(SampleEmployees::numbered(n));
        return result;
    }();
    return lines;
}

void BM_PlainDrawText(benchmark::State &state)
{
    const QStringList &lines = listLines();
    // With QPdfWriter's default 1,200 dpi, each report unit is 12.5 device pixels.
    const double unit = 1200.0 / 96.0; // device pixels per report unit
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(),
                           QPageLayout::Millimeter);
        // Full-page mode with zero margins puts the origin at the paper's corner, so positions
        // match the report's own page coordinates.
        layout.setMode(QPageLayout::FullPageMode);
        writer.setPageLayout(layout);
        QPainter painter(&writer);
        QFont font(Fonts::familyFor(u"Courier New"_s));
        font.setPointSizeF(8);
        painter.setFont(font);
        const double top = Report::mm(10) * unit;
        const double pitch = Report::points(8) + Report::kLineSpacing;
        const int perPage = 56;
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0 && i % perPage == 0)
                writer.newPage();
            // Row 0 lands at top + 9 × 12.5 = top + 112.5 device pixels, and each later row adds
            // pitch × 12.5.
            const double y = top + ((i % perPage) * pitch + 9) * unit;
            painter.drawText(QPointF(Report::mm(13) * unit, y), lines[i]);
        }
        painter.end();
        benchmark::DoNotOptimize(buffer.size());
        // Overwritten on each iteration, so the counter shows the size of the last PDF.
        state.counters["KB"] = double(buffer.size()) / 1024;
    }
    state.SetItemsProcessed(state.iterations() * lines.size());
}

// What the search window does before printing: fill and prepare.
std::optional<Report::PreparedReport> preparedList(Report::Template &list)
{
    SummaryList::fill(list, u"Riepilogo schede dipendenti in archivio"_s, listLines());
    // A fixed date means every run prepares the list against the same day.
    return Report::prepare(list, QDate(2026, 3, 5));
}

void BM_PrepareAndRenderList(benchmark::State &state)
{
    // One template is filled again on each iteration, so its creation stays outside the timing.
    Report::Template list = SummaryList::listTemplate();
    for (auto _ : state) {
        const auto report = preparedList(list);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // Rendering is attempted only when preparation produced a report.
        if (!report || !Report::renderToPdf(*report, buffer))
            state.SkipWithError("cannot print the list");
        benchmark::DoNotOptimize(buffer.size());
        state.counters["KB"] = double(buffer.size()) / 1024;
        state.counters["pages"] = report ? double(report->pages.size()) : 0;
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_PrepareList(benchmark::State &state)
{
    Report::Template list = SummaryList::listTemplate();
    for (auto _ : state) {
        const auto report = preparedList(list);
        benchmark::DoNotOptimize(report->pages.size());
    }
}

} // namespace

BENCHMARK(BM_PlainDrawText)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PrepareAndRenderList)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// Not part of any ratio; it shows how much of the combined time preparation alone takes.
BENCHMARK(BM_PrepareList)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Drawing text needs the GUI side of Qt, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Goal: preparing and rendering may take at most twice as long as the plain drawing.
    return BenchRatio::runAndReport(argc, argv, {{"BM_PrepareAndRenderList", "BM_PlainDrawText", 2.0}});
}
