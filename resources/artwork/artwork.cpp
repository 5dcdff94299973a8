// Draws every picture of the program (logos, launcher tiles, icons, button
// faces, the photo and logo placeholders) and writes them as PNG files under
// the images folder given on the command line. The pictures are committed;
// run scripts/make-artwork after changing any of the drawing files.
//
// All drawing is vector work with QPainter, so the output depends only on
// the drawing files, Qt and the DejaVu fonts.

#include "Pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: vallora-artwork <images folder>\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));

    int failures = 0;
    for (const auto &list :
         {Art::appPictures(), Art::badgesPictures(), Art::employeesPictures(), Art::reportsPictures(),
          Art::searchPictures(), Art::worklogPictures(), Art::toolsPictures()}) {
        for (const Art::Picture &picture : list) {
            const QString path = out.filePath(QString::fromLatin1(picture.path));
            QDir().mkpath(QFileInfo(path).absolutePath());
            QImage image = picture.draw();
            // Opaque pictures are written without an alpha channel; the photo
            // and logo placeholders end up in JPEG and BMP files.
            if (image.convertToFormat(QImage::Format_RGB32).convertToFormat(image.format()) == image)
                image = image.convertToFormat(QImage::Format_RGB32);
            if (!image.save(path, "PNG")) {
                QTextStream(stderr) << "vallora-artwork: cannot write " << path << '\n';
                ++failures;
                continue;
            }
            QTextStream(stdout) << path << ' ' << image.width() << 'x' << image.height() << '\n';
        }
    }
    return failures ? 1 : 0;
}
