// The records window and the photo files beside the archive: a photo of
// camera size is shown, a photo file that cannot be read outlives a Save,
// and a Save whose archive write fails stores no photo.
#include "RecordsWindowTest.h"
#include "archive/ProgramDir.h"
#include "employees/Dipendenti.h"
#include "platform/PhotoView.h"
#include "platform/PictureButton.h"
#include "support/FakePlatform.h"
#include "support/FileSizeLimit.h"
#include "support/SampleEmployees.h"
#include "support/SamplePhotos.h"
#include "support/TempProgramDir.h"

#include <QBuffer>
#include <QCursor>
#include <QImageReader>
#include <QImageWriter>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kArchiveError =
    u"Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i "
    u"privilegi di scrittura nella cartella di installazione del programma."_s;

QByteArray jpeg(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpg").write(image);
    return bytes;
}

// A small colour JPEG whose header claims 30000 × 30000 pixels: 3.6 GB once
// decoded, more than any camera gives and than the decoder may take.
QByteArray jpegClaimingHugeSize()
{
    QByteArray bytes = jpeg(SamplePhotos::solid(QSize(16, 16), Qt::blue));
    const qsizetype frame = bytes.indexOf("\xFF\xC0"); // start of frame: length, precision, height, width
    if (frame < 0)
        return {};
    for (const qsizetype at : {frame + 5, frame + 7}) {
        bytes[at] = char(30000 >> 8);
        bytes[at + 1] = char(30000 & 0xFF);
    }
    return bytes;
}

} // namespace

class TestPhotoFiles : public RecordsWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void cameraSizePhotoIsShown();
    void unreadablePhotoFileOutlivesSave_data();
    void unreadablePhotoFileOutlivesSave();
    void userReplacesUnreadablePhoto_data();
    void userReplacesUnreadablePhoto();
    void failedArchiveWriteStoresNoPhoto();

private:
};

void TestPhotoFiles::init()
{
    openWindow();
}

void TestPhotoFiles::cleanup()
{
    closeWindow();
}

void TestPhotoFiles::cameraSizePhotoIsShown()
{
    // 48 megapixels: 192 MB once decoded, over Qt's own limit of 128 MB.
    const QSize size(8000, 6000);
    m_dir->writeFile(u"Archivio_Dipendenti.pro"_s, SampleArchive::bytes(1));
    m_dir->writeFile(u"Anagrafica/Scheda_Dipendente_1.jpg"_s, jpeg(SamplePhotos::solid(size, Qt::red)));
    QCOMPARE(QImageReader(DataFiles::photo(1)).size(), size);

    click(u"cmdPrimo"_s);

    QCOMPARE(position(), u"1"_s);
    QCOMPARE(imgFoto()->picture().size(), size);
    QVERIFY(SamplePhotos::looksLike(imgFoto()->picture(), Qt::red));
    // Drawn scaled into the frame.
    QVERIFY(SamplePhotos::looksLike(imgFoto()->grab().toImage(), Qt::red));
    QVERIFY(m_platform->messages.isEmpty());
}

void TestPhotoFiles::unreadablePhotoFileOutlivesSave_data()
{
    QTest::addColumn<QByteArray>("photo");
    const QByteArray whole = jpeg(SamplePhotos::solid(QSize(300, 400), Qt::green));
    QTest::newRow("truncated") << whole.left(100);
    // The JPEG decoder reads these as a whole picture, grey below the cut.
    const QByteArray portrait = jpeg(SamplePhotos::portrait());
    QTest::newRow("cut in its scan") << portrait.left(portrait.size() / 2);
    QTest::newRow("cut just before its end") << portrait.chopped(2);
    QTest::newRow("not a picture") << QByteArray("Scheda di Dipendente 2");
    QTest::newRow("too large") << jpegClaimingHugeSize();
}

