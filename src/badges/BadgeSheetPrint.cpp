#include "badges/BadgeSheetPrint.h"

namespace BadgeSheetPrint {

void preview(QWidget *, const std::vector<qint64> &) {}

void print(QWidget *, const std::vector<qint64> &) {}

void printCalibration(QWidget *) {}

} // namespace BadgeSheetPrint
