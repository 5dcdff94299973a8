// The preview window and the real print path: zoom, pages, the commands the
// report offers, printing through the output seam, and what happens when
// the system has no printer.
#include "platform/Palette.h"
#include "reports/EmployeeSheet.h"
#include "reports/ReportOutput.h"
#include "reports/ReportPreview.h"
#include "reports/SummaryList.h"
#include "resources/Resources.h"
#include "support/FakeReportOutput.h"
#include "support/PdfText.h"
#include "support/SamplePhotos.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;
using namespace Report;

// Registers the button flags as a metatype, so they can be a QTest data column.
Q_DECLARE_METATYPE(Report::PreviewButtons)

namespace {

// Fixed day, so the footer date never varies between runs.
const QDate kToday(2026, 3, 5);

// Prepares without an error string and aborts the run on failure.
PreparedReport prepared(const Template &t)
{
    auto r = prepare(t, kToday);
    if (!r)
        qFatal("prepare failed");
    return *r;
}

// A one-page employee sheet with only the name filled in and a solid 300 × 400 photo.
PreparedReport sheet()
{
    Template t = EmployeeSheet::sheetTemplate();
    EmployeeRecord record;
    record[EmployeeField::Dipendente] = u"Rossi Mario"_s;
    EmployeeSheet::fill(t, record, SamplePhotos::solid(QSize(300, 400), QColor(120, 140, 160)));
    return prepared(t);
}

// A summary list long enough for two landscape pages.
PreparedReport twoPageList()
{
    // 80 short lines; pageCountAndNavigation checks that this gives exactly two pages.
    Template list = SummaryList::listTemplate();
    QStringList lines;
    for (int i = 1; i <= 80; ++i)
        lines << u"Riga %1"_s.arg(i);
    SummaryList::fill(list, u"Riepilogo schede"_s, lines);
    return prepared(list);
}

// Object names of every control the preview may create; controlsFollowOptions expects each one
// present exactly when the chosen buttons include it.
const QStringList kAllControls{u"btnStampa"_s,      u"btnSalva"_s,         u"btnRiduci"_s, u"cboZoom"_s,
                               u"btnIngrandisci"_s, u"btnSchermoIntero"_s, u"btnPrima"_s,  u"btnPrecedente"_s,
                               u"btnSuccessiva"_s,  u"btnUltima"_s,        u"btnChiudi"_s};

// Finds the tool button by object name and clicks it; a missing button aborts the whole run.
void click(ReportPreview &preview, const QString &name)
{
    auto *button = preview.findChild<QToolButton *>(name);
    if (!button)
        qFatal("no %s in the preview", qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Reads the "Pagina N di M" label that tracks the current page.
QString pageLabel(const ReportPreview &preview)
{
    return preview.findChild<QLabel *>(u"lblPagina"_s)->text();
}

} // namespace

class TestReportPreview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Loads the resources once, before any preview is built.
    void initTestCase();
    // Fresh doubles for every test, so queued dialog answers, print results and recorded messages
    // never carry from one test to the next.
    void init();
    void cleanup();

    void opensAtRealSize();
    void controlsFollowOptions_data();
    void controlsFollowOptions();
    void pageCountAndNavigation();
    void zoomCommands();
    void fullScreen();
    void printButtonGoesThroughSeam();
    void failedPrintClosesPreview();
    void saveAsPdf();
    void qtPreviewRunsModalWindow();
    void qtPreviewReportsFailedPrint();
    void noPrinterInstalled();
    void cancelledPrintDialog();
    void pagesBuiltAsTheyComeIntoView();

private:
    // Builds a parentless preview with the given buttons and default print options, shows it and
    // waits until it is exposed; a timeout only warns.
    std::unique_ptr<ReportPreview> open(const PreparedReport &report,
                                        PreviewButtons buttons = PreviewButton::All);
    static PreviewOptions options(PreviewButtons buttons);

    // The two raw pointers below point into this object, so they are only usable between init()
    // and cleanup().
    std::unique_ptr<PrintingDoubles> m_doubles;
    FakePlatform *m_platform = nullptr;
    FakeReportOutput *m_output = nullptr;
};

void TestReportPreview::initTestCase()
{
    Resources::init();
}

void TestReportPreview::init()
{
    m_doubles = std::make_unique<PrintingDoubles>();
    m_platform = &m_doubles->platform;
    m_output = &m_doubles->output;
}

void TestReportPreview::cleanup()
{
    // Destroys the doubles after each test.
    m_doubles.reset();
}

// Default preview options with only the button set changed.
PreviewOptions TestReportPreview::options(PreviewButtons buttons)
{
    PreviewOptions o;
    o.buttons = buttons;
    return o;
}

std::unique_ptr<ReportPreview> TestReportPreview::open(const PreparedReport &report, PreviewButtons buttons)
{
    auto preview = std::make_unique<ReportPreview>(nullptr, report, options(buttons), PrintOptions());
    preview->show();
    if (!QTest::qWaitForWindowExposed(preview.get()))
        qWarning("the preview was never shown");
    return preview;
}

void TestReportPreview::opensAtRealSize()
{
    const PreparedReport report = sheet();
    const Template t = EmployeeSheet::sheetTemplate();
    // Uses the sheet template's own preview and print options.
    ReportPreview preview(nullptr, report, t.preview, t.print);
    QCOMPARE(preview.windowTitle(), u"Scheda dipendente"_s);
    QVERIFY(preview.isModal());
    QVERIFY(preview.windowState() & Qt::WindowMaximized);
    QCOMPARE(preview.zoom(), 1.0);
    QCOMPARE(preview.findChild<QComboBox *>(u"cboZoom"_s)->currentText(), u"100 %"_s);
    QCOMPARE(preview.pageCount(), 1);

    // 100 % is the paper's real size: 210 mm at the screen's resolution,
    // with the desk's margin on either side.
    const QWidget *pages = preview.findChild<QWidget *>(u"pagAnteprima"_s);
    QVERIFY(pages);
    // Paper width in screen pixels, 210 / 25.4 × dpi, e.g. 793.7 rounded to 794 at 96 dpi. The
    // page widget is that plus 24 pixels of desk on each side, 48 in all, within one pixel.
    const int a4Width = int(std::lround(210 / 25.4 * preview.logicalDpiX()));
    QVERIFY2(qAbs(pages->width() - 48 - a4Width) <= 1, qPrintable(QString::number(pages->width())));

    // The page is drawn: the title bar's royal blue lies 11 mm from the
    // paper's corner.
    const QImage drawn = const_cast<QWidget *>(pages)->grab().toImage();
    const double px = preview.logicalDpiX() / 25.4;
    const int left = (pages->width() - a4Width) / 2;
    // 60 mm across and 14 mm down lies inside the title bar, which spans 11 to 199 mm and 11 to 19
    // mm. 5 mm in from the corner is still margin and stays white. The 24 added to y is the desk
    // above the page.
    QCOMPARE(drawn.pixelColor(left + int(60 * px), 24 + int(14 * px)), Palette::RoyalBlue);
    QCOMPARE(drawn.pixelColor(left + int(5 * px), 24 + int(5 * px)), QColor(Qt::white));
}

void TestReportPreview::controlsFollowOptions_data()
{
    QTest::addColumn<PreviewButtons>("buttons");
    QTest::addColumn<QStringList>("present");
    QTest::newRow("employee sheet") << (PreviewButton::Print | PreviewButton::Zoom |
                                        PreviewButton::FullScreen | PreviewButton::Close)
                                    << QStringList{u"btnStampa"_s,        u"btnRiduci"_s,
                                                   u"cboZoom"_s,          u"btnIngrandisci"_s,
                                                   u"btnSchermoIntero"_s, u"btnChiudi"_s};
    QTest::newRow("all") << PreviewButtons(PreviewButton::All) << kAllControls;
    QTest::newRow("close only") << PreviewButtons(PreviewButton::Close) << QStringList{u"btnChiudi"_s};
}

void TestReportPreview::controlsFollowOptions()
{
    QFETCH(PreviewButtons, buttons);
    QFETCH(QStringList, present);
    // The preview is never shown; the controls are looked up right after construction.
    ReportPreview preview(nullptr, sheet(), options(buttons), PrintOptions());
    for (const QString &name : kAllControls)
        QVERIFY2(bool(preview.findChild<QWidget *>(name)) == present.contains(name), qPrintable(name));
}

void TestReportPreview::pageCountAndNavigation()
{
    const PreparedReport list = twoPageList();
    // The list must really have two pages, or the navigation checks below would prove nothing.
    QCOMPARE(list.pages.size(), 2);
    auto preview = open(list);
    QCOMPARE(preview->pageCount(), 2);
    QCOMPARE(preview->currentPage(), 0);
    QCOMPARE(pageLabel(*preview), u"Pagina 1 di 2"_s);
    click(*preview, u"btnSuccessiva"_s);
    QCOMPARE(preview->currentPage(), 1);
    QCOMPARE(pageLabel(*preview), u"Pagina 2 di 2"_s);
    click(*preview, u"btnSuccessiva"_s); // no page after the last
    QCOMPARE(preview->currentPage(), 1);
    click(*preview, u"btnPrima"_s);
    QCOMPARE(preview->currentPage(), 0);
    click(*preview, u"btnUltima"_s);
    QCOMPARE(pageLabel(*preview), u"Pagina 2 di 2"_s);
    click(*preview, u"btnPrecedente"_s);
    QCOMPARE(pageLabel(*preview), u"Pagina 1 di 2"_s);

    // Both pages are laid out, one below the other.
    const QWidget *pages = preview->findChild<QWidget *>(u"pagAnteprima"_s);
    // The landscape page is 210 mm high; the widget holds two pages plus three 24-pixel gaps,
    // above, between and below, within two pixels.
    const int pageHeight = int(std::lround(210 / 25.4 * preview->logicalDpiY()));
    QVERIFY(qAbs(pages->height() - (2 * pageHeight + 3 * 24)) <= 2);
}

void TestReportPreview::zoomCommands()
{
    auto preview = open(twoPageList());
    auto *zoom = preview->findChild<QComboBox *>(u"cboZoom"_s);
    const QWidget *pages = preview->findChild<QWidget *>(u"pagAnteprima"_s);
    // Width of the page alone at 100 %, without the 48 pixels of desk.
    const int widthAt100 = pages->width() - 48;

    // Enlarging steps through the zoom list, 1.0 to 1.25 to 1.5, and reducing goes back one step;
    // the page widget follows the factor within two pixels.
    click(*preview, u"btnIngrandisci"_s);
    QCOMPARE(preview->zoom(), 1.25);
    click(*preview, u"btnIngrandisci"_s);
    QCOMPARE(preview->zoom(), 1.5);
    QCOMPARE(zoom->currentText(), u"150 %"_s);
    QVERIFY(qAbs((pages->width() - 48) - widthAt100 * 1.5) <= 2);
    click(*preview, u"btnRiduci"_s);
    QCOMPARE(preview->zoom(), 1.25);

    zoom->setCurrentIndex(zoom->findText(u"50 %"_s));
    // The slot is called directly with the new index.
    preview->cboZoomChange(zoom->currentIndex());
    QCOMPARE(preview->zoom(), 0.5);
    QVERIFY(qAbs((pages->width() - 48) - widthAt100 * 0.5) <= 2);
    // Five reductions from 50 % end on the smallest step of the list.
    for (int i = 0; i < 5; ++i)
        click(*preview, u"btnRiduci"_s);
    QCOMPARE(preview->zoom(), ReportPreview::zoomSteps().first());

    // Fitting the width leaves the page as wide as the view allows.
    preview->cboZoomChange(zoom->findText(u"Larghezza pagina"_s));
    QCOMPARE(zoom->currentText(), u"Larghezza pagina"_s);
    const int viewWidth = preview->findChild<QWidget *>(u"scrAnteprima"_s)->width();
    QVERIFY2(pages->width() <= viewWidth && pages->width() > viewWidth - 60,
             qPrintable(u"%1 in %2"_s.arg(pages->width()).arg(viewWidth)));

    // A factor asked for in code shows as it is.
    preview->setZoom(0.8);
    QCOMPARE(zoom->currentText(), u"80 %"_s);
    // Enlarging from 0.8 goes to the next step, 1.0, and no "80 %" entry remains in the list.
    click(*preview, u"btnIngrandisci"_s);
    QCOMPARE(preview->zoom(), 1.0);
    QCOMPARE(zoom->currentText(), u"100 %"_s);
    QCOMPARE(zoom->findText(u"80 %"_s), -1);
}

void TestReportPreview::fullScreen()
{
    auto preview = open(sheet());
    click(*preview, u"btnSchermoIntero"_s);
    // Full screen also leaves its button checked.
    QVERIFY(preview->windowState() & Qt::WindowFullScreen);
    QVERIFY(preview->findChild<QToolButton *>(u"btnSchermoIntero"_s)->isChecked());
    // Escape leaves full screen first, then closes.
    QTest::keyClick(preview.get(), Qt::Key_Escape);
    QVERIFY(!(preview->windowState() & Qt::WindowFullScreen));
    QVERIFY(preview->windowState() & Qt::WindowMaximized);
    QVERIFY(preview->isVisible());
    QTest::keyClick(preview.get(), Qt::Key_Escape);
    QVERIFY(!preview->isVisible());
}

void TestReportPreview::printButtonGoesThroughSeam()
{
    const PreparedReport list = twoPageList();
    PrintOptions printOptions;
    printOptions.copies = 1;
    ReportPreview preview(nullptr, list, options(PreviewButton::All), printOptions);
    preview.show();
    // Printing goes through the fake output, which records the prepared report, the options and
    // the path of a PDF written for it. The report's title is not the title line passed to fill().
    click(preview, u"btnStampa"_s);
    QCOMPARE(m_output->printed.size(), 1);
    QCOMPARE(m_output->printed.first().report.pages.size(), 2);
    QCOMPARE(m_output->printed.first().report.title, u"Riepilogo dati"_s);
    QCOMPARE(m_output->printed.first().options.copies, 1);
    QVERIFY(QFile::exists(m_output->printed.first().pdf));
    // The preview stays open after printing.
    QVERIFY(preview.isVisible());
    QVERIFY(!preview.printFailed());
    click(preview, u"btnChiudi"_s);
    QVERIFY(!preview.isVisible());
    // Closing with the close button accepts the dialog.
    QCOMPARE(preview.result(), int(QDialog::Accepted));
}

void TestReportPreview::failedPrintClosesPreview()
{
    auto preview = open(sheet());
    // The fake's next print result is a failure. The preview then closes, marks the failure and
    // keeps the fake's error text, and shows no message itself.
    m_output->queuePrintResult(PrintResult::Failed);
    click(*preview, u"btnStampa"_s);
    QVERIFY(!preview->isVisible());
    QVERIFY(preview->printFailed());
    QCOMPARE(preview->printError(), m_output->failureText);
    QVERIFY(m_platform->messages.isEmpty()); // the caller says it
}

void TestReportPreview::saveAsPdf()
{
    auto preview = open(twoPageList());
    const QString path = m_doubles->directory.filePath(u"riepilogo.pdf"_s);
    // The fake save dialog answers with this path; the request must ask for a PDF named after the
    // report's title.
    m_platform->queueSaveFile(path);
    click(*preview, u"btnSalva"_s);
    QCOMPARE(m_platform->saveDialogs.size(), 1);
    QCOMPARE(m_platform->saveDialogs.first().kind, FileKind::Pdf);
    QCOMPARE(m_platform->saveDialogs.first().defaultExtension, u"pdf"_s);
    QCOMPARE(m_platform->saveDialogs.first().proposedName, u"Riepilogo dati.pdf"_s);
    QVERIFY(QFile::exists(path));
    if (PdfText::available())
        QCOMPARE(PdfText::extract(path).count(u'\f'), 2);

    // Into a folder that does not exist: a warning, nothing written.
    const QString nowhere = m_doubles->directory.filePath(u"manca/riepilogo.pdf"_s);
    // The fake answers with a path in a missing folder; the preview warns with a message naming
    // that path and writes nothing.
    m_platform->queueSaveFile(nowhere);
    click(*preview, u"btnSalva"_s);
    QVERIFY(!QFile::exists(nowhere));
    QCOMPARE(m_platform->lastMessage().kind, MessageKind::Warning);
    QVERIFY(m_platform->lastMessage().text.contains(nowhere));
}

void TestReportPreview::qtPreviewRunsModalWindow()
{
    QWidget owner;
    const Template t = EmployeeSheet::sheetTemplate();
    bool driven = false;
    // The queued callback receives the dialog the output runs modally and returns the result for
    // it.
    m_platform->queueModal([&](QDialog *dialog) {
        auto *preview = qobject_cast<ReportPreview *>(dialog);
        driven = preview != nullptr;
        if (!preview)
            return int(QDialog::Rejected);
        // QCOMPARE and QVERIFY return nothing on failure, which cannot compile inside a lambda
        // returning int. They run in an inner void lambda instead, so a failure leaves only that
        // lambda and the dialog is still closed below.
        [&] {
            QCOMPARE(preview->parentWidget(), &owner);
            QCOMPARE(preview->windowTitle(), u"Scheda dipendente"_s);
            QCOMPARE(preview->zoom(), 1.0);
            QCOMPARE(preview->pageCount(), 1);
            QVERIFY(preview->isVisible());
        }();
        click(*preview, u"btnChiudi"_s);
        return preview->result();
    });
    QtReportOutput real;
    QString error;
    // preview() returns true after a plain close.
    QVERIFY(real.preview(&owner, sheet(), t.preview, t.print, &error));
    QVERIFY(driven);
    // modalDriven records the class name of each dialog the fake drove.
    QCOMPARE(m_platform->modalDriven, QStringList{u"ReportPreview"_s});
    QVERIFY(owner.findChildren<ReportPreview *>().isEmpty()); // deleted once closed
}

void TestReportPreview::qtPreviewReportsFailedPrint()
{
    const Template t = EmployeeSheet::sheetTemplate();
    m_output->queuePrintResult(PrintResult::Failed);
    m_platform->queueModal([&](QDialog *dialog) {
        click(*qobject_cast<ReportPreview *>(dialog), u"btnStampa"_s);
        return dialog->result();
    });
    QtReportOutput real;
    QString error;
    // A failed print inside the real preview makes preview() return false with the fake's error
    // text.
    QVERIFY(!real.preview(nullptr, sheet(), t.preview, t.print, &error));
    QCOMPARE(error, m_output->failureText);
}

void TestReportPreview::noPrinterInstalled()
{
    QWidget owner;
    // The printer check is passed in as a callable; returning false means no printer is installed.
    QtReportOutput real([] { return false; });
    QString error;
    // NoPrinter comes with an empty error string; the user sees one OK-only error box instead, and
    // no modal print dialog is shown.
    QCOMPARE(real.print(&owner, sheet(), PrintOptions(), &error), PrintResult::NoPrinter);
    QVERIFY(error.isEmpty());
    // An error box with OK only, and no print dialog.
    QCOMPARE(m_platform->messages.size(), 1);
    QCOMPARE(m_platform->lastMessage().kind, MessageKind::ErrorOk);
    QCOMPARE(m_platform->lastMessage().text, u"Attenzione: nel sistema non è installata alcuna stampante.\n\n"
                                             u"Installare una stampante e ripetere la stampa."_s);
    QVERIFY(m_platform->modalShown.isEmpty());
}

void TestReportPreview::cancelledPrintDialog()
{
    // With a printer reported present, the print dialog is shown once through the platform and the
    // double cancels it, giving Cancelled without any message.
    QtReportOutput real([] { return true; });
    QString error;
    // The platform double cancels the print dialog.
    QCOMPARE(real.print(nullptr, sheet(), PrintOptions(), &error), PrintResult::Cancelled);
    QCOMPARE(m_platform->modalShown.size(), 1);
    QVERIFY(m_platform->messages.isEmpty());
}

// A source of many pages of the sheet that counts the pages it builds.
class CountingSource : public PageSource
{
public:
    // Prepares one sheet up front and returns its first page for every index. built records each
    // index asked for and is mutable because page() is const.
    explicit CountingSource(int pages) : m_pages(pages), m_sheet(sheet()) {}
    QString title() const override { return u"Molte pagine"_s; }
    int count() const override { return m_pages; }
    // Every page is portrait A4 in millimetres, known without building the page.
    QSizeF paper(int) const override { return QSizeF(210, 297); }
    std::optional<PreparedPage> page(int index, QString *) const override
    {
        built.append(index);
        return m_sheet.pages.first();
    }
    mutable QList<int> built;

private:
    int m_pages;
    PreparedReport m_sheet;
};

void TestReportPreview::pagesBuiltAsTheyComeIntoView()
{
    // After showing 500 pages and a short wait, fewer than ten pages have been built, starting
    // with the first, so pages are built only as they come into view.
    const CountingSource source(500);
    ReportPreview preview(nullptr, source, options(PreviewButton::All), PrintOptions());
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QTest::qWait(50);
    QCOMPARE(preview.pageCount(), 500);
    QCOMPARE(pageLabel(preview), u"Pagina 1 di 500"_s);
    QVERIFY(!source.built.isEmpty());
    QVERIFY2(source.built.size() < 10, qPrintable(QString::number(source.built.size())));
    QCOMPARE(source.built.first(), 0);

    source.built.clear();
    // Jumping to the last page builds page 499 but not the middle page 250, so the pages in
    // between are skipped.
    click(preview, u"btnUltima"_s);
    QTest::qWait(50);
    QCOMPARE(pageLabel(preview), u"Pagina 500 di 500"_s);
    QVERIFY(source.built.contains(499));
    QVERIFY(!source.built.contains(250));

    // Printing from the preview hands the source on, not its pages.
    click(preview, u"btnStampa"_s);
    // The fake counts one source print, and the report it records still has all 500 pages.
    QCOMPARE(m_output->pageSourcePrints, 1);
    QCOMPARE(m_output->printed.size(), 1);
    QCOMPARE(m_output->printed.first().report.pages.size(), 500);
}

QTEST_MAIN(TestReportPreview)
#include "tst_reportpreview.moc"
