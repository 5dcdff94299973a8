// The full-size view frmZoom and the slideshow frmSlideshow_Dipendenti over
// a program directory of their own: the photo fitted to the screen, the
// steps through the archive with their wrap-around and placeholder, and a
// click that closes either. The slideshow's timer is driven by the test.
#include "archive/ArchiveTexts.h"
#include "archive/DataLock.h"
#include "archive/ProgramDir.h"
#include "media/Slideshow_Dipendenti.h"
#include "media/Zoom.h"
#include "platform/CentredPanel.h"
#include "platform/PhotoView.h"
#include "resources/Resources.h"
#include "support/FakePlatform.h"
#include "support/LockHolder.h"
#include "support/SampleEmployees.h"
#include "support/SamplePhotos.h"
#include "support/TempProgramDir.h"

#include <QAccessible>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The message shown when the archive cannot be opened, compared word for word.
const QString kArchiveError = u"Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                              u"Accertarsi di possedere i privilegi di scrittura nella cartella di "
                              u"installazione del programma."_s;
const QString kEmptyArchive = u"L'archivio non contiene nessuna scheda."_s;

// The screen less 60 × 90 pixels: the size the panel and the photo take in both windows.
QSize expectedArea(QWidget *window)
{
    return window->screen()->size() - QSize(60, 90);
}

} // namespace

// Each test builds frmZoom or frmSlideshow_Dipendenti itself, without the records window, and
// steps the slideshow by hand unless the timer is the subject.
class TestPhotoScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void zoomShowsPicture_data();
    void zoomShowsPicture();
    void clickCloses_data();
    void clickCloses();
    void screenReaderPressCloses();
    void slideshowOpening();
    void slideshowWalksArchive();
    void slideshowPhotoCutShort();
    void slideshowOneRecord();
    void slideshowEmptyArchive_data();
    void slideshowEmptyArchive();
    void slideshowArchiveError_data();
    void slideshowArchiveError();
    void ticksWaitForOpenMessage();
    void slideshowTimerSteps();
    void hugePhotoFitted();

private:
    std::unique_ptr<frmSlideshow_Dipendenti> openSlideshow();
    // The record numbers each photo shown is the photo of, by its colour;
    // 0 for the placeholder.
    int shownRecord(const frmSlideshow_Dipendenti &window);

    std::unique_ptr<TempProgramDir> m_dir;
    std::unique_ptr<FakePlatform> m_platform;
};

namespace {

// Record n's photo is painted in colour n − 1, so shownRecord can tell from a picture which record
// it belongs to.
const QColor kColours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};

} // namespace

void TestPhotoScreens::initTestCase()
{
    Resources::init();
}

void TestPhotoScreens::init()
{
    m_dir = std::make_unique<TempProgramDir>();
    m_platform = std::make_unique<FakePlatform>();
}

void TestPhotoScreens::cleanup()
{
    // Puts back the lock wait that slideshowArchiveError lowers to 100, so a failing test cannot
    // carry it into the next.
    DataLock::setDefaultTimeout(-1);
    m_platform.reset();
    m_dir.reset();
}

void TestPhotoScreens::zoomShowsPicture_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<bool>("placeholder");

    // A photo is shown as given; the placeholder, or no picture at all, both show the placeholder.
    QTest::newRow("photo") << SamplePhotos::portrait() << false;
    QTest::newRow("the records window's placeholder") << PhotoScreen::placeholder() << true;
    QTest::newRow("no picture at all") << QImage() << true;
}

void TestPhotoScreens::zoomShowsPicture()
{
    QFETCH(QImage, picture);
    QFETCH(bool, placeholder);
    frmZoom zoom(nullptr);
    zoom.setPicture(picture);
    zoom.show();
    QVERIFY(QTest::qWaitForWindowExposed(&zoom));
    QCOMPARE(zoom.windowTitle(), u" Fai clic sulla foto per chiudere questa finestra"_s);
    QVERIFY(zoom.windowState() & Qt::WindowMaximized);
    auto *panel = zoom.findChild<CentredPanel *>(u"panContainer"_s);
    auto *photo = zoom.findChild<PhotoView *>(u"imgFoto"_s);
    QVERIFY(panel && photo);
    QCOMPARE(panel->size(), expectedArea(&zoom));
    QCOMPARE(photo->size(), expectedArea(&zoom));
    const QImage expected = placeholder ? PhotoScreen::placeholder() : picture;
    // Fitted to the screen where it is larger.
    QCOMPARE(photo->picture().size(),
             expected.size().boundedTo(expected.size().scaled(expectedArea(&zoom), Qt::KeepAspectRatio)));
}

