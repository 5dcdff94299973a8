/*
 * Drives the render subcommand of the tool through its five kinds: sheet, list, badge, badges and
 * calibration, each writing a PDF. Every test builds a fresh program folder with a three-record
 * archive and a photo for record 2, then runs the tool. The exit code, the "PATH: ... page" line
 * and standard error are checked before anything else. Only after that, when pdftotext and the
 * page rasteriser are installed, it checks the PDF's text and a 300 dpi picture of its first page
 * for content, order, paper size and card placement in millimetres. The failure table checks each
 * refusal's message and that no output or archive file is left behind.
 */
#include "archive/EmployeeRecord.h"
#include "archive/RecordFile.h"
#include "badges/BadgeTemplate.h"
#include "commandline/ToolCommands.h"
#include "commandline/ToolRun.h"
#include "support/PdfPicture.h"
#include "support/PdfText.h"
#include "support/SamplePhotos.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Every record shares job, department, hiring date and note, and differs in name, codice fiscale
// and mobile. The note is the literal text "Nota [DATE]", which the sheet must print unchanged.
QByteArray employee(const QString &name, const QString &codFisc, const QString &cel)
{
    EmployeeRecord r;
    r[EmployeeField::Dipendente] = name;
    r[EmployeeField::CodFisc] = codFisc;
    r[EmployeeField::Qualifica] = u"Magazziniere"_s;
    r[EmployeeField::Reparto] = u"Logistica"_s;
    r[EmployeeField::DataAss] = u"01/09/2015"_s;
    r[EmployeeField::Cel] = cel;
    r[EmployeeField::Note] = u"Nota [DATE]"_s;
    return EmployeeRecord::layout().encode(r.values);
}

// Three employees, the second with a photo.
void writeArchive(const TempProgramDir &dir)
{
    // Record 2's name has leading spaces and a lowercase first letter, and record 3's starts with
    // À; the list test checks sort order on these.
    dir.writeFile(u"Archivio_Dipendenti.pro"_s,
                  employee(u"Verdi Luca"_s, u"VRDLCU80A01H501X"_s, u"333 1"_s) +
                      employee(u"  bianchi Anna"_s, u"BNCNNA85B41A944Y"_s, u"333 2"_s) +
                      employee(u"Àlvarez Pia"_s, u"LVRPIA90C50F205Z"_s, u"333 3"_s));
    // Record 2's photo is a dark cyan 120×160 picture; badge looks for that colour inside the
    // card's photo box.
    QVERIFY(SamplePhotos::write(dir.filePath(u"Anagrafica/Scheda_Dipendente_2.jpg"_s),
                                SamplePhotos::solid(QSize(120, 160), Qt::darkCyan), "jpg"));
}

} // namespace

class TestRenderCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sheet();
    void sheetWithUnreadablePhoto();
    void sheetWithCameraSizePhoto();
    void list();
    void badge_data();
    void badge();
    void badges_data();
    void badges();
    void calibration();
    void failures_data();
    void failures();
};

// Record 2 alone: its name, codice fiscale and note appear, and record 1's surname does not. The
// tool's own result is checked before the skip, so it is tested even without pdftotext.
void TestRenderCommands::sheet()
{
    TempProgramDir dir;
    writeArchive(dir);
    const QString pdf = dir.filePath(u"scheda.pdf"_s);
    const ToolResult r =
        runTool({u"render"_s, u"sheet"_s, dir.filePath(u"Archivio_Dipendenti.pro"_s), u"2"_s, pdf});
    QCOMPARE(r.code, int(Tool::Ok));
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, pdf + u": 1 page\n"_s);
    if (!PdfText::available())
        QSKIP("pdftotext is not installed");
    const QString text = PdfText::extract(pdf);
    QVERIFY(text.contains(u"bianchi Anna"_s));
    QVERIFY(text.contains(u"BNCNNA85B41A944Y"_s));
    QVERIFY(text.contains(u"Nota [DATE]"_s));
    QVERIFY(!text.contains(u"Verdi"_s));
}

