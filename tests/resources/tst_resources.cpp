// The program's pictures as the windows load them, the delivered password
// store, the script that places it beside the program, and the user guide
// the build writes there.
#include "Resources.h"
#include "app/Crypt.h"
#include "archive/IniFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The source resources directory, fixed at build time; the qrc list, the images, the delivered
// store and the copy script are read from it directly rather than through the resource system.
const QString kResourcesDir = QString::fromUtf8(VALLORA_RESOURCES_DIR);
// The exact bytes the delivered store must hold, CRLF line ends included; the byte comparison and
// the copy script's expected output both use them.
const QByteArray kDeliveredStore = "[Accesso]\r\nValore=4C2F0840CFB03B\r\n";

// One row of picture checks: the resource path, the pixel size the picture must have, and whether
// it must be opaque.
struct PictureSpec
{
    const char *path;
    QSize size;
    bool storedAsFile; // becomes a JPEG or BMP file, so it must be opaque
};

// Drives one picture row per entry; everyPictureIsKnown requires this list to equal both the files
// named in resources.qrc and the PNG files under resources/images, so adding or removing a picture
// must change all three.
const PictureSpec kPictures[] = {
    {":/images/login/logo.png", {420, 110}, false},
    {":/images/launcher/titolo.png", {560, 64}, false},
    {":/images/launcher/sottotitolo.png", {900, 28}, false},
    {":/images/launcher/staff.png", {260, 220}, false},
    {":/images/launcher/export.png", {260, 220}, false},
    {":/images/launcher/badges.png", {260, 220}, false},
    {":/images/launcher/staff_caption.png", {260, 44}, false},
    {":/images/launcher/export_caption.png", {260, 44}, false},
    {":/images/launcher/badges_caption.png", {260, 44}, false},
    {":/images/launcher/staff_app.png", {64, 64}, false},
    {":/images/launcher/export_app.png", {64, 64}, false},
    {":/images/launcher/badges_app.png", {64, 64}, false},
    {":/images/launcher/sito.png", {900, 40}, false},
    {":/images/icons/info.png", {48, 48}, false},
    {":/images/icons/guida.png", {48, 48}, false},
    {":/images/icons/copyright.png", {48, 48}, false},
    {":/images/icons/esci.png", {48, 48}, false},
    {":/images/icons/pdf.png", {24, 24}, false},
    {":/images/icons/email.png", {24, 24}, false},
    {":/images/icons/web.png", {24, 24}, false},
    {":/images/icons/strumenti.png", {48, 48}, false},
    {":/images/icons/vallora.png", {256, 256}, false},
    {":/images/guida/banner.png", {560, 90}, false},
    {":/images/info/heading.png", {420, 110}, false},
    {":/images/splash/maker.png", {520, 300}, false},
    {":/images/photo/placeholder.png", {307, 394}, true},
    {":/images/badges/logo_placeholder.png", {119, 118}, true},
    {":/images/badges/datiente.png", {157, 174}, false},
    // The badge window's buttons, instructions and decorations, and the
    // explanations of the badge print and preview windows.
    {":/images/badges/cmdNuovo.png", {148, 32}, false},
    {":/images/badges/cmdTrova.png", {148, 32}, false},
    {":/images/badges/cmdAnteprima.png", {148, 32}, false},
    {":/images/badges/cmdStampa.png", {148, 32}, false},
    {":/images/badges/imgGuida.png", {197, 40}, false},
    {":/images/badges/imgEsci.png", {197, 40}, false},
    {":/images/badges/btnCancella.png", {22, 22}, false},
    {":/images/badges/imgBianco.png", {136, 174}, true},
    {":/images/badges/icoInstructions_01.png", {790, 44}, false},
    {":/images/badges/icoInstructions_02.png", {480, 20}, false},
    {":/images/badges/icoInstructions_03.png", {880, 44}, false},
    {":/images/badges/icoDecoro01.png", {48, 48}, false},
    {":/images/badges/icoDecoro02.png", {140, 140}, false},
    {":/images/badges/icoDecoro03.png", {140, 140}, false},
    {":/images/badges/imgMargini.png", {449, 161}, false},
    {":/images/badges/imgStampante.png", {311, 182}, false},
    // The employee records window's buttons and heading.
    {":/images/employees/btnCancFoto.png", {42, 40}, false},
    {":/images/employees/btnCaricaFoto.png", {108, 40}, false},
    {":/images/employees/btnCodFisc.png", {22, 22}, false},
    {":/images/employees/btnEmail.png", {22, 22}, false},
    {":/images/employees/btnIban.png", {22, 22}, false},
    {":/images/employees/btnLavori.png", {197, 40}, false},
    {":/images/employees/btnPartitaIva.png", {22, 22}, false},
    {":/images/employees/btnSalvaFoto.png", {42, 40}, false},
    {":/images/employees/btnWebcam.png", {42, 40}, false},
    {":/images/employees/btnZoomFoto.png", {42, 40}, false},
    {":/images/employees/cmdAnteprima.png", {148, 32}, false},
    {":/images/employees/cmdAvanti.png", {37, 39}, false},
    {":/images/employees/cmdDuplica.png", {37, 39}, false},
    {":/images/employees/cmdFile.png", {37, 39}, false},
    {":/images/employees/cmdIndietro.png", {37, 39}, false},
    {":/images/employees/cmdNuovo.png", {37, 39}, false},
    {":/images/employees/cmdPrimo.png", {37, 39}, false},
    {":/images/employees/cmdSalva.png", {37, 39}, false},
    {":/images/employees/cmdSlideshow.png", {37, 39}, false},
    {":/images/employees/cmdStampa.png", {148, 32}, false},
    {":/images/employees/cmdTrova.png", {37, 39}, false},
    {":/images/employees/cmdUltimo.png", {37, 39}, false},
    {":/images/employees/icoIntestazione.png", {600, 32}, false},
    // The printing windows' explanations, missing photo and preview tool bar.
    {":/images/reports/anteprima_titolo.png", {302, 56}, false},
    {":/images/reports/anteprima_testo.png", {268, 120}, false},
    {":/images/reports/icoInf.png", {24, 24}, false},
    {":/images/reports/stampa.png", {302, 195}, false},
    {":/images/reports/imgTemp.png", {297, 184}, false},
    {":/images/reports/preview_stampa.png", {24, 24}, false},
    {":/images/reports/preview_salva.png", {24, 24}, false},
    {":/images/reports/preview_riduci.png", {24, 24}, false},
    {":/images/reports/preview_ingrandisci.png", {24, 24}, false},
    {":/images/reports/preview_schermo_intero.png", {24, 24}, false},
    {":/images/reports/preview_prima.png", {24, 24}, false},
    {":/images/reports/preview_precedente.png", {24, 24}, false},
    {":/images/reports/preview_successiva.png", {24, 24}, false},
    {":/images/reports/preview_ultima.png", {24, 24}, false},
    {":/images/reports/preview_chiudi.png", {24, 24}, false},
    // The employee search window's explanation, banner and magnifier.
    {":/images/search/imgSpiega.png", {771, 61}, false},
    {":/images/search/imgTrova01.png", {98, 350}, false},
    {":/images/search/imgLogo.png", {817, 53}, false},
    {":/images/search/icoIstruzioni01.png", {645, 31}, false},
    {":/images/search/imgLente.png", {64, 41}, false},
    // The work-log window's banner, explanation, hands, calendar leaf and
    // decoration.
    {":/images/worklog/imgTitolo.png", {693, 48}, false},
    {":/images/worklog/imgGestioneCosti.png", {783, 253}, false},
    {":/images/worklog/icoMano01.png", {30, 30}, false},
    {":/images/worklog/icoMano02.png", {30, 30}, false},
    {":/images/worklog/impOggi.png", {22, 22}, false},
    {":/images/worklog/icoDecoro.png", {180, 84}, false},
    // The tools window's calibration command.
    {":/images/tools/cmdTaratura.png", {148, 32}, false},
};

