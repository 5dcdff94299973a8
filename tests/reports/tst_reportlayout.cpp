/*
 * Checks the report layout model and prepare(): finding bands and objects by name, splitting text
 * into lines, turning a page between orientations and shifting objects by margins. It also covers
 * the summary list's height rule and its pagination over landscape pages, date expressions,
 * fitting pictures into their boxes, and the failure when margins leave no room. Each test builds
 * a template, either one of the two stock reports or a single hand-made object, and optionally
 * fills it. It then prepares it with a fixed day into pages of positioned items and reads those
 * items by name. A band list is split over pages, while a page without bands only has its objects
 * moved.
 */
#include "reports/EmployeeSheet.h"
#include "reports/ReportLayout.h"
#include "reports/SummaryList.h"
#include "support/SamplePhotos.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Report;

namespace {

// Fixed day, so [DATE] always prints the same text, day/month/year with leading zeros.
const QDate kToday(2026, 3, 5);

// A failed prepare aborts the run with prepare()'s own error text.
PreparedReport prepared(const Template &t)
{
    QString error;
    auto report = prepare(t, kToday, &error);
    if (!report)
        qFatal("prepare failed: %s", qPrintable(error));
    return *report;
}

// Produces "Riga 00001", "Riga 00002" and so on, zero-padded to five digits. Every line is
// distinct, so a dropped, repeated or reordered line shows up when the printed lines are compared
// with this list.
QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << u"Riga %1"_s.arg(i, 5, 10, QChar(u'0'));
    return lines;
}

// Fills the summary list with the title "Titolo" and the given number of lines, then prepares it.
PreparedReport preparedList(int lineCount)
{
    Template list = SummaryList::listTemplate();
    SummaryList::fill(list, u"Titolo"_s, numberedLines(lineCount));
    return prepared(list);
}

// Every item of the named object over all pages, with the page it is on.
QList<QPair<int, const PreparedItem *>> itemsOf(const PreparedReport &r, QStringView name)
{
    QList<QPair<int, const PreparedItem *>> found;
    // Walks the pages in order, so the result is ordered by page number and, within a page, by
    // itemsNamed().
    for (int p = 0; p < r.pages.size(); ++p) {
        for (const PreparedItem *i : r.pages[p].itemsNamed(name))
            found.append({p, i});
    }
    return found;
}

// One 100 × 10 mm text object at the origin, with expressions on or off, for the expression rows.
Template singleText(const QString &text, bool expressions)
{
    Template t;
    t.page.objects.push_back(textObject(u"txt"_s, mmRect(0, 0, 100, 10), TextStyle(), text, expressions));
    return t;
}

} // namespace

class TestReportLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findIgnoresLetterCase_data();
    void findIgnoresLetterCase();
    void setTextSplitsLines_data();
    void setTextSplitsLines();
    void orientationTurnsMargins_data();
    void orientationTurnsMargins();
    void marginsMoveObjectsOnThePage();
    void listHeightRule_data();
    void listHeightRule();
    void emptyListPrintsTitleBandAndFooter();
    void longListSplitsOverPages_data();
    void longListSplitsOverPages();
    void footerMovesToANewPageWhenNoRoomIsLeft();
    void expressions_data();
    void expressions();
    void picturesFitTheirBox_data();
    void picturesFitTheirBox();
    void largePicturesAreReducedForOutput();
    void marginsLeavingNoRoomFail();
};

// Stored names differ in case from the asked ones; the last row shows that a prefix of a real name
// finds nothing, so only whole names match.
void TestReportLayout::findIgnoresLetterCase_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("found");
    QTest::newRow("stored lower case") << u"txtLingue"_s << u"txtlingue"_s;
    QTest::newRow("all capitals") << u"TXTNOTE"_s << u"txtNote"_s;
    QTest::newRow("exact") << u"imgLogo"_s << u"imgLogo"_s;
    QTest::newRow("missing") << u"txtNessuno"_s << QString();
    QTest::newRow("prefix only") << u"txtNot"_s << QString();
}

