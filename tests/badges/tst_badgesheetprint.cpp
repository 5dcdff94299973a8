// Printing badges for many as the tools window asks for it: the sheets of
// the chosen records through the real print path with the stored margins,
// the preview on pages built one at a time, the calibration page, and the
// single badge's warning whenever the sheets cannot be made or printed.
#include "archive/ProgramDir.h"
#include "badges/BadgeSheet.h"
#include "badges/BadgeSheetPrint.h"
#include "badges/BadgeSheetTexts.h"
#include "badges/PrintedBadge.h"
#include "platform/Fonts.h"
#include "reports/ReportOutput.h"
#include "resources/Resources.h"
#include "support/FakeReportOutput.h"
#include "support/PdfText.h"
#include "support/SampleEmployees.h"

#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Writes the sample archive where the program's data files are looked for. A failed write returns
// from this helper only, and the calling test goes on.
void writeArchive(int records)
{
    QVERIFY(SampleArchive::write(DataFiles::archive(), records));
}

// The print dialog accepted with the printer turned to a PDF file.
void acceptIntoPdf(FakePlatform &platform, const QString &pdf)
{
    // The next modal dialog the fake platform drives goes through this lambda. Anything other than
    // a print dialog is rejected, and the lambda's return value becomes the dialog's result.
    platform.queueModal([pdf](QDialog *dialog) {
        auto *printDialog = qobject_cast<QPrintDialog *>(dialog);
        if (!printDialog)
            return int(QDialog::Rejected);
        // Redirecting the printer to a PDF file lets the printed sheets be rasterised and read
        // back.
        printDialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        printDialog->printer()->setOutputFileName(pdf);
        return int(QDialog::Accepted);
    });
}

// Collects the name text of every card on every page, in page order, so the order of the chosen
// records can be compared.
QStringList names(const Report::PreparedReport &report)
{
    QStringList out;
    for (const Report::PreparedPage &page : report.pages) {
        for (const Report::PreparedItem *item : page.itemsNamed(u"txtTesserato"))
            out.append(item->lines.join(u' '));
    }
    return out;
}

} // namespace

class TestBadgeSheetPrint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sheetsOnThePrinter_data();
    void sheetsOnThePrinter();
    void pageThatFailsWithdrawsTheJob();
    void preview();
    void failures_data();
    void failures();
    void calibration();
};

void TestBadgeSheetPrint::initTestCase()
{
    // Resources and fonts are set up once for the whole case, before any text is laid out.
    Resources::init();
    Fonts::install();
}

// Margins go in as the strings stored in the settings, decimal comma included, and a null top
// means nothing is stored. The first card is the layout's (14, 25.5) moved by left and top: top 5
// and left −3 give (11, 30.5), and 2,5 with 4 gives (18, 28).
void TestBadgeSheetPrint::sheetsOnThePrinter_data()
{
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QPointF>("first");
    // Sheets are A4 portrait whatever the single badge's orientation.
    QTest::newRow("no settings") << QString() << QString() << false << QPointF(14, 25.5);
    QTest::newRow("down 5, left 3") << u"5"_s << u"-3"_s << false << QPointF(11, 30.5);
    QTest::newRow("landscape, 2,5/4") << u"2,5"_s << u"4"_s << true << QPointF(18, 28);
}