// Converting to ARGB32 gives every pixel an alpha, 255 for formats without one; the scan stops at
// the first pixel below 255, and an image with no pixels counts as opaque.
bool isOpaque(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        // Each ARGB32 line holds one 32-bit QRgb per pixel, so the raw line can be read as an
        // array of them.
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so a missing file fails the byte
    // comparisons that use it.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestResources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void picture_data();
    void picture();
    void everyPictureIsKnown();
    void deliveredStoreHoldsInitialPassword();
    void storeIsPlacedOnlyWhenMissing_data();
    void storeIsPlacedOnlyWhenMissing();
    void builtProgramDirHasStoreAndGuide();
};

void TestResources::initTestCase()
{
    // Registering twice must be harmless: several windows call it.
    Resources::init();
    Resources::init();
}

void TestResources::picture_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("storedAsFile");
    // Each row is named by its resource path.
    for (const PictureSpec &picture : kPictures)
        QTest::newRow(picture.path) << QString::fromLatin1(picture.path) << picture.size
                                    << picture.storedAsFile;
}

void TestResources::picture()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, storedAsFile);
    // Loads through the resource path; the image is null when the picture is not registered or
    // cannot be decoded.
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
    // A picture drawn wrong often comes out as one flat colour.
    const QRgb first = image.pixel(0, 0);
    bool varied = false;
    // Samples every third pixel in both directions and stops at the first one that differs from
    // the top-left pixel; a 24 by 24 icon is checked on 8 by 8 points.
    for (int y = 0; y < image.height() && !varied; y += 3) {
        for (int x = 0; x < image.width() && !varied; x += 3)
            varied = image.pixel(x, y) != first;
    }
    QVERIFY2(varied, "the picture is a single colour");
    // Only pictures written out as JPEG or BMP must have no transparent pixel.
    if (storedAsFile)
        QVERIFY2(isOpaque(image), "a transparent picture turns black when stored as JPEG or BMP");
}

