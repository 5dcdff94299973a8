/*
 * Checks the report renderer from outside. Each test builds the employee sheet or the summary list
 * from its template and prepares it for a fixed day. It then either draws one page onto a 96 dpi
 * image or writes the whole report to a PDF file. Image tests turn millimetre positions into
 * pixels and read single pixels there. PDF tests read either the file's raw page boxes or the text
 * that the pdftotext helper pulls out. The failure cases check that a refused path leaves no file
 * behind and that the error text names the path.
 */
#include "reports/EmployeeSheet.h"
#include "reports/ReportLayout.h"
#include "reports/ReportRenderer.h"
#include "reports/SummaryList.h"
#include "support/ClosedFolder.h"
#include "support/PdfText.h"
#include "support/SamplePhotos.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Report;

namespace {

// Fixed day handed to prepare, so the printed date is known in advance: the list test expects the
// footer to read 05/03/2026.
const QDate kToday(2026, 3, 5);
constexpr double kDpi = 96;

// Returns the prepared report or ends the whole run with qFatal, since every caller needs pages to
// draw and cannot go on without them.
PreparedReport preparedOrDie(const Template &t)
{
    auto r = prepare(t, kToday);
    if (!r)
        qFatal("prepare failed");
    return *r;
}

// Converts millimetres to whole pixels at kDpi by truncating, e.g. 61 mm gives 61 / 25.4 × 96 =
// 230.55, so 230.
int px(double millimetres)
{
    return int(millimetres / 25.4 * kDpi);
}

// All three channels must be above 245, so pale antialiasing near white still counts as white
// while any visible ink does not.
bool isWhite(QRgb c)
{
    return qRed(c) > 245 && qGreen(c) > 245 && qBlue(c) > 245;
}

// The sheet of the record, on a 96 dpi image.
QImage sheetImage(const EmployeeRecord &record, const QImage &photo = {})
{
    Template sheet = EmployeeSheet::sheetTemplate();
    // The template is filled before it is prepared, so the record's values and the photo reach the
    // prepared page; only the first page is drawn.
    EmployeeSheet::fill(sheet, record, photo);
    return renderToImage(preparedOrDie(sheet).pages[0], kDpi);
}

// Lines are numbered from 1 and zero-padded to five digits ("Riga 00007"), so searching for one
// line's text never also matches a longer number.
PreparedReport listOf(int lines)
{
    Template list = SummaryList::listTemplate();
    QStringList text;
    for (int i = 1; i <= lines; ++i)
        text << u"Riga %1"_s.arg(i, 5, 10, QChar(u'0'));
    SummaryList::fill(list, u"Riepilogo schede dipendenti in archivio"_s, text);
    return preparedOrDie(list);
}

} // namespace

class TestReportRenderer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void imageHasThePapersSize();
    void longTextIsCutAtTheBoxEdge();
    void centredTextIsCentred();
    void pictureIsDrawnWhereItWasFitted();
    void eachPageKeepsItsPaper();
    void longListPdfHasFooterOnceAtTheEnd();
    void unwritablePdfFails_data();
    void unwritablePdfFails();
    void reportWithoutPagesWritesNothing();
    void pdfReplacedWhereNoFileCanBeMade();
};

void TestReportRenderer::imageHasThePapersSize()
{
    const PreparedReport list = listOf(3);
    // The list page is landscape and the sheet portrait; 297 × 210 mm at 96 dpi is 1122.5 × 793.7
    // pixels, which the renderer is expected to round to 1123 × 794.
    QCOMPARE(renderToImage(list.pages[0], kDpi).size(), QSize(1123, 794));
    const PreparedReport sheet = preparedOrDie(EmployeeSheet::sheetTemplate());
    QCOMPARE(renderToImage(sheet.pages[0], kDpi).size(), QSize(794, 1123));
}

