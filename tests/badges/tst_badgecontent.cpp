// What one badge shows, built from the files of an installation the same
// way for the badge window and the tool, and the card placed anywhere on a
// page with the objects that print the single badge.
#include "app/Startup.h"
#include "app/WindowRegistry.h"
#include "archive/ProgramDir.h"
#include "badges/BadgeContent.h"
#include "badges/BadgeTemplate.h"
#include "badges/Tessera.h"
#include "platform/Fonts.h"
#include "reports/ReportLayout.h"
#include "resources/Resources.h"
#include "support/FakePlatform.h"
#include "support/FakeReportOutput.h"
#include "support/SampleEmployees.h"
#include "support/SamplePhotos.h"
#include "support/TempProgramDir.h"

#include <QDate>
#include <QDir>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// How a picture of the badge lies in the installation.
enum class Stored
{
    // place writes nothing in this case, so the content falls back to its placeholder picture and
    // reports nothing as unreadable.
    Missing,
    Readable,
    // A file is there but cannot be loaded as an image, so it must appear in the unreadable list.
    Damaged, // bytes that are no picture
    Folder,  // a folder in the file's place
};

// The four company texts shown when Vallora.ini lacks a field or holds a blank one, in the order
// the badge lists them.
const QStringList kCompanyPlaceholders = {u"Denominazione azienda"_s, u"Indirizzo"_s, u"Recapiti"_s,
                                          u"Note"_s};
// The five employee texts shown without a record; the date placeholder appears twice, once for
// each of the two dates.
const QStringList kEmployeePlaceholders = {u"Cognome e nome"_s, u"Reparto"_s, u"Qualifica"_s, u"GG/MM/AAAA"_s,
                                           u"GG/MM/AAAA"_s};

// Starts from sample record 2 and overwrites only the five fields the badge shows, so every other
// field keeps its sample value.
EmployeeRecord employee(const QStringList &five)
{
    EmployeeRecord record = SampleEmployees::numbered(2);
    const EmployeeField fields[] = {EmployeeField::Dipendente, EmployeeField::Reparto,
                                    EmployeeField::Qualifica, EmployeeField::DataRil, EmployeeField::DataSca};
    // value(i) yields an empty string past the end; windowShowsTheSameBadge passes four entries,
    // so DataSca ends up empty.
    for (int i = 0; i < 5; ++i)
        record[fields[i]] = five.value(i);
    return record;
}

// Returns false only when writing the picture or creating the folder fails; the final return is
// reached only for a value outside the enum.
bool place(const TempProgramDir &dir, const QString &path, Stored stored, QColor colour, const char *format)
{
    switch (stored) {
    case Stored::Missing:
        return true;
    case Stored::Readable:
        return SamplePhotos::write(path, SamplePhotos::solid(QSize(60, 80), colour), format);
    case Stored::Damaged:
        // writeFile takes a path relative to the directory, so the absolute path from DataFiles is
        // made relative first.
        dir.writeFile(QDir(dir.path()).relativeFilePath(path), "no picture at all");
        return true;
    case Stored::Folder:
        return QDir().mkpath(path);
    }
    return false;
}

// Copies the texts into a QStringList so QCOMPARE and QTEST can compare them with a list and print
// both on a mismatch.
QStringList texts(const BadgeTemplate::Content &content)
{
    return QStringList(content.texts.begin(), content.texts.end());
}

// Every object of a page: name and box, in drawing order.
QList<QPair<QString, QRectF>> boxes(const Report::Page &page)
{
    // Kept in page order, so a count or order mismatch between two placed cards shows up directly.
    QList<QPair<QString, QRectF>> found;
    for (const Report::Object &object : page.objects)
        found.append({object.name, object.box});
    return found;
}

} // namespace

// Each slot gets a fresh TempProgramDir where it needs files, so rows share nothing on disk.
class TestBadgeContent : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void fromFiles_data();
    void fromFiles();
    void withoutRecord();
    void windowShowsTheSameBadge();
    void cardPlacedAnywhere_data();
    void cardPlacedAnywhere();
    void twoCardsOnOnePage();
};

// Runs once before every slot, so the badge content and report functions below can draw on the
// program's resources and fonts.
void TestBadgeContent::initTestCase()
{
    Resources::init();
    Fonts::install();
}

