// Pictures read from files, whole or fitted within a size: a larger picture
// is scaled while it is decoded, also one too large to be decoded whole.
#include "archive/PictureFile.h"
#include "support/SamplePhotos.h"
#include "support/TempProgramDir.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTest>

using namespace Qt::StringLiterals;

class TestPictureFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readWithin_data();
    void readWithin();
    void tooLargeToReadWhole();
    void damagedFile_data();
    void damagedFile();
    void jpegCutShort_data();
    void jpegCutShort();
    void onlyTheNamedFile();
    void sizeMisreported();
};

void TestPictureFile::readWithin_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("within");
    QTest::addColumn<QSize>("read");

    QTest::newRow("smaller, kept") << QSize(300, 400) << QByteArray("jpg") << QSize(800, 600)
                                   << QSize(300, 400);
    QTest::newRow("taller, fitted") << QSize(1200, 1600) << QByteArray("jpg") << QSize(800, 600)
                                    << QSize(450, 600);
    QTest::newRow("wider, fitted") << QSize(3000, 1000) << QByteArray("jpg") << QSize(800, 600)
                                   << QSize(800, 266);
    QTest::newRow("bitmap, fitted") << QSize(1600, 1200) << QByteArray("bmp") << QSize(400, 400)
                                    << QSize(400, 300);
    QTest::newRow("no size, whole") << QSize(1600, 1200) << QByteArray("jpg") << QSize() << QSize(1600, 1200);
}

void TestPictureFile::readWithin()
{
    QFETCH(QSize, picture);
    QFETCH(QByteArray, format);
    QFETCH(QSize, within);
    QFETCH(QSize, read);
    const TempProgramDir dir;
    const QString path = dir.filePath(u"photo."_s + QString::fromLatin1(format));
    QVERIFY(SamplePhotos::write(path, SamplePhotos::solid(picture, Qt::blue), format.constData()));
    const QImage image = PictureFile::read(path, within);
    QCOMPARE(image.size(), read);
    QVERIFY(SamplePhotos::looksLike(image, Qt::blue));
}

void TestPictureFile::tooLargeToReadWhole()
{
    const TempProgramDir dir;
    const QString path = dir.filePath(u"huge.jpg"_s);
    // 24000 × 18000 pixels: 1.7 GB decoded whole, past the decoder's limit.
    QVERIFY(SamplePhotos::writeClaimingSize(path, QSize(24000, 18000)));

    QString error;
    QVERIFY(PictureFile::read(path, &error).isNull());
    QVERIFY(!error.isEmpty());
    QCOMPARE(PictureFile::read(path, QSize(1220, 710)).size(), QSize(946, 710));
}

void TestPictureFile::damagedFile_data()
{
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("not a picture") << QByteArray("not a picture");
    // The header promises 8 × 45 pixels; two rows of them follow.
    QTest::newRow("truncated bitmap") << QByteArray("P4\n8 45\n\xff\x81");
    QTest::newRow("truncated grey map") << QByteArray("P5\n40 30\n255\n\x10\x20\x30");
    QTest::newRow("bitmap with a bad width")
        << QByteArray("P4\n1i 45\x11\x38\x00\x00\x24\x41\x41\x00\x00\x00\xe0\xff", 21);
}

// A file that cannot be decoded to the end gives no picture and a reason,
// never a picture of the promised size with pixels that were never read.
void TestPictureFile::damagedFile()
{
    QFETCH(QByteArray, content);
    const TempProgramDir dir;
    dir.writeFile(u"broken.jpg"_s, content);
    const QString path = dir.filePath(u"broken.jpg"_s);
    QString error;
    QVERIFY(PictureFile::read(path, &error).isNull());
    QVERIFY(!error.isEmpty());
    error.clear();
    QVERIFY(PictureFile::read(path, QSize(32, 32), &error).isNull());
    QVERIFY(!error.isEmpty());
    QVERIFY(PictureFile::read(dir.filePath(u"missing.jpg"_s), QSize(100, 100)).isNull());
}