void TestRenderCommands::sheetWithUnreadablePhoto()
{
    TempProgramDir dir;
    writeArchive(dir);
    // A file named as record 1's photo that holds no picture.
    dir.writeFile(u"Anagrafica/Scheda_Dipendente_1.jpg"_s, QByteArray("not a picture"));
    const QString pdf = dir.filePath(u"scheda.pdf"_s);
    const ToolResult r =
        runTool({u"render"_s, u"sheet"_s, dir.filePath(u"Archivio_Dipendenti.pro"_s), u"1"_s, pdf});
    // Still a success: the photo problem is only a warning naming the file, and a PDF is written.
    QCOMPARE(r.code, int(Tool::Ok));
    QVERIFY(r.err.contains(u"Scheda_Dipendente_1.jpg"_s));
    QVERIFY(QFileInfo(pdf).size() > 0);
}

void TestRenderCommands::sheetWithCameraSizePhoto()
{
    TempProgramDir dir;
    writeArchive(dir);
    // 48 megapixels: 192 MB once decoded, over Qt's own limit of 128 MB.
    QVERIFY(SamplePhotos::write(dir.filePath(u"Anagrafica/Scheda_Dipendente_2.jpg"_s),
                                SamplePhotos::solid(QSize(8000, 6000), Qt::darkCyan), "jpg"));
    const QString pdf = dir.filePath(u"scheda.pdf"_s);
    const ToolResult r =
        runTool({u"render"_s, u"sheet"_s, dir.filePath(u"Archivio_Dipendenti.pro"_s), u"2"_s, pdf});
    // Unlike the unreadable photo, a photo above Qt's decode limit gives no warning at all.
    QCOMPARE(r.code, int(Tool::Ok));
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, pdf + u": 1 page\n"_s);
}

void TestRenderCommands::list()
{
    TempProgramDir dir;
    writeArchive(dir);
    const QString pdf = dir.filePath(u"riepilogo.pdf"_s);
    const ToolResult r = runTool({u"render"_s, u"list"_s, dir.filePath(u"Archivio_Dipendenti.pro"_s), pdf});
    QCOMPARE(r.code, int(Tool::Ok));
    QCOMPARE(r.out, pdf + u": 1 page\n"_s);
    if (!PdfText::available())
        QSKIP("pdftotext is not installed");
    const QString text = PdfText::extract(pdf, true);
    // The summary's title; the print date at the bottom is checked last.
    QVERIFY(text.contains(u"Riepilogo schede dipendenti in archivio"_s));
    // Sorted with a–z folded to A–Z; À comes after every ASCII letter.
    const qsizetype bianchi = text.indexOf(u"bianchi Anna"_s);
    const qsizetype verdi = text.indexOf(u"Verdi Luca"_s);
    const qsizetype alvarez = text.indexOf(u"Àlvarez Pia"_s);
    // In ASCII 'b' is 0x62 and 'V' is 0x56, so without folding, record 2 would come after record
    // 1; once folded, 'B' sorts first.
    QVERIFY(bianchi >= 0 && bianchi < verdi && verdi < alvarez);
    // The search window's list line.
    const QString line = text.mid(bianchi, text.indexOf(u'\n', bianchi) - bianchi).simplified();
    QCOMPARE(
        line,
        u"bianchi Anna CF: BNCNNA85B41A944Y Qual. Magazziniere Rep. Logistica Ass. 01/09/2015 Cel. 333 2"_s);
    // The footer carries today's date in dd/MM/yyyy form.
    QVERIFY(text.contains(u"Stampa eseguita in data "_s + QDate::currentDate().toString(u"dd/MM/yyyy"_s)));
}

// corner is the card's top-left in millimetres from the paper's edge, (10, 10) without margins.
// --left and --top shift it, so left -3 and top 5 give (7, 15), and left 2,5 with top 1.5 give
// (12.5, 11.5), showing both decimal separators are accepted.
void TestRenderCommands::badge_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QSizeF>("paper");
    QTest::addColumn<QPointF>("corner");
    QTest::newRow("portrait, no margins") << QStringList{} << QSizeF(210, 297) << QPointF(10, 10);
    QTest::newRow("landscape 5/-3") << QStringList{u"--top"_s, u"5"_s, u"--landscape"_s, u"--left"_s, u"-3"_s}
                                    << QSizeF(297, 210) << QPointF(7, 15);
    QTest::newRow("decimals with comma and point") << QStringList{u"--left"_s, u"2,5"_s, u"--top"_s, u"1.5"_s}
                                                   << QSizeF(210, 297) << QPointF(12.5, 11.5);
}

