// The badge, the employee sheet and the summary list printed for real: a
// CUPS scheduler of the test's own (tests/run-with-cups) whose default queue
// is the cups-pdf virtual printer, reached through the print windows, the
// real print dialog accepted as it opens and the program's printer. The PDF
// that cups-pdf writes tells where the card and the sheet's title bar landed
// on the paper. A queue that refuses jobs must be told to the user.
#include "archive/ProgramDir.h"
#include "badges/BadgeSettings.h"
#include "badges/BadgeSheetPrint.h"
#include "badges/PrintedBadge.h"
#include "platform/Fonts.h"
#include "reports/ReportOutput.h"
#include "reports/StampaDipendenti.h"
#include "reports/SummaryList.h"
#include "resources/Resources.h"
#include "support/FakePlatform.h"
#include "support/PdfText.h"
#include "support/SampleEmployees.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The queues of tests/run-with-cups: the default one prints to the paper's
// edges, the other keeps unprintable margins as office printers do.
const QString kQueue = u"Vallora-PDF"_s;
const QString kQueueWithMargins = u"Vallora-PDF-Margini"_s;

// The PDF files cups-pdf has written so far.
QStringList written(const QString &folder)
{
    return QDir(folder).entryList({u"*.pdf"_s}, QDir::Files, QDir::Name);
}

// The jobs a queue has completed so far.
int completedJobs(const QString &queue)
{
    QProcess lpstat;
    lpstat.start(u"lpstat"_s, {u"-W"_s, u"completed"_s, u"-o"_s, queue});
    if (!lpstat.waitForFinished(10000) || lpstat.exitCode() != 0)
        return -1;
    return int(lpstat.readAllStandardOutput().count('\n'));
}

bool queueEmpty()
{
    QProcess lpstat;
    lpstat.start(u"lpstat"_s, {u"-o"_s});
    return lpstat.waitForFinished(10000) && lpstat.exitCode() == 0 &&
           lpstat.readAllStandardOutput().isEmpty();
}

// The file cups-pdf writes for the job sent after before was taken: once the
// queue is empty again.
QString awaitPdf(const QString &folder, const QStringList &before)
{
    QDeadlineTimer deadline(120000);
    while (!deadline.hasExpired()) {
        QStringList now = written(folder);
        for (const QString &name : before)
            now.removeAll(name);
        if (!now.isEmpty() && queueEmpty())
            return QDir(folder).filePath(now.first());
        QTest::qWait(200);
    }
    return {};
}

// The print dialog accepted on the printer it preselects, or on another
// one the user picks; printerName tells the one preselected.
void acceptPrintDialog(FakePlatform &platform, QString *printerName, const QString &pick = {})
{
    platform.queueModal([printerName, pick](QDialog *dialog) {
        auto *printDialog = qobject_cast<QPrintDialog *>(dialog);
        if (!printDialog)
            return int(QDialog::Rejected);
        *printerName = printDialog->printer()->printerName();
        if (!pick.isEmpty())
            printDialog->printer()->setPrinterName(pick);
        return int(QDialog::Accepted);
    });
}

// The queue refuses new jobs while this lives, as after cupsreject.
class RefusingQueue
{
public:
    explicit RefusingQueue(QString queue) : m_queue(std::move(queue)) { m_refusing = run(u"cupsreject"_s); }
    ~RefusingQueue() { run(u"cupsaccept"_s); }
    bool refusing() const { return m_refusing; }

private:
    bool run(const QString &command)
    {
        QProcess process;
        process.start(u"/usr/sbin/"_s + command, {m_queue});
        return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    QString m_queue;
    bool m_refusing = false;
};

// The employee sheet through its print window, over owner.
void printSheet(QWidget *owner)
{
    EmployeeRecord record;
    record[EmployeeField::Dipendente] = u"Bianchi Giulia"_s;
    record[EmployeeField::Reparto] = u"Amministrazione"_s;
    frmStampaDipendenti window(owner);
    window.setRecordsWindow(record, SamplePhotos::portrait());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.findChild<QPushButton *>(u"btnStampa"_s), Qt::LeftButton);
    QVERIFY(!window.isVisible());
}

// The summary list as the search and work-log windows print it.
void printList(QWidget *owner)
{
    Report::Template list = SummaryList::listTemplate();
    SummaryList::fill(list, u"Elenco di prova"_s, {u"Bianchi Giulia"_s, u"Rossi Mario"_s});
    printReport(owner, list);
}

