// Printing badges for many from the tools window: the A4 sheets of the
// chosen records in the preview or on the printer, and the calibration page
// that lets the user set the stored margins for the printer in one try.
// Each shows its own messages; the print settings are those the badge's
// print window stores.
#pragma once

#include <QtGlobal>

#include <vector>

class QWidget;

namespace BadgeSheetPrint {

// The A4 sheets of these records (record numbers) in the preview window.
void preview(QWidget *parent, const std::vector<qint64> &numbers);
// The print dialog, then the sheets of these records on the printer.
void print(QWidget *parent, const std::vector<qint64> &numbers);
// The calibration page with the stored margins and orientation in the
// preview window, from which it is printed or saved as PDF.
void previewCalibration(QWidget *parent);

} // namespace BadgeSheetPrint
