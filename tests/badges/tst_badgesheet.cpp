// Sheets of many badges and the calibration page, measured where they land
// on the paper: the cards of a page and their crop marks, the margins
// moving them, pages built one at a time with their photos reduced, and
// the single badge's outline, cross and rulers of the calibration page.
#include "badges/BadgeSheet.h"
#include "reports/ReportRenderer.h"
#include "support/PdfPicture.h"
#include "support/PdfText.h"
#include "support/SampleEmployees.h"
#include "support/SamplePhotos.h"
#include "support/TempProgramDir.h"

#include <QFile>
#include <QTest>

#include <cmath>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// Resolution the PDFs are rasterised at: a millimetre is 300 / 25.4 ≈ 11.8 pixels, so one pixel is
// about 0.085 mm, and every conversion between millimetres and pixels below uses it.
constexpr int kDpi = 300;

// The badge of index: its name says which, its photo is plain cyan.
bool card(qint64 index, BadgeTemplate::Content &content, QString *)
{
    // The content callback the sheet calls for each badge: it fills only the company name, a 60 ×
    // 80 photo and no logo, so the cards differ only in their name text.
    content = BadgeContent::build(nullptr, {u"Officine"_s, {}, {}, {}},
                                  SamplePhotos::solid(QSize(60, 80), Qt::darkCyan), QImage());
    // Slot 4 of the texts is the one the sheet prints as the name (txtTesserato). The index is
    // zero-based, so index 0 prints "Dipendente 1" and index 10 prints "Dipendente 11".
    content.texts[4] = u"Dipendente %1"_s.arg(index + 1);
    // Never fails, so any failure the tests see comes from the callbacks that wrap this one.
    return true;
}

// Whether anything dark is drawn within 0.15 mm of the point (mm).
bool darkAt(const QImage &page, QPointF mm)
{
    // Rounds the point to the nearest pixel: 10 mm gives 10 / 25.4 × 300 = 118.1, so pixel 118.
    // The 5 × 5 block around it reaches ±2 pixels, about ±0.17 mm.
    const QPoint centre(int(std::lround(mm.x() / 25.4 * kDpi)), int(std::lround(mm.y() / 25.4 * kDpi)));
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p = centre + QPoint(dx, dy);
            // Pixels off the page are skipped rather than read, so points near the paper's edge
            // can be probed; a grey below 128 counts as ink.
            if (page.rect().contains(p) && qGray(page.pixel(p)) < 128)
                return true;
        }
    }
    return false;
}

// Formats a rectangle for failure messages, two decimals for each number.
QString describe(const QRectF &r)
{
    return u"%1 × %2 mm at (%3, %4)"_s.arg(r.width(), 0, 'f', 2)
        .arg(r.height(), 0, 'f', 2)
        .arg(r.left(), 0, 'f', 2)
        .arg(r.top(), 0, 'f', 2);
}

// Compares edge by edge rather than by size and origin, so a card that is both shifted and shrunk
// is caught. A tolerance of 0.3 mm is about 3.5 pixels at kDpi.
bool near(const QRectF &measured, const QRectF &expected)
{
    return std::abs(measured.left() - expected.left()) < 0.3 &&
           std::abs(measured.top() - expected.top()) < 0.3 &&
           std::abs(measured.right() - expected.right()) < 0.3 &&
           std::abs(measured.bottom() - expected.bottom()) < 0.3;
}

// The cards of a full page without margins: two columns 10 mm apart
// centred on A4's 210 mm, four rows 10 mm apart centred on its 297 mm.
QList<QRectF> expectedCards(double top, double left)
{
    // Rows and columns follow from the card size plus a 10 mm gap. Columns sit at (210 − 2 × 86 −
    // 10) / 2 = 14 and 14 + 96 = 110; rows sit at (297 − 4 × 54 − 30) / 2 = 25.5 and then every 64
    // mm. The outer loop on y builds the list row by row, so slots 0 and 1 are the top row. Top
    // and left shift every card alike.
    QList<QRectF> cards;
    for (const double y : {25.5, 89.5, 153.5, 217.5}) {
        for (const double x : {14.0, 110.0})
            cards.append(QRectF(x + left, y + top, 86, 54));
    }
    return cards;
}

