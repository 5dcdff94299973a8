/*
 * Checks the employee sheet template end to end: its page setup and preview options, where each
 * object lands on the paper, the order of objects in the list, how cells look, what fill() copies
 * from a record, and what a rendered PDF says. Most tests build the template with
 * EmployeeSheet::sheetTemplate() and fill it from a record. They then run prepare() with a fixed
 * day and inspect the single prepared page by object name. Positions are compared in millimetres
 * measured from the paper's corner, after toMm converts them from layout units.
 */
#include "archive/TextRules.h"
#include "platform/Palette.h"
#include "reports/EmployeeSheet.h"
#include "reports/ReportLayout.h"
#include "reports/ReportRenderer.h"
#include "support/PdfText.h"
#include "support/SamplePhotos.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Report;

namespace {

// Fixed day handed to prepare(), so any date expression would print the same text on every run;
// the PDF test checks that this day never appears on the sheet.
const QDate kToday(2026, 3, 5);

// Fills a fresh copy of the template with the record and the optional photo, then prepares it; a
// failed prepare aborts the whole test run through qFatal instead of failing one test.
PreparedReport preparedSheet(const EmployeeRecord &record, const QImage &photo = {})
{
    Template sheet = EmployeeSheet::sheetTemplate();
    EmployeeSheet::fill(sheet, record, photo);
    auto r = prepare(sheet, kToday);
    if (!r)
        qFatal("prepare failed");
    return *r;
}

// Gives every printed cell a value. The name is padded with spaces and a tab to exercise trimming,
// the notes hold bracketed text that must stay literal, and an attachment name and description are
// set that must never be printed.
EmployeeRecord sampleRecord()
{
    EmployeeRecord r;
    r[EmployeeField::Dipendente] = u"  Bianchi Giulia \t"_s;
    r[EmployeeField::Sesso] = u"F"_s;
    r[EmployeeField::DataNasc] = u"14/07/1986"_s;
    r[EmployeeField::Cittadinanza] = u"Italiana"_s;
    r[EmployeeField::LuogoNasc] = u"Forlì"_s;
    r[EmployeeField::Indirizzo] = u"Via Aurelio Saffi 27"_s;
    r[EmployeeField::Citta] = u"Cesena"_s;
    r[EmployeeField::Cap] = u"47521"_s;
    r[EmployeeField::Nazione] = u"Italia"_s;
    r[EmployeeField::CodFisc] = u"BNCGLI86L54D704K"_s;
    r[EmployeeField::Civile] = u"Coniugata"_s;
    r[EmployeeField::PartitaIva] = u"01234567890"_s;
    r[EmployeeField::Studio] = u"Laurea in ingegneria"_s;
    r[EmployeeField::Lingue] = u"Inglese, francese"_s;
    r[EmployeeField::Email] = u"giulia.bianchi@esempio.it"_s;
    r[EmployeeField::Tel] = u"0547 612345"_s;
    r[EmployeeField::Cel] = u"333 7654321"_s;
    r[EmployeeField::Qualifica] = u"Responsabile acquisti"_s;
    r[EmployeeField::Reparto] = u"Amministrazione"_s;
    r[EmployeeField::DataRil] = u"01/02/2026"_s;
    r[EmployeeField::DataSca] = u"31/01/2029"_s;
    r[EmployeeField::Mansioni] = u"Gestione fornitori e ordini"_s;
    r[EmployeeField::Iban] = u"IT60X0542811101000000123456"_s;
    r[EmployeeField::DataAss] = u"15/03/2012"_s;
    r[EmployeeField::Retribuzione] = u"2.350,00 € lordi"_s;
    r[EmployeeField::Note] = u" Turno [DATE] e {notte} "_s;
    r[EmployeeField::File01] = u"contratto.pdf"_s;
    r[EmployeeField::Desc01] = u"Contratto di assunzione"_s;
    return r;
}

// Converts each edge and size from layout units to millimetres separately, so the result can be
// compared with the millimetre tables below.
QRectF inMm(const QRectF &units)
{
    return QRectF(toMm(units.left()), toMm(units.top()), toMm(units.width()), toMm(units.height()));
}

// Compares all four values with an absolute tolerance of 1e-6, which absorbs the rounding of the
// unit-to-millimetre conversion that an exact comparison would trip over.
bool near(const QRectF &a, const QRectF &b)
{
    return qAbs(a.left() - b.left()) < 1e-6 && qAbs(a.top() - b.top()) < 1e-6 &&
           qAbs(a.width() - b.width()) < 1e-6 && qAbs(a.height() - b.height()) < 1e-6;
}

// Formats the actual rectangle for the failure message, so a failing row shows where the object
// really landed.
QString describe(const QRectF &r)
{
    return u"%1, %2, %3 × %4"_s.arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

} // namespace

class TestEmployeeSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void page();
    void geometry_data();
    void geometry();
    void drawingOrder();
    void cellLooks();
    void fillTakesTrimmedFields();
    void emptyNameReplacesDesignText();
    void fillTurnsThePageBackToPortrait();
    void pdfSaysWhatTheRecordHolds();
};