void TestReportLayout::findIgnoresLetterCase()
{
    QFETCH(QString, asked);
    QFETCH(QString, found);
    Template sheet = EmployeeSheet::sheetTemplate();
    const Object *o = sheet.findObject(asked);
    QCOMPARE(o ? o->name : QString(), found);

    // Bands are found the same way, and the stored name keeps its own spelling.
    Template list = SummaryList::listTemplate();
    QVERIFY(list.findBand(u"masterdata"));
    QCOMPARE(list.findBand(u"masterdata")->name, u"MasterData"_s);
    QVERIFY(list.findObject(u"TXTRIEPILOGO"));
}

// A break at the very end adds no empty last line, while an empty line between two others is kept;
// CR LF counts as one break.
void TestReportLayout::setTextSplitsLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("one line") << u"Rossi"_s << QStringList{u"Rossi"_s};
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("line feeds") << u"a\nb"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("CR LF and a final break") << u"a\r\nb\r\n"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("empty line inside") << u"a\n\nb"_s << QStringList{u"a"_s, QString(), u"b"_s};
}

void TestReportLayout::setTextSplitsLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    // Starts from design text, so the rows show that setText replaces it, with nothing at all for
    // empty text.
    Object o = textObject(u"t"_s, QRectF(), TextStyle(), u"design text"_s);
    o.setText(text);
    QCOMPARE(o.lines, lines);
    QCOMPARE(o.lineCount(), lines.size());
}

// Turning portrait to landscape swaps width and height and rotates the margins: left 1, right 2,
// top 3, bottom 4 become left 3, right 4, top 2, bottom 1. The reverse turn gives left 4, right 3,
// top 1, bottom 2. Asking for the current orientation changes nothing.
void TestReportLayout::orientationTurnsMargins_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<double>>("before"); // width, height, left, right, top, bottom
    QTest::addColumn<QList<double>>("after");
    const int portrait = int(Orientation::Portrait);
    const int landscape = int(Orientation::Landscape);
    QTest::newRow("to landscape") << portrait << landscape << QList<double>{210, 297, 1, 2, 3, 4}
                                  << QList<double>{297, 210, 3, 4, 2, 1};
    QTest::newRow("to portrait") << landscape << portrait << QList<double>{297, 210, 1, 2, 3, 4}
                                 << QList<double>{210, 297, 4, 3, 1, 2};
    QTest::newRow("already portrait")
        << portrait << portrait << QList<double>{210, 297, 1, 2, 3, 4} << QList<double>{210, 297, 1, 2, 3, 4};
    QTest::newRow("already landscape") << landscape << landscape << QList<double>{297, 210, 1, 2, 3, 4}
                                       << QList<double>{297, 210, 1, 2, 3, 4};
    QTest::newRow("badge page, no margins") << portrait << landscape << QList<double>{210, 297, 0, 0, 0, 0}
                                            << QList<double>{297, 210, 0, 0, 0, 0};
}

void TestReportLayout::orientationTurnsMargins()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<double>, before);
    QFETCH(QList<double>, after);
    Page page;
    page.orientation = Orientation(from);
    page.paperWidth = before[0];
    page.paperHeight = before[1];
    page.leftMargin = before[2];
    page.rightMargin = before[3];
    page.topMargin = before[4];
    page.bottomMargin = before[5];
    page.objects.push_back(shapeObject(u"shp"_s, mmRect(5, 6, 7, 8), QColor()));

    page.setOrientation(Orientation(to));
    QCOMPARE(int(page.orientation), to);
    QCOMPARE((QList<double>{page.paperWidth, page.paperHeight, page.leftMargin, page.rightMargin,
                            page.topMargin, page.bottomMargin}),
             after);
    // Turning the page does not move or resize its objects.
    QCOMPARE(page.objects.front().box, mmRect(5, 6, 7, 8));

    // Turning back restores the page.
    page.setOrientation(Orientation(from));
    QCOMPARE((QList<double>{page.paperWidth, page.paperHeight, page.leftMargin, page.rightMargin,
                            page.topMargin, page.bottomMargin}),
             before);
}