// The eight crop marks of a card, each a line from 1 to 4 mm out of a
// corner along the card's edge.
QList<QLineF> expectedMarks(const QRectF &c)
{
    // Marks lie on the extension of the card's edges. For a card at (14, 25.5) the top-left
    // horizontal mark runs from x 10 to 13 at y 25.5, which leaves a 1 mm gap before the card.
    // Four horizontal and four vertical marks make eight.
    QList<QLineF> marks;
    for (const double y : {c.top(), c.bottom()}) {
        marks.append(QLineF(c.left() - 4, y, c.left() - 1, y));
        marks.append(QLineF(c.right() + 1, y, c.right() + 4, y));
    }
    for (const double x : {c.left(), c.right()}) {
        marks.append(QLineF(x, c.top() - 4, x, c.top() - 1));
        marks.append(QLineF(x, c.bottom() + 1, x, c.bottom() + 4));
    }
    return marks;
}

// Distance from a point to the segment, not to the infinite line: t is where the point projects,
// clamped to the two ends. For the segment (10, 25.5)–(13, 25.5) and the point (14, 25.5), t = 12
// / 9 is clamped to 1, giving 1 mm to the end point.
double distance(const QLineF &line, QPointF p)
{
    const QPointF a = line.p1();
    const QPointF b = line.p2();
    const QPointF d = b - a;
    const double t = std::clamp(QPointF::dotProduct(p - a, d) / QPointF::dotProduct(d, d), 0.0, 1.0);
    return QLineF(p, a + t * d).length();
}

} // namespace

class TestBadgeSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cardsOnThePaper_data();
    void cardsOnThePaper();
    void cropMarksOutsideTheCards();
    void pagesBuiltOneAtATime();
    void pagesAroundAFullSheet_data();
    void pagesAroundAFullSheet();
    void cardThatCannotBeMade();
    void storedSheet();
    void calibrationPage_data();
    void calibrationPage();
};

// Every test here reads rendered PDFs back through PdfPicture and PdfText, so the whole case is
// skipped when either is unavailable.
void TestBadgeSheet::initTestCase()
{
    if (!PdfPicture::available() || !PdfText::available())
        QSKIP("poppler-utils is not installed");
}

// Margins are in millimetres: a positive top moves the cards down and a negative left moves them
// left, as the row names say.
void TestBadgeSheet::cardsOnThePaper_data()
{
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("left");
    QTest::newRow("no margins") << 0.0 << 0.0;
    QTest::newRow("down 5, left 3") << 5.0 << -3.0;
    QTest::newRow("up 4, right 7.5") << -4.0 << 7.5;
}

