/*
 * Reads, tests and writes record photos at the paths DataFiles gives. Reading and storing first
 * make the photo folder, and a folder that cannot be made gives a null image or false.
 */
#include "archive/EmployeePhoto.h"

#include "archive/PictureFile.h"
#include "archive/ProgramDir.h"

#include <QFileInfo>

namespace EmployeePhoto {

QImage readRecordPhoto(qint64 number, QSize within)
{
    if (!ProgramDir::ensureDirectory(DataFiles::photoDirectory()))
        return QImage();
    // The default QSize is invalid, so without a size the photo is read at full size.
    if (within.isValid())
        return PictureFile::read(DataFiles::photo(number), within);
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
    return PictureFile::write(path, picture, "jpg");
}

} // namespace EmployeePhoto
