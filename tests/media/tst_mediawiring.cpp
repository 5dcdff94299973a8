// The attachments, webcam, full-size and slideshow windows as the records
// window opens them through the program's window list: what each receives,
// and what comes back into the records window and, by its Save, into the
// archive.
#include "app/Startup.h"
#include "app/WindowRegistry.h"
#include "archive/ProgramDir.h"
#include "employees/Dipendenti.h"
#include "media/AllegaCartella.h"
#include "media/Slideshow_Dipendenti.h"
#include "media/WebCam.h"
#include "media/Zoom.h"
#include "platform/PhotoView.h"
#include "platform/PictureButton.h"
#include "resources/Resources.h"
#include "support/FakePlatform.h"
#include "support/NamedControl.h"
#include "support/SampleEmployees.h"
#include "support/SamplePhotos.h"
#include "support/TempProgramDir.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

// Drives each media window through the fake platform's queued modal handlers, which stand in for
// the user while the records window waits on the dialog.
class TestMediaWiring : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Resources are loaded once for every test.
    void initTestCase();
    void init();
    void cleanup();
    void attachmentsSavedWithRecord();
    void attachmentsCancelled();
    void webcamPhotoIntoRecord();
    void webcamWithoutFrameKeepsPhoto();
    void fullSizeShowsRecordPhoto();
    void slideshowFromRecords();

private:
    // The records window showing record 1 of a two-record archive.
    frmDipendenti *openRecords();

    std::unique_ptr<TempProgramDir> m_dir;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<WindowRegistry> m_windows;
};

void TestMediaWiring::initTestCase()
{
    Resources::init();
}

void TestMediaWiring::init()
{
    // Every test gets its own program directory, fake platform and window list, so archives,
    // photos and queued answers never carry over.
    m_dir = std::make_unique<TempProgramDir>();
    m_platform = std::make_unique<FakePlatform>();
    m_windows = std::make_unique<WindowRegistry>();
    // Keeps the closing of the last window from ending the test run.
    m_windows->setQuitsApplication(false);
    Startup::registerWindows(*m_windows);
}

void TestMediaWiring::cleanup()
{
    // Torn down in the reverse of init: the windows go before the platform and the directory they
    // were opened over.
    m_windows.reset();
    m_platform.reset();
    m_dir.reset();
}

frmDipendenti *TestMediaWiring::openRecords()
{
    // Both records start with one attachment in slot 1 and slots 2 and 3 cleared, so slot 2 is
    // free for a new file.
    const bool written = SampleArchive::write(DataFiles::archive(), 2, [](int n) {
        EmployeeRecord record = SampleEmployees::numbered(n);
        record[EmployeeField::File01] = u"Vecchio.pdf"_s;
        record[EmployeeField::Desc01] = u"Vecchio documento"_s;
        for (EmployeeField f :
             {EmployeeField::File02, EmployeeField::Desc02, EmployeeField::File03, EmployeeField::Desc03})
            record[f].clear();
        return record;
    });
    // Without the archive or a shown window no test here can run, so the whole run stops.
    if (!written)
        qFatal("cannot write the archive");
    m_windows->openEmployeeArchive();
    frmDipendenti *records = m_windows->window<frmDipendenti>();
    if (!QTest::qWaitForWindowExposed(records))
        qFatal("the records window was never shown");
    // Moves to the first record, so the window shows record 1.
    namedControl<PictureButton>(records, u"cmdPrimo"_s)->click();
    return records;
}

