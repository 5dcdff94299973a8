// The employee sheet's preview and print windows driven by their buttons,
// with the platform and report output doubles: what they look like, what
// they hand over, and the warnings when the sheet cannot be produced.
#include "platform/Fonts.h"
#include "platform/Formats.h"
#include "platform/GradientBackground.h"
#include "reports/AnteprimaDipendenti.h"
#include "reports/StampaDipendenti.h"
#include "resources/Resources.h"
#include "support/FakeReportOutput.h"
#include "support/PdfText.h"
#include "support/SamplePhotos.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace Report;

// Registers PrintResult so QTest can carry it in a data column, as printNotDoneIsNoFailure_data
// does.
Q_DECLARE_METATYPE(PrintResult)

namespace {

// Both warnings use "\n\r\n\r" between their sentences and are compared character for character
// with what the platform double records.
const QString kPreviewWarning =
    u"Attenzione: la visualizzazione dell'anteprima di stampa non è andata a buon fine.\n\r\n\r"
    u"Si consiglia di ridurre le dimensioni della foto."_s;
const QString kPrintWarning = u"Attenzione: la stampa della scheda non è andata a buon fine.\n\r\n\r"
                              u"Si consiglia di ridurre le dimensioni della foto."_s;

// The name and the postcode carry extra spaces that must be trimmed. "[DATE]" in the note must
// come out unchanged, and File01 names an attachment that must not appear in the printed text.
EmployeeRecord sampleRecord()
{
    EmployeeRecord r;
    r[EmployeeField::Dipendente] = u"  Bianchi Giulia "_s;
    r[EmployeeField::Sesso] = u"F"_s;
    r[EmployeeField::DataNasc] = u"14/07/1986"_s;
    r[EmployeeField::LuogoNasc] = u"Forlì"_s;
    r[EmployeeField::Cap] = u" 47121"_s;
    r[EmployeeField::Lingue] = u"Inglese, francese"_s;
    r[EmployeeField::Reparto] = u"Amministrazione"_s;
    r[EmployeeField::Note] = u"Turno [DATE]"_s;
    r[EmployeeField::File01] = u"contratto.pdf"_s;
    return r;
}

// A missing item yields the single line "<missing>", so a comparison fails with a readable value
// instead of dereferencing null.
QStringList linesOf(const PreparedPage &page, const QString &name)
{
    const PreparedItem *item = page.item(name);
    return item ? item->lines : QStringList{u"<missing>"_s};
}

// Keeps the process's address space within a margin of what it uses now,
// so that a large enough picture cannot be converted, root or not.
class MemoryLimit
{
public:
    // Saves the current limits for the destructor. The first field of /proc/self/statm is the
    // program's total size in pages; times the page size, that gives bytes already mapped. Only
    // the soft limit is lowered, to that amount plus margin, and the hard limit is left alone.
    // active() is false if statm could not be read or setrlimit refused.
    explicit MemoryLimit(rlim_t margin)
    {
        getrlimit(RLIMIT_AS, &m_saved);
        QFile statm(u"/proc/self/statm"_s);
        rlim_t used = 0;
        if (statm.open(QIODevice::ReadOnly))
            used = rlim_t(statm.readAll().split(' ').value(0).toULongLong()) * rlim_t(getpagesize());
        rlimit limit = m_saved;
        limit.rlim_cur = used + margin;
        m_active = used > 0 && setrlimit(RLIMIT_AS, &limit) == 0;
    }
    // Puts back the saved soft limit, which was never raised above the unchanged hard limit, so
    // this is allowed for any user.
    ~MemoryLimit() { setrlimit(RLIMIT_AS, &m_saved); }
    MemoryLimit(const MemoryLimit &) = delete;
    MemoryLimit &operator=(const MemoryLimit &) = delete;

    bool active() const { return m_active; }

private:
    rlimit m_saved{};
    bool m_active = false;
};

} // namespace

class TestSheetWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void frame_data();
    void frame();
    void explanatoryPictures_data();
    void explanatoryPictures();
    void tabOrder();
    void cancelProducesNothing_data();
    void cancelProducesNothing();
    void confirmHandsTheSheetOver_data();
    void confirmHandsTheSheetOver();
    void photoCopiedWhenShown();
    void noPictureGivesFallback_data();
    void noPictureGivesFallback();
    void outputFailureWarns_data();
    void outputFailureWarns();
    void printNotDoneIsNoFailure_data();
    void printNotDoneIsNoFailure();
    void photoTooLargeWarns_data();
    void photoTooLargeWarns();
    void systemLocaleStays_data();
    void systemLocaleStays();

