// The printed badge as it leaves the print window: stored margins and
// orientation, the real print path (the print dialog accepted, a QPrinter
// set up as for a printer, here writing PDF), and the card measured on the
// paper drawn from that PDF.
#include "badges/PrintedBadge.h"
#include "platform/Fonts.h"
#include "reports/ReportOutput.h"
#include "resources/Resources.h"
#include "support/FakePlatform.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTest>

using namespace Qt::StringLiterals;

class TestBadgePrintout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cardOnThePaper_data();
    void cardOnThePaper();
};

void TestBadgePrintout::initTestCase()
{
    Resources::init();
    Fonts::install();
    if (!PdfPicture::available())
        QSKIP("pdftoppm is not installed (poppler-utils)");
}

void TestBadgePrintout::cardOnThePaper_data()
{
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QSizeF>("paper");
    QTest::addColumn<QPointF>("corner");
    QTest::newRow("portrait 0/0") << u"0"_s << u"0"_s << false << QSizeF(210, 297) << QPointF(10, 10);
    QTest::newRow("portrait 5/-3") << u"5"_s << u"-3"_s << false << QSizeF(210, 297) << QPointF(7, 15);
    QTest::newRow("landscape 0/0") << u"0"_s << u"0"_s << true << QSizeF(297, 210) << QPointF(10, 10);
    QTest::newRow("landscape 2,5/4") << u"2,5"_s << u"4"_s << true << QSizeF(297, 210) << QPointF(14, 12.5);
}

void TestBadgePrintout::cardOnThePaper()
{
    QFETCH(QString, top);
    QFETCH(QString, left);
    QFETCH(bool, landscape);
    QFETCH(QSizeF, paper);
    QFETCH(QPointF, corner);
    TempProgramDir dir;
    PrintedBadge::storeSettings(dir, top, left, landscape);
    const QString pdf = dir.filePath(u"tesserino.pdf"_s);

    FakePlatform platform;
    // The real output, told that a printer is installed; the user accepts
    // the print dialog once the printer has been turned to a PDF file.
    QtReportOutput real([] { return true; });
    ReportOutput::install(&real);
    const auto uninstall = qScopeGuard([] { ReportOutput::install(nullptr); });
    QString printerAsked;
    platform.queueModal([&](QDialog *dialog) {
        auto *printDialog = qobject_cast<QPrintDialog *>(dialog);
        if (!printDialog)
            return int(QDialog::Rejected);
        QPrinter *printer = printDialog->printer();
        printerAsked = printer->docName();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return int(QDialog::Accepted);
    });
    QWidget owner;
    PrintedBadge::print(&owner, top, left);
    QCOMPARE(platform.messageTexts(), QStringList());
    QCOMPARE(platform.modalDriven.size(), 1);
    QCOMPARE(printerAsked, u"Tesserino"_s);

    const PrintedBadge::Measured measured = PrintedBadge::measure(pdf);
    QVERIFY2(measured.card, "no card outline on the page");
    const QRectF card = *measured.card;
    qInfo("%s paper %.2f × %.2f mm, card %s", QTest::currentDataTag(), measured.paper.width(),
          measured.paper.height(), qPrintable(PrintedBadge::describe(card)));
    // Within a pixel of pdftoppm's rounding.
    QVERIFY(qAbs(measured.paper.width() - paper.width()) < 0.2);
    QVERIFY(qAbs(measured.paper.height() - paper.height()) < 0.2);
    QVERIFY2(PrintedBadge::near(
                 card, QRectF(corner, QSizeF(BadgeTemplate::kCardWidth, BadgeTemplate::kCardHeight))),
             qPrintable(PrintedBadge::describe(card)));
}

QTEST_MAIN(TestBadgePrintout)
#include "tst_badgeprintout.moc"
