// A printed page as a picture, for tests that measure where things landed
// on the paper: the first page of a PDF file drawn by pdftoppm at a known
// resolution, and rectangles of one colour found in it, in millimetres from
// the paper's top-left corner.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace PdfPicture {

// False when pdftoppm is not installed.
bool available();

// The first page at dpi pixels per inch; null when the file cannot be drawn.
QImage firstPage(const QString &pdfPath, int dpi);

// The paper of a page drawn at dpi, in millimetres.
QSizeF paperMm(const QImage &page, int dpi);

// A rectangle drawn in colour (each channel within 60 of it) whose sides
// are at least minimumMm long, in millimetres from the paper's corner. An
// outline goes from the first to the last such row, and is measured to the
// middle of its lines; a bar is the first run of such rows, measured to its
// outer edges. None when nothing of the kind is drawn.
enum class Measure
{
    Outline,
    Bar
};
std::optional<QRectF> rectangleMm(const QImage &page, int dpi, const QColor &colour, QSizeF minimumMm,
                                  Measure measure);

// The same within slackMm round where one is expected (expectedMm, from the
// paper's corner), among others of its kind on the page (a sheet of cards):
// its sides at least three quarters of the expected ones.
std::optional<QRectF> rectangleNearMm(const QImage &page, int dpi, const QColor &colour,
                                      const QRectF &expectedMm, double slackMm, Measure measure);

} // namespace PdfPicture