// The PDF that cups-pdf writes for what print sends through the print
// dialog, accepted on queue (the default one unless told) with nothing said
// to the user; print runs in a program directory of its own.
void printedPdf(const QString &folder, const std::function<void(QWidget *)> &print, QString *pdf,
                const QString &queue = kQueue)
{
    TempProgramDir dir;
    FakePlatform platform;
    QString printerName;
    acceptPrintDialog(platform, &printerName, queue == kQueue ? QString() : queue);
    const QStringList before = written(folder);
    const int jobs = completedJobs(queue);
    QWidget owner;
    print(&owner);
    QCOMPARE(platform.messageTexts(), QStringList());
    QCOMPARE(printerName, kQueue);

    *pdf = awaitPdf(folder, before);
    QVERIFY2(!pdf->isEmpty(), "cups-pdf wrote no PDF");
    QCOMPARE(completedJobs(queue), jobs + 1);
}

} // namespace

class TestRealPrinter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void badge_data();
    void badge();
    void badgeSheets_data();
    void badgeSheets();
    void employeeSheet();
    void summaryList();
    void refusedJob_data();
    void refusedJob();

private:
    QString m_out;
};

void TestRealPrinter::initTestCase()
{
    Resources::init();
    Fonts::install();
    m_out = qEnvironmentVariable("VALLORA_CUPS_PDF_OUT");
    QVERIFY2(!m_out.isEmpty(), "run through tests/run-with-cups, which starts the printer");
    QVERIFY2(PdfPicture::available(), "pdftoppm is missing (poppler-utils)");
    QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), kQueue);
    // What Qt learns of the two printers' unprintable margins.
    QPrinter edges(QPrinterInfo::printerInfo(kQueue));
    QCOMPARE(edges.pageLayout().minimumMargins(), QMarginsF(0, 0, 0, 0));
    QPrinter office(QPrinterInfo::printerInfo(kQueueWithMargins));
    const QMarginsF margins = office.pageLayout().minimumMargins();
    qInfo("%s: unprintable margins %.2f, %.2f, %.2f, %.2f pt (left, top, right, bottom)",
          qPrintable(kQueueWithMargins), margins.left(), margins.top(), margins.right(), margins.bottom());
    QCOMPARE(office.pageLayout().units(), QPageLayout::Point);
    QCOMPARE(margins, QMarginsF(12, 12, 12, 36));
}

void TestRealPrinter::badge_data()
{
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QRectF>("card"); // on the paper cups-pdf writes, in mm
    QTest::newRow("portrait 0/0") << u"0"_s << u"0"_s << false << kQueue << QRectF(10, 10, 86, 54);
    QTest::newRow("portrait 5/-3") << u"5"_s << u"-3"_s << false << kQueue << QRectF(7, 15, 86, 54);
    // The paper goes into the printer upright: a landscape page is turned
    // onto it, its top-left corner at the paper's bottom-left, and the card
    // stands 54 mm wide and 86 mm high, (10 + top) mm from the paper's left
    // edge and (10 + left) mm from its bottom edge.
    QTest::newRow("landscape 0/0") << u"0"_s << u"0"_s << true << kQueue << QRectF(10, 297 - 96, 54, 86);
    QTest::newRow("landscape 5/-3") << u"5"_s << u"-3"_s << true << kQueue << QRectF(15, 297 - 93, 54, 86);
    // Unprintable margins do not move what is printed: positions are kept
    // from the paper's corner.
    QTest::newRow("portrait 0/0, printer with margins")
        << u"0"_s << u"0"_s << false << kQueueWithMargins << QRectF(10, 10, 86, 54);
    QTest::newRow("portrait 5/-3, printer with margins")
        << u"5"_s << u"-3"_s << false << kQueueWithMargins << QRectF(7, 15, 86, 54);
}