void TestResources::everyPictureIsKnown()
{
    // resources.qrc lists exactly the pictures above, and every picture
    // drawn into resources/images is listed.
    QSet<QString> expected;
    for (const PictureSpec &picture : kPictures)
        expected.insert(QString::fromLatin1(picture.path));
    const QString qrc = QString::fromUtf8(readAll(kResourcesDir + u"/resources.qrc"_s));
    QSet<QString> listed;
    // The capture is the path between the file tags, prefixed with ":/" to match the table's form,
    // so entries must be written without prefix or alias; the QSet comparison ignores order and
    // duplicates.
    QRegularExpressionMatchIterator files = QRegularExpression(u"<file>([^<]+)</file>"_s).globalMatch(qrc);
    while (files.hasNext())
        listed.insert(u":/"_s + files.next().captured(1));
    QCOMPARE(listed, expected);
    QSet<QString> drawn;
    // Takes every PNG under images, at any depth, named relative to the resources directory, so
    // resources/images/login/logo.png becomes ":/images/login/logo.png".
    QDirIterator it(kResourcesDir + u"/images"_s, {u"*.png"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        drawn.insert(u":/"_s + QDir(kResourcesDir).relativeFilePath(it.next()));
    QCOMPARE(drawn, expected);
}

void TestResources::deliveredStoreHoldsInitialPassword()
{
    // The store is INI text despite its file name.
    const QString path = kResourcesDir + u"/unins000.dll"_s;
    QCOMPARE(readAll(path), kDeliveredStore);
    const QString value = IniFile(path).value(u"Accesso"_s, u"Valore"_s);
    // The delivered value must unscramble to the uppercase initial password.
    QCOMPARE(Crypt::Unscramble(value), std::optional<QString>(u"VALLORA"_s));
    // The password the user is told to type at first access.
    QCOMPARE(Crypt::Scramble(u"vallora"_s.toUpper()), value);
}

// A null existing array means no file is written beforehand; expected is what the destination must
// hold after the script runs.
void TestResources::storeIsPlacedOnlyWhenMissing_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QByteArray>("existing");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("missing store") << u"bin/unins000.dll"_s << QByteArray() << kDeliveredStore;
    // The script must also create the directories leading to the destination.
    QTest::newRow("missing program directory")
        << u"new/bin/unins000.dll"_s << QByteArray() << kDeliveredStore;
    const QByteArray changed = "[Accesso]\r\nValore=5B1C\r\n";
    // A store already present, even one whose password changed, is left as it is.
    QTest::newRow("changed password kept") << u"bin/unins000.dll"_s << changed << changed;
    // An empty but non-null array writes a zero-byte store, and that store must also be kept.
    QTest::newRow("empty store kept") << u"bin/unins000.dll"_s << QByteArray("") << QByteArray("");
}

void TestResources::storeIsPlacedOnlyWhenMissing()
{
    QFETCH(QString, relative);
    QFETCH(QByteArray, existing);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString destination = dir.filePath(relative);
    // The test is isNull, not isEmpty, so the empty-store row still creates its file.
    if (!existing.isNull()) {
        QVERIFY(QDir().mkpath(QFileInfo(destination).path()));
        QFile file(destination);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(existing);
    }
    // Runs the copy script in CMake's script mode with the delivered store as source; the script
    // gets 60 seconds, and its error output is shown when it fails.
    QProcess cmake;
    cmake.start(QString::fromUtf8(VALLORA_CMAKE_COMMAND),
                {u"-DSOURCE=%1/unins000.dll"_s.arg(kResourcesDir), u"-DDESTINATION=%1"_s.arg(destination),
                 u"-P"_s, kResourcesDir + u"/CopyIfMissing.cmake"_s});
    QVERIFY(cmake.waitForFinished(60000));
    QVERIFY2(cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0,
             cmake.readAllStandardError());
    QCOMPARE(readAll(destination), expected);
    // The store at the destination, whether copied or kept, must be writable.
    QVERIFY(QFileInfo(destination).isWritable());
}

void TestResources::builtProgramDirHasStoreAndGuide()
{
    // The built program's directory is taken from the environment; without it the case is skipped.
    const QString bin = qEnvironmentVariable("VALLORA_BIN_DIR");
    if (bin.isEmpty())
        QSKIP("VALLORA_BIN_DIR is not set");

    // The store may hold a password changed since the build placed it.
    const QString store = IniFile(bin + u"/unins000.dll"_s).value(u"Accesso"_s, u"Valore"_s);
    QVERIFY2(!store.isEmpty(), "no password store beside the program");
    // The check is only that the stored value unscrambles, not which password it holds.
    QVERIFY(Crypt::Unscramble(store).has_value());

    const QByteArray pdf = readAll(bin + u"/Guida.pdf"_s);
    QVERIFY2(pdf.startsWith("%PDF"), "Guida.pdf is missing or not a PDF");
    // Latin-1 turns each byte into one character, so the binary parts of the PDF cannot break the
    // search.
    const QString text = QString::fromLatin1(pdf);
    // Counts page objects: the lookahead rejects the page tree nodes, so "/Type/Page" counts and
    // "/Type/Pages" does not.
    const qsizetype pages = text.count(QRegularExpression(u"/Type\\s*/Page(?![a-zA-Z])"_s));
    // The text and a screenshot of every window and section: a guide cut
    // short, or one whose pictures each took a page, falls outside.
    QVERIFY2(pages >= 8 && pages <= 28, qPrintable(u"%1 pages"_s.arg(pages)));
    // The pictures reach the guide only when the resources load.
    QVERIFY(text.contains(QRegularExpression(u"/Subtype\\s*/Image"_s)));
}

// Runs the cases under a core application, with no GUI application object.
QTEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"
