// Sample photos for the tests, the screenshots and the benchmarks.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace SamplePhotos {

// A picture of that size in one opaque colour (32-bit RGB).
QImage solid(QSize size, QColor colour);

// A head-and-shoulders portrait of 614 × 788 pixels, larger than the photo
// frames, so that their scaling shows.
QImage portrait();

// The colour in the middle of a picture is that colour, within what a JPEG
// file keeps of it.
bool looksLike(const QImage &image, QColor colour);
// Writes image at path in format ("jpg", "bmp", ...), making its folder
// first; false when the file cannot be written.
bool write(const QString &path, const QImage &image, const char *format);
// Writes at path a JPEG of a small blue picture whose header claims size:
// to the decoder, a photo as large as that (too large to be decoded whole,
// past a few gigapixels), in a file of a few hundred bytes.
bool writeClaimingSize(const QString &path, QSize size);

} // namespace SamplePhotos