void TestRealPrinter::badge()
{
    QFETCH(QString, top);
    QFETCH(QString, left);
    QFETCH(bool, landscape);
    QFETCH(QString, queue);
    QFETCH(QRectF, card);
    TempProgramDir dir;
    PrintedBadge::storeSettings(dir, top, left, landscape);
    FakePlatform platform;
    QString printerName;
    acceptPrintDialog(platform, &printerName, queue == kQueue ? QString() : queue);
    const QStringList before = written(m_out);
    const int jobs = completedJobs(queue);
    QWidget owner;
    PrintedBadge::print(&owner, top, left);
    QCOMPARE(platform.messageTexts(), QStringList());
    QCOMPARE(printerName, kQueue);

    const QString pdf = awaitPdf(m_out, before);
    QVERIFY2(!pdf.isEmpty(), "cups-pdf wrote no PDF");
    QCOMPARE(completedJobs(queue), jobs + 1);
    const PrintedBadge::Measured measured = PrintedBadge::measure(pdf, card.size());
    QVERIFY2(measured.card, "no card outline on the page");
    const QString where = PrintedBadge::describe(*measured.card);
    qInfo("%s: paper %.2f × %.2f mm, card %s", QTest::currentDataTag(), measured.paper.width(),
          measured.paper.height(), qPrintable(where));
    QVERIFY(qAbs(measured.paper.width() - 210) < 0.5 && qAbs(measured.paper.height() - 297) < 0.5);
    QVERIFY2(PrintedBadge::near(*measured.card, card), qPrintable(where));
}

void TestRealPrinter::badgeSheets_data()
{
    QTest::addColumn<QString>("queue");
    QTest::newRow("printing to the edges") << kQueue;
    QTest::newRow("printer with margins") << kQueueWithMargins;
}