void TestReportRenderer::longTextIsCutAtTheBoxEdge()
{
    EmployeeRecord record;
    record[EmployeeField::Email] = u"giulia.bianchi.ufficio.acquisti.e.logistica@esempio-azienda.it"_s;
    const QImage image = sheetImage(record);
    // The e-mail box ends 60 mm from the paper's edge, the next box starts
    // at 62 mm: the gap between them stays white along the value's row,
    // while the text does reach the end of its own box.
    bool inkInBox = false;
    // Rows px(239.4) = 904 to px(243.4) = 919 cover the value's row; column px(61) = 230 lies in
    // the 2 mm gap, and any ink in columns 207 to 221 (55 to 59 mm) shows the text ran to its
    // box's end.
    for (int y = px(239.4); y <= px(243.4); ++y) {
        QVERIFY2(isWhite(image.pixel(px(61), y)), qPrintable(QString::number(y)));
        for (int x = px(55); x < px(59); ++x)
            inkInBox = inkInBox || !isWhite(image.pixel(x, y));
    }
    QVERIFY(inkInBox);
}

void TestReportRenderer::centredTextIsCentred()
{
    EmployeeRecord record;
    record[EmployeeField::Dipendente] = u"Bianchi Giulia"_s;
    const QImage image = sheetImage(record);
    // White letters on the blue title bar: their middle is the bar's.
    double sumX = 0, sumY = 0, count = 0;
    // Scans 11.5 to 18.5 mm down and 12 to 198 mm across, the area of the title bar that holds the
    // name.
    for (int y = px(11.5); y < px(18.5); ++y) {
        for (int x = px(12); x < px(198); ++x) {
            const QRgb c = image.pixel(x, y);
            // A pixel whose red is 160 weighs (160 − 65) / 190 = 0.5. Antialiased letter edges
            // therefore count in part, and anything under 0.3 is treated as bar.
            const double whiteness = (qRed(c) - 65) / 190.0; // royal blue has red 65
            if (whiteness > 0.3) {
                sumX += x * whiteness;
                sumY += y * whiteness;
                count += whiteness;
            }
        }
    }
    // A total weight over 50 proves the name was drawn at all, so the centre computed below is not
    // taken from a few stray pixels.
    QVERIFY(count > 50);
    const double pxPerMm = kDpi / 25.4;
    // The weighted centre, converted back to millimetres, must be within 1.5 mm of 105 across, the
    // middle of a 210 mm page, and within 1 mm of 15 down.
    QVERIFY2(qAbs(sumX / count / pxPerMm - 105) < 1.5, qPrintable(QString::number(sumX / count / pxPerMm)));
    QVERIFY2(qAbs(sumY / count / pxPerMm - 15) < 1.0, qPrintable(QString::number(sumY / count / pxPerMm)));
}

void TestReportRenderer::pictureIsDrawnWhereItWasFitted()
{
    const QImage image = sheetImage(EmployeeRecord(), SamplePhotos::solid(QSize(400, 100), Qt::red));
    // 188 × 47 mm, centred in the box from 21 to 161 mm.
    QCOMPARE(QColor(image.pixel(px(105), px(91))), QColor(Qt::red));
    // Fitted this way, the picture covers 105 ± 94 mm across and 67.5 to 114.5 mm down. A point at
    // 13 mm across and 70 mm down is red; points at 60 and 122 mm down lie in the box but outside
    // the picture, so they stay white.
    QCOMPARE(QColor(image.pixel(px(13), px(70))), QColor(Qt::red));
    QVERIFY(isWhite(image.pixel(px(105), px(60))));
    QVERIFY(isWhite(image.pixel(px(105), px(122))));
}