namespace {

QByteArray encoded(const QImage &picture, const char *format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    return writer.write(picture) ? bytes : QByteArray();
}

// Where the marker FF code first stands after from; -1 when it does not.
qsizetype markerAt(const QByteArray &jpeg, uchar code, qsizetype from = 0)
{
    return jpeg.indexOf(QByteArray("\xff", 1) + char(code), from);
}

// A 24 × 8 picture of noise as a baseline JPEG with a restart marker after
// every block (RST0 at 436, RST1 at 566) and bytes FF stuffed as FF 00 in
// its scan (at 346, 357, 443, 549 and 693, just before the end at 695).
const QByteArray kRestartJpeg = QByteArray::fromBase64(
    "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAIBAQEBAQIBAQECAgICAgQDAgICAgUEBAMEBgUGBgYFBgYGBwkIBgcJBwYGCAsICQoK"
    "CgoKBggLDAsKDAkKCgr/2wBDAQICAgICAgUDAwUKBwYHCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoK"
    "CgoKCgoKCgr/wAARCAAIABgDAREAAhEBAxEB/8QAFQABAQAAAAAAAAAAAAAAAAAABQL/xAAgEAACAwEAAgMBAQAAAAAAAAADBAEC"
    "BQYHERITFBUj/8QAFgEBAQEAAAAAAAAAAAAAAAAAAwQF/8QAHhEAAwEBAAMBAQEAAAAAAAAAAQIDBAUGEhMRFAD/3QAEAAH/2gAM"
    "AwEAAhEDEQA/AGsorHlTpcfxTx2XqtTndGLEyCarfpatHc0rkzmgCUV1D0Il9v8AsvYAf1SSKFgi/wAR7Ddett4Sn5SyLoLPmWdG"
    "pj1xz6Q8xPWfevtQ6W9He0xObpOQI/1HUfF5BxnznDoXGDd55y7JdHgpLzfYxa0gv60CvrZaAlL1E3zNP//QQ8rg5Xn/ACRpcOfQ"
    "s9Q8G6uGHL5AIVu8yBiiwVVX0SzA7n+woPd5vCQ7BHchS/OTqU8x5vPx9rZvVfuFzPOBuno2RwumCh/6CzJY+q2mv3kXCiRTOqzT"
    "yTT5P45Lmbe9u0vURo1/kaKWeKpSc9io/wApfFZiz0nadLUp7zsEDFP/0a5hvow42JzTGR0PQ9GVlL+BXNoE4Mo6xPcMjsZeHQV/"
    "YuvSy5D0sq3SlLxUc0gulR+No8vtfcCk81L5bgWeOZqLFLfFCoIYhFRTqTMKvnSLZjUS/c7d3ucHvdcC+qca0ro1X/Y1ndSNc3KG"
    "GS71rWi5xlUvNK1kiUGj+2RE/wD/2Q==");

} // namespace