// Renders record 2's badge with each row's options, then checks its text, paper size, card outline
// and the two pictures inside it.
void TestRenderCommands::badge()
{
    QFETCH(QStringList, options);
    QFETCH(QSizeF, paper);
    QFETCH(QPointF, corner);
    TempProgramDir dir;
    writeArchive(dir);
    // A company name and a blank detail line; the other texts are missing.
    dir.writeFile(u"Vallora.ini"_s, "[Azienda]\r\nDenominazione=  Officine Romagnole \r\nIndirizzo= \r\n");
    // The logo is a dark red bitmap; its box is checked on the page below.
    QVERIFY(SamplePhotos::write(dir.filePath(u"Anagrafica/Logo.bmp"_s),
                                SamplePhotos::solid(QSize(119, 118), Qt::darkRed), "bmp"));
    const QString pdf = dir.filePath(u"tesserino.pdf"_s);
    const ToolResult r = runTool(
        QStringList{u"render"_s, u"badge"_s, dir.filePath(u"Archivio_Dipendenti.pro"_s), u"2"_s, pdf} +
        options);
    QCOMPARE(r.code, int(Tool::Ok));
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, pdf + u": 1 page\n"_s);
    if (!PdfText::available() || !PdfPicture::available())
        QSKIP("poppler-utils is not installed");
    const QString text = PdfText::extract(pdf);
    // The label texts, the company name from the ini and record 2's details must all appear, and
    // "Denominazione azienda" must not, once the ini gives a name.
    for (const QString &expected :
         {u"Officine Romagnole"_s, u"Indirizzo"_s, u"Recapiti"_s, u"Note"_s, u"bianchi Anna"_s,
          u"Logistica"_s, u"Magazziniere"_s, u"Data rilascio:"_s})
        QVERIFY2(text.contains(expected), qPrintable(expected));
    QVERIFY(!text.contains(u"Denominazione azienda"_s));
    QVERIFY(!text.contains(u"Verdi"_s));

    // At 300 dpi one millimetre is 300/25.4, about 11.8 pixels, so the 0.2 mm tolerance on the
    // paper size is a little over two pixels.
    const int dpi = 300;
    const QImage page = PdfPicture::firstPage(pdf, dpi);
    const QSizeF measured = PdfPicture::paperMm(page, dpi);
    QVERIFY(qAbs(measured.width() - paper.width()) < 0.2 && qAbs(measured.height() - paper.height()) < 0.2);
    const auto card =
        PdfPicture::rectangleMm(page, dpi, Qt::black, QSizeF(70, 40), PdfPicture::Measure::Outline);
    QVERIFY(card);
    // The card outline's top-left must sit within 0.3 mm of the expected corner, and its size must
    // match BadgeTemplate's card constants.
    QVERIFY(qAbs(card->left() - corner.x()) < 0.3 && qAbs(card->top() - corner.y()) < 0.3);
    QVERIFY(qAbs(card->width() - BadgeTemplate::kCardWidth) < 0.3);
    QVERIFY(qAbs(card->height() - BadgeTemplate::kCardHeight) < 0.3);
    // The photo of record 2 and the logo, drawn in their boxes.
    QVERIFY(SamplePhotos::looksLike(
        page.copy(QRect(QPoint(int((corner.x() + 15) / 25.4 * dpi), int((corner.y() + 30) / 25.4 * dpi)),
                        QSize(20, 20))),
        Qt::darkCyan));
    // Millimetres become pixels as mm / 25.4 × 300. The photo patch starts 15 mm right and 30 mm
    // down from the corner, so without margins it is at (25, 40) mm, pixel (295, 472). The logo
    // patch is 72 mm right and 34 mm down, at (82, 44) mm, pixel (968, 519). Each 20×20 patch must
    // look like its colour.
    QVERIFY(SamplePhotos::looksLike(
        page.copy(QRect(QPoint(int((corner.x() + 72) / 25.4 * dpi), int((corner.y() + 34) / 25.4 * dpi)),
                        QSize(20, 20))),
        Qt::darkRed));
}