void TestPhotoScreens::clickCloses_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("target");

    QTest::newRow("zoom, photo") << u"frmZoom"_s << u"imgFoto"_s;
    QTest::newRow("zoom, panel") << u"frmZoom"_s << u"panContainer"_s;
    QTest::newRow("slideshow, photo") << u"frmSlideshow_Dipendenti"_s << u"imgFoto"_s;
    QTest::newRow("slideshow, panel") << u"frmSlideshow_Dipendenti"_s << u"panContainer"_s;
    QTest::newRow("zoom, margin") << u"frmZoom"_s << u"bkgFoto"_s;
    QTest::newRow("slideshow, margin") << u"frmSlideshow_Dipendenti"_s << u"bkgFoto"_s;
}

void TestPhotoScreens::clickCloses()
{
    QFETCH(QString, window);
    QFETCH(QString, target);
    // Both windows share PhotoScreen, so one test covers each window and each target.
    std::unique_ptr<PhotoScreen> screen;
    if (window == u"frmZoom"_s)
        screen = std::make_unique<frmZoom>(nullptr);
    else
        screen = std::make_unique<frmSlideshow_Dipendenti>(nullptr);
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    // The photo is smaller than the panel: a click beside it is on the panel.
    auto *photo = screen->findChild<PhotoView *>(u"imgFoto"_s);
    if (target == u"panContainer"_s)
        photo->setFixedSize(10, 10);
    QWidget *clicked = screen->findChild<QWidget *>(target);
    // On the margin: the window's background above and left of the panel.
    const QPoint at =
        target == u"bkgFoto"_s ? QPoint(5, 5) : QPoint(clicked->width() - 2, clicked->height() - 2);
    // The click must land on the target itself, not on a child within it.
    QVERIFY(!clicked->childAt(at));
    QTest::mouseClick(clicked, Qt::LeftButton, {}, at);
    QVERIFY(!screen->isVisible());
    // Closing the slideshow also stops its timer.
    if (auto *slideshow = qobject_cast<frmSlideshow_Dipendenti *>(screen.get()))
        QVERIFY(!slideshow->Timer()->isActive());
}

// For a screen reader the photo is a button named by the caption.
void TestPhotoScreens::screenReaderPressCloses()
{
    frmZoom zoom(nullptr);
    zoom.show();
    QVERIFY(QTest::qWaitForWindowExposed(&zoom));
    QAccessibleInterface *photo = QAccessible::queryAccessibleInterface(zoom.imgFoto());
    QVERIFY(photo);
    QCOMPARE(photo->role(), QAccessible::PushButton);
    QCOMPARE(photo->text(QAccessible::Name), u"Fai clic sulla foto per chiudere questa finestra"_s);
    // Pressing the accessible button closes the window just as a click does.
    photo->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!zoom.isVisible());
}

std::unique_ptr<frmSlideshow_Dipendenti> TestPhotoScreens::openSlideshow()
{
    auto window = std::make_unique<frmSlideshow_Dipendenti>(nullptr);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qFatal("the slideshow was never shown");
    return window;
}

int TestPhotoScreens::shownRecord(const frmSlideshow_Dipendenti &window)
{
    // The placeholder is recognised by comparing with the blank photo's picture; a picture
    // matching no colour gives -1.
    const QImage shown = window.imgFoto()->picture();
    if (shown == window.blankPhoto()->picture())
        return 0;
    for (int n = 1; n <= 4; ++n) {
        if (SamplePhotos::looksLike(shown, kColours[n - 1]))
            return n;
    }
    return -1;
}

void TestPhotoScreens::slideshowOpening()
{
    QVERIFY(SampleArchive::write(DataFiles::archive(), 2));
    const auto window = openSlideshow();
    QCOMPARE(window->windowTitle(), u" Slide show foto dipendenti"_s);
    QVERIFY(window->windowState() & Qt::WindowMaximized);
    QCOMPARE(window->Timer()->interval(), 6000);
    QVERIFY(window->Timer()->isActive());
    // Before the first step the position is empty and hidden, and the placeholder is shown.
    QCOMPARE(window->lblPosizione()->text(), QString());
    QVERIFY(!window->lblPosizione()->isVisible());
    QVERIFY(!window->blankPhoto()->isVisible());
    QVERIFY(!window->findChild<QWidget *>(u"cmdAvanti"_s)->isVisible());
    QVERIFY(!window->findChild<QLabel *>(u"lblNome"_s)->isVisible());
    QCOMPARE(shownRecord(*window), 0);
    // Only the photo takes up the area; the label, the blank photo, the button and the name stay
    // hidden.
    QCOMPARE(window->imgFoto()->size(), expectedArea(window.get()));
}

