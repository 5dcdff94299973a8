// Pictures read from files: the employees' photos, the pictures the user
// loads, the program's own pictures. Every one is read here, where the
// decoder's memory limit is raised once from Qt's 128 MB (a photo of about
// 34 megapixels) to 1 GB: enough for any camera's photo, while a damaged
// file still cannot ask for unbounded memory.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace PictureFile {

// The picture in the file, whatever its name's extension says; null when
// the file is missing or cannot be decoded (error then says why).
QImage read(const QString &path, QString *error = nullptr);

// The same, no larger than within (proportions kept): a larger picture is
// scaled while it is decoded, so that one too large to be read whole, or
// slow to read whole, is still shown where only a screenful is needed.
QImage read(const QString &path, QSize within, QString *error = nullptr);

// One of the program's own pictures, or a plain pale sheet of the given size
// should it ever fail to load, so that there is always something to show.
QImage readOrSheet(const QString &path, QSize size);

// The picture encoded in that format ("jpg", "bmp", "png" ...), its
// transparent parts made white; empty when it cannot be.
QByteArray encode(const QImage &picture, const char *format);
// Writes it so into a data file of the installation, replacing an existing
// file only by a complete new one.
bool write(const QString &path, const QImage &picture, const char *format);

} // namespace PictureFile