// names lists people in the order their badges must appear; warning is text expected on standard
// error, and empty means none. "listed" keeps the given order 3,1. With --expiring 10, record 2
// (expired yesterday) comes before record 1 (due in ten days). With 9 days, record 1 falls out.
// Record 3's 31 February is no date, so it is warned about and left out in both rows.
void TestRenderCommands::badges_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("warning");
    QTest::newRow("every record") << QStringList{}
                                  << QStringList{u"Verdi Luca"_s, u"bianchi Anna"_s, u"Àlvarez Pia"_s}
                                  << QString();
    QTest::newRow("listed") << QStringList{u"--records"_s, u"3,1"_s}
                            << QStringList{u"Àlvarez Pia"_s, u"Verdi Luca"_s} << QString();
    // Record 1 expires in ten days, record 2 expired yesterday, record 3's
    // date cannot be read.
    QTest::newRow("expiring")
        << QStringList{u"--expiring"_s, u"10"_s} << QStringList{u"bianchi Anna"_s, u"Verdi Luca"_s}
        << u"record 3: expiry date '31/02/2026' cannot be read; its badge is left out"_s;
    QTest::newRow("expiring, with margins") << QStringList{u"--top"_s, u"3"_s, u"--expiring"_s, u"9"_s}
                                            << QStringList{u"bianchi Anna"_s} << u"record 3"_s;
}

void TestRenderCommands::badges()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, names);
    QFETCH(QString, warning);
    TempProgramDir dir;
    writeArchive(dir);
    const QString archive = dir.filePath(u"Archivio_Dipendenti.pro"_s);
    const QDate today = QDate::currentDate();
    // Each record is read, given its expiry date and overwritten in place; close must succeed
    // before the tool reads the archive.
    ArchiveFile file(archive);
    QVERIFY(file.open());
    for (const auto &[number, expiry] :
         {std::pair{1, today.addDays(10).toString(u"dd/MM/yyyy"_s)},
          std::pair{2, today.addDays(-1).toString(u"dd/MM/yyyy"_s)}, std::pair{3, u"31/02/2026"_s}}) {
        EmployeeRecord record;
        QVERIFY(file.read(number, record));
        record[EmployeeField::DataSca] = expiry;
        QVERIFY(file.overwrite(number, record));
    }
    QVERIFY(file.close());

    const QString pdf = dir.filePath(u"tesserini.pdf"_s);
    const ToolResult r = runTool(QStringList{u"render"_s, u"badges"_s, archive, pdf} + options);
    QCOMPARE(r.code, int(Tool::Ok));
    QVERIFY2(warning.isEmpty() ? r.err.isEmpty() : r.err.contains(warning), qPrintable(r.err));
    // One page whatever the count, with "badge" singular only when there is one name.
    QCOMPARE(
        r.out,
        u"%1: %2 badge%3, 1 page\n"_s.arg(pdf).arg(names.size()).arg(names.size() == 1 ? u""_s : u"s"_s));
    if (!PdfText::available() || !PdfPicture::available())
        QSKIP("poppler-utils is not installed");
    const QString text = PdfText::extract(pdf);
    // Each name is searched from the previous match on, so the names must appear in the given
    // order.
    qsizetype at = 0;
    for (const QString &name : names) {
        const qsizetype found = text.indexOf(name, at);
        QVERIFY2(found >= at, qPrintable(name));
        at = found;
    }
    const QImage page = PdfPicture::firstPage(pdf, 300);
    // The only row with --top sets 3 mm, so the expected 86×54 mm card moves down from (14, 25.5)
    // by that much.
    const double top = options.contains(u"--top"_s) ? 3 : 0;
    const QRectF expected(14, 25.5 + top, 86, 54);
    const auto card =
        PdfPicture::rectangleNearMm(page, 300, Qt::black, expected, 0.8, PdfPicture::Measure::Outline);
    QVERIFY(card);
    QVERIFY(qAbs(card->left() - expected.left()) < 0.3 && qAbs(card->top() - expected.top()) < 0.3);
}

