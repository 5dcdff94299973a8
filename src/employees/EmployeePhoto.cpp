/*
 * Reads and writes a record's photo file, named by the record number inside the photo directory.
 * Pictures are written as JPEG through a save file, so the old file is only replaced once a
 * complete new one is committed.
 */
#include "employees/EmployeePhoto.h"

#include "archive/ProgramDir.h"
#include "archive/SaveFile.h"
#include "platform/PictureFile.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

namespace EmployeePhoto {

QImage readRecordPhoto(qint64 number)
{
    // Reading and storing both make sure the photo directory exists first; if it cannot be
    // created, the read yields a null image.
    if (!ProgramDir::ensureDirectory(DataFiles::photoDirectory()))
        return QImage();
    return PictureFile::read(DataFiles::photo(number));
}

bool hasRecordPhoto(qint64 number)
{
    return QFileInfo::exists(DataFiles::photo(number));
}

bool storeRecordPhoto(qint64 number, const QImage &picture)
{
    if (!ProgramDir::ensureDirectory(DataFiles::photoDirectory()))
        return false;
    return writeJpeg(DataFiles::photo(number), picture);
}

bool writeJpeg(const QString &path, const QImage &picture)
{
    if (picture.isNull())
        return false;
    QImage opaque = picture;
    // JPEG has no alpha channel, so a picture with transparency is first painted over white, and
    // its transparent pixels come out white.
    if (picture.hasAlphaChannel()) {
        opaque = QImage(picture.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter painter(&opaque);
        painter.drawImage(0, 0, picture);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "jpg");
    if (!writer.write(opaque)) {
        // Cancelling discards the partly written file, so the existing photo stays as it was.
        file.cancelWriting();
        return false;
    }
    return SaveFile::commit(file);
}

} // namespace EmployeePhoto