// Objects move with the margins. Top 5 and left -3 put the title bar, 1 mm into the design, at -2,
// 6, and the note value, at 2, 271 in the design, at -1, 276. A negative margin is accepted.
void TestReportLayout::marginsMoveObjectsOnThePage()
{
    Template sheet = EmployeeSheet::sheetTemplate();
    sheet.page.setTopMargin(5);
    sheet.page.setLeftMargin(-3);
    const PreparedReport r = prepared(sheet);
    QCOMPARE(r.pages.size(), 1);
    const PreparedItem *title = r.pages[0].item(u"shpTitolo");
    QVERIFY(title);
    QCOMPARE(title->box, mmRect(-2, 6, 188, 8));
    QCOMPARE(r.pages[0].item(u"txtNote")->box, mmRect(-1, 276, 186, 4));
}

void TestReportLayout::listHeightRule_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<double>("textHeight");
    QTest::addColumn<double>("bandHeight");
    QTest::newRow("empty list") << 0 << 0.0 << 10.0;
    QTest::newRow("three activities and the total") << 5 << 64.11 << 74.11;
    QTest::newRow("40 lines") << 40 << 512.88 << 522.88;
}

void TestReportLayout::listHeightRule()
{
    QFETCH(int, lines);
    QFETCH(double, textHeight);
    QFETCH(double, bandHeight);
    Template list = SummaryList::listTemplate();
    // A longer earlier print leaves nothing behind.
    SummaryList::fill(list, u"Prima"_s, numberedLines(70));
    SummaryList::fill(list, u"Riepilogo schede dipendenti in archivio"_s, numberedLines(lines));
    const Object *text = list.findObject(u"txtRiepilogo");
    QCOMPARE(text->lineCount(), lines);
    // The text starts at the top of its band.
    QCOMPARE(text->box.top(), 0.0);
    QVERIFY(qAbs(text->box.height() - textHeight) < 1e-9);
    QVERIFY(qAbs(list.findBand(u"MasterData")->height - bandHeight) < 1e-9);
    // The title object's only line is the title passed to the second fill().
    QCOMPARE(list.findObject(u"txtTitolo")->lines, QStringList{u"Riepilogo schede dipendenti in archivio"_s});

    // Every line fits in the box the rule gives it.
    const PreparedReport r = prepared(list);
    // Counts lines across every page's piece of the list. Each line's top, and its bottom one font
    // height lower, must lie within the piece's clip, and the total must equal the lines filled.
    int printed = 0;
    for (const auto &[page, item] : itemsOf(r, u"txtRiepilogo")) {
        for (qsizetype i = 0; i < item->lines.size(); ++i) {
            QVERIFY(item->lineTop(i) >= item->clip.top() - 1e-9);
            QVERIFY(item->lineTop(i) + item->style.pixelHeight <= item->clip.bottom() + 1e-9);
            ++printed;
        }
    }
    QCOMPARE(printed, lines);
}

// An empty list still gives one landscape page of 297 × 210 mm with the title and the footer.
void TestReportLayout::emptyListPrintsTitleBandAndFooter()
{
    const PreparedReport r = preparedList(0);
    QCOMPARE(r.pages.size(), 1);
    const PreparedPage &page = r.pages[0];
    QCOMPARE(page.paper, QSizeF(297, 210));
    QCOMPARE(page.orientation(), Orientation::Landscape);
    const PreparedItem *title = page.item(u"txtTitolo");
    QCOMPARE(title->box, mmRect(12, 11, 273, 5));
    QCOMPARE(title->lines, QStringList{u"Titolo"_s});
    // Footer: below the 8 mm title band and the 10-unit data band.
    const PreparedItem *footer = page.item(u"txtPagina");
    QVERIFY(footer);
    // The 10 mm top margin plus the 8 mm title band give 18 mm, then comes the data band, whose 10
    // is in layout units and so is added outside mm(), then the footer's 2 mm offset.
    QVERIFY(qAbs(footer->box.top() - (mm(10 + 8) + 10 + mm(2))) < 1e-9);
    // The footer's [DATE] prints the fixed day.
    QCOMPARE(footer->lines, QStringList{u"Stampa eseguita in data 05/03/2026"_s});
}

// 60 lines already need a second page; 400 lines need eight.
void TestReportLayout::longListSplitsOverPages_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("pages");
    QTest::newRow("just over one page") << 60 << 2;
    QTest::newRow("several pages") << 400 << 8;
}

