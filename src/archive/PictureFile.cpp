#include "archive/PictureFile.h"

#include <QImageReader>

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

} // namespace PictureFile