void TestRealPrinter::badgeSheets()
{
    QFETCH(QString, queue);
    QString pdf;
    printedPdf(
        m_out,
        [](QWidget *owner) {
            QVERIFY(SampleArchive::write(DataFiles::archive(), 10));
            QVERIFY(PrintSettings::writeTop(u"5"_s, PrintSettings::Orientation::Landscape));
            QVERIFY(PrintSettings::writeLeft(u"-3"_s, PrintSettings::Orientation::Landscape));
            BadgeSheetPrint::print(owner, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        },
        &pdf, queue);
    if (QTest::currentTestFailed())
        return;
    // Two A4 pages upright, the sheet moved 5 mm down and 3 mm left: the
    // first card and the last of the first page where they belong.
    const QImage page = PdfPicture::firstPage(pdf, PrintedBadge::kDpi);
    const QSizeF paper = PdfPicture::paperMm(page, PrintedBadge::kDpi);
    QVERIFY(qAbs(paper.width() - 210) < 0.5 && qAbs(paper.height() - 297) < 0.5);
    for (const QRectF &expected : {QRectF(11, 30.5, 86, 54), QRectF(107, 222.5, 86, 54)}) {
        const auto card = PdfPicture::rectangleNearMm(page, PrintedBadge::kDpi, Qt::black, expected, 0.8,
                                                      PdfPicture::Measure::Outline);
        QVERIFY2(card, "no card outline where it belongs");
        qInfo("%s: card %s", QTest::currentDataTag(), qPrintable(PrintedBadge::describe(*card)));
        QVERIFY2(PrintedBadge::near(*card, expected), qPrintable(PrintedBadge::describe(*card)));
    }
    // The second page too (cups-pdf's text is drawn, not kept as text).
    QCOMPARE(PdfText::extract(pdf).count(u'\f'), 2);
}

void TestRealPrinter::employeeSheet()
{
    QString pdf;
    printedPdf(m_out, printSheet, &pdf);
    if (QTest::currentTestFailed())
        return;
    const QImage page = PdfPicture::firstPage(pdf, PrintedBadge::kDpi);
    const QSizeF paper = PdfPicture::paperMm(page, PrintedBadge::kDpi);
    // The title bar shpTitolo: royal blue, 188 × 8 mm at (1, 1) mm from the
    // printable origin, which lies 10 mm from the paper's edges; its
    // outline adds half a report unit all round.
    const auto bar = PdfPicture::rectangleMm(page, PrintedBadge::kDpi, QColor(65, 105, 225), QSizeF(150, 6),
                                             PdfPicture::Measure::Bar);
    QVERIFY2(bar, "no title bar on the page");
    qInfo("sheet: paper %.2f × %.2f mm, title bar %s", paper.width(), paper.height(),
          qPrintable(PrintedBadge::describe(*bar)));
    QVERIFY(qAbs(paper.width() - 210) < 0.5 && qAbs(paper.height() - 297) < 0.5);
    const double halfPen = 25.4 / 96 / 2;
    const QRectF expected = QRectF(11, 11, 188, 8).adjusted(-halfPen, -halfPen, halfPen, halfPen);
    QVERIFY2(PrintedBadge::near(*bar, expected), qPrintable(PrintedBadge::describe(*bar)));
}

void TestRealPrinter::summaryList()
{
    QString pdf;
    printedPdf(m_out, printList, &pdf);
    if (QTest::currentTestFailed())
        return;
    // The slate grey title and footer bars, 273 mm long, on the landscape
    // page turned onto the paper (its left edge at the paper's bottom):
    // from the title's top (margin 10 + 1 mm) to the footer's bottom, below
    // the title band (8 mm), the band of two lines (2 × 12.822 + 10 units)
    // and the footer's own 2 + 5 mm; lengthwise from margin 10 + 2 mm.
    const QImage page = PdfPicture::firstPage(pdf, PrintedBadge::kDpi);
    const auto bars = PdfPicture::rectangleMm(page, PrintedBadge::kDpi, QColor(112, 128, 144), QSizeF(4, 200),
                                              PdfPicture::Measure::Bar);
    QVERIFY2(bars, "no slate grey bars on the page");
    qInfo("list: bars %s", qPrintable(PrintedBadge::describe(*bars)));
    const double footerEnd = 10 + 8 + (2 * 12.822 + 10) / 3.7795 + 2 + 5;
    QVERIFY2(PrintedBadge::near(*bars, QRectF(11, 12, footerEnd - 11, 273)),
             qPrintable(PrintedBadge::describe(*bars)));
}

void TestRealPrinter::refusedJob_data()
{
    QTest::addColumn<QString>("printout");
    QTest::addColumn<MessageKind>("kind");
    QTest::addColumn<QString>("message"); // the whole text, or how the list's begins
    QTest::newRow("badge") << u"badge"_s << MessageKind::Warning
                           << u"Attenzione: la stampa non è andata a buon fine.\n\r\n\r"
                              u"Accertarsi che la stampante sia configurata correttamente."_s;
    QTest::newRow("badges for many") << u"badges"_s << MessageKind::Warning
                                     << u"Attenzione: la stampa non è andata a buon fine.\n\r\n\r"
                                        u"Accertarsi che la stampante sia configurata correttamente."_s;
    QTest::newRow("sheet") << u"sheet"_s << MessageKind::Warning
                           << u"Attenzione: la stampa della scheda non è andata a buon fine.\n\r\n\r"
                              u"Si consiglia di ridurre le dimensioni della foto."_s;
    // The list windows leave the failure to the general error report,
    // which shows the error's own text, with the reason in Italian.
    QTest::newRow("list")
        << u"list"_s << MessageKind::Error
        << u"Attenzione: la stampante \"Vallora-PDF\" ha rifiutato la stampa.\n\n"
           u"La stampante non accetta nuove stampe: è stata fermata dall'amministratore del sistema."_s;
}

void TestRealPrinter::refusedJob()
{
    QFETCH(QString, printout);
    QFETCH(MessageKind, kind);
    QFETCH(QString, message);
    TempProgramDir dir;
    PrintedBadge::storeSettings(dir, u"0"_s, u"0"_s, false);
    QVERIFY(SampleArchive::write(DataFiles::archive(), 2));
    FakePlatform platform;
    QString printerName;
    acceptPrintDialog(platform, &printerName);
    const QStringList before = written(m_out);
    const int jobs = completedJobs(kQueue);
    {
        RefusingQueue refusing(kQueue);
        QVERIFY2(refusing.refusing(), "cupsreject failed");
        QWidget owner;
        if (printout == u"badge"_s)
            PrintedBadge::print(&owner, u"0"_s, u"0"_s);
        else if (printout == u"badges"_s)
            BadgeSheetPrint::print(&owner, {2, 1});
        else if (printout == u"sheet"_s)
            printSheet(&owner);
        else
            printList(&owner);
    }
    QCOMPARE(printerName, kQueue);
    QCOMPARE(platform.messages.size(), 1);
    const FakePlatform::Shown shown = platform.messages.first();
    qInfo("%s: %s", QTest::currentDataTag(), qPrintable(shown.text));
    QCOMPARE(shown.kind, kind);
    QCOMPARE(shown.text, message);

    // Nothing went to the printer, not even later.
    QVERIFY(queueEmpty());
    QTest::qWait(1000);
    QCOMPARE(completedJobs(kQueue), jobs);
    QCOMPARE(written(m_out), before);
}

QTEST_MAIN(TestRealPrinter)
#include "realprinter.moc"