// Each row's expected list is the four company texts followed by the record's five, nine entries
// in all.
void TestBadgeContent::fromFiles_data()
{
    QTest::addColumn<QByteArray>("companyData"); // Vallora.ini; empty: no file
    QTest::addColumn<QStringList>("fields");     // the record's five
    QTest::addColumn<Stored>("photo");
    QTest::addColumn<Stored>("logo");
    QTest::addColumn<QStringList>("expected");

    // Denominazione carries spaces on both sides; the expected text is trimmed, so the stored
    // value must be trimmed too.
    const QByteArray company =
        "[Azienda]\r\nDenominazione=  Officine Romagnole \r\nIndirizzo=Via Saffi 27\r\n"
        "Recapiti=Tel. 0547 612300\r\nNote=Tesserino aziendale\r\n";
    const QStringList officine = {u"Officine Romagnole"_s, u"Via Saffi 27"_s, u"Tel. 0547 612300"_s,
                                  u"Tesserino aziendale"_s};
    // A leading space, a tab and a trailing space; trimmed shows the same values without them.
    const QStringList five = {u" Bianchi Giulia "_s, u"Amministrazione"_s, u"\tResponsabile"_s,
                              u"01/02/2026"_s, u"31/01/2029 "_s};
    const QStringList trimmed = {u"Bianchi Giulia"_s, u"Amministrazione"_s, u"Responsabile"_s,
                                 u"01/02/2026"_s, u"31/01/2029"_s};
    // Five empty fields stay empty, because a record is present; placeholders replace employee
    // texts only when there is no record (see withoutRecord).
    const QStringList empty(5);

    QTest::newRow("everything stored")
        << company << five << Stored::Readable << Stored::Readable << officine + trimmed;
    QTest::newRow("nothing stored: placeholders, empty fields stay empty")
        << QByteArray() << empty << Stored::Missing << Stored::Missing << kCompanyPlaceholders + empty;
    // Only Denominazione has real text; the blank Indirizzo, the empty Recapiti and the absent
    // Note all turn into their placeholders.
    QTest::newRow("blank company texts")
        << QByteArray("[Azienda]\r\nDenominazione=Rossi\r\nIndirizzo= \x01\x02 \r\nRecapiti=\r\n") << five
        << Stored::Readable << Stored::Missing
        << QStringList{u"Rossi"_s, u"Indirizzo"_s, u"Recapiti"_s, u"Note"_s} + trimmed;
    QTest::newRow("damaged photo and logo")
        << company << five << Stored::Damaged << Stored::Damaged << officine + trimmed;
    QTest::newRow("folders in their place")
        << company << five << Stored::Folder << Stored::Folder << officine + trimmed;
    QTest::newRow("only the logo") << company << five << Stored::Missing << Stored::Readable
                                   << officine + trimmed;
}

void TestBadgeContent::fromFiles()
{
    QFETCH(QByteArray, companyData);
    QFETCH(QStringList, fields);
    QFETCH(Stored, photo);
    QFETCH(Stored, logo);
    TempProgramDir dir;
    // Another installation is the program's: nothing of it may be read.
    TempProgramDir other;
    // The program directory points elsewhere, so stored must read only from the path it is given;
    // reading the program's own file would show Altra as the company name.
    ProgramDir::setPath(other.path());
    other.writeFile(u"Vallora.ini"_s, "[Azienda]\r\nDenominazione=Altra\r\n");
    if (!companyData.isEmpty())
        dir.writeFile(u"Vallora.ini"_s, companyData);
    // Record 2's photo is dark cyan, while record 1's is yellow, so a photo taken from the wrong
    // record number fails the looksLike check.
    QVERIFY(place(dir, DataFiles::photo(2, dir.path()), photo, Qt::darkCyan, "jpg"));
    QVERIFY(place(dir, DataFiles::logo(dir.path()), logo, Qt::darkRed, "bmp"));
    // The photo of another record is never this one's.
    QVERIFY(SamplePhotos::write(DataFiles::photo(1, dir.path()), SamplePhotos::solid(QSize(9, 9), Qt::yellow),
                                "jpg"));

    QStringList unreadable;
    // Record number 2 selects the photo file; unreadable collects one message per file that exists
    // but cannot be loaded.
    const BadgeTemplate::Content content = BadgeContent::stored(dir.path(), employee(fields), 2, &unreadable);
    // Restored before the first check, because a failing QTEST or QCOMPARE returns from the slot
    // and would leave the path pointing at the other directory.
    ProgramDir::reset();
    QTEST(texts(content), "expected");
    if (photo == Stored::Readable)
        QVERIFY(SamplePhotos::looksLike(content.photo, Qt::darkCyan));
    else
        QCOMPARE(content.photo, BadgeContent::photoPlaceholder());
    if (logo == Stored::Readable)
        QVERIFY(SamplePhotos::looksLike(content.logo, Qt::darkRed));
    else
        QCOMPARE(content.logo, BadgeContent::logoPlaceholder());
    // Only what is there and cannot be read is told, by its file.
    QStringList expectedFiles;
    // Logo first, then photo: the order in which the messages must arrive.
    if (logo == Stored::Damaged || logo == Stored::Folder)
        expectedFiles.append(DataFiles::logo(dir.path()));
    if (photo == Stored::Damaged || photo == Stored::Folder)
        expectedFiles.append(DataFiles::photo(2, dir.path()));
    QCOMPARE(unreadable.size(), expectedFiles.size());
    // Each message must be the file path, then ": ", then at least one character of reason.
    for (qsizetype i = 0; i < unreadable.size(); ++i)
        QVERIFY2(unreadable[i].startsWith(expectedFiles[i] + u": "_s) &&
                     unreadable[i].size() > expectedFiles[i].size() + 2,
                 qPrintable(unreadable[i]));
    // Reading made nothing on disk.
    if (photo == Stored::Missing && logo == Stored::Missing)
        QVERIFY(!QFileInfo::exists(DataFiles::logo(dir.path())));
}