private:
    std::unique_ptr<SheetWindow> makeWindow(bool preview);
    static void addWindowColumn();
    // Shows the window and presses one of its buttons, as the user does.
    static void press(SheetWindow &window, const QString &button);

    // Parent of each window made in a test; init creates a fresh one for every test function.
    std::unique_ptr<QWidget> m_owner;
    // m_platform and m_output point into this object, so they stay valid only until cleanup resets
    // it.
    std::unique_ptr<PrintingDoubles> m_doubles;
    FakePlatform *m_platform = nullptr;
    FakeReportOutput *m_output = nullptr;
};

void TestSheetWindows::initTestCase()
{
    // Runs once, before any window is built; the frame test compares button fonts against
    // Fonts::verdana.
    Resources::init();
    Fonts::install();
}

void TestSheetWindows::init()
{
    // Fresh doubles for each test, so messages and output recorded by one test never show up in
    // the next.
    m_owner = std::make_unique<QWidget>();
    m_doubles = std::make_unique<PrintingDoubles>();
    m_platform = &m_doubles->platform;
    m_output = &m_doubles->output;
}

void TestSheetWindows::cleanup()
{
    m_doubles.reset();
    m_owner.reset();
    // systemLocaleStays changes the default locale; resetting it here keeps later tests on the
    // system locale.
    QLocale::setDefault(QLocale::system());
}

std::unique_ptr<SheetWindow> TestSheetWindows::makeWindow(bool preview)
{
    // Both windows are used through SheetWindow, so each data-driven test runs the same steps
    // against the preview and the print window.
    if (preview)
        return std::make_unique<frmAnteprimaDipendenti>(m_owner.get());
    return std::make_unique<frmStampaDipendenti>(m_owner.get());
}

void TestSheetWindows::addWindowColumn()
{
    QTest::addColumn<bool>("preview");
}

void TestSheetWindows::press(SheetWindow &window, const QString &button)
{
    // The window is shown and its exposure awaited before the click, so the button is on screen
    // when it is pressed, as it would be for a user.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *b = window.findChild<QPushButton *>(button);
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
}

void TestSheetWindows::frame_data()
{
    addWindowColumn();
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("button");
    // Both captions begin with a space, and the comparison is exact.
    QTest::newRow("preview") << true << u"frmAnteprimaDipendenti"_s << u" Anteprima di stampa"_s
                             << u"Mostra anteprima"_s;
    QTest::newRow("print") << false << u"frmStampaDipendenti"_s << u" Stampa scheda"_s << u"Stampa"_s;
}

void TestSheetWindows::frame()
{
    QFETCH(bool, preview);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, button);
    auto window = makeWindow(preview);
    QCOMPARE(window->objectName(), name);
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->size(), QSize(364, 287));
    QCOMPARE(window->parentWidget(), m_owner.get());
    // Neither window has a close button in its title bar.
    QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));

    auto *background = window->findChild<GradientBackground *>();
    QVERIFY(background);
    QCOMPARE(background->topColor(), QColor(66, 122, 168));
    QCOMPARE(background->bottomColor(), QColor(Qt::white));
    QCOMPARE(window->findChild<QWidget *>(u"shpSfondo"_s)->geometry(), QRect(18, 18, 326, 215));

    auto *annulla = window->findChild<QPushButton *>(u"btnAnnulla"_s);
    auto *stampa = window->findChild<QPushButton *>(u"btnStampa"_s);
    QVERIFY(annulla && stampa);
    QCOMPARE(annulla->text(), u"Annulla"_s);
    QCOMPARE(stampa->text(), button);
    QCOMPARE(annulla->geometry(), QRect(18, 243, 145, 28));
    QCOMPARE(stampa->geometry(), QRect(200, 243, 145, 28));
    for (QPushButton *b : {annulla, stampa}) {
        QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(b->font().family(), Fonts::verdana(10).family());
    }

    // Both pictures exist at 297 × 184 but stay hidden; the fallback picture must have that same
    // size.
    for (const QString &hidden : {u"imgLogo"_s, u"imgTemp"_s}) {
        QWidget *picture = window->findChild<QWidget *>(hidden);
        QVERIFY2(picture, qPrintable(hidden));
        QCOMPARE(picture->size(), QSize(297, 184));
        QVERIFY(picture->isHidden());
    }
    QCOMPARE(window->noPhotoPicture().size(), QSize(297, 184));
}