void TestReportRenderer::eachPageKeepsItsPaper()
{
    PreparedReport report = preparedOrDie(EmployeeSheet::sheetTemplate());
    // The list's landscape page is appended after the portrait sheet, so a single PDF has to carry
    // two paper sizes.
    report.pages.append(listOf(2).pages.first());
    QTemporaryDir dir;
    const QString path = dir.filePath(u"misto.pdf"_s);
    QString error;
    QVERIFY2(renderToPdf(report, path, &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Latin-1 maps every byte to one character, so the binary parts of the file convert without
    // loss and the page boxes can be matched as plain text.
    const QString pdf = QString::fromLatin1(file.readAll());
    static const QRegularExpression mediaBox(u"/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"_s);
    QStringList boxes;
    for (auto it = mediaBox.globalMatch(pdf); it.hasNext();) {
        const auto m = it.next();
        // Sizes are in points and rounded. A4 portrait is 595 × 842 and landscape 842 × 595, and
        // they must appear in the same order as the pages.
        boxes << u"%1x%2"_s.arg(qRound(m.captured(1).toDouble())).arg(qRound(m.captured(2).toDouble()));
    }
    QCOMPARE(boxes, (QStringList{u"595x842"_s, u"842x595"_s}));
}

void TestReportRenderer::longListPdfHasFooterOnceAtTheEnd()
{
    if (!PdfText::available())
        QSKIP("pdftotext is not installed");
    const PreparedReport report = listOf(150);
    QCOMPARE(report.pages.size(), 3);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"riepilogo.pdf"_s);
    QVERIFY(renderToPdf(report, path));
    // pdftotext ends each page with a form feed; skipping empty parts keeps a trailing one from
    // producing a fourth page.
    const QStringList pages = PdfText::extract(path).split(u'\f', Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), 3);
    QVERIFY(pages[0].contains(u"Riepilogo schede dipendenti in archivio"_s));
    QVERIFY(pages[0].contains(u"Riga 00001"_s));
    QVERIFY(pages[1].contains(u"Riga 00100"_s));
    const QString footer = u"Stampa eseguita in data 05/03/2026"_s;
    QVERIFY(!pages[0].contains(footer) && !pages[1].contains(footer));
    QVERIFY(!pages[1].contains(u"Riepilogo schede"_s));
    QVERIFY(pages[2].indexOf(footer) > pages[2].indexOf(u"Riga 00150"_s));
    int lines = 0;
    for (const QString &page : pages)
        lines += int(page.count(u"Riga "_s));
    // Counting every "Riga " across all pages shows no line was lost or printed twice at a page
    // break.
    QCOMPARE(lines, 150);
}

void TestReportRenderer::unwritablePdfFails_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("makeDirectory");
    // One row's parent folder does not exist; in the other, a folder already sits at the exact
    // path of the file.
    QTest::newRow("missing folder") << u"manca/riepilogo.pdf"_s << false;
    QTest::newRow("a folder in its place") << u"riepilogo.pdf"_s << true;
}

void TestReportRenderer::unwritablePdfFails()
{
    QFETCH(QString, relative);
    QFETCH(bool, makeDirectory);
    QTemporaryDir dir;
    const QString path = dir.filePath(relative);
    if (makeDirectory)
        QVERIFY(QDir().mkpath(path));
    QString error;
    QVERIFY(!renderToPdf(listOf(1), path, &error));
    QVERIFY(error.contains(path));
    QCOMPARE(QFileInfo(path).isDir(), makeDirectory);
    // The folder in the file's place is left intact, and no file of any name is left in the
    // temporary directory.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 0);
}

void TestReportRenderer::reportWithoutPagesWritesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"vuoto.pdf"_s);
    QString error;
    // A default PreparedReport has no pages; rendering it must fail with a message and create no
    // file.
    QVERIFY(!renderToPdf(PreparedReport(), path, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFileInfo::exists(path));
}

void TestReportRenderer::pdfReplacedWhereNoFileCanBeMade()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"riepilogo.pdf"_s);
    QVERIFY(renderToPdf(listOf(1), path));
    QString error;
    {
        const ClosedFolder closed(dir.path());
        QVERIFY(closed.active());
        // Writing over the existing file must still succeed while closed is in scope; its scope
        // ends before the folder is listed.
        QVERIFY2(renderToPdf(listOf(150), path, &error), qPrintable(error));
    }
    // Hidden files are listed too, so no leftover copy may sit next to the report.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"riepilogo.pdf"_s});
    if (!PdfText::available())
        QSKIP("pdftotext is not installed");
    // The file now holds the 150-line report, not the first one-line version.
    QVERIFY(PdfText::extract(path).contains(u"Riga 00150"_s));
}

QTEST_MAIN(TestReportRenderer)
#include "tst_reportrenderer.moc"
