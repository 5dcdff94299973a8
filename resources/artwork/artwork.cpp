// Draws every picture of the program (logos, launcher tiles, icons, button
// faces, the photo and logo placeholders) and writes them as PNG files under
// the images folder given on the command line, and the program's icon for
// the desktop's menus (PNG at each size, SVG) into the icons folder. The
// pictures are committed; run scripts/make-artwork after changing any of
// the drawing files.
//
// All drawing is vector work with QPainter, so the output depends only on
// the drawing files, Qt and the DejaVu fonts.

#include "Pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSvgGenerator>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// Writes each picture of the list under out; returns how many failed.
int writePictures(const QDir &out, const Art::Pictures &list)
{
    int failures = 0;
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
    return failures;
}

bool writeScalableIcon(const QString &path)
{
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(256, 256));
    svg.setViewBox(QRect(0, 0, 256, 256));
    svg.setTitle(u"Vallora"_s);
    svg.setDescription(u"Archivio dipendenti e tesserini"_s);
    QPainter p;
    if (!p.begin(&svg))
        return false;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    Art::drawScalableIcon(p);
    return p.end();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        QTextStream(stderr) << "usage: vallora-artwork <images folder> <icons folder>\n";
        return 2;
    }
    const QDir images(QString::fromLocal8Bit(argv[1]));
    const QDir icons(QString::fromLocal8Bit(argv[2]));

    int failures = 0;
    for (const auto &list :
         {Art::appPictures(), Art::badgesPictures(), Art::employeesPictures(), Art::reportsPictures(),
          Art::searchPictures(), Art::worklogPictures(), Art::toolsPictures()})
        failures += writePictures(images, list);

    failures += writePictures(icons, Art::desktopIcons());
    const QString scalable = icons.filePath(u"scalable.svg"_s);
    if (writeScalableIcon(scalable)) {
        QTextStream(stdout) << scalable << " 256x256\n";
    } else {
        QTextStream(stderr) << "vallora-artwork: cannot write " << scalable << '\n';
        ++failures;
    }
    return failures ? 1 : 0;
}