void TestReportLayout::longListSplitsOverPages()
{
    QFETCH(int, lines);
    QFETCH(int, pages);
    const PreparedReport r = preparedList(lines);
    QCOMPARE(r.pages.size(), pages);
    // Bottom of the printable area in units: the 210 mm landscape height less the 10 mm bottom
    // margin.
    const double pageBottom = mm(210 - 10);

    // The lines continue from page to page, each printed once, whole, inside
    // the printable area.
    QStringList printed;
    int lastPage = -1;
    double lastBottom = 0;
    for (const auto &[page, item] : itemsOf(r, u"txtRiepilogo")) {
        // Strictly rising page numbers allow at most one piece of the list per page.
        QVERIFY(page > lastPage);
        lastPage = page;
        QVERIFY(!item->lines.isEmpty());
        QVERIFY(item->clip.bottom() <= pageBottom + 1e-9);
        if (page > 0)
            QVERIFY(qAbs(item->clip.top() - mm(10)) < 1e-9); // continues at the top
        for (qsizetype i = 0; i < item->lines.size(); ++i) {
            QVERIFY(item->lineTop(i) + item->style.pixelHeight <= item->clip.bottom() + 1e-9);
            QVERIFY(item->lineTop(i) >= item->clip.top() - 1e-9);
            lastBottom = item->lineTop(i) + item->style.pixelHeight;
        }
        // Joining the pieces in order must give back exactly the numbered lines.
        printed += item->lines;
    }
    QCOMPARE(printed, numberedLines(lines));
    QCOMPARE(lastPage, pages - 1);

    // Title once at the top of the first page; footer once, after the last line.
    const auto titles = itemsOf(r, u"txtTitolo");
    QCOMPARE(titles.size(), 1);
    QCOMPARE(titles[0].first, 0);
    const auto footers = itemsOf(r, u"txtPagina");
    QCOMPARE(footers.size(), 1);
    QCOMPARE(footers[0].first, pages - 1);
    // The footer starts below the last printed line and ends inside the printable area.
    QVERIFY(footers[0].second->box.top() > lastBottom);
    QVERIFY(footers[0].second->box.bottom() <= pageBottom);
}

void TestReportLayout::footerMovesToANewPageWhenNoRoomIsLeft()
{
    // 52 lines: title and data band fill the first page but for less than
    // the footer's 8 mm.
    const PreparedReport r = preparedList(52);
    QCOMPARE(r.pages.size(), 2);
    QCOMPARE(itemsOf(r, u"txtRiepilogo").size(), 1);
    // The list fits on the first page in one piece, and the second page holds the footer alone, 2
    // mm below that page's 10 mm top margin.
    QCOMPARE(r.pages[1].items.size(), 1);
    QCOMPARE(r.pages[1].items[0].name, u"txtPagina"_s);
    QVERIFY(qAbs(r.pages[1].items[0].box.top() - mm(10 + 2)) < 1e-9);
}

// [DATE] is replaced in any letter case and each time it appears. An unknown name in brackets, an
// unclosed bracket and text without brackets print unchanged, and with expressions off even [DATE]
// stays.
void TestReportLayout::expressions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("printed");
    QTest::newRow("date") << u"Stampa eseguita in data [DATE]"_s << true
                          << u"Stampa eseguita in data 05/03/2026"_s;
    QTest::newRow("off: literal") << u"Nota [DATE]"_s << false << u"Nota [DATE]"_s;
    QTest::newRow("any letter case") << u"[date]"_s << true << u"05/03/2026"_s;
    QTest::newRow("twice") << u"[DATE]-[DATE]"_s << true << u"05/03/2026-05/03/2026"_s;
    QTest::newRow("unknown stays") << u"Reparto [B2]"_s << true << u"Reparto [B2]"_s;
    QTest::newRow("unclosed") << u"[DATE"_s << true << u"[DATE"_s;
    QTest::newRow("no brackets") << u"Rossi"_s << true << u"Rossi"_s;
}

void TestReportLayout::expressions()
{
    QFETCH(QString, text);
    QFETCH(bool, on);
    QFETCH(QString, printed);
    // The prepared item's only line must be the expected text.
    const PreparedReport r = prepared(singleText(text, on));
    QCOMPARE(r.pages[0].item(u"txt")->lines, QStringList{printed});
}

