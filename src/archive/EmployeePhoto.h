// The employee's photo on disk: Anagrafica/Scheda_Dipendente_<n>.jpg beside
// the archive, and pictures the user loads from or saves to a file of his
// choice. Nothing here shows a message: a picture that cannot be read or
// written is a null picture or false, and the window shows its placeholder.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace EmployeePhoto {

// The photo of record n; null when the file is missing or unreadable, or
// the Anagrafica folder cannot be made. Given a size, a larger photo is
// read scaled to fit within it.
QImage readRecordPhoto(qint64 number, QSize within = QSize());
// Whether record n has a photo file, readable or not.
bool hasRecordPhoto(qint64 number);
// Writes the photo of record n as JPEG, replacing the earlier one only once
// the new one is complete.
bool storeRecordPhoto(qint64 number, const QImage &picture);

// Writes a JPEG at the encoder's default quality; transparent parts become
// white. An existing file is replaced only by a complete new one.
bool writeJpeg(const QString &path, const QImage &picture);

} // namespace EmployeePhoto