void TestBadgeSheetPrint::sheetsOnThePrinter()
{
    QFETCH(QString, top);
    QFETCH(QString, left);
    QFETCH(bool, landscape);
    QFETCH(QPointF, first);
    if (!PdfPicture::available() || !PdfText::available())
        QSKIP("poppler-utils is not installed");
    TempProgramDir dir;
    writeArchive(12);
    // isNull rather than isEmpty singles out the row with no settings.
    if (!top.isNull())
        PrintedBadge::storeSettings(dir, top, left, landscape);
    const QString pdf = dir.filePath(u"tesserini.pdf"_s);

    FakePlatform platform;
    QtReportOutput real([] { return true; });
    // The real output, printing through Qt, replaces the installed one; the guard uninstalls it
    // even when a check below returns early.
    ReportOutput::install(&real);
    const auto uninstall = qScopeGuard([] { ReportOutput::install(nullptr); });
    acceptIntoPdf(platform, pdf);
    QWidget owner;
    // Ten records in a chosen order: eight on the first sheet and two on the second.
    BadgeSheetPrint::print(&owner, {12, 3, 4, 5, 6, 7, 8, 9, 10, 1});
    QCOMPARE(platform.messageTexts(), QStringList());
    // Exactly one modal dialog, the print dialog, and no message.
    QCOMPARE(platform.modalDriven.size(), 1);

    const QImage page = PdfPicture::firstPage(pdf, PrintedBadge::kDpi);
    QVERIFY(qAbs(PdfPicture::paperMm(page, PrintedBadge::kDpi).width() - 210) < 0.2);
    // The first card and the last of the page, the second column's lower
    // right one.
    for (const QRectF &expected :
         {QRectF(first, QSizeF(86, 54)), QRectF(first + QPointF(96, 192), QSizeF(86, 54))}) {
        // The last card of a full page lies three rows of 64 mm and one column of 96 mm from the
        // first: (14, 25.5) + (96, 192) = (110, 217.5).
        const auto card = PdfPicture::rectangleNearMm(page, PrintedBadge::kDpi, Qt::black, expected, 0.8,
                                                      PdfPicture::Measure::Outline);
        QVERIFY(card);
        QVERIFY2(PrintedBadge::near(*card, expected), qPrintable(PrintedBadge::describe(*card)));
    }
    const QString text = PdfText::extract(pdf);
    // The extracted text ends each page with a form feed, so two of them mean two sheets.
    QCOMPARE(text.count(u'\f'), 2);
    // Record 12 was chosen first and record 3 second, so their names keep that order rather than
    // record order.
    QVERIFY(text.indexOf(u"Dipendente 12"_s) < text.indexOf(u"Dipendente 3"_s));
    // Record 10 is the ninth chosen, the first card of the second sheet.
    QVERIFY(text.indexOf(u"Dipendente 10"_s) > text.indexOf(u'\f'));
}

// A page that cannot be built stops the whole print with that page's own message.
void TestBadgeSheetPrint::pageThatFailsWithdrawsTheJob()
{
    TempProgramDir dir;
    const QString pdf = dir.filePath(u"tesserini.pdf"_s);
    FakePlatform platform;
    QtReportOutput real([] { return true; });
    acceptIntoPdf(platform, pdf);
    const BadgeSheet::Pages pages(20, [](qint64 index, BadgeTemplate::Content &content, QString *error) {
        // Index 12 lies on the second sheet, indices 8 to 15, so the first sheet builds before the
        // failure.
        if (index == 12) {
            *error = u"record 13: gone"_s;
            return false;
        }
        content = BadgeContent::build(nullptr, {}, {}, {});
        return true;
    });
    QWidget owner;
    QString error;
    QCOMPARE(real.printPages(&owner, pages, Report::PrintOptions(), &error), PrintResult::Failed);
    QCOMPARE(error, u"record 13: gone"_s);
}

void TestBadgeSheetPrint::preview()
{
    TempProgramDir dir;
    writeArchive(3);
    PrintingDoubles doubles;
    QWidget owner;
    // The preview shows the chosen records in their chosen order and prints nothing.
    BadgeSheetPrint::preview(&owner, {2, 3, 1});
    QCOMPARE(doubles.platform.messageTexts(), QStringList());
    // One preview went through the page-source path, and one report was recorded from it.
    QCOMPARE(doubles.output.pageSourcePreviews, 1);
    QCOMPARE(doubles.output.previewed.size(), 1);
    const Report::PreparedReport &shown = doubles.output.previewed.first().report;
    QCOMPARE(shown.title, BadgeSheetTexts::sheetName());
    QCOMPARE(shown.pages.size(), 1);
    QCOMPARE(names(shown), (QStringList{u"Dipendente 2"_s, u"Dipendente 3"_s, u"Dipendente 1"_s}));
    QVERIFY(doubles.output.printed.isEmpty());
}

void TestBadgeSheetPrint::failures_data()
{
    // A printResult of −1 queues nothing, so that row fails before any print job. A record past
    // the archive's three, a margin written as a word and a printer that fails all give the
    // warning; a cancelled dialog gives no message, and an empty choice gives the information
    // message.
    QTest::addColumn<std::vector<qint64>>("numbers");
    QTest::addColumn<QString>("top");
    QTest::addColumn<int>("printResult"); // -1: none queued
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("warning");
    const QString failed = BadgeSheetTexts::printFailed();
    QTest::newRow("a record the archive does not hold")
        << std::vector<qint64>{1, 4} << u"0"_s << -1 << failed << true;
    QTest::newRow("a margin that is no number") << std::vector<qint64>{1} << u"due"_s << -1 << failed << true;
    QTest::newRow("the printer refuses")
        << std::vector<qint64>{1} << u"0"_s << int(PrintResult::Failed) << failed << true;
    QTest::newRow("the print dialog cancelled")
        << std::vector<qint64>{1} << u"0"_s << int(PrintResult::Cancelled) << QString() << false;
    QTest::newRow("no record chosen")
        << std::vector<qint64>{} << u"0"_s << -1 << BadgeSheetTexts::noBadges() << false;
}