// The sheet has no bands, so prepare() only moves its objects by the margins; 3 + 25 × 4 = 103
// objects are expected.
void TestEmployeeSheet::page()
{
    const Template sheet = EmployeeSheet::sheetTemplate();
    QCOMPARE(sheet.name, u"Scheda dipendente"_s);
    QCOMPARE(sheet.page.sizeCode, kPaperA4);
    QCOMPARE(sheet.page.orientation, Orientation::Portrait);
    QCOMPARE(QSizeF(sheet.page.paperWidth, sheet.page.paperHeight), QSizeF(210, 297));
    QCOMPARE(sheet.page.leftMargin, 10.0);
    QCOMPARE(sheet.page.topMargin, 10.0);
    QVERIFY(sheet.page.bands.empty());
    QCOMPARE(sheet.preview.buttons,
             PreviewButton::Print | PreviewButton::Zoom | PreviewButton::FullScreen | PreviewButton::Close);
    QVERIFY(!sheet.preview.allowEditing);
    QCOMPARE(EmployeeSheet::cells().size(), std::size_t(25));
    // 1 photo, 2 for the title, 4 per cell.
    QCOMPARE(sheet.page.objects.size(), std::size_t(3 + 25 * 4));
    // No object evaluates expressions, which is why bracketed text from a record prints as it is.
    for (const Object &o : sheet.page.objects)
        QVERIFY2(!o.expressions, qPrintable(o.name));
}

// Each row names an object and its expected rectangle; the title bar at 11, 11 is its 1 mm design
// offset plus the 10 mm margins. Most value texts sit 1.4 mm below their box's top (box 168, value
// 169.4). The rows marked higher, narrower or moved break that pattern, such as the REPARTO value
// only 1 mm below its box at 210 and its label 89.8 mm wide against a 92 mm box.
void TestEmployeeSheet::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRectF>("paperMm"); // from the paper's corner: 10 mm margins added
    QTest::newRow("title bar") << u"shpTitolo"_s << QRectF(11, 11, 188, 8);
    QTest::newRow("name") << u"txtDipendente"_s << QRectF(12, 12.2, 186, 6);
    QTest::newRow("photo") << u"imgLogo"_s << QRectF(11, 21, 188, 140);
    QTest::newRow("LUOGO DI NASCITA bar") << u"shpTitLuogoNasc"_s << QRectF(11, 163, 58, 4.8);
    QTest::newRow("LUOGO DI NASCITA label") << u"titLuogoNasc"_s << QRectF(12, 164, 56, 3.6);
    QTest::newRow("LUOGO DI NASCITA box") << u"shpLuogoNasc"_s << QRectF(11, 168, 58, 6);
    QTest::newRow("LUOGO DI NASCITA value") << u"txtLuogoNasc"_s << QRectF(12, 169.4, 56, 4);
    QTest::newRow("SESSO value") << u"txtSesso"_s << QRectF(106, 169.4, 14, 4);
    QTest::newRow("CODICE FISCALE box") << u"shpCodFisc"_s << QRectF(152, 182, 47, 6);
    QTest::newRow("LINGUE value") << u"txtLingue"_s << QRectF(106, 197.4, 92, 4);
    QTest::newRow("E-MAIL value") << u"txtEmail"_s << QRectF(12, 239.4, 47, 4);
    QTest::newRow("RETRIBUZIONE label") << u"titRetribuzione"_s << QRectF(106, 248, 92, 3.6);
    QTest::newRow("MANSIONI value") << u"txtMansioni"_s << QRectF(12, 267.4, 186, 4);
    QTest::newRow("REPARTO label, narrower") << u"titReparto"_s << QRectF(12, 206, 89.8, 3.6);
    QTest::newRow("REPARTO value, higher") << u"txtReparto"_s << QRectF(12, 211, 89.9, 4);
    QTest::newRow("REPARTO box") << u"shpReparto"_s << QRectF(11, 210, 92, 6);
    QTest::newRow("NOTE label, moved") << u"titNote"_s << QRectF(12, 275.6, 185.8, 3.6);
    QTest::newRow("NOTE value, higher") << u"txtNote"_s << QRectF(12, 281, 186, 4);
}

