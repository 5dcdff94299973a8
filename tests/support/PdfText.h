// The text of a PDF file as pdftotext extracts it, pages separated by form
// feeds, for tests that check what a printout says.
#pragma once

#include <QString>

namespace PdfText {

// False when pdftotext is not installed (the test should skip).
bool available();

// The text, or a null string when the file cannot be read.
QString extract(const QString &pdfPath, bool keepLayout = false);

} // namespace PdfText
