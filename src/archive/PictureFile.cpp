#include "archive/PictureFile.h"

#include <QImageReader>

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
    if (!reader.read(&picture) && error)
        *error = reader.errorString();
    return picture;
}

} // namespace

QImage read(const QString &path, QString *error)
{
    raiseLimit();
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return readFrom(reader, error);
}

QImage read(const QString &path, QSize within, QString *error)
{
    raiseLimit();
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (size.isValid() && within.isValid() &&
        (size.width() > within.width() || size.height() > within.height()))
        reader.setScaledSize(size.scaled(within, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return readFrom(reader, error);
}

} // namespace PictureFile