void TestEmployeeSheet::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRectF, paperMm);
    // Prepares the sheet with the full sample record, so the rows check the filled layout on its
    // one page.
    const PreparedReport r = preparedSheet(sampleRecord());
    QCOMPARE(r.pages.size(), 1);
    const PreparedItem *item = r.pages[0].item(name);
    QVERIFY(item);
    QVERIFY2(near(inMm(item->box), paperMm), qPrintable(describe(inMm(item->box))));
}

void TestEmployeeSheet::drawingOrder()
{
    const Template sheet = EmployeeSheet::sheetTemplate();
    const auto &objects = sheet.page.objects;
    // Returns the list position of the first object whose name matches without regard to letter
    // case, or -1, which makes every later comparison fail.
    const auto indexOf = [&](QStringView name) {
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (TextRules::equalsCaseFolded(objects[i].name, name))
                return int(i);
        }
        return -1;
    };
    // The photo, the title bar and the name come first, ahead of all cells.
    QCOMPARE(indexOf(u"imgLogo"), 0);
    QCOMPARE(indexOf(u"shpTitolo"), 1);
    QCOMPARE(indexOf(u"txtDipendente"), 2);
    for (const EmployeeSheet::Cell &c : EmployeeSheet::cells()) {
        // Drops the first three characters of the value's name, e.g. "txtCap" gives "Cap". From
        // that suffix the bar "shpTitCap", the label "titCap" and the box "shpCap" are named.
        const QString suffix = QString::fromUtf16(c.valueName).mid(3);
        const int bar = indexOf(u"shpTit"_s + suffix);
        QVERIFY2(bar > 2, qPrintable(suffix));
        // Each cell's four objects must be adjacent, in the order bar, label, box, value.
        QCOMPARE(indexOf(u"tit"_s + suffix), bar + 1);
        QCOMPARE(indexOf(u"shp"_s + suffix), bar + 2);
        QCOMPARE(indexOf(QString::fromUtf16(c.valueName)), bar + 3);
        // The label object holds exactly the cell's label as its only line.
        QCOMPARE(objects[std::size_t(bar + 1)].lines, QStringList{QString::fromUtf16(c.label)});
    }
}

// Uses the CAP cell as the sample of every cell's style, then checks the objects styled
// differently.
void TestEmployeeSheet::cellLooks()
{
    const Template sheet = EmployeeSheet::sheetTemplate();
    const Object *bar = sheet.findObject(u"shpTitCap");
    QCOMPARE(bar->fill, Palette::RoyalBlue);
    QCOMPARE(bar->outline, Palette::RoyalBlue);
    const Object *label = sheet.findObject(u"titCap");
    QVERIFY(label->style.bold);
    QCOMPARE(label->style.colour, Palette::White);
    QCOMPARE(label->style.vAlign, VAlign::Centre);
    const Object *box = sheet.findObject(u"shpCap");
    // An invalid colour means no fill is set for the box, only its black outline.
    QVERIFY(!box->fill.isValid());
    QCOMPARE(box->outline, Palette::Black);
    const Object *value = sheet.findObject(u"txtCap");
    QVERIFY(!value->style.bold);
    QCOMPARE(value->style.hAlign, HAlign::Left);
    QCOMPARE(value->style.vAlign, VAlign::Centre);
    QCOMPARE(value->style.fontName, u"Arial"_s);
    // The value font height is compared with a tolerance of 0.01, since it is not a whole number.
    QVERIFY(qAbs(value->style.pixelHeight - 10.67) < 0.01);
    QCOMPARE(sheet.findObject(u"txtSesso")->style.hAlign, HAlign::Centre);
    const Object *name = sheet.findObject(u"txtDipendente");
    QCOMPARE(name->style.pixelHeight, 16.0);
    QCOMPARE(name->style.hAlign, HAlign::Centre);
    // "Nome" is the design text that fill() replaces with the trimmed name.
    QCOMPARE(name->lines, QStringList{u"Nome"_s});
}

