#include "archive/PictureFile.h"

#include "archive/SaveFile.h"
#include "archive/SystemError.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace PictureFile {

namespace {

void raiseLimit()
{
    static const bool limitRaised = [] {
        QImageReader::setAllocationLimit(1024); // megabytes
        return true;
    }();
    Q_UNUSED(limitRaised);
}

QImage readFrom(QImageReader &reader, QString *error)
{
    QImage picture;
    if (!reader.read(&picture)) {
        // A decoder that gives up part of the way (a truncated bitmap) may
        // leave a picture of the full size behind, its pixels never written.
        if (error)
            *error = reader.errorString();
        return QImage();
    }
    return picture;
}

bool exceeds(QSize size, QSize within)
{
    return size.width() > within.width() || size.height() > within.height();
}

QSize fitted(QSize size, QSize within)
{
    return size.scaled(within, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

// The file named and no other: a reader given a name that does not exist
// goes on to try it with every picture suffix appended, and would show
// "photo.jpg.png" for a missing "photo.jpg".
bool openExactly(QFile &file, QString *error)
{
    if (file.open(QIODevice::ReadOnly))
        return true;
    if (error)
        *error = SystemError::reasonOf(file);
    return false;
}

} // namespace

QImage read(const QString &path, QString *error)
{
    raiseLimit();
    QFile file(path);
    if (!openExactly(file, error))
        return QImage();
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    return readFrom(reader, error);
}

QImage read(const QString &path, QSize within, QString *error)
{
    raiseLimit();
    QFile file(path);
    if (!openExactly(file, error))
        return QImage();
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (size.isValid() && within.isValid() && exceeds(size, within))
        reader.setScaledSize(fitted(size, within));
    const QImage picture = readFrom(reader, error);
    // A decoder may tell one size and decode another (a GIF's screen and its
    // first image): what it gives is fitted all the same.
    if (within.isValid() && exceeds(picture.size(), within))
        return picture.scaled(fitted(picture.size(), within), Qt::IgnoreAspectRatio,
                              Qt::SmoothTransformation);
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