void TestMediaWiring::attachmentsSavedWithRecord()
{
    frmDipendenti *records = openRecords();
    QTemporaryDir outside;
    const QString source = outside.filePath(u"Contratto.pdf"_s);
    // A picture written outside the program directory, under a document's name; it is the answer
    // queued for the file chooser the browse button opens.
    SamplePhotos::write(source, SamplePhotos::solid(QSize(4, 4), Qt::red), "jpg");
    m_platform->queueOpenFile(source);

    QStringList received;
    QString memory;
    QWidget *owner = nullptr;
    // The fake platform runs this handler when the dialog is shown modally; what it returns
    // becomes the dialog's result.
    m_platform->queueModal([&](QDialog *dialog) {
        owner = dialog->parentWidget();
        memory = dialog->findChild<QLabel *>(u"lblMemory"_s)->text();
        auto *window = static_cast<frmAllegaCartella *>(dialog);
        received = window->attachments();
        // Browsing for slot 2 takes the queued file; the description is typed with a trailing
        // blank that comes back trimmed.
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"btnSfoglia02"_s), Qt::LeftButton);
        QTest::keyClicks(dialog->findChild<QLineEdit *>(u"txtDesc02"_s), u"Contratto firmato "_s);
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"btnApplica"_s), Qt::LeftButton);
        return dialog->result();
    });
    records->cmdFileClick();
    // Exactly one modal dialog was driven, and it was the attachments window.
    QCOMPARE(m_platform->modalDriven, QStringList{u"frmAllegaCartella"_s});
    QCOMPARE(owner, records);
    QCOMPARE(memory, u"dipendenti"_s);
    // Six texts, file and description for each of the three slots, in slot order.
    QCOMPARE(received, (QStringList{u"Vecchio.pdf"_s, u"Vecchio documento"_s, QString(), QString(), QString(),
                                    QString()}));
    // Apply hands the new texts back to the records window, while the archive still has nothing in
    // slot 2.
    QCOMPARE(records->attachmentTexts(),
             (QStringList{u"Vecchio.pdf"_s, u"Vecchio documento"_s, u"Contratto.pdf"_s,
                          u"Contratto firmato"_s, QString(), QString()}));
    // Stored only by the records window's Save.
    QCOMPARE(SampleArchive::read(DataFiles::archive(), 1)[EmployeeField::File02], QString());
    records->cmdSalvaClick();
    const EmployeeRecord saved = SampleArchive::read(DataFiles::archive(), 1);
    QCOMPARE(saved[EmployeeField::File01], u"Vecchio.pdf"_s);
    QCOMPARE(saved[EmployeeField::File02], u"Contratto.pdf"_s);
    QCOMPARE(saved[EmployeeField::Desc02], u"Contratto firmato"_s);
    // By the time Save returns, the chosen file is in the attachments folder under its bare name.
    QVERIFY(QFile::exists(DataFiles::attachmentsDirectory() + u"/Contratto.pdf"_s));
}

void TestMediaWiring::attachmentsCancelled()
{
    frmDipendenti *records = openRecords();
    const QStringList before = records->attachmentTexts();
    m_platform->queueModal([&](QDialog *dialog) {
        // Deleting slot 1 and then cancelling must bring nothing back into the records window.
        QTest::mouseClick(dialog->findChild<QWidget *>(u"imgCancella01"_s), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"btnAnnulla"_s), Qt::LeftButton);
        return dialog->result();
    });
    records->cmdFileClick();
    QCOMPARE(records->attachmentTexts(), before);
}

void TestMediaWiring::webcamPhotoIntoRecord()
{
    frmDipendenti *records = openRecords();
    QString memory;
    bool stopped = false;
    // The handler switches the camera on, feeds it one frame and lets events run so the frame
    // reaches the dialog before Capture and Import are clicked.
    m_platform->queueModal([&](QDialog *dialog) {
        memory = dialog->findChild<QLabel *>(u"lblMemory"_s)->text();
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"btnAccendi"_s), Qt::LeftButton);
        m_platform->camera->deliver(SamplePhotos::solid(QSize(640, 480), Qt::magenta));
        QCoreApplication::processEvents();
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"btnCattura"_s), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"btnImportaFoto"_s), Qt::LeftButton);
        // Read inside the handler, while the dialog is still up, to show that Import switches the
        // camera off.
        stopped = !m_platform->camera->isActive();
        return dialog->result();
    });
    records->btnWebcamClick();
    QCOMPARE(m_platform->modalDriven, QStringList{u"frmWebCam"_s});
    QCOMPARE(memory, u"euro_01"_s);
    QVERIFY(stopped);
    // The imported picture keeps the frame's size of 640 × 480.
    QCOMPARE(records->photo().size(), QSize(640, 480));
    QVERIFY(SamplePhotos::looksLike(records->photo(), Qt::magenta));
    // The photo file comes with the record's Save.
    QVERIFY(!QFile::exists(DataFiles::photo(1)));
    records->cmdSalvaClick();
    QVERIFY(QFile::exists(DataFiles::photo(1)));
}

