// The employee sheet: one A4 page with the employee's name in a title bar,
// the photo and 25 labelled boxes holding the rest of the record. The
// preview and print windows fill it from what the records window shows.
#pragma once

#include "archive/EmployeeRecord.h"
#include "reports/ReportModel.h"

#include <QImage>
#include <QString>

#include <span>

namespace EmployeeSheet {

// One labelled box: a header bar with its label over a framed value. mm
// from the printable origin.
struct Cell
{
    double top;
    double left;
    double width;
    const char16_t *label;
    const char16_t *valueName; // the text object holding the value
    EmployeeField field;
};

std::span<const Cell> cells();

// "Scheda dipendente": A4 portrait, 10 mm margins; the photo imgLogo, the
// title bar shpTitolo with txtDipendente, then the cells, each drawn header
// bar, header label, value box, value.
Report::Template sheetTemplate();

// Fills the sheet as the preview and print windows do: portrait, the photo,
// then txtDipendente and every value object from the field of the same name,
// trimmed. fields holds the texts of the records window's fields (the
// attachment fields are not printed); a null photo leaves the box empty.
void fill(Report::Template &sheet, const EmployeeRecord &fields, const QImage &photo);

} // namespace EmployeeSheet
