// The texts of badges for many: the names of the sheets and of the
// calibration page, the calibration page's instructions, and what the user
// is told when the sheets cannot be made.
#pragma once

#include <QString>

namespace BadgeSheetTexts {

// The print job and the preview's caption.
QString sheetName();
QString calibrationName();
// The one line printed on the calibration page; top and left are where
// the cross belongs, in millimetres from the paper's edges.
QString calibrationInstructions(const QString &top, const QString &left);
// A ruler's label: millimetres from the paper's edge.
QString rulerLabel(int millimetres);
// Printing or preview asked for no badge at all.
QString noBadges();
// A sheet that cannot be made or printed: the single badge's message.
QString printFailed();

} // namespace BadgeSheetTexts
