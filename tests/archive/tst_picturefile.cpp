// Pictures read from files, whole or fitted within a size: a larger picture
// is scaled while it is decoded, also one too large to be decoded whole.
#include "archive/PictureFile.h"
#include "support/SamplePhotos.h"
#include "support/TempProgramDir.h"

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
