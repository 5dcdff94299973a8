// The webcam window frmWebCam with the camera's double: frames delivered
// from another thread, capture, saving the captured picture, importing it,
// and a camera that is missing, goes away or sends odd frames.
#include "media/WebCam.h"
#include "platform/PhotoView.h"
#include "resources/Resources.h"
#include "support/FakePlatform.h"
#include "support/NamedControl.h"
#include "support/SamplePhotos.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

// init() builds a fresh program directory and platform double before every test function, and
// cleanup() tears them down. Each test therefore starts with a stopped camera, no queued answers
// and nothing imported.
class TestWebCam : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void openingState();
    void framesReachLivePicture();
    void captureBeforeAnyFrame_data();
    void captureBeforeAnyFrame();
    void captureAfterSwitchingOff();
    void noCameraDoesNothing();
    void cameraUnpluggedWhileCapturing();
    void oddFrames_data();
    void oddFrames();
    void saveFrame();
    void saveCancelled();
    void saveFailureShowsPlaceholder();
    void importPhoto_data();
    void importPhoto();
    void closeStopsCamera();
    void manyFramesFromTheCaptureThread();

private:
    // Looks up a child of the open window by object name and casts it to T. The window must
    // already be open.
    template <class T = QWidget> T *control(const QString &name)
    {
        return namedControl<T>(m_window.get(), name);
    }
    // With target false the opener sets no target.
    void openWindow(const QString &memory = u"euro_01"_s, bool target = true);
    void click(const QString &name) { QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton); }
    // The camera double belongs to the FakePlatform, so the pointer is valid only until cleanup()
    // resets m_platform.
    FakeCamera *camera() { return m_platform->camera; }
    // Delivers a frame and lets the window take it.
    void deliver(const QImage &frame)
    {
        camera()->deliver(frame);
        // Frames handed to the double reach the window only when events are processed. Tests that
        // call camera()->deliver directly use this to leave frames pending.
        QCoreApplication::processEvents();
    }
    QImage live() { return m_window->imgCamera()->picture(); }
    QImage captured() { return m_window->imgTarget()->picture(); }

    std::unique_ptr<TempProgramDir> m_dir;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<frmWebCam> m_window;
    // Filled by the target callback set in openWindow; empty means nothing was imported.
    std::optional<QImage> m_imported;
};

void TestWebCam::initTestCase()
{
    // Runs once before the first test function, not before each one.
    Resources::init();
}

void TestWebCam::init()
{
    m_dir = std::make_unique<TempProgramDir>();
    m_platform = std::make_unique<FakePlatform>();
    // Cleared for each test, so a picture imported in an earlier test is never counted.
    m_imported.reset();
}

void TestWebCam::cleanup()
{
    // Teardown runs in reverse order of creation: the window goes before the platform whose camera
    // it uses, and both go before the temporary directory.
    m_window.reset();
    m_platform.reset();
    m_dir.reset();
}