// With no camera, capturing and importing give the record no picture of a
// camera: its photo stays in the form and, through the next Save, on disk.
void TestMediaWiring::webcamWithoutFrameKeepsPhoto()
{
    // Set before the records window opens, so the webcam dialog finds no camera.
    m_platform->cameraPresent = false;
    QVERIFY(SamplePhotos::write(DataFiles::photo(1), SamplePhotos::solid(QSize(200, 300), Qt::cyan), "jpg"));
    frmDipendenti *records = openRecords();
    const QImage before = records->photo();
    QVERIFY(SamplePhotos::looksLike(before, Qt::cyan));
    bool stayedOpen = false;
    m_platform->queueModal([&](QDialog *dialog) {
        const auto click = [dialog](const QString &name) {
            QTest::mouseClick(dialog->findChild<QPushButton *>(name), Qt::LeftButton);
        };
        click(u"btnAccendi"_s);
        click(u"btnCattura"_s);
        click(u"btnImportaFoto"_s);
        // With no frame, Import does not close the dialog, so Close has to be clicked.
        stayedOpen = dialog->isVisible();
        click(u"btnClose"_s);
        return dialog->result();
    });
    records->btnWebcamClick();
    QVERIFY(stayedOpen);
    QCOMPARE(records->photo(), before);
    records->cmdSalvaClick();
    const QImage stored(DataFiles::photo(1));
    // Save writes the photo the form still holds, at its earlier size.
    QCOMPARE(stored.size(), QSize(200, 300));
    QVERIFY(SamplePhotos::looksLike(stored, Qt::cyan));
}

void TestMediaWiring::fullSizeShowsRecordPhoto()
{
    QVERIFY(SamplePhotos::write(DataFiles::photo(1), SamplePhotos::solid(QSize(200, 300), Qt::cyan), "jpg"));
    frmDipendenti *records = openRecords();
    QImage shown;
    QWidget *owner = nullptr;
    m_platform->queueModal([&](QDialog *dialog) {
        // The full-size window is owned by the records window and shows the very picture it holds;
        // a click on the photo closes it.
        owner = dialog->parentWidget();
        shown = dialog->findChild<PhotoView *>(u"imgFoto"_s)->picture();
        QTest::mouseClick(dialog->findChild<PhotoView *>(u"imgFoto"_s), Qt::LeftButton);
        return dialog->result();
    });
    records->btnZoomFotoClick();
    QCOMPARE(m_platform->modalDriven, QStringList{u"frmZoom"_s});
    QCOMPARE(owner, records);
    QCOMPARE(shown, records->photo());
}

void TestMediaWiring::slideshowFromRecords()
{
    frmDipendenti *records = openRecords();
    QString first;
    bool running = false;
    m_platform->queueModal([&](QDialog *dialog) {
        auto *slideshow = static_cast<frmSlideshow_Dipendenti *>(dialog);
        // Read while the slideshow is open: its timer is already running.
        running = slideshow->Timer()->isActive();
        // One step shows position 1, and a click on the photo closes the slideshow.
        slideshow->cmdAvantiClick();
        first = slideshow->lblPosizione()->text();
        QTest::mouseClick(slideshow->imgFoto(), Qt::LeftButton);
        return dialog->result();
    });
    records->cmdSlideshowClick();
    QCOMPARE(m_platform->modalDriven, QStringList{u"frmSlideshow_Dipendenti"_s});
    QVERIFY(running);
    QCOMPARE(first, u"1"_s);
    // The records window still shows its record.
    QCOMPARE(records->recordNumber(), std::optional<qint64>(1));
}

QTEST_MAIN(TestMediaWiring)
#include "tst_mediawiring.moc"