void TestSheetWindows::explanatoryPictures_data()
{
    addWindowColumn();
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<QStringList>("absent");
    // The preview shows four pictures plus a separator bar, while the print window has only the
    // logo and none of the others, the bar included.
    QTest::newRow("preview") << true
                             << QStringList{u"imgLogo01"_s, u"icoInf01"_s, u"icoInf02"_s, u"imgSezione04"_s}
                             << QStringList{};
    QTest::newRow("print") << false << QStringList{u"imgLogo01"_s}
                           << QStringList{u"icoInf01"_s, u"icoInf02"_s, u"imgSezione04"_s, u"shpSepara"_s};
}

void TestSheetWindows::explanatoryPictures()
{
    QFETCH(bool, preview);
    QFETCH(QStringList, pictures);
    QFETCH(QStringList, absent);
    auto window = makeWindow(preview);
    QWidget *panel = window->findChild<QWidget *>(u"shpSfondo"_s);
    for (const QString &name : pictures) {
        auto *picture = panel->findChild<QLabel *>(name);
        QVERIFY2(picture, qPrintable(name));
        QVERIFY2(!picture->pixmap().isNull(), qPrintable(name));
        // Geometry is relative to the panel, so each picture must lie wholly inside the panel's
        // own rectangle.
        QVERIFY2(QRect(QPoint(0, 0), panel->size()).contains(picture->geometry()), qPrintable(name));
    }
    if (preview) {
        QWidget *bar = panel->findChild<QWidget *>(u"shpSepara"_s);
        QVERIFY(bar);
        // Steel blue at its left end, fading to white at its right.
        const QImage drawn = bar->grab().toImage();
        // Row 1 is read so that the bar's top edge is left out of the check.
        QCOMPARE(drawn.pixelColor(0, 1), QColor(0x46, 0x82, 0xB4));
        QVERIFY(drawn.pixelColor(drawn.width() - 1, 1).lightness() > 240);
    }
    for (const QString &name : absent)
        QVERIFY2(!window->findChild<QWidget *>(name), qPrintable(name));
}

void TestSheetWindows::tabOrder()
{
    auto window = makeWindow(true);
    window->show();
    // Focus only moves inside an active window, so activation is awaited before focus is checked.
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *annulla = window->findChild<QPushButton *>(u"btnAnnulla"_s);
    auto *stampa = window->findChild<QPushButton *>(u"btnStampa"_s);
    // Focus starts on Annulla, and Tab moves between the two buttons and back, so no other widget
    // takes focus.
    QCOMPARE(QApplication::focusWidget(), annulla);
    QTest::keyClick(annulla, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), stampa);
    QTest::keyClick(stampa, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), annulla);
}

void TestSheetWindows::cancelProducesNothing_data()
{
    addWindowColumn();
    QTest::newRow("preview") << true;
    QTest::newRow("print") << false;
}

void TestSheetWindows::cancelProducesNothing()
{
    QFETCH(bool, preview);
    auto window = makeWindow(preview);
    // A record and a photo are supplied, so cancelling is the only reason nothing gets produced.
    window->setRecordsWindow(sampleRecord(), SamplePhotos::solid(QSize(40, 50), Qt::red));
    press(*window, u"btnAnnulla"_s);
    QVERIFY(!window->isVisible());
    QCOMPARE(window->result(), int(QDialog::Rejected));
    QVERIFY(m_output->printed.isEmpty());
    QVERIFY(m_output->previewed.isEmpty());
    QVERIFY(m_platform->messages.isEmpty());
}

void TestSheetWindows::confirmHandsTheSheetOver_data()
{
    // Reuses the preview and print rows of cancelProducesNothing.
    cancelProducesNothing_data();
}