// A null record gives the five employee placeholders; the empty and single-space company texts
// become placeholders; a null photo becomes the photo placeholder; the logo passes through
// unchanged.
void TestBadgeContent::withoutRecord()
{
    const QImage logo = SamplePhotos::solid(QSize(119, 118), Qt::darkRed);
    const BadgeTemplate::Content content =
        BadgeContent::build(nullptr, {u"Rossi"_s, QString(), u" "_s, u"Note a piè"_s}, QImage(), logo);
    QCOMPARE(texts(content), QStringList({u"Rossi"_s, u"Indirizzo"_s, u"Recapiti"_s, u"Note a piè"_s}) +
                                 kEmployeePlaceholders);
    QCOMPARE(content.photo, BadgeContent::photoPlaceholder());
    QCOMPARE(content.logo, logo);
    // The placeholders are the program's pictures, not blank sheets.
    QCOMPARE(content.photo.size(), QSize(136, 174));
    QVERIFY(!SamplePhotos::looksLike(content.photo, QColor(0xF3, 0xF7, 0xFB)));
    QCOMPARE(BadgeContent::logoPlaceholder().size(), QSize(119, 118));
    QVERIFY(!SamplePhotos::looksLike(BadgeContent::logoPlaceholder(), QColor(0xF3, 0xF7, 0xFB)));
}

