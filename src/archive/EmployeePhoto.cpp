#include "archive/EmployeePhoto.h"

#include "archive/PictureFile.h"
#include "archive/ProgramDir.h"
#include "archive/SaveFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>

namespace EmployeePhoto {

QImage readRecordPhoto(qint64 number, QSize within)
{
    if (!ProgramDir::ensureDirectory(DataFiles::photoDirectory()))
        return QImage();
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
    if (picture.isNull())
        return false;
    QImage opaque = picture;
    if (picture.hasAlphaChannel()) {
        opaque = QImage(picture.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter painter(&opaque);
        painter.drawImage(0, 0, picture);
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "jpg").write(opaque))
        return false;
    return SaveFile::write(path, jpeg);
}

} // namespace EmployeePhoto