void TestSheetWindows::confirmHandsTheSheetOver()
{
    QFETCH(bool, preview);
    auto window = makeWindow(preview);
    const QColor photoColour(30, 160, 90);
    window->setRecordsWindow(sampleRecord(), SamplePhotos::solid(QSize(400, 300), photoColour));
    press(*window, u"btnStampa"_s);

    QVERIFY(!window->isVisible());
    QCOMPARE(window->result(), int(QDialog::Accepted));
    QVERIFY(m_platform->messages.isEmpty());
    QCOMPARE(m_output->previewed.size(), preview ? 1 : 0);
    QCOMPARE(m_output->printed.size(), preview ? 0 : 1);
    const PreparedReport sheet =
        preview ? m_output->previewed.first().report : m_output->printed.first().report;

    QCOMPARE(sheet.title, u"Scheda dipendente"_s);
    QCOMPARE(sheet.pages.size(), 1);
    const PreparedPage &page = sheet.pages.first();
    QCOMPARE(page.paper, QSizeF(210, 297));
    // The name and the postcode come back trimmed, and "[DATE]" in the note is not replaced.
    QCOMPARE(linesOf(page, u"txtDipendente"_s), QStringList{u"Bianchi Giulia"_s});
    QCOMPARE(linesOf(page, u"txtCap"_s), QStringList{u"47121"_s});
    QCOMPARE(linesOf(page, u"txtLingue"_s), QStringList{u"Inglese, francese"_s});
    QCOMPARE(linesOf(page, u"txtLuogoNasc"_s), QStringList{u"Forlì"_s});
    QCOMPARE(linesOf(page, u"txtNote"_s), QStringList{u"Turno [DATE]"_s});
    // Joining accepts either no lines or only blank ones; "<missing>" would fail, so the city item
    // must exist even though the record has no city.
    QVERIFY(linesOf(page, u"txtCitta"_s).join(QString()).isEmpty());
    const PreparedItem *photo = page.item(u"imgLogo"_s);
    QVERIFY(photo && !photo->picture.isNull());
    // The handed-over picture keeps the photo's colour, shown here by pixel (10, 10).
    QCOMPARE(photo->picture.pixelColor(10, 10), photoColour);

    if (preview) {
        const FakeReportOutput::Previewed &shown = m_output->previewed.first();
        QCOMPARE(shown.options.buttons, PreviewButton::Print | PreviewButton::Zoom |
                                            PreviewButton::FullScreen | PreviewButton::Close);
        QCOMPARE(shown.options.zoom, 1.0);
        // The preview must be modal and maximised, with editing not allowed.
        QVERIFY(shown.options.modal && shown.options.maximised && !shown.options.allowEditing);
        QCOMPARE(shown.printOptions.copies, 1);
        return;
    }
    const FakeReportOutput::Printed &job = m_output->printed.first();
    QCOMPARE(job.options.printer, u"Default"_s);
    QCOMPARE(job.options.copies, 1);
    QVERIFY(job.options.showDialog);
    // The print job carries a PDF written to disk. Its text must show the values and the "LINGUE
    // CONOSCIUTE" heading, but never the attachment name.
    QVERIFY(QFile::exists(job.pdf));
    if (!PdfText::available())
        QSKIP("pdftotext is not installed");
    const QString text = PdfText::extract(job.pdf);
    for (const QString &expected : {u"Bianchi Giulia"_s, u"47121"_s, u"Forlì"_s, u"LINGUE CONOSCIUTE"_s})
        QVERIFY2(text.contains(expected), qPrintable(expected));
    QVERIFY(!text.contains(u"contratto.pdf"_s));
}

void TestSheetWindows::photoCopiedWhenShown()
{
    auto window = makeWindow(false);
    QImage photo = SamplePhotos::solid(QSize(60, 80), Qt::blue);
    window->setRecordsWindow(sampleRecord(), photo);
    // The window copies the photo only when it is shown, so before show() its copy is still null.
    QVERIFY(window->printedPhoto().isNull()); // not shown yet
    window->show();
    QCOMPARE(window->printedPhoto(), photo);
    // Later changes of the records window's picture do not reach the copy.
    photo.fill(Qt::yellow);
    QCOMPARE(window->printedPhoto().pixelColor(5, 5), QColor(Qt::blue));
    window->hide();
}

void TestSheetWindows::noPictureGivesFallback_data()
{
    cancelProducesNothing_data();
}

void TestSheetWindows::noPictureGivesFallback()
{
    QFETCH(bool, preview);
    auto window = makeWindow(preview);
    // With no photo, the fallback picture is printed instead and no warning is raised.
    window->setRecordsWindow(sampleRecord(), QImage());
    press(*window, u"btnStampa"_s);
    QVERIFY(!window->noPhotoPicture().isNull());
    QCOMPARE(window->printedPhoto(), window->noPhotoPicture());
    const PreparedReport sheet =
        preview ? m_output->previewed.value(0).report : m_output->printed.value(0).report;
    QCOMPARE(sheet.pages.size(), 1);
    const PreparedItem *photo = sheet.pages.first().item(u"imgLogo"_s);
    QVERIFY(photo && !photo->picture.isNull());
    QVERIFY(m_platform->messages.isEmpty());
}

void TestSheetWindows::outputFailureWarns_data()
{
    addWindowColumn();
    QTest::addColumn<QString>("warning");
    QTest::newRow("preview") << true << kPreviewWarning;
    QTest::newRow("print") << false << kPrintWarning;
}