// The window and BadgeContent::stored must produce identical content for the cleared state and for
// records 1 and 2.
void TestBadgeContent::windowShowsTheSameBadge()
{
    TempProgramDir dir;
    PrintingDoubles doubles;
    // The empty Note must show its placeholder, as in fromFiles.
    dir.writeFile(u"Vallora.ini"_s, "[Azienda]\r\nDenominazione= Officine Romagnole\r\nNote=\r\n");
    // Three records, each named "Dipendente n" with a trailing space that the badge must trim.
    QVERIFY(SampleArchive::write(DataFiles::archive(), 3, [](int n) {
        return employee({u"Dipendente %1 "_s.arg(n), u"Magazzino"_s, QString(), u"01/01/2026"_s});
    }));
    QVERIFY(
        SamplePhotos::write(DataFiles::photo(2), SamplePhotos::solid(QSize(60, 80), Qt::darkCyan), "jpg"));
    // A damaged logo, which the window shows as its placeholder.
    dir.writeFile(u"Anagrafica/Logo.bmp"_s, "BM damaged");

    WindowRegistry windows;
    windows.setQuitsApplication(false);
    Startup::registerWindows(windows);
    windows.openBadges();
    auto *badges = windows.window<frmTessera>();
    QVERIFY(QTest::qWaitForWindowExposed(badges));
    // A failing QCOMPARE inside the lambda returns only from the lambda, but QTest still records
    // the failure.
    const auto sameAs = [&](const BadgeTemplate::Content &expected) {
        const BadgeTemplate::Content shown = badges->content();
        QCOMPARE(texts(shown), texts(expected));
        QCOMPARE(shown.photo, expected.photo);
        QCOMPARE(shown.logo, expected.logo);
    };
    // Cleared: the badge without a record.
    sameAs(BadgeContent::build(nullptr, CompanyData::read(), QImage(), QImage()));
    // Each click on cmdAvanti moves one record forward; the position label must show that record's
    // number before the content is compared.
    for (qint64 number : {1, 2}) {
        QTest::mouseClick(badges->findChild<QWidget *>(u"cmdAvanti"_s), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(badges->lblPosizione()->text(), QString::number(number));
        sameAs(BadgeContent::stored(dir.path(), SampleArchive::read(DataFiles::archive(), number), number));
    }
    // The damaged logo is replaced by its placeholder without any message to the user.
    QVERIFY(doubles.platform.messages.isEmpty());
}

// The card's own corner in the template, a fractional spot near the page's lower right, and the
// origin.
void TestBadgeContent::cardPlacedAnywhere_data()
{
    QTest::addColumn<QPointF>("corner");
    QTest::newRow("where the single badge prints")
        << QPointF(BadgeTemplate::kCardLeft, BadgeTemplate::kCardTop);
    QTest::newRow("lower right") << QPointF(110, 230.5);
    QTest::newRow("at the origin") << QPointF(0, 0);
}

void TestBadgeContent::cardPlacedAnywhere()
{
    QFETCH(QPointF, corner);
    const BadgeTemplate::Content content = BadgeContent::build(
        nullptr, {u"Officine"_s, u"Via Saffi"_s, u"Tel."_s, u"Note"_s},
        SamplePhotos::solid(QSize(60, 80), Qt::darkCyan), SamplePhotos::solid(QSize(119, 118), Qt::darkRed));
    // The filled single-badge template gives the reference boxes that placeCard must reproduce,
    // shifted.
    Report::Template single = BadgeTemplate::printTemplate();
    BadgeTemplate::fill(single, content);

    Report::Page page = Report::a4Page(Report::Orientation::Portrait, 0);
    BadgeTemplate::placeCard(page, content, corner);
    QCOMPARE(page.objects.size(), single.page.objects.size());
    // The offset is converted to report units; at the origin it is minus (kCardLeft, kCardTop),
    // and every object moves by that same amount.
    const QPointF shift(Report::mm(corner.x() - BadgeTemplate::kCardLeft),
                        Report::mm(corner.y() - BadgeTemplate::kCardTop));
    // Compared by index, so placeCard must add the objects in the template's order, changing only
    // their boxes.
    for (size_t i = 0; i < page.objects.size(); ++i) {
        const Report::Object &placed = page.objects[i];
        const Report::Object &printed = single.page.objects[i];
        QCOMPARE(placed.name, printed.name);
        QCOMPARE(placed.box, printed.box.translated(shift));
        QCOMPARE(placed.lines, printed.lines);
        QCOMPARE(placed.picture, printed.picture);
        QCOMPARE(placed.fill, printed.fill);
        QCOMPARE(placed.style.colour, printed.style.colour);
    }
    // shpSfondo's top-left corner, converted back to mm, must land exactly on the requested
    // corner.
    const Report::Object *card = nullptr;
    for (const Report::Object &object : page.objects) {
        if (object.name == u"shpSfondo"_s)
            card = &object;
    }
    QVERIFY(card);
    QCOMPARE(Report::toMm(card->box.left()), corner.x());
    QCOMPARE(Report::toMm(card->box.top()), corner.y());
}

// Two cards 60 mm apart on one page; the prepared report must keep both, in the order they were
// placed.
void TestBadgeContent::twoCardsOnOnePage()
{
    const auto badge = [](const QString &name) {
        return BadgeContent::build(nullptr, {name, {}, {}, {}}, QImage(), QImage());
    };
    Report::Template sheet = BadgeTemplate::printTemplate();
    sheet.page.objects.clear();
    BadgeTemplate::placeCard(sheet.page, badge(u"Prima"_s), QPointF(10, 10));
    BadgeTemplate::placeCard(sheet.page, badge(u"Seconda"_s), QPointF(10, 70));
    // Each placeCard adds exactly as many objects as the template has.
    QCOMPARE(boxes(sheet.page).size(), 2 * BadgeTemplate::printTemplate().page.objects.size());
    QString error;
    // Prepared with a fixed date; on failure the result is empty and error holds the reason.
    const auto prepared = Report::prepare(sheet, QDate(2026, 1, 1), &error);
    QVERIFY2(prepared, qPrintable(error));
    QCOMPARE(prepared->pages.size(), 1);
    QStringList names;
    // txtAssociazione carries the first company text, so collecting it shows each card's name in
    // order.
    for (const Report::PreparedItem &item : prepared->pages.first().items) {
        if (item.name == u"txtAssociazione"_s)
            names.append(item.lines.join(u'\n'));
    }
    QCOMPARE(names, (QStringList{u"Prima"_s, u"Seconda"_s}));
}

// Creates the application and runs the slots in the order they are declared.
QTEST_MAIN(TestBadgeContent)
#include "tst_badgecontent.moc"