void TestPhotoFiles::unreadablePhotoFileOutlivesSave()
{
    QFETCH(QByteArray, photo);
    QVERIFY(!photo.isEmpty());
    m_dir->writeFile(u"Archivio_Dipendenti.pro"_s, SampleArchive::bytes(3));
    m_dir->writeFile(u"Anagrafica/Scheda_Dipendente_2.jpg"_s, photo);
    click(u"cmdPrimo"_s);
    click(u"cmdAvanti"_s);
    QCOMPARE(position(), u"2"_s);
    QVERIFY(showsPlaceholder());

    click(u"cmdSalva"_s);
    click(u"cmdSalva"_s);

    QCOMPARE(
        m_platform->messageTexts(),
        QStringList(2, u"Le modifiche apportate alla scheda corrente sono state salvate in archivio."_s));
    QCOMPARE(m_dir->readFile(u"Anagrafica/Scheda_Dipendente_2.jpg"_s), photo);
    QVERIFY(showsPlaceholder());
    // A record without a photo file still gets the placeholder as its photo.
    click(u"cmdIndietro"_s);
    click(u"cmdSalva"_s);
    QCOMPARE(QImageReader(DataFiles::photo(1)).size(), QSize(307, 394));
    QCOMPARE(m_dir->readFile(u"Anagrafica/Scheda_Dipendente_2.jpg"_s), photo);
}

void TestPhotoFiles::userReplacesUnreadablePhoto_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QColor>("stored");
    QTest::newRow("delete") << u"btnCancFoto"_s << QColor(); // the placeholder
    QTest::newRow("load") << u"btnCaricaFoto"_s << QColor(Qt::blue);
}

void TestPhotoFiles::userReplacesUnreadablePhoto()
{
    QFETCH(QString, command);
    QFETCH(QColor, stored);
    m_dir->writeFile(u"Archivio_Dipendenti.pro"_s, SampleArchive::bytes(1));
    m_dir->writeFile(u"Anagrafica/Scheda_Dipendente_1.jpg"_s, "damaged");
    m_dir->writeFile(u"nuova.jpg"_s, jpeg(SamplePhotos::solid(QSize(60, 80), Qt::blue)));
    click(u"cmdPrimo"_s);
    QVERIFY(showsPlaceholder());

    if (command == u"btnCaricaFoto")
        m_platform->queueOpenFile(m_dir->filePath(u"nuova.jpg"_s));
    click(command);
    click(u"cmdSalva"_s);

    QImageReader reader(DataFiles::photo(1));
    QCOMPARE(reader.format(), "jpeg");
    const QImage photo = reader.read();
    if (stored.isValid()) {
        QCOMPARE(photo.size(), QSize(60, 80));
        QVERIFY(SamplePhotos::looksLike(photo, stored));
    } else {
        QCOMPARE(photo.size(), QSize(307, 394));
    }
}

void TestPhotoFiles::failedArchiveWriteStoresNoPhoto()
{
    const QByteArray before = SampleArchive::bytes(2);
    m_dir->writeFile(u"Archivio_Dipendenti.pro"_s, before);
    m_dir->writeFile(u"nuova.jpg"_s, jpeg(SamplePhotos::solid(QSize(60, 80), Qt::blue)));
    m_platform->queueOpenFile(m_dir->filePath(u"nuova.jpg"_s));
    click(u"btnCaricaFoto"_s);
    edit(EmployeeField::Dipendente)->setText(u"Verdi Carla"_s);
    edit(EmployeeField::Sesso)->setText(u"F"_s);
    edit(EmployeeField::Qualifica)->setText(u"Impiegata"_s);
    edit(EmployeeField::Reparto)->setText(u"Magazzino"_s);
    edit(EmployeeField::DataRil)->setText(u"01/01/2026"_s);
    edit(EmployeeField::DataSca)->setText(u"31/12/2027"_s);
    {
        // The third record cannot be written past the limit, root or not.
        const FileSizeLimit limit(rlim_t(before.size() + 1000));
        click(u"cmdSalva"_s);
    }
    // The system's reason for the refused write, in Italian, ends the message.
    QCOMPARE(m_platform->messageTexts(),
             QStringList{kArchiveError + u"\n\r\n\rCausa indicata dal sistema: il file ha raggiunto la "
                                         u"dimensione massima consentita."_s});
    QCOMPARE(int(m_platform->lastMessage().kind), int(MessageKind::Error));
    QCOMPARE(position(), QString());
    QCOMPARE(m_dir->readFile(u"Archivio_Dipendenti.pro"_s), before);
    QVERIFY(!QFile::exists(DataFiles::photo(3)));
    QVERIFY(SamplePhotos::looksLike(imgFoto()->picture(), Qt::blue));
}

QTEST_MAIN(TestPhotoFiles)
#include "tst_photofiles.moc"