void TestWebCam::openWindow(const QString &memory, bool target)
{
    m_window = std::make_unique<frmWebCam>(nullptr);
    // The memory is set before the window is shown, so the label already carries it at first
    // paint.
    m_window->setMemory(memory);
    if (target)
        m_window->setTarget([this](const QImage &picture) { m_imported = picture; });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestWebCam::openingState()
{
    openWindow();
    QCOMPARE(m_window->windowTitle(), u" Cattura foto con webcam"_s);
    const QList<std::pair<QString, QString>> buttons = {
        {u"btnAccendi"_s, u"Accendi webcam"_s},
        {u"btnSpegni"_s, u"Spegni webcam"_s},
        {u"btnCattura"_s, u"Cattura foto"_s},
        {u"btnSalvaFotogramma"_s, u"Salva foto su disco"_s},
        {u"btnImportaFoto"_s, u"Importa foto in scheda"_s},
        {u"btnClose"_s, u"Annulla"_s},
    };
    for (const auto &[name, text] : buttons)
        QCOMPARE(control<QPushButton>(name)->text(), text);
    QCOMPARE(m_window->imgCamera()->size(), QSize(366, 274));
    QCOMPARE(m_window->imgTarget()->size(), QSize(366, 274));
    QCOMPARE(live(), frmWebCam::cameraPlaceholder());
    // The target picture starts as something other than the camera placeholder.
    // captureBeforeAnyFrame and importPhoto compare against this starting picture.
    QVERIFY(!captured().isNull());
    QVERIFY(captured() != live());
    QVERIFY(!control<PhotoView>(u"imgBianco"_s)->isVisible());
    QCOMPARE(control<PhotoView>(u"imgBianco"_s)->picture(), frmWebCam::cameraPlaceholder());
    QCOMPARE(control<QLabel>(u"lblMemory"_s)->text(), u"euro_01"_s);
    // The camera starts stopped.
    QVERIFY(camera());
    QVERIFY(!camera()->isActive());
    // Size equal to both minimum and maximum means the window cannot be resized.
    QCOMPARE(m_window->size(), m_window->minimumSize());
    QCOMPARE(m_window->size(), m_window->maximumSize());
}

void TestWebCam::framesReachLivePicture()
{
    openWindow();
    // A frame sent while the camera is stopped leaves the placeholder in place.
    deliver(SamplePhotos::solid(QSize(640, 480), Qt::red)); // stopped: nothing
    QCOMPARE(live(), frmWebCam::cameraPlaceholder());

    click(u"btnAccendi"_s);
    click(u"btnAccendi"_s); // twice is once
    // The second click on a started camera does not start it again.
    QCOMPARE(camera()->activations(), 1);
    deliver(SamplePhotos::solid(QSize(640, 480), Qt::red));
    QCOMPARE(live().size(), QSize(640, 480));
    QVERIFY(SamplePhotos::looksLike(live(), Qt::red));
    deliver(SamplePhotos::solid(QSize(320, 240), Qt::blue));
    // The live picture takes each frame's own size: 640×480 first, then 320×240.
    QCOMPARE(live().size(), QSize(320, 240));

    click(u"btnCattura"_s);
    QCOMPARE(captured(), live());
}

void TestWebCam::captureBeforeAnyFrame_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("switchOn");
    QTest::addColumn<QImage>("frame");

    QTest::newRow("camera never started") << true << false << QImage();
    // Here the frame is real but no camera is present, so starting does nothing and the frame goes
    // nowhere.
    QTest::newRow("no camera") << false << true << SamplePhotos::solid(QSize(64, 48), Qt::red);
    QTest::newRow("started, no frame yet") << true << true << QImage();
    // A QImage with an invalid format is null, just like a default-constructed one.
    QTest::newRow("started, only a null frame") << true << true << QImage(64, 48, QImage::Format_Invalid);
}

// The live picture's drawing of a camera is no photo: without a frame from
// the camera neither the captured picture nor the records window changes.
void TestWebCam::captureBeforeAnyFrame()
{
    QFETCH(bool, present);
    QFETCH(bool, switchOn);
    QFETCH(QImage, frame);
    // Set before openWindow, so the window sees the camera's presence from the moment it is
    // created.
    m_platform->cameraPresent = present;
    openWindow();
    const QImage before = captured();
    if (switchOn)
        click(u"btnAccendi"_s);
    deliver(frame);
    QCOMPARE(live(), frmWebCam::cameraPlaceholder());
    click(u"btnCattura"_s);
    QCOMPARE(captured(), before);
    click(u"btnImportaFoto"_s);
    QVERIFY(!m_imported);
    QVERIFY(!camera()->isActive());
    QVERIFY(m_window->isVisible());
    QVERIFY(m_platform->messages.isEmpty());
}

void TestWebCam::captureAfterSwitchingOff()
{
    openWindow();
    click(u"btnAccendi"_s);
    deliver(SamplePhotos::solid(QSize(640, 480), Qt::green));
    // Once stopped, later frames are ignored and the last green frame stays on show and can still
    // be captured.
    click(u"btnSpegni"_s);
    QVERIFY(!camera()->isActive());
    click(u"btnSpegni"_s); // stopping a stopped camera: nothing
    deliver(SamplePhotos::solid(QSize(640, 480), Qt::red));
    QVERIFY(SamplePhotos::looksLike(live(), Qt::green));
    click(u"btnCattura"_s);
    QVERIFY(SamplePhotos::looksLike(captured(), Qt::green));
}

void TestWebCam::noCameraDoesNothing()
{
    m_platform->cameraPresent = false;
    openWindow();
    click(u"btnAccendi"_s);
    QVERIFY(!camera()->isActive());
    deliver(SamplePhotos::solid(QSize(640, 480), Qt::red));
    QCOMPARE(live(), frmWebCam::cameraPlaceholder());
    QVERIFY(m_platform->messages.isEmpty());
    QVERIFY(m_window->isVisible());
}

