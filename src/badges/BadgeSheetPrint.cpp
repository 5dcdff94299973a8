#include "badges/BadgeSheetPrint.h"

#include "archive/ProgramDir.h"
#include "archive/TextRules.h"
#include "badges/BadgeSettings.h"
#include "badges/BadgeSheet.h"
#include "badges/BadgeSheetTexts.h"
#include "platform/Platform.h"
#include "reports/ReportOutput.h"

#include <exception>

namespace BadgeSheetPrint {

namespace {

// The margins and orientation the badge's print window stored, as printing
// reads them; none when a margin does not hold a number.
struct Settings
{
    BadgeSheet::Margins margins;
    bool landscape = false;
};

std::optional<Settings> storedSettings()
{
    const PrintSettings::Stored stored = PrintSettings::read();
    Settings settings;
    settings.landscape = stored.orientation == PrintSettings::Orientation::Landscape;
    const auto read = [](const QString &text, double &value) {
        if (TextRules::isBlank(text))
            return true;
        const auto number = PrintSettings::printedMargin(text);
        if (!number)
            return false;
        value = *number;
        return true;
    };
    if (!read(stored.top, settings.margins.top) || !read(stored.left, settings.margins.left))
        return std::nullopt;
    return settings;
}

// Runs one output of the sheets; the single badge's warning when it fails,
// whatever the reason (a record gone, a margin that is no number, the
// printer refusing, no memory left for a picture).
template <class Output> void guardedOutput(QWidget *parent, Output &&output)
{
    bool done = false;
    try {
        done = output();
    } catch (const std::exception &) {
        done = false;
    }
    if (!done)
        Messages::warning(parent, BadgeSheetTexts::printFailed());
}

// The sheets of the records through out; false when they cannot be made or
// output.
template <class Out> bool sheets(QWidget *parent, const std::vector<qint64> &numbers, Out &&out)
{
    if (numbers.empty()) {
        Messages::information(parent, BadgeSheetTexts::noBadges());
        return true;
    }
    const auto settings = storedSettings();
    if (!settings)
        return false;
    // Every record is looked for before the first page goes out, so that a
    // record that is not there stops the print before the printer starts.
    if (!BadgeSheet::recordsPresent(DataFiles::archive(), numbers))
        return false;
    return out(BadgeSheet::storedSheet(DataFiles::archive(), numbers, settings->margins));
}

} // namespace

void preview(QWidget *parent, const std::vector<qint64> &numbers)
{
    guardedOutput(parent, [&] {
        return sheets(parent, numbers, [parent](const BadgeSheet::Pages &pages) {
            Report::PreviewOptions options;
            return ReportOutput::instance().previewPages(parent, pages, options, Report::PrintOptions());
        });
    });
}

void print(QWidget *parent, const std::vector<qint64> &numbers)
{
    guardedOutput(parent, [&] {
        return sheets(parent, numbers, [parent](const BadgeSheet::Pages &pages) {
            // A cancelled dialog, or no printer at all (the user has been
            // told), is no failure.
            return ReportOutput::instance().printPages(parent, pages, Report::PrintOptions()) !=
                   PrintResult::Failed;
        });
    });
}

void previewCalibration(QWidget *parent)
{
    guardedOutput(parent, [parent] {
        const auto settings = storedSettings();
        if (!settings)
            return false;
        const Report::Template page = BadgeSheet::calibrationTemplate(settings->margins, settings->landscape);
        const auto prepared = Report::prepare(page, Platform::instance().today());
        // Printed from the preview, or saved as PDF to print elsewhere.
        return prepared &&
               ReportOutput::instance().preview(parent, *prepared, Report::PreviewOptions(), page.print);
    });
}

} // namespace BadgeSheetPrint