void TestBadgeSheet::cardsOnThePaper()
{
    QFETCH(double, top);
    QFETCH(double, left);
    // The expectations below lay out eight cards on a page, so a smaller page capacity would break
    // them before any measuring.
    QVERIFY(BadgeSheet::kCardsPerPage >= 8);
    TempProgramDir dir;
    const QString pdf = dir.filePath(u"tesserini.pdf"_s);
    // Eleven badges fill one page of eight and leave three for a second page; margins are passed
    // as {top, left}.
    const BadgeSheet::Pages pages(11, card, {top, left});
    QCOMPARE(pages.count(), 2);
    QString error;
    QVERIFY2(Report::renderToPdf(pages, pdf, &error), qPrintable(error));

    // Only the first page is rasterised, the one that holds eight full cards.
    const QImage page = PdfPicture::firstPage(pdf, kDpi);
    const QSizeF paper = PdfPicture::paperMm(page, kDpi);
    // The paper must come out A4 within 0.2 mm, or every position checked below would be off.
    QVERIFY(std::abs(paper.width() - 210) < 0.2 && std::abs(paper.height() - 297) < 0.2);
    const QList<QRectF> cards = expectedCards(top, left);
    // Each card outline is looked for around its expected place and then compared edge by edge, so
    // a missing card and a misplaced card give different messages.
    for (qsizetype slot = 0; slot < cards.size(); ++slot) {
        const auto measured = PdfPicture::rectangleNearMm(page, kDpi, Qt::black, cards[slot], 0.8,
                                                          PdfPicture::Measure::Outline);
        QVERIFY2(measured, qPrintable(u"no card %1"_s.arg(slot)));
        QVERIFY2(near(*measured, cards[slot]), qPrintable(u"card %1: %2, not %3"_s.arg(slot).arg(
                                                   describe(*measured), describe(cards[slot]))));
    }
    // Each card is a badge of its own, in order, row by row.
    const QString text = PdfText::extract(pdf, true);
    // The trailing space keeps this search from matching the start of "Dipendente 10" or
    // "Dipendente 11".
    QVERIFY(text.indexOf(u"Dipendente 1 "_s) < text.indexOf(u"Dipendente 2"_s));
    QVERIFY(text.indexOf(u"Dipendente 2"_s) < text.indexOf(u"Dipendente 3"_s));
    // Eleven badges were asked for, so the last one is number 11 and there is no twelfth.
    QVERIFY(text.contains(u"Dipendente 11"_s));
    QVERIFY(!text.contains(u"Dipendente 12"_s));
}

void TestBadgeSheet::cropMarksOutsideTheCards()
{
    // On the page: no mark comes near a card.
    const BadgeSheet::Pages pages(8, card);
    // The page's template before rendering, so mark positions are read as laid out rather than
    // measured off pixels.
    const auto sheet = pages.pageTemplate(0);
    QVERIFY(sheet);
    const QList<QRectF> cards = expectedCards(0, 0);
    int marks = 0;
    for (const Report::Object &object : sheet->page.objects) {
        // Only the crop-mark objects count; cards, texts and pictures are skipped.
        if (object.name != u"linTaglio"_s)
            continue;
        ++marks;
        // Boxes are converted to millimetres and normalised, because a line's box can have a
        // negative width or height depending on the line's direction.
        const QRectF mark = QRectF(Report::toMm(object.box.left()), Report::toMm(object.box.top()),
                                   Report::toMm(object.box.width()), Report::toMm(object.box.height()))
                                .normalized();
        // Growing each mark by 0.5 mm on every side requires it to stay at least that far from
        // every card; the expected gap is 1 mm.
        for (const QRectF &c : cards)
            QVERIFY2(!mark.adjusted(-0.5, -0.5, 0.5, 0.5).intersects(c), qPrintable(describe(mark)));
    }
    // Eight marks for each of the eight cards.
    QCOMPARE(marks, 8 * 8);

    // On the paper: every mark is drawn, and outside the cards nothing but
    // the marks.
    TempProgramDir dir;
    const QString pdf = dir.filePath(u"tesserini.pdf"_s);
    QVERIFY(Report::renderToPdf(pages, pdf));
    const QImage page = PdfPicture::firstPage(pdf, kDpi);
    QList<QLineF> lines;
    for (const QRectF &c : cards)
        lines += expectedMarks(c);
    // Each expected mark must have ink at its midpoint, for example (11.5, 25.5) for the first
    // card's top-left horizontal mark.
    for (const QLineF &line : lines)
        QVERIFY2(darkAt(page, line.center()),
                 qPrintable(u"no mark at (%1, %2)"_s.arg(line.center().x()).arg(line.center().y())));
    // Every second pixel in each direction is checked, a quarter of the page. Any ink must lie on
    // a card grown by 0.3 mm or within 0.3 mm of an expected mark. Pixel 1181, for example, is
    // 1181 × 25.4 / 300 ≈ 100 mm.
    for (int y = 0; y < page.height(); y += 2) {
        for (int x = 0; x < page.width(); x += 2) {
            if (qGray(page.pixel(x, y)) >= 128)
                continue;
            const QPointF at(x * 25.4 / kDpi, y * 25.4 / kDpi);
            bool onCard = false;
            for (const QRectF &c : cards)
                onCard = onCard || c.adjusted(-0.3, -0.3, 0.3, 0.3).contains(at);
            bool onMark = false;
            for (const QLineF &line : lines)
                onMark = onMark || distance(line, at) < 0.3;
            QVERIFY2(onCard || onMark, qPrintable(u"ink at (%1, %2) mm"_s.arg(at.x()).arg(at.y())));
        }
    }
}