void TestBadgeSheetPrint::failures()
{
    QFETCH(std::vector<qint64>, numbers);
    QFETCH(QString, top);
    QFETCH(int, printResult);
    QFETCH(QString, message);
    QFETCH(bool, warning);
    TempProgramDir dir;
    writeArchive(3);
    // Only the top margin varies between rows; left is 0 and the orientation is portrait.
    PrintedBadge::storeSettings(dir, top, u"0"_s, false);
    PrintingDoubles doubles;
    if (printResult >= 0)
        doubles.output.queuePrintResult(PrintResult(printResult));
    QWidget owner;
    BadgeSheetPrint::print(&owner, numbers);
    // Exactly one message or none, with its text taken from the row.
    QCOMPARE(doubles.platform.messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty())
        QCOMPARE(doubles.platform.lastMessage().kind,
                 warning ? MessageKind::Warning : MessageKind::Information);
    // Any job that did reach the fake output holds an empty pdf field.
    for (const auto &job : doubles.output.printed)
        QVERIFY(job.pdf.isEmpty());
    // The preview says the same.
    doubles.platform.messages.clear();
    // The preview goes through the same checks of records and margins as printing.
    BadgeSheetPrint::preview(&owner, numbers);
    // Only the rows that fail before printing are compared, since a queued print result plays no
    // part in the preview.
    if (printResult < 0) {
        QCOMPARE(doubles.platform.messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        QVERIFY(doubles.output.previewed.isEmpty());
    }
}

void TestBadgeSheetPrint::calibration()
{
    TempProgramDir dir;
    // Top 5, left −3 and landscape: the calibration card is expected at (7, 15) on 297 × 210
    // paper.
    PrintedBadge::storeSettings(dir, u"5"_s, u"-3"_s, true);
    PrintingDoubles doubles;
    QWidget owner;
    BadgeSheetPrint::previewCalibration(&owner);
    QCOMPARE(doubles.platform.messageTexts(), QStringList());
    // In the preview, with its print and PDF commands, as the sheets.
    QCOMPARE(doubles.output.printed.size(), 0);
    QCOMPARE(doubles.output.previewed.size(), 1);
    // The calibration preview keeps the default preview buttons, Save among them, as the sheets
    // do.
    QCOMPARE(doubles.output.previewed.first().options.buttons, Report::PreviewOptions().buttons);
    QVERIFY(doubles.output.previewed.first().options.buttons.testFlag(Report::PreviewButton::Save));
    const Report::PreparedReport &printed = doubles.output.previewed.first().report;
    QCOMPARE(printed.title, BadgeSheetTexts::calibrationName());
    QCOMPARE(printed.pages.size(), 1);
    QCOMPARE(printed.pages.first().paper, QSizeF(297, 210));
    const Report::PreparedItem *card = printed.pages.first().item(u"shpSfondo");
    QVERIFY(card);
    const QRectF mm(Report::toMm(card->box.left()), Report::toMm(card->box.top()),
                    Report::toMm(card->box.width()), Report::toMm(card->box.height()));
    // The tolerance is 0.01 mm because the item's box is read straight from the prepared report
    // rather than off pixels.
    QVERIFY2(PrintedBadge::near(mm, QRectF(7, 15, 86, 54), 0.01), qPrintable(PrintedBadge::describe(mm)));

    // A margin that is no number: nothing printed, the single badge's warning.
    PrintedBadge::storeSettings(dir, u"5"_s, u"sinistra"_s, false);
    BadgeSheetPrint::previewCalibration(&owner);
    QCOMPARE(doubles.platform.messageTexts(), QStringList{BadgeSheetTexts::printFailed()});
    // The earlier calibration preview stays the only one.
    QCOMPARE(doubles.output.previewed.size(), 1);
}

QTEST_MAIN(TestBadgeSheetPrint)
#include "tst_badgesheetprint.moc"