void TestPictureFile::jpegCutShort_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("readable");

    const QByteArray jpeg = encoded(SamplePhotos::portrait(), "jpg");
    const qsizetype scan = markerAt(jpeg, 0xDA);
    QVERIFY(scan > 0 && jpeg.endsWith("\xff\xd9"));
    QTest::newRow("whole") << jpeg << true;
    QTest::newRow("cut in its tables") << jpeg.left(30) << false;
    QTest::newRow("cut before its scan") << jpeg.left(scan) << false;
    QTest::newRow("cut at the start of its scan") << jpeg.left(scan + 40) << false;
    QTest::newRow("cut in the middle of its scan") << jpeg.left(jpeg.size() / 2) << false;
    QTest::newRow("cut just before its end") << jpeg.chopped(2) << false;
    QTest::newRow("cut inside its end marker") << jpeg.chopped(1) << false;
    QTest::newRow("bytes after its end") << jpeg + QByteArray("\xff\xd8 more\0\xff", 9) << true;

    // A photo with a little picture inside, as a camera's thumbnail: its end
    // of image is not the photo's.
    const QByteArray thumbnail = encoded(SamplePhotos::solid(QSize(16, 16), Qt::red), "jpg");
    const QByteArray comment = QByteArray("\xff\xfe", 2) + char((thumbnail.size() + 2) >> 8) +
                               char((thumbnail.size() + 2) & 0xFF) + thumbnail;
    const QByteArray withThumbnail = QByteArray(jpeg).insert(2, comment);
    QTest::newRow("with a thumbnail, whole") << withThumbnail << true;
    QTest::newRow("with a thumbnail, cut in its scan")
        << withThumbnail.left(withThumbnail.size() * 2 / 3) << false;

    const QByteArray progressive = encoded(SamplePhotos::portrait(), "jpg", true);
    const qsizetype secondScan = markerAt(progressive, 0xDA, markerAt(progressive, 0xDA) + 2);
    QVERIFY(secondScan > 0);
    QTest::newRow("progressive, whole") << progressive << true;
    QTest::newRow("progressive, after its first scan") << progressive.left(secondScan) << false;
    QTest::newRow("progressive, cut in the middle") << progressive.left(progressive.size() / 2) << false;

    QCOMPARE(markerAt(kRestartJpeg, 0xD0), 436);
    QCOMPARE(markerAt(kRestartJpeg, 0x00, 690), 693);
    QTest::newRow("restart markers, whole") << kRestartJpeg << true;
    QTest::newRow("restart markers, cut after one") << kRestartJpeg.left(438) << false;
    QTest::newRow("restart markers, cut after a stuffed FF") << kRestartJpeg.left(694) << false;

    QTest::newRow("bitmap") << encoded(SamplePhotos::portrait(), "bmp") << true;
}

// The JPEG decoder gives a JPEG that stops short back as a whole picture
// whose missing part is grey: such a file gives no picture and a reason,
// while a whole one is read with whatever follows its end.
void TestPictureFile::jpegCutShort()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, readable);
    const TempProgramDir dir;
    dir.writeFile(u"Scheda_Dipendente_1.jpg"_s, content);
    const QString path = dir.filePath(u"Scheda_Dipendente_1.jpg"_s);
    QString error;
    const QImage whole = PictureFile::read(path, &error);
    QCOMPARE(!whole.isNull(), readable);
    QCOMPARE(error.isEmpty(), readable);
    error.clear();
    const QImage fitted = PictureFile::read(path, QSize(100, 100), &error);
    QCOMPARE(!fitted.isNull(), readable);
    QCOMPARE(error.isEmpty(), readable);
}

// A missing photo is missing, whatever lies beside it under a longer name.
void TestPictureFile::onlyTheNamedFile()
{
    const TempProgramDir dir;
    QVERIFY(SamplePhotos::write(dir.filePath(u"Scheda_Dipendente_4.jpg.png"_s),
                                SamplePhotos::solid(QSize(20, 20), Qt::red), "png"));
    const QString missing = dir.filePath(u"Scheda_Dipendente_4.jpg"_s);
    QString error;
    QVERIFY(PictureFile::read(missing, &error).isNull());
    QVERIFY(!error.isEmpty());
    QVERIFY(PictureFile::read(missing, QSize(10, 10)).isNull());
}

// A GIF whose decoder tells a size of 0 × 30 and then decodes a first image
// of 8232 × 30: the picture still fits the box it was asked to fit.
void TestPictureFile::sizeMisreported()
{
    const TempProgramDir dir;
    const QByteArray gif = QByteArray("GIF89a\x28\x20\x1e\x00\x00\x81\x53\x2c", 14) + QByteArray(117, '\0') +
                           QByteArray("\x20\x01\x00\x00\x7e\xcf\xff\xcf\xb0", 9);
    dir.writeFile(u"picture.gif"_s, gif);
    const QImage picture = PictureFile::read(dir.filePath(u"picture.gif"_s), QSize(256, 256));
    QVERIFY(!picture.isNull());
    QVERIFY2(picture.width() <= 256 && picture.height() <= 256,
             qPrintable(u"%1 × %2"_s.arg(picture.width()).arg(picture.height())));
}

QTEST_GUILESS_MAIN(TestPictureFile)
#include "tst_picturefile.moc"