void TestBadgeSheet::pagesBuiltOneAtATime()
{
    // Records each index the sheet asks its callback for, to show which badges a page build
    // touches.
    std::vector<qint64> asked;
    // Twenty badges make pages of 8, 8 and 4.
    const BadgeSheet::Pages pages(20,
                                  [&asked](qint64 index, BadgeTemplate::Content &content, QString *error) {
                                      asked.push_back(index);
                                      return card(index, content, error);
                                  });
    QCOMPARE(pages.count(), 3);
    QCOMPARE(pages.paper(2), QSizeF(210, 297));
    // Counting the pages and asking for their paper builds no badge: content is asked for only
    // when a page is built.
    QVERIFY(asked.empty());

    // Building the last page asks only for its own four badges, indices 16 to 19.
    const auto last = pages.page(2);
    QVERIFY(last);
    QCOMPARE(asked, (std::vector<qint64>{16, 17, 18, 19}));
    QStringList names;
    for (const Report::PreparedItem *item : last->itemsNamed(u"txtTesserato"))
        names.append(item->lines.join(u' '));
    QCOMPARE(names,
             (QStringList{u"Dipendente 17"_s, u"Dipendente 18"_s, u"Dipendente 19"_s, u"Dipendente 20"_s}));
    // One background for each card, so four on the short last page.
    QCOMPARE(last->itemsNamed(u"shpSfondo").size(), 4);
    // Crop marks are drawn only around the cards present: eight each for four cards.
    QCOMPARE(last->itemsNamed(u"linTaglio").size(), 4 * 8);

    asked.clear();
    // The middle page asks for exactly indices 8 to 15.
    QVERIFY(pages.page(1));
    QCOMPARE(asked, (std::vector<qint64>{8, 9, 10, 11, 12, 13, 14, 15}));
    // An index past the last page gives no page.
    QVERIFY(!pages.page(3));
}

void TestBadgeSheet::pagesAroundAFullSheet_data()
{
    // The rows sit around multiples of eight. The page count is the badge count divided by 8 and
    // rounded up, and the last page holds what is left over; for example, 17 badges give 3 pages
    // with 17 − 16 = 1 card on the last.
    QTest::addColumn<int>("badges");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("onLastPage");
    QTest::newRow("one") << 1 << 1 << 1;
    QTest::newRow("one short of a sheet") << 7 << 1 << 7;
    QTest::newRow("a full sheet") << 8 << 1 << 8;
    QTest::newRow("one over") << 9 << 2 << 1;
    QTest::newRow("two full sheets") << 16 << 2 << 8;
    QTest::newRow("two and one") << 17 << 3 << 1;
}

void TestBadgeSheet::pagesAroundAFullSheet()
{
    QFETCH(int, badges);
    QFETCH(int, pages);
    QFETCH(int, onLastPage);
    // The table's counts are worked out for eight cards a page, so the capacity must be exactly 8
    // here.
    QCOMPARE(BadgeSheet::kCardsPerPage, 8);
    const BadgeSheet::Pages sheet(badges, &card);
    QCOMPARE(sheet.count(), pages);
    // No blank page after the last card, and no card left off.
    const auto last = sheet.page(pages - 1);
    QVERIFY(last);
    // Cards are counted by their background object, one for each card.
    QCOMPARE(int(last->itemsNamed(u"shpSfondo").size()), onLastPage);
    QVERIFY(!sheet.page(pages));
}