// Calibration needs no archive. Its card follows the same rule as the single badge: (10, 10)
// shifted by left 4.5 and top -2 gives (14.5, 8), on 297×210 landscape paper. The page text states
// those margins with a decimal comma.
void TestRenderCommands::calibration()
{
    TempProgramDir dir;
    const QString pdf = dir.filePath(u"prova.pdf"_s);
    const ToolResult r = runTool(
        {u"render"_s, u"calibration"_s, pdf, u"--top"_s, u"-2"_s, u"--left"_s, u"4.5"_s, u"--landscape"_s});
    QCOMPARE(r.code, int(Tool::Ok));
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, pdf + u": 1 page\n"_s);
    if (!PdfText::available() || !PdfPicture::available())
        QSKIP("poppler-utils is not installed");
    const QImage page = PdfPicture::firstPage(pdf, 300);
    const QSizeF paper = PdfPicture::paperMm(page, 300);
    QVERIFY(qAbs(paper.width() - 297) < 0.2 && qAbs(paper.height() - 210) < 0.2);
    const QRectF expected(14.5, 8, 86, 54);
    const auto card =
        PdfPicture::rectangleNearMm(page, 300, Qt::black, expected, 0.8, PdfPicture::Measure::Outline);
    QVERIFY(card);
    QVERIFY(qAbs(card->left() - expected.left()) < 0.3 && qAbs(card->top() - expected.top()) < 0.3);
    QVERIFY(PdfText::extract(pdf).simplified().contains(u"a 8 mm dall'alto e a 14,5 mm da sinistra"_s));
}

