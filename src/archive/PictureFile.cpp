#include "archive/PictureFile.h"

#include "archive/SaveFile.h"
#include "archive/SystemError.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <cstring>

namespace PictureFile {

namespace {

// JPEG markers without a length: the restart markers RST0–RST7, the start
// of the image and TEM.
bool standalone(uchar marker)
{
    return (marker >= 0xD0 && marker <= 0xD8) || marker == 0x01;
}

// Whether the JPEG in these bytes goes on to its end-of-image marker. The
// JPEG decoder meets data that stop short with a warning only, and hands
// back a picture of the full size whose missing part is grey: a file cut
// off, wherever the cut lies, is told here by walking its segments. A
// segment's length is skipped whole; after each start of scan the entropy-
// coded data run to the next marker that is neither a stuffed FF 00 nor a
// restart marker (a progressive picture has several scans). Bytes where a
// marker should be are skipped, as the decoder skips them; whatever follows
// the end of the image does not matter.
bool reachesEnd(const uchar *data, qsizetype size)
{
    if (size < 2 || data[0] != 0xFF || data[1] != 0xD8)
        return false;
    const auto nextFF = [&](qsizetype from) -> qsizetype {
        if (from >= size)
            return -1;
        const void *found = std::memchr(data + from, 0xFF, size_t(size - from));
        return found ? static_cast<const uchar *>(found) - data : -1;
    };
    qsizetype at = 2;
    for (;;) {
        // The marker: FF, any fill bytes FF, then its code.
        at = nextFF(at);
        if (at < 0)
            return false;
        while (at < size && data[at] == 0xFF)
            ++at;
        if (at >= size)
            return false;
        const uchar marker = data[at++];
        if (marker == 0xD9)
            return true;
        if (marker == 0x00 || standalone(marker))
            continue;
        if (size - at < 2)
            return false;
        const int length = (data[at] << 8) | data[at + 1];
        if (length < 2 || size - at < length)
            return false;
        at += length;
        if (marker != 0xDA)
            continue;
        // Entropy-coded data, up to the next true marker.
        for (;;) {
            const qsizetype ff = nextFF(at);
            if (ff < 0)
                return false;
            qsizetype code = ff + 1;
            while (code < size && data[code] == 0xFF)
                ++code;
            if (code >= size)
                return false;
            if (data[code] != 0x00 && !(data[code] >= 0xD0 && data[code] <= 0xD7)) {
                at = ff;
                break;
            }
            at = code + 1;
        }
    }
}

bool reachesEnd(QFile &file)
{
    const qint64 size = file.size();
    if (uchar *mapped = size > 0 ? file.map(0, size) : nullptr) {
        const bool whole = reachesEnd(mapped, size);
        file.unmap(mapped);
        return whole;
    }
    // A file that cannot be mapped is read; the reader's place in it stays.
    const qint64 position = file.pos();
    const QByteArray bytes = file.seek(0) ? file.readAll() : QByteArray();
    file.seek(position);
    return reachesEnd(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size());
}

// Refuses a JPEG file that stops before its end of image, saying why.
bool refuseCutShort(QFile &file, QImageReader &reader, QString *error)
{
    if (reader.format() != "jpeg" || reachesEnd(file))
        return false;
    if (error)
        *error = QString::fromLatin1("Premature end of JPEG file");
    return true;
}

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
    if (refuseCutShort(file, reader, error))
        return QImage();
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
    if (refuseCutShort(file, reader, error))
        return QImage();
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

QImage readOrSheet(const QString &path, QSize size)
{
    QImage image = read(path);
    if (image.isNull()) {
        image = QImage(size, QImage::Format_RGB32);
        image.fill(QColor(0xF3, 0xF7, 0xFB));
    }
    return image;
}

QByteArray encode(const QImage &picture, const char *format)
{
    if (picture.isNull())
        return {};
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
        return {};
    return bytes;
}

bool write(const QString &path, const QImage &picture, const char *format)
{
    const QByteArray bytes = encode(picture, format);
    return !bytes.isEmpty() && SaveFile::write(path, bytes);
}

} // namespace PictureFile