void TestBadgeSheet::cardThatCannotBeMade()
{
    // Index 9 is the second badge of page 1, which holds indices 8 to 15.
    const BadgeSheet::Pages pages(12, [](qint64 index, BadgeTemplate::Content &content, QString *error) {
        if (index == 9) {
            *error = u"record 10: gone"_s;
            return false;
        }
        return card(index, content, error);
    });
    // Page 0 holds indices 0 to 7 and never asks for index 9, so it builds.
    QVERIFY(pages.page(0));
    QString error;
    // The callback's own message is handed up unchanged through the page build.
    QVERIFY(!pages.page(1, &error));
    QCOMPARE(error, u"record 10: gone"_s);

    TempProgramDir dir;
    const QString pdf = dir.filePath(u"tesserini.pdf"_s);
    // A file already sits at the target path, to show that a failed render leaves it alone.
    dir.writeFile(u"tesserini.pdf"_s, "earlier");
    error.clear();
    // Rendering reaches page 1, fails there and reports the same message.
    QVERIFY(!Report::renderToPdf(pages, pdf, &error));
    QCOMPARE(error, u"record 10: gone"_s);
    // The earlier file stays as it was.
    QCOMPARE(dir.readFile(u"tesserini.pdf"_s), QByteArray("earlier"));
}

void TestBadgeSheet::storedSheet()
{
    TempProgramDir dir;
    // A sample archive of three records; the record numbers used below are 1-based.
    const QString archive = dir.filePath(u"Archivio_Dipendenti.pro"_s);
    QVERIFY(SampleArchive::write(archive, 3));
    // The company name is read from this settings file into each card's txtAssociazione.
    dir.writeFile(u"Vallora.ini"_s, "[Azienda]\r\nDenominazione=Officine Romagnole\r\n");
    // A camera's photo for record 2: each card holds it at its printed size.
    QVERIFY(SamplePhotos::write(dir.filePath(u"Anagrafica/Scheda_Dipendente_2.jpg"_s),
                                SamplePhotos::solid(QSize(2400, 3200), Qt::darkCyan), "jpg"));

    // Records come in the chosen order, a repeat included: record 2 twice gives four cards on one
    // page.
    const BadgeSheet::Pages pages = BadgeSheet::storedSheet(archive, {3, 1, 2, 2});
    QCOMPARE(pages.count(), 1);
    QString error;
    const auto page = pages.page(0, &error);
    QVERIFY2(page, qPrintable(error));
    QStringList names;
    for (const Report::PreparedItem *item : page->itemsNamed(u"txtTesserato"))
        names.append(item->lines.join(u' '));
    QCOMPARE(names,
             (QStringList{u"Dipendente 3"_s, u"Dipendente 1"_s, u"Dipendente 2"_s, u"Dipendente 2"_s}));
    QCOMPARE(page->item(u"txtAssociazione")->lines, QStringList{u"Officine Romagnole"_s});
    const QList<const Report::PreparedItem *> photos = page->itemsNamed(u"imgFoto");
    QCOMPARE(photos.size(), 4);
    // The printed photo size in pixels is bounded by 310 × 345 here, far below the 2400 × 3200
    // source.
    const QSize printed = BadgeSheet::printedPhotoSize();
    QVERIFY(printed.width() <= 310 && printed.height() <= 345);
    // The third card is record 2, the one given the large photo. It must keep its colour and come
    // out no larger than the printed size.
    QVERIFY(SamplePhotos::looksLike(photos[2]->picture, Qt::darkCyan));
    QVERIFY2(photos[2]->picture.width() <= printed.width() && photos[2]->picture.height() <= printed.height(),
             qPrintable(u"%1 × %2"_s.arg(photos[2]->picture.width()).arg(photos[2]->picture.height())));

    // A record the archive does not hold.
    QVERIFY(BadgeSheet::recordsPresent(archive, {1, 3}));
    // Record 4 lies past the archive's three records; the message names the missing record and the
    // archive's record count.
    QVERIFY(!BadgeSheet::recordsPresent(archive, {1, 4}, &error));
    QVERIFY2(error.contains(u"no record 4 (3 records)"_s), qPrintable(error));
    error.clear();
    // The sheet itself is made without checking the records; the missing record shows up as the
    // same error when page 0 is built.
    QVERIFY(!BadgeSheet::storedSheet(archive, {1, 4}).page(0, &error));
    QVERIFY2(error.contains(u"no record 4 (3 records)"_s), qPrintable(error));
}