void TestWebCam::cameraUnpluggedWhileCapturing()
{
    openWindow();
    click(u"btnAccendi"_s);
    deliver(SamplePhotos::solid(QSize(640, 480), Qt::green));
    // The red frame is handed over but not yet processed when the camera goes away.
    camera()->deliver(SamplePhotos::solid(QSize(640, 480), Qt::red));
    // Gone before the window took the frame: it keeps what it showed.
    camera()->unplug();
    QCoreApplication::processEvents();
    QVERIFY(SamplePhotos::looksLike(live(), Qt::green));
    // Starting again after the unplug leaves the camera inactive and shows no message.
    click(u"btnAccendi"_s);
    QVERIFY(!camera()->isActive());
    click(u"btnCattura"_s);
    QVERIFY(SamplePhotos::looksLike(captured(), Qt::green));
    QVERIFY(m_platform->messages.isEmpty());
}

void TestWebCam::oddFrames_data()
{
    QTest::addColumn<QImage>("frame");
    QTest::addColumn<bool>("shown");

    // These frames come in formats the window must convert: indexed with no colour table, one bit,
    // 16-bit grey and 64-bit with alpha.
    QImage indexed(64, 48, QImage::Format_Indexed8); // no colour table at all
    indexed.fill(3);
    QImage mono(64, 48, QImage::Format_Mono);
    mono.fill(1);
    QImage grey16(64, 48, QImage::Format_Grayscale16);
    grey16.fill(Qt::gray);
    QImage rgba64(64, 48, QImage::Format_RGBA64);
    rgba64.fill(Qt::transparent);
    QTest::newRow("null frame") << QImage() << false;
    QTest::newRow("indexed without colours") << indexed << true;
    QTest::newRow("one bit") << mono << true;
    QTest::newRow("16-bit grey") << grey16 << true;
    QTest::newRow("64-bit with alpha") << rgba64 << true;
    QTest::newRow("one pixel") << SamplePhotos::solid(QSize(1, 1), Qt::red) << true;
}

void TestWebCam::oddFrames()
{
    QFETCH(QImage, frame);
    QFETCH(bool, shown);
    openWindow();
    click(u"btnAccendi"_s);
    deliver(frame);
    if (shown) {
        QCOMPARE(live().size(), frame.size());
        // Whatever format arrives, the live picture is held as RGB32 or ARGB32 at the frame's own
        // size.
        QVERIFY(live().format() == QImage::Format_RGB32 || live().format() == QImage::Format_ARGB32);
    } else {
        QCOMPARE(live(), frmWebCam::cameraPlaceholder());
    }
    // The repaint forces the converted picture to be drawn before it is captured and saved.
    m_window->repaint();
    click(u"btnCattura"_s);
    const QString path = m_dir->filePath(u"Foto.jpg"_s);
    // Queues the answer for the next save dialog. Every row expects a file to be written, the
    // null-frame row included, where capture left the target's starting picture.
    m_platform->queueSaveFile(path);
    click(u"btnSalvaFotogramma"_s);
    QVERIFY(QFileInfo::exists(path));
}

void TestWebCam::saveFrame()
{
    openWindow();
    click(u"btnAccendi"_s);
    deliver(SamplePhotos::solid(QSize(640, 480), Qt::blue));
    click(u"btnCattura"_s);
    // A folder of the user's: the frame goes there and nothing else does.
    QVERIFY(QDir(m_dir->path()).mkdir(u"Scatti"_s));
    const QString path = m_dir->filePath(u"Scatti/Scatto.jpg"_s);
    m_platform->queueSaveFile(path);
    click(u"btnSalvaFotogramma"_s);
    QCOMPARE(QDir(m_dir->filePath(u"Scatti"_s)).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"Scatto.jpg"_s});

    // Exactly one save dialog is opened, and these are the options it received.
    QCOMPARE(m_platform->saveDialogs.size(), 1);
    const FileDialogOptions &options = m_platform->saveDialogs[0];
    QCOMPARE(options.title, u"Selezionare la cartella in cui si desidera salvare il file Jpeg."_s);
    QCOMPARE(options.filters, QStringList{u"File Jpeg (*.jpg)"_s});
    QCOMPARE(options.proposedName, u"Foto.jpg"_s);
    QCOMPARE(options.defaultExtension, u"jpg"_s);
    QVERIFY(options.overwritePrompt);
    QImageReader reader(path);
    // QImageReader reads the format from the file's content, so this checks for real JPEG data and
    // not just the extension.
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage saved = reader.read();
    QCOMPARE(saved.size(), QSize(640, 480));
    QVERIFY(SamplePhotos::looksLike(saved, Qt::blue));
    QVERIFY(SamplePhotos::looksLike(captured(), Qt::blue));
}

