/*
 * Builds sample pictures in memory and writes them as image files: a plain colour, a drawn
 * portrait, and a JPEG whose frame header is patched to claim a huge size. looksLike reads back
 * only the centre pixel, so a check with it holds only for a picture that is one colour in the
 * middle.
 */
#include "support/SamplePhotos.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>

namespace SamplePhotos {

QImage solid(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QImage portrait()
{
    QImage image(614, 788, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0, QColor(0xB8, 0xD4, 0xEA));
    sky.setColorAt(1, QColor(0xE8, 0xEF, 0xF5));
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2F, 0x4A, 0x66)); // shoulders
    p.drawEllipse(QRectF(97, 520, 420, 420));
    p.setBrush(QColor(0x5A, 0x3A, 0x22)); // hair
    p.drawRoundedRect(QRectF(182, 190, 250, 330), 120, 120);
    p.setBrush(QColor(0xE3, 0xB8, 0x96)); // neck and face
    p.drawRect(QRectF(272, 440, 70, 100));
    p.drawEllipse(QRectF(207, 240, 200, 250));
    return image;
}

bool looksLike(const QImage &image, QColor colour)
{
    if (image.isNull())
        return false;
    // Only the centre pixel is read, and each channel must differ by less than 24: a centre of
    // (10, 20, 250) against (0, 0, 255) differs by 10, 20 and 5, and passes.
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    return qAbs(c.red() - colour.red()) < 24 && qAbs(c.green() - colour.green()) < 24 &&
           qAbs(c.blue() - colour.blue()) < 24;
}

bool write(const QString &path, const QImage &image, const char *format)
{
    // The folder is made first; if that fails, && stops before the save is tried.
    return QDir().mkpath(QFileInfo(path).path()) && image.save(path, format);
}

bool writeClaimingSize(const QString &path, QSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !solid(QSize(64, 48), Qt::blue).save(&buffer, "jpg"))
        return false;
    // The frame header (baseline or progressive) holds height and width.
    for (qsizetype i = 2; i + 9 < bytes.size(); ++i) {
        // The search starts past the two-byte start-of-image marker, and i + 9 < size keeps bytes
        // up to i + 8 in range. After a frame marker come the segment length (two bytes) and the
        // sample precision (one byte), so the height sits at i + 5..6 and the width at i + 7..8,
        // high byte first. Only the low 16 bits of each value fit.
        if (uchar(bytes[i]) == 0xFF && (uchar(bytes[i + 1]) == 0xC0 || uchar(bytes[i + 1]) == 0xC2)) {
            bytes[i + 5] = char(size.height() >> 8);
            bytes[i + 6] = char(size.height() & 0xFF);
            bytes[i + 7] = char(size.width() >> 8);
            bytes[i + 8] = char(size.width() & 0xFF);
            QFile file(path);
            return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
                   file.write(bytes) == bytes.size();
        }
    }
    // No frame marker was found, so nothing is written.
    return false;
}

} // namespace SamplePhotos