void TestBadgeSheet::calibrationPage_data()
{
    // The sentence gives the card's position as 10 mm plus each margin, written with a decimal
    // comma: a top of 2.5 gives 12,5 and a left of −3 gives 7. Landscape turns the paper to 297 ×
    // 210.
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("left");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QSizeF>("paper");
    QTest::addColumn<QString>("says");
    QTest::newRow("no margins") << 0.0 << 0.0 << false << QSizeF(210, 297)
                                << u"a 10 mm dall'alto e a 10 mm da sinistra"_s;
    QTest::newRow("down 5, left 3") << 5.0 << -3.0 << false << QSizeF(210, 297)
                                    << u"a 15 mm dall'alto e a 7 mm da sinistra"_s;
    QTest::newRow("landscape, half millimetres")
        << 2.5 << 4.0 << true << QSizeF(297, 210) << u"a 12,5 mm dall'alto e a 14 mm da sinistra"_s;
    QTest::newRow("down 5, right 2.5")
        << 5.0 << 2.5 << false << QSizeF(210, 297) << u"a 15 mm dall'alto e a 12,5 mm da sinistra"_s;
    QTest::newRow("down 8, right 4") << 8.0 << 4.0 << false << QSizeF(210, 297)
                                     << u"a 18 mm dall'alto e a 14 mm da sinistra"_s;
}