// Placeholders starting with @ are replaced by paths in failures(); message is a part of the
// expected error text. employee() sets no expiry date, so with --expiring 30 no badge qualifies.
// --records must list numbers from 1 up with no empty items and cannot be combined with
// --expiring, and badges refuses --landscape.
void TestRenderCommands::failures_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("record 0") << QStringList{u"sheet"_s, u"@archive"_s, u"0"_s, u"@out"_s}
                              << u"0: not a record number"_s;
    QTest::newRow("not a number") << QStringList{u"sheet"_s, u"@archive"_s, u"due"_s, u"@out"_s}
                                  << u"due: not a record number"_s;
    QTest::newRow("beyond the last") << QStringList{u"sheet"_s, u"@archive"_s, u"4"_s, u"@out"_s}
                                     << u"no record 4 (3 records)"_s;
    QTest::newRow("missing archive") << QStringList{u"list"_s, u"@missing"_s, u"@out"_s} << u"Manca.pro"_s;
    QTest::newRow("output folder missing")
        << QStringList{u"list"_s, u"@archive"_s, u"@badout"_s} << u"riepilogo.pdf"_s;
    QTest::newRow("unknown kind") << QStringList{u"badge"_s, u"@archive"_s, u"@out"_s} << u"usage:"_s;
    QTest::newRow("missing output") << QStringList{u"sheet"_s, u"@archive"_s, u"1"_s} << u"usage:"_s;
    QTest::newRow("badge beyond the last")
        << QStringList{u"badge"_s, u"@archive"_s, u"4"_s, u"@out"_s} << u"no record 4 (3 records)"_s;
    QTest::newRow("badge margin not a number")
        << QStringList{u"badge"_s, u"@archive"_s, u"1"_s, u"@out"_s, u"--top"_s, u"cinque"_s}
        << u"--top cinque: not a margin in millimetres"_s;
    QTest::newRow("badge margin missing")
        << QStringList{u"badge"_s, u"@archive"_s, u"1"_s, u"@out"_s, u"--left"_s}
        << u"--left: a margin in millimetres is missing"_s;
    QTest::newRow("badge output is a folder")
        << QStringList{u"badge"_s, u"@archive"_s, u"1"_s, u"@folder"_s} << u"cartella.pdf"_s;
    QTest::newRow("badges from a missing archive")
        << QStringList{u"badges"_s, u"@missing"_s, u"@out"_s} << u"Manca.pro"_s;
    QTest::newRow("badges of a record not there")
        << QStringList{u"badges"_s, u"@archive"_s, u"@out"_s, u"--records"_s, u"2,4"_s}
        << u"no record 4 (3 records)"_s;
    QTest::newRow("badges of a list that is none")
        << QStringList{u"badges"_s, u"@archive"_s, u"@out"_s, u"--records"_s, u"1,,2"_s}
        << u"--records 1,,2: not a list of record numbers"_s;
    QTest::newRow("badges of record 0")
        << QStringList{u"badges"_s, u"@archive"_s, u"@out"_s, u"--records"_s, u"0"_s}
        << u"--records 0: not a list of record numbers"_s;
    QTest::newRow("badges without their list")
        << QStringList{u"badges"_s, u"@archive"_s, u"@out"_s, u"--records"_s}
        << u"--records: its value is missing"_s;
    QTest::newRow("badges expiring within no number")
        << QStringList{u"badges"_s, u"@archive"_s, u"@out"_s, u"--expiring"_s, u"trenta"_s}
        << u"--expiring trenta: not a number of days"_s;
    QTest::newRow("badges none expiring")
        << QStringList{u"badges"_s, u"@archive"_s, u"@out"_s, u"--expiring"_s, u"30"_s}
        << u"no badge expires within 30 days"_s;
    QTest::newRow("badges both ways") << QStringList{u"badges"_s, u"@archive"_s,  u"@out"_s, u"--expiring"_s,
                                                     u"30"_s,     u"--records"_s, u"1"_s}
                                      << u"one or the other"_s;
    QTest::newRow("badges turned") << QStringList{u"badges"_s, u"@archive"_s, u"@out"_s, u"--landscape"_s}
                                   << u"always portrait"_s;
    QTest::newRow("badges into a folder")
        << QStringList{u"badges"_s, u"@archive"_s, u"@folder"_s} << u"cartella.pdf"_s;
    QTest::newRow("badges without output") << QStringList{u"badges"_s, u"@archive"_s} << u"usage:"_s;
    QTest::newRow("calibration margin not a number")
        << QStringList{u"calibration"_s, u"@out"_s, u"--top"_s, u"alto"_s} << u"--top alto: not a margin"_s;
    QTest::newRow("calibration into a folder")
        << QStringList{u"calibration"_s, u"@folder"_s} << u"cartella.pdf"_s;
    QTest::newRow("badge unknown option")
        << QStringList{u"badge"_s, u"@archive"_s, u"1"_s, u"@out"_s, u"--bottom"_s, u"3"_s} << u"usage:"_s;
}

void TestRenderCommands::failures()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    TempProgramDir dir;
    writeArchive(dir);
    // A folder where the file should be: no write gets through, root or not.
    QVERIFY(QDir(dir.path()).mkdir(u"cartella.pdf"_s));
    // @badout points into a folder that does not exist; @folder points at the directory made
    // above.
    for (QString &a : arguments) {
        a.replace(u"@archive"_s, dir.filePath(u"Archivio_Dipendenti.pro"_s));
        a.replace(u"@missing"_s, dir.filePath(u"Manca.pro"_s));
        a.replace(u"@badout"_s, dir.filePath(u"manca/riepilogo.pdf"_s));
        a.replace(u"@out"_s, dir.filePath(u"out.pdf"_s));
        a.replace(u"@folder"_s, dir.filePath(u"cartella.pdf"_s));
    }
    const ToolResult r = runTool(QStringList{u"render"_s} + arguments);
    // Every refusal uses the Failure code and names its problem in the error text.
    QCOMPARE(r.code, int(Tool::Failure));
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    // Nothing is written on failure: no output file, no archive created in place of a missing one,
    // and the folder in the output's place stays a folder.
    QVERIFY(!QFileInfo::exists(dir.filePath(u"out.pdf"_s)));
    QVERIFY(!QFileInfo::exists(dir.filePath(u"Manca.pro"_s)));
    QVERIFY(QFileInfo(dir.filePath(u"cartella.pdf"_s)).isDir());
}

QTEST_MAIN(TestRenderCommands)
#include "tst_rendercommands.moc"