// Records 1 and 3 have photos, record 2 none and record 4 a damaged one.
void TestPhotoScreens::slideshowWalksArchive()
{
    QVERIFY(SampleArchive::write(DataFiles::archive(), 4));
    QVERIFY(
        SamplePhotos::write(DataFiles::photo(1), SamplePhotos::solid(QSize(300, 400), kColours[0]), "jpg"));
    QVERIFY(
        SamplePhotos::write(DataFiles::photo(3), SamplePhotos::solid(QSize(300, 400), kColours[2]), "jpg"));
    m_dir->writeFile(u"Anagrafica/Scheda_Dipendente_4.jpg"_s, "not a picture");
    const auto window = openSlideshow();

    QList<int> shown;
    QStringList positions;
    // Seven steps over four records go round past the end: 1, 2, 3, 4, then the step at 0, then 1
    // and 2 again.
    for (int tick = 0; tick < 7; ++tick) {
        window->cmdAvantiClick();
        shown.append(shownRecord(*window));
        positions.append(window->lblPosizione()->text());
    }
    QCOMPARE(positions, (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"0"_s, u"1"_s, u"2"_s}));
    // After the last record its picture stays one more period.
    QCOMPARE(shown, (QList{1, 0, 3, 0, 0, 1, 0}));
    // A missing or damaged photo shows the placeholder without any message.
    QVERIFY(m_platform->messages.isEmpty());
    QVERIFY(window->isVisible());
    // The damaged photo is left as it was.
    QCOMPARE(m_dir->readFile(u"Anagrafica/Scheda_Dipendente_4.jpg"_s), QByteArray("not a picture"));
}

// A photo cut short shows the placeholder, not its upper part over grey,
// and stays on disk as it is.
void TestPhotoScreens::slideshowPhotoCutShort()
{
    QVERIFY(SampleArchive::write(DataFiles::archive(), 1));
    QByteArray photo;
    QBuffer buffer(&photo);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(SamplePhotos::solid(QSize(300, 400), kColours[0]).save(&buffer, "jpg"));
    // Drops the last third of the JPEG data, so the file starts as a valid picture but ends early.
    photo.chop(photo.size() / 3);
    m_dir->writeFile(u"Anagrafica/Scheda_Dipendente_1.jpg"_s, photo);
    const auto window = openSlideshow();
    window->cmdAvantiClick();
    QCOMPARE(window->lblPosizione()->text(), u"1"_s);
    QCOMPARE(shownRecord(*window), 0);
    QCOMPARE(m_dir->readFile(u"Anagrafica/Scheda_Dipendente_1.jpg"_s), photo);
}

void TestPhotoScreens::slideshowOneRecord()
{
    QVERIFY(SampleArchive::write(DataFiles::archive(), 1));
    QVERIFY(
        SamplePhotos::write(DataFiles::photo(1), SamplePhotos::solid(QSize(300, 400), kColours[0]), "jpg"));
    const auto window = openSlideshow();
    QList<int> shown;
    for (int tick = 0; tick < 4; ++tick) {
        window->cmdAvantiClick();
        shown.append(shownRecord(*window));
    }
    // With one record the steps alternate between 1 and 0, and the picture of record 1 stays
    // throughout; after four steps the position is 0.
    QCOMPARE(shown, (QList{1, 1, 1, 1}));
    QCOMPARE(window->lblPosizione()->text(), u"0"_s);
}

void TestPhotoScreens::slideshowEmptyArchive_data()
{
    QTest::addColumn<bool>("fileThere");
    QTest::newRow("empty archive") << true;
    // Either case gives one information message, stops the timer, closes the window and leaves an
    // archive file in place, created if it was missing.
    QTest::newRow("no archive file: made empty") << false;
}

void TestPhotoScreens::slideshowEmptyArchive()
{
    QFETCH(bool, fileThere);
    if (fileThere)
        m_dir->writeFile(u"Archivio_Dipendenti.pro"_s, QByteArray());
    const auto window = openSlideshow();
    window->cmdAvantiClick();
    QCOMPARE(m_platform->messages.size(), 1);
    QCOMPARE(m_platform->messages[0].kind, MessageKind::Information);
    QCOMPARE(m_platform->messages[0].text, kEmptyArchive);
    QVERIFY(!window->Timer()->isActive());
    QVERIFY(!window->isVisible());
    QCOMPARE(window->lblPosizione()->text(), QString());
    QVERIFY(QFileInfo(DataFiles::archive()).isFile());
}

void TestPhotoScreens::slideshowArchiveError_data()
{
    QTest::addColumn<bool>("busy");
    // A folder where the archive should be: it cannot be opened.
    QTest::newRow("folder in place") << false;
    // Another program sharing the installation keeps it beyond the wait.
    QTest::newRow("kept by another program") << true;
}