void TestBadgeSheet::calibrationPage()
{
    QFETCH(double, top);
    QFETCH(double, left);
    QFETCH(bool, landscape);
    QFETCH(QSizeF, paper);
    QFETCH(QString, says);
    TempProgramDir dir;
    const QString pdf = dir.filePath(u"prova.pdf"_s);
    // The calibration template is prepared like any report, then rendered to its one page.
    const auto prepared = Report::prepare(BadgeSheet::calibrationTemplate({top, left}, landscape), QDate());
    QVERIFY(prepared);
    QCOMPARE(prepared->pages.size(), 1);
    QVERIFY(Report::renderToPdf(*prepared, pdf));

    const QImage page = PdfPicture::firstPage(pdf, kDpi);
    const QSizeF measured = PdfPicture::paperMm(page, kDpi);
    QVERIFY(std::abs(measured.width() - paper.width()) < 0.2 &&
            std::abs(measured.height() - paper.height()) < 0.2);
    // The card where the single badge prints: 10 mm from the corner, moved
    // by the margins.
    const QPointF corner(10 + left, 10 + top);
    // For a top of 5 and a left of −3, the corner lies at (7, 15) and the card spans to (93, 69).
    const QRectF expected(corner, QSizeF(86, 54));
    const auto card =
        PdfPicture::rectangleNearMm(page, kDpi, Qt::black, expected, 0.8, PdfPicture::Measure::Outline);
    QVERIFY(card);
    QVERIFY2(near(*card, expected), qPrintable(describe(*card)));
    // The cross's arms outside the card.
    for (const QPointF arm : {QPointF(-5, 0), QPointF(0, -5), QPointF(-1, 0), QPointF(0, -1)})
        QVERIFY(darkAt(page, corner + arm));
    // The rulers: a tick on every millimetre from the paper's edge, outside
    // the card, the tenth ones longer (clear of where the rulers meet).
    for (int m = 1; m < int(corner.x()) - 4; ++m) {
        // The ruler 1 mm above the card's top edge runs from the paper's left edge towards the
        // corner. Every whole millimetre has a tick, the half millimetre between has none, and 3.5
        // mm up only multiples of 10 reach. The loop stops 4 mm short of the corner to stay off
        // the cross; for a corner at x = 7, only m = 1 and 2 are checked.
        QVERIFY2(darkAt(page, QPointF(m, corner.y() - 1)), qPrintable(u"left ruler at %1 mm"_s.arg(m)));
        // darkAt looks ±0.17 mm around the point, so a blank at the half millimetre keeps each
        // tick's ink within about 0.33 mm of its own millimetre.
        QVERIFY2(!darkAt(page, QPointF(m + 0.5, corner.y() - 1)), qPrintable(u"between %1 mm"_s.arg(m)));
        QVERIFY2(darkAt(page, QPointF(m, corner.y() - 3.5)) == (m % 10 == 0),
                 qPrintable(u"long tick %1"_s.arg(m)));
    }
    // The same checks run down the ruler 1 mm left of the card's left edge, from the paper's top
    // edge towards the corner.
    for (int m = 1; m < int(corner.y()) - 4; ++m) {
        QVERIFY2(darkAt(page, QPointF(corner.x() - 1, m)), qPrintable(u"top ruler at %1 mm"_s.arg(m)));
        QVERIFY(!darkAt(page, QPointF(corner.x() - 1, m + 0.5)));
        QCOMPARE(darkAt(page, QPointF(corner.x() - 3.5, m)), m % 10 == 0);
    }
    // Each ruler's numbers readable: none on the cross, none on another.
    // A number takes about 3 by 2.4 mm around the middle of its box.
    QList<QRectF> numbers;
    // Ruler numbers are the items whose names begin with txtRiga. Each is taken as a 3 × 2.4 mm
    // box around its item's centre rather than as the item's own box.
    for (const Report::PreparedItem &o : prepared->pages.first().items) {
        if (!o.name.startsWith(u"txtRiga"_s))
            continue;
        const QPointF middle(Report::toMm(o.box.center().x()), Report::toMm(o.box.center().y()));
        numbers.append(QRectF(middle - QPointF(1.5, 1.2), QSizeF(3, 2.4)));
    }
    // At least five numbers, so the overlap checks below have something to check.
    QVERIFY(numbers.size() >= 5);
    // The cross is taken as two thin bars, 0.4 mm wide and 12 mm long, centred on the corner.
    const QRectF upright(corner - QPointF(0.2, 6), QSizeF(0.4, 12));
    const QRectF arm(corner - QPointF(6, 0.2), QSizeF(12, 0.4));
    // Each number is checked against both bars and against every later number, so every pair is
    // tried once.
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        QVERIFY2(!numbers[i].intersects(upright) && !numbers[i].intersects(arm),
                 qPrintable(describe(numbers[i])));
        for (qsizetype j = i + 1; j < numbers.size(); ++j)
            QVERIFY2(!numbers[i].intersects(numbers[j]),
                     qPrintable(describe(numbers[i]) + u" and "_s + describe(numbers[j])));
    }
    // One line of instructions, whole on the paper.
    const QString text = PdfText::extract(pdf).simplified();
    // Whitespace is collapsed, so a sentence broken across lines in the extracted text still
    // matches.
    QVERIFY2(text.contains(says), qPrintable(text));
    // The end of the instructions must be on the page, so the line was not cut at the paper's
    // edge.
    QVERIFY2(text.contains(u"aggiungere quelli in meno."_s), qPrintable(text));
}

QTEST_MAIN(TestBadgeSheet)
#include "tst_badgesheet.moc"