void TestSheetWindows::outputFailureWarns()
{
    QFETCH(bool, preview);
    QFETCH(QString, warning);
    auto window = makeWindow(preview);
    window->setRecordsWindow(sampleRecord(), SamplePhotos::solid(QSize(40, 50), Qt::red));
    // Each window is made to fail through its own output path: the preview by failNextPreview, the
    // print by a queued Failed result.
    if (preview)
        m_output->failNextPreview();
    else
        m_output->queuePrintResult(PrintResult::Failed);
    press(*window, u"btnStampa"_s);
    QCOMPARE(m_platform->messages.size(), 1);
    QCOMPARE(m_platform->lastMessage().kind, MessageKind::Warning);
    QCOMPARE(m_platform->lastMessage().text, warning);
    // Exactly one warning is shown, and the same text is kept as the window's failureText; the
    // window still closes.
    QCOMPARE(window->failureText(), warning);
    QVERIFY(!window->isVisible());
}

void TestSheetWindows::printNotDoneIsNoFailure_data()
{
    QTest::addColumn<PrintResult>("result");
    // A cancelled print dialog and a missing printer count as not done, not as failed. The job is
    // recorded once with an empty pdf path, and no message is shown.
    QTest::newRow("dialog cancelled") << PrintResult::Cancelled;
    QTest::newRow("no printer installed") << PrintResult::NoPrinter;
}

void TestSheetWindows::printNotDoneIsNoFailure()
{
    QFETCH(PrintResult, result);
    auto window = makeWindow(false);
    window->setRecordsWindow(sampleRecord(), SamplePhotos::solid(QSize(40, 50), Qt::red));
    m_output->queuePrintResult(result);
    press(*window, u"btnStampa"_s);
    QCOMPARE(m_output->printed.size(), 1);
    QVERIFY(m_output->printed.first().pdf.isEmpty());
    QVERIFY(m_platform->messages.isEmpty());
    QVERIFY(!window->isVisible());
}

void TestSheetWindows::photoTooLargeWarns_data()
{
    // Uses the same rows and warnings as outputFailureWarns.
    outputFailureWarns_data();
}

void TestSheetWindows::photoTooLargeWarns()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address sanitizer's allocator aborts instead of failing");
#endif
    QFETCH(bool, preview);
    QFETCH(QString, warning);
    auto window = makeWindow(preview);
    // 20000 × 20000 pixels of one bit each: 50 MB as loaded, 1.6 GB once
    // converted for reduction, more than the memory left allows.
    QImage photo(20000, 20000, QImage::Format_Mono);
    QVERIFY(!photo.isNull());
    // Mono pixels hold one bit each: 20000 × 20000 / 8 is 50,000,000 bytes, while at 32 bits per
    // pixel the same image takes 1.6 × 10⁹ bytes.
    photo.fill(0);
    window->setRecordsWindow(sampleRecord(), photo);
    // Shown and exposed before the limit is set, so only the work started by btnStampaClick runs
    // under it.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    {
        // 400 × 1024 × 1024 is 419,430,400 bytes above current use, well under the conversion's
        // need. The limit is lifted when the scope ends, before the checks run.
        MemoryLimit limit(400 * 1024 * 1024);
        if (!limit.active())
            QSKIP("the address space cannot be limited here");
        // The handler is called directly so that the click's work happens inside the limited
        // scope.
        window->btnStampaClick();
    }
    QVERIFY(m_output->previewed.isEmpty());
    QVERIFY(m_output->printed.isEmpty());
    // Exactly one message, the warning, and nothing handed to preview or print.
    QCOMPARE(m_platform->messageTexts(), QStringList{warning});
    QCOMPARE(m_platform->lastMessage().kind, MessageKind::Warning);
    QVERIFY(!window->isVisible());
}

void TestSheetWindows::systemLocaleStays_data()
{
    addWindowColumn();
    QTest::newRow("preview") << true;
    QTest::newRow("print") << false;
}

void TestSheetWindows::systemLocaleStays()
{
    QFETCH(bool, preview);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The default locale is set to US English before the window is built. After the window is
    // shown it must still be English, while Formats::decimal keeps a comma, 2.5 with two decimals
    // giving "2,50".
    QLocale::setDefault(english);
    auto window = makeWindow(preview);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The system's regional settings stay the default ones ('.' before the
    // decimals here); the program's decimals keep their comma.
    QCOMPARE(QLocale(), english);
    QCOMPARE(Formats::decimal(2.5, 2), u"2,50"_s);
}

QTEST_MAIN(TestSheetWindows)
#include "tst_sheetwindows.moc"