void TestEmployeeSheet::fillTakesTrimmedFields()
{
    const EmployeeRecord record = sampleRecord();
    const PreparedReport r = preparedSheet(record);
    const PreparedPage &page = r.pages[0];
    QCOMPARE(page.item(u"txtDipendente")->lines, QStringList{u"Bianchi Giulia"_s});
    for (const EmployeeSheet::Cell &c : EmployeeSheet::cells()) {
        // Each cell's value must print as a one-line list holding the trimmed record field.
        const QStringList expected{TextRules::trimmed(record[c.field])};
        QCOMPARE(page.item(QString::fromUtf16(c.valueName))->lines, expected);
    }
    // Found under either spelling; brackets printed as they are.
    QCOMPARE(page.item(u"txtlingue")->lines, QStringList{u"Inglese, francese"_s});
    QCOMPARE(page.item(u"txtNote")->lines, QStringList{u"Turno [DATE] e {notte}"_s});
    // The attachments are not printed.
    for (const PreparedItem &item : page.items) {
        QVERIFY(!item.lines.contains(u"contratto.pdf"_s));
        QVERIFY(!item.lines.contains(u"Contratto di assunzione"_s));
    }
}

void TestEmployeeSheet::emptyNameReplacesDesignText()
{
    // A name of spaces alone trims to empty, and the design text "Nome" must not remain in its
    // place.
    EmployeeRecord record;
    record[EmployeeField::Dipendente] = u"   "_s;
    const PreparedReport r = preparedSheet(record);
    QVERIFY(r.pages[0].item(u"txtDipendente")->lines.isEmpty());
}

void TestEmployeeSheet::fillTurnsThePageBackToPortrait()
{
    // Setting landscape moves the 7 mm left margin to the bottom. The expected 7 after fill()
    // shows that turning the page back to portrait moves the margins back with it, while the size
    // and orientation are reset.
    Template sheet = EmployeeSheet::sheetTemplate();
    sheet.page.leftMargin = 7;
    sheet.page.setOrientation(Orientation::Landscape);
    EmployeeSheet::fill(sheet, sampleRecord(), {});
    QCOMPARE(sheet.page.orientation, Orientation::Portrait);
    QCOMPARE(QSizeF(sheet.page.paperWidth, sheet.page.paperHeight), QSizeF(210, 297));
    QCOMPARE(sheet.page.leftMargin, 7.0);
}

void TestEmployeeSheet::pdfSaysWhatTheRecordHolds()
{
    // A missing pdftotext skips the test rather than failing it.
    if (!PdfText::available())
        QSKIP("pdftotext is not installed");
    QTemporaryDir dir;
    const QString path = dir.filePath(u"scheda.pdf"_s);
    const QImage photo = SamplePhotos::solid(QSize(300, 400), QColor(120, 140, 160));
    EmployeeRecord record = sampleRecord();
    // An address longer than the sample's, in a 47 mm cell; the single page is still checked
    // below.
    record[EmployeeField::Email] = u"giulia.bianchi.ufficio.acquisti@esempio-azienda.it"_s;
    QString error;
    // Renders the prepared sheet with a solid photo and shows the error text if rendering fails.
    QVERIFY2(renderToPdf(preparedSheet(record, photo), path, &error), qPrintable(error));
    const QString text = PdfText::extract(path);
    QVERIFY(!text.isEmpty());
    // Labels and values must both appear in the extracted text, including non-ASCII characters and
    // the bracketed note printed literally.
    for (const QString &expected :
         {u"Bianchi Giulia"_s, u"LUOGO DI NASCITA"_s, u"Forlì"_s, u"CITTA'"_s, u"LINGUE CONOSCIUTE"_s,
          u"Inglese, francese"_s, u"BNCGLI86L54D704K"_s, u"IT60X0542811101000000123456"_s,
          u"2.350,00 € lordi"_s, u"Turno [DATE] e {notte}"_s, u"RETRIBUZIONE"_s, u"NOTE"_s}) {
        QVERIFY2(text.contains(expected), qPrintable(expected));
    }
    // Neither the fixed day, printed day/month/year, nor the design text "Nome" may appear.
    QVERIFY(!text.contains(u"05/03/2026"_s));
    QVERIFY(!text.contains(u"Nome"_s));
    // pdftotext writes a form feed after each page, so the count of form feeds is the page count.
    QCOMPARE(text.count(u'\f'), 1); // one page
}

QTEST_MAIN(TestEmployeeSheet)
#include "tst_employeesheet.moc"