void TestWebCam::saveCancelled()
{
    openWindow();
    click(u"btnAccendi"_s);
    deliver(SamplePhotos::solid(QSize(640, 480), Qt::blue));
    click(u"btnCattura"_s);
    // Nothing is queued, so the dialog returns an empty name, read as cancelled. No file is
    // written and the captured picture stays.
    click(u"btnSalvaFotogramma"_s);
    QCOMPARE(m_platform->saveDialogs.size(), 1);
    QVERIFY(SamplePhotos::looksLike(captured(), Qt::blue));
    QVERIFY(QDir(m_dir->path()).isEmpty());
}

void TestWebCam::saveFailureShowsPlaceholder()
{
    openWindow();
    click(u"btnAccendi"_s);
    deliver(SamplePhotos::solid(QSize(640, 480), Qt::blue));
    click(u"btnCattura"_s);
    // A folder where the file should be.
    QVERIFY(QDir(m_dir->path()).mkdir(u"Foto.jpg"_s));
    m_platform->queueSaveFile(m_dir->filePath(u"Foto.jpg"_s));
    click(u"btnSalvaFotogramma"_s);
    QCOMPARE(captured(), frmWebCam::cameraPlaceholder());
    QVERIFY(m_platform->messages.isEmpty());
    // The frame is lost: there is nothing left to import.
    click(u"btnImportaFoto"_s);
    QVERIFY(!m_imported);
    QVERIFY(m_window->isVisible());
}

void TestWebCam::importPhoto_data()
{
    // The picture goes where the opener's target takes it, and nowhere
    // without one; the memory label does not decide.
    QTest::addColumn<QString>("memory");
    QTest::addColumn<bool>("target");
    QTest::addColumn<bool>("captures");
    QTest::addColumn<bool>("imports");

    // Import happens only when there is both a target and a captured frame. The memory string
    // makes no difference.
    QTest::newRow("captured frame") << u"euro_01"_s << true << true << true;
    QTest::newRow("captured frame, no target") << u"euro_01"_s << false << true << false;
    QTest::newRow("nothing captured: nothing imported") << u"euro_01"_s << true << false << false;
    QTest::newRow("another memory") << u"dipendenti"_s << true << true << true;
    QTest::newRow("no memory") << QString() << true << true << true;
    QTest::newRow("no memory, no target") << QString() << false << true << false;
}

void TestWebCam::importPhoto()
{
    QFETCH(QString, memory);
    QFETCH(bool, target);
    QFETCH(bool, captures);
    QFETCH(bool, imports);
    openWindow(memory, target);
    const QImage placeholder = captured();
    click(u"btnAccendi"_s);
    deliver(SamplePhotos::solid(QSize(640, 480), Qt::yellow));
    if (captures)
        click(u"btnCattura"_s);
    click(u"btnImportaFoto"_s);
    // Always stopped; the window stays open when it serves no records window.
    QVERIFY(!camera()->isActive());
    // After an import the window closes. Without one it stays open.
    QCOMPARE(m_window->isVisible(), !imports);
    QCOMPARE(m_imported.has_value(), imports);
    if (imports)
        QCOMPARE(*m_imported, live());
    else
        QCOMPARE(captured(), captures ? live() : placeholder);
}

void TestWebCam::closeStopsCamera()
{
    openWindow();
    click(u"btnAccendi"_s);
    deliver(SamplePhotos::solid(QSize(640, 480), Qt::yellow));
    click(u"btnClose"_s);
    QVERIFY(!m_window->isVisible());
    // btnClose rejects the dialog, stops the camera and imports nothing.
    QCOMPARE(m_window->result(), int(QDialog::Rejected));
    QVERIFY(!camera()->isActive());
    QVERIFY(!m_imported);
}

// Frames faster than the window takes them: the window shows the latest and
// the capture thread never waits on it.
void TestWebCam::manyFramesFromTheCaptureThread()
{
    openWindow();
    click(u"btnAccendi"_s);
    for (int i = 0; i < 50; ++i)
        camera()->deliver(SamplePhotos::solid(QSize(32 + i, 24), Qt::red));
    QCoreApplication::processEvents();
    // After one pass of the event loop only the last frame counts: 32 + 49 = 81 pixels wide.
    QCOMPARE(live().size(), QSize(32 + 49, 24));
    // Closed with frames still announced: they go nowhere.
    camera()->deliver(SamplePhotos::solid(QSize(8, 8), Qt::red));
    // The window is destroyed while one frame is still pending. The following processEvents must
    // run without that frame reaching it.
    m_window.reset();
    QCoreApplication::processEvents();
}

QTEST_MAIN(TestWebCam)
#include "tst_webcam.moc"
