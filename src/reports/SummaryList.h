// The summary list printed by the search, badge import and work-log windows:
// a title bar, one line of monospaced text per entry, split over as many
// landscape pages as it needs, and the print date after the last line.
#pragma once

#include "reports/ReportModel.h"

#include <QString>
#include <QStringList>

namespace SummaryList {

// Each line of the list takes 12.822 units; the data band is 10 units taller
// than its text.
inline constexpr double kUnitsPerLine = 12.822;
inline constexpr double kBandExtra = 10.0;

// "Riepilogo dati": A4 landscape, bands ReportTitle (txtTitolo), MasterData
// (txtRiepilogo) and Footer (txtPagina, "Stampa eseguita in data [DATE]").
Report::Template listTemplate();

// Sets the title, replaces the lines and applies the height rule: what each
// window does before every print.
void fill(Report::Template &list, const QString &title, const QStringList &lines);

// txtRiepilogo becomes (its line count) × 12.822 units high and the band
// MasterData 10 units more.
void applyHeightRule(Report::Template &list);

} // namespace SummaryList
