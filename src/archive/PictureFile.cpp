#include "archive/PictureFile.h"

#include "archive/SaveFile.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace PictureFile {

QImage read(const QString &path, QString *error)
{
    static const bool limitRaised = [] {
        QImageReader::setAllocationLimit(1024); // megabytes
        return true;
    }();
    Q_UNUSED(limitRaised);

    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage picture;
    if (!reader.read(&picture) && error)
        *error = reader.errorString();
    return picture;
}

bool write(const QString &path, const QImage &picture, const char *format)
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
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, format).write(opaque))
        return false;
    return SaveFile::write(path, bytes);
}

} // namespace PictureFile
