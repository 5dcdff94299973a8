// Loads arbitrary bytes as a picture file through the program's own loader,
// whole and scaled to fit a box, as the photo views and the badge do: never
// a crash, a picture that fits its box when the file tells its size, and a
// reason for every picture that cannot be read.
//
// The first input byte chooses the box (its low four bits the width, the
// high four the height, in steps of 16 pixels); the rest is the file.
#include "FuzzCheck.h"
#include "archive/PictureFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct Setting
{
    std::unique_ptr<QCoreApplication> application; // finds the picture plugins
    std::unique_ptr<QTemporaryDir> dir;
    QString path;
};

Setting *setting;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    setting = new Setting;
    setting->application = std::make_unique<QCoreApplication>(*argc, *argv);
    const QString base = QDir(u"/dev/shm"_s).exists() ? u"/dev/shm"_s : QDir::tempPath();
    setting->dir = std::make_unique<QTemporaryDir>(base + u"/vallora-fuzz-XXXXXX"_s);
    check(setting->dir->isValid());
    // No extension: the loader goes by the content.
    setting->path = setting->dir->filePath(u"picture"_s);
    // The loader raises the decoders' memory limit to 1 GB on its first
    // read. Down to 4 MB after it: a few bytes of GIF can claim a picture of
    // 255 × 65,000 pixels, which the decoder then allocates and fills, and
    // under the sanitizers each such input took a tenth of a second at a
    // 64 MB limit. A megapixel still reaches every decoder's paths, and the
    // refusal of a larger picture.
    (void)PictureFile::read(setting->path);
    QImageReader::setAllocationLimit(4);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QSize within(16 * (1 + (data[0] & 0x0F)), 16 * (1 + (data[0] >> 4)));
    {
        QFile file(setting->path);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        check(file.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1)) == qint64(size - 1));
    }

    QString error;
    const QImage whole = PictureFile::read(setting->path, &error);
    check(!whole.isNull() || !error.isEmpty());

    QString scaledError;
    const QImage scaled = PictureFile::read(setting->path, within, &scaledError);
    check(!scaled.isNull() || !scaledError.isEmpty());
    const QSize told = QImageReader(setting->path).size();
    if (!scaled.isNull() && told.isValid()) {
        check(scaled.width() <= within.width());
        check(scaled.height() <= within.height());
    }
    return 0;
}