// The picture keeps its proportions and is centred in the 188 × 140 mm box. A 400 × 100 picture
// fills the width, so its height is 188 / 4 = 47 and its top is 21 + 46.5. A 100 × 400 picture
// fills the height, 140 / 4 = 35 wide, with its left at 11 + 76.5. A 20 × 10 picture is enlarged
// to 188 × 94.
void TestReportLayout::picturesFitTheirBox_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRectF>("expectedMm"); // on the paper, the sheet's box being 11, 21, 188 × 140
    QTest::newRow("wider than the box") << QSize(400, 100) << QRectF(11, 21 + (140 - 47) / 2.0, 188, 47);
    QTest::newRow("taller than the box") << QSize(100, 400) << QRectF(11 + (188 - 35) / 2.0, 21, 35, 140);
    QTest::newRow("small, enlarged") << QSize(20, 10) << QRectF(11, 21 + (140 - 94) / 2.0, 188, 94);
    QTest::newRow("same proportions") << QSize(188, 140) << QRectF(11, 21, 188, 140);
}

void TestReportLayout::picturesFitTheirBox()
{
    QFETCH(QSize, picture);
    QFETCH(QRectF, expectedMm);
    Template sheet = EmployeeSheet::sheetTemplate();
    QImage image = SamplePhotos::solid(picture, Qt::red);
    sheet.findObject(u"imgLogo")->setPicture(image);
    image.fill(Qt::green); // later changes do not reach the report
    const PreparedReport report = prepared(sheet);
    const PreparedItem *item = report.pages[0].item(u"imgLogo");
    QVERIFY(item);
    const QRectF r = item->pictureRect;
    // Each value is compared in millimetres with tolerance 1e-6, and the actual rectangle is
    // printed on failure.
    QVERIFY2(qAbs(toMm(r.left()) - expectedMm.left()) < 1e-6 &&
                 qAbs(toMm(r.top()) - expectedMm.top()) < 1e-6 &&
                 qAbs(toMm(r.width()) - expectedMm.width()) < 1e-6 &&
                 qAbs(toMm(r.height()) - expectedMm.height()) < 1e-6,
             qPrintable(u"%1, %2, %3 × %4 mm"_s.arg(toMm(r.left()))
                            .arg(toMm(r.top()))
                            .arg(toMm(r.width()))
                            .arg(toMm(r.height()))));
    QCOMPARE(item->picture.pixelColor(0, 0), QColor(Qt::red));
}

// A 3000 × 4000 picture is reduced to the box's height at 300 dpi: 140 / 25.4 × 300 ≈ 1654 pixels,
// hence the 1600 to 1700 range. The width keeps the 3 : 4 proportion, and the drawn rectangle
// stays 140 mm high.
void TestReportLayout::largePicturesAreReducedForOutput()
{
    Template sheet = EmployeeSheet::sheetTemplate();
    sheet.findObject(u"imgLogo")->setPicture(SamplePhotos::solid(QSize(3000, 4000), Qt::blue));
    const PreparedReport report = prepared(sheet);
    const PreparedItem *item = report.pages[0].item(u"imgLogo");
    // 140 mm high at 300 dpi.
    QVERIFY(item->picture.height() <= 1700);
    QVERIFY(item->picture.height() >= 1600);
    QVERIFY(qAbs(double(item->picture.width()) / item->picture.height() - 0.75) < 0.01);
    QVERIFY(qAbs(toMm(item->pictureRect.height()) - 140) < 1e-6);
}

void TestReportLayout::marginsLeavingNoRoomFail()
{
    Template list = SummaryList::listTemplate();
    SummaryList::fill(list, u"Titolo"_s, numberedLines(3));
    // A top of 150 mm plus a bottom of 70 mm exceeds the list's 210 mm page height, so prepare()
    // fails with a message.
    list.page.setTopMargin(150);
    list.page.bottomMargin = 70;
    QString error;
    QVERIFY(!prepare(list, kToday, &error));
    QVERIFY(!error.isEmpty());

    // A page without bands has nothing to paginate: its objects simply move.
    Template sheet = EmployeeSheet::sheetTemplate();
    sheet.page.setTopMargin(400);
    QVERIFY(prepare(sheet, kToday));
}

QTEST_MAIN(TestReportLayout)
#include "tst_reportlayout.moc"