void TestPhotoScreens::slideshowArchiveError()
{
    QFETCH(bool, busy);
    // The other program's lock is made only in the busy row, and held() confirms it was taken.
    std::optional<ForeignLock> other;
    if (busy) {
        QVERIFY(SampleArchive::write(DataFiles::archive(), 2));
        // A short wait, so the step gives up on the held lock quickly.
        DataLock::setDefaultTimeout(100);
        QVERIFY(other.emplace().held());
    } else {
        // A folder at the archive's path: opening the archive fails at once.
        QVERIFY(QDir().mkdir(DataFiles::archive()));
    }
    const auto window = openSlideshow();
    window->cmdAvantiClick();
    QCOMPARE(m_platform->messages.size(), 1);
    QCOMPARE(m_platform->messages[0].kind, MessageKind::Error);
    QCOMPARE(m_platform->messages[0].text, busy ? ArchiveTexts::busyError() : kArchiveError);
    // The timer goes on; once the archive is back the next tick shows it.
    QVERIFY(window->Timer()->isActive());
    QVERIFY(window->isVisible());
    if (busy) {
        // Releasing the lock, or replacing the folder with a real archive, lets the next step show
        // record 1 with no second message.
        other.reset();
    } else {
        QVERIFY(QDir().rmdir(DataFiles::archive()));
        QVERIFY(SampleArchive::write(DataFiles::archive(), 2));
    }
    window->cmdAvantiClick();
    QCOMPARE(window->lblPosizione()->text(), u"1"_s);
    QCOMPARE(m_platform->messages.size(), 1);
}

// Ticks that come while the error box of a step is up do not pile further
// boxes on it.
void TestPhotoScreens::ticksWaitForOpenMessage()
{
    QVERIFY(QDir().mkdir(DataFiles::archive()));
    const auto window = openSlideshow();
    // A 5 ms timer, so it fires many times during the 60 ms the message box is held up.
    window->Timer()->setInterval(5);
    window->Timer()->start();
    int ticksWhileShown = 0;
    m_platform->whileMessageShown = [&] {
        QSignalSpy ticks(window->Timer(), &QTimer::timeout);
        QTest::qWait(60);
        // Counted while the box is shown: ticks do come, yet the message count stays at one.
        ticksWhileShown += int(ticks.count());
    };
    window->cmdAvantiClick();
    m_platform->whileMessageShown = nullptr;
    QVERIFY(ticksWhileShown > 0);
    QCOMPARE(m_platform->messages.size(), 1);
    QVERIFY(window->Timer()->isActive());
}

void TestPhotoScreens::slideshowTimerSteps()
{
    QVERIFY(SampleArchive::write(DataFiles::archive(), 3));
    const auto window = openSlideshow();
    window->Timer()->setInterval(5);
    window->Timer()->start();
    // Driven by the timer itself: the position reaches 3 and then comes round to 1.
    QTRY_COMPARE(window->lblPosizione()->text(), u"3"_s);
    QTRY_COMPARE(window->lblPosizione()->text(), u"1"_s);
}

void TestPhotoScreens::hugePhotoFitted()
{
    // Larger than any screen, and than what Qt reads by default.
    const QImage huge = SamplePhotos::solid(QSize(9000, 6000), kColours[1]);
    QVERIFY(SampleArchive::write(DataFiles::archive(), 1));
    QVERIFY(SamplePhotos::write(DataFiles::photo(1), huge, "jpg"));
    const auto window = openSlideshow();
    window->cmdAvantiClick();
    const QSize area = expectedArea(window.get());
    const QSize shown = window->imgFoto()->picture().size();
    QVERIFY2(shown.width() <= area.width() && shown.height() <= area.height(),
             qPrintable(u"%1 x %2"_s.arg(shown.width()).arg(shown.height())));
    // The picture fills the area on one side and fits within it on the other.
    QVERIFY(shown.width() == area.width() || shown.height() == area.height());
    // kColours[1] is the colour shownRecord gives as 2, even though this is record 1's photo.
    QCOMPARE(shownRecord(*window), 2);

    // Past what can be decoded whole: shown all the same.
    QVERIFY(SamplePhotos::writeClaimingSize(DataFiles::photo(1), QSize(30000, 20000)));
    // An empty position, as at opening, makes the next step show record 1 again rather than the
    // hold step after the last record, so the new file is read.
    window->lblPosizione()->clear();
    window->cmdAvantiClick();
    // Shown at the claimed size fitted to the area, not left as the placeholder.
    QCOMPARE(window->imgFoto()->picture().size(), QSize(30000, 20000).scaled(area, Qt::KeepAspectRatio));
    QVERIFY(shownRecord(*window) != 0);

    frmZoom zoom(nullptr);
    zoom.setPicture(huge);
    // The full-size view fits the same huge picture to the same area.
    QCOMPARE(zoom.imgFoto()->picture().size(), huge.size().scaled(area, Qt::KeepAspectRatio));
}

QTEST_MAIN(TestPhotoScreens)
#include "tst_photoscreens.moc"
