// The employee search window frmTrovaDipendenti driven as a user drives it:
// by its controls' names, the keyboard and the mouse, over a program
// directory of its own, with the platform and report output doubles.
#include "app/Startup.h"
#include "app/WindowRegistry.h"
#include "archive/ArchiveTexts.h"
#include "archive/DataLock.h"
#include "archive/ProgramDir.h"
#include "employees/Dipendenti.h"
#include "platform/FocusHighlight.h"
#include "platform/Fonts.h"
#include "platform/PhotoView.h"
#include "reports/ReportLayout.h"
#include "resources/Resources.h"
#include "search/TrovaDipendenti.h"
#include "support/FakeReportOutput.h"
#include "support/LockHolder.h"
#include "support/NamedControl.h"
#include "support/RecordsWindowControls.h"
#include "support/SampleEmployees.h"
#include "support/SamplePhotos.h"
#include "support/TempProgramDir.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The ten filter fields in the order Enter moves the focus through them; enterOrder wraps from the
// last entry back to the first with a modulo.
const QStringList kFilterOrder = {
    u"txtDipendente"_s, u"txtDataNasc"_s,  u"txtCittadinanza"_s, u"txtLuogoNasc"_s, u"txtCodFisc"_s,
    u"txtLingue"_s,     u"txtQualifica"_s, u"txtReparto"_s,      u"txtMansioni"_s,  u"txtNote"_s,
};

// The exact text the window shows when the archive cannot be opened; archiveErrorKeepsFilterPanel
// compares it character for character, including both "\n\r" pairs.
const QString kArchiveError = u"Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                              u"Accertarsi di possedere i privilegi di scrittura nella cartella di "
                              u"installazione del programma."_s;

// A numbered employee under another name.
EmployeeRecord named(int n, const QString &name)
{
    // Starting from the numbered sample keeps every other field at its number-based value (record
    // 1 has Indirizzo "Indirizzo 1", as the pick tests check), so only the name differs.
    EmployeeRecord record = SampleEmployees::numbered(n);
    record[EmployeeField::Dipendente] = name;
    return record;
}

// Records are numbered from 1, so the generator maps record n to names[n - 1]; three names give
// records 1 to 3. The result of the write is returned so callers can QVERIFY it.
bool writeNames(const QStringList &names)
{
    return SampleArchive::write(DataFiles::archive(), int(names.size()),
                                [&](int n) { return named(n, names[n - 1]); });
}

// Dates the archive's last change; false when it cannot.
bool setModified(const QDateTime &when)
{
    // QFile::setFileTime works only on an open file; the && keeps a failed open from reaching it,
    // and either failure yields false.
    QFile archive(DataFiles::archive());
    return archive.open(QIODevice::ReadWrite) && archive.setFileTime(when, QFileDevice::FileModificationTime);
}

// The list line of a numbered employee n (n < 10) under that name.
QString lineOf(const QString &name, int n)
{
    // Builds the same text the list shows. The name is padded or cut to exactly 30 characters
    // (truncate is true), while qualification and department are padded to 24 but never cut. For
    // example, "Rossi Mario" is followed by 19 blanks before "  CF: ". Cutting at 30 is what makes
    // long names collide in identicalLinesLoadLaterRecord.
    return name.leftJustified(30, u' ', true) + u"  CF: "_s + u"rssmra80a01h50%1 "_s.arg(n) + u"  Qual. "_s +
           u"Qualifica %1"_s.arg(n).leftJustified(24) + u"  Rep. "_s +
           u"Reparto %1"_s.arg(n).leftJustified(24) + u"  Ass. 15/03/2010  Cel. Cel %1"_s.arg(n);
}

} // namespace

// Each test slot, and each data row, runs against a fresh temporary program directory and fresh
// doubles made in init(); the window itself is built only when a test calls openWindow.
class TestTrovaDipendenti : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void openingState();
    void filterFields_data();
    void filterFields();
    void enterOrder();
    void searchListsLines_data();
    void searchListsLines();
    void waitLabelWhileButtonDown();
    void quickFindSteps();
    void quickFindOnEmptyList();
    void archiveErrorKeepsFilterPanel();
    void enterOnALineLoadsIt_data();
    void enterOnALineLoadsIt();
    void oneLineLoadsByKeyboard_data();
    void oneLineLoadsByKeyboard();
    void doubleClickGoesToTarget_data();
    void doubleClickGoesToTarget();
    void identicalLinesLoadLaterRecord();
    void pickFollowsArchiveChanges_data();
    void pickFollowsArchiveChanges();
    void doubleClickFailureCloses();
    void busyArchiveIsReported();
    void printsList_data();
    void printsList();
    void recordsWindowShowsPick();

private:
    // Finds a child of the current window by its object name, so openWindow must already have run.
    template <class T = QWidget> T *control(const QString &name)
    {
        return namedControl<T>(m_window.get(), name);
    }
    // The search window, or the badge import window that is the same window.
    // With target false the opener sets no target.
    void openWindow(const QString &memory = u"dipendenti"_s, bool badgeImport = false, bool target = true);
    void search(); // Cerca clicked with the mouse
    // Every list helper reads through the "lstRecords" child of the current window, so each of
    // them needs an open window.
    QListView *list() { return control<QListView>(u"lstRecords"_s); }
    int lineCount() { return list()->model()->rowCount(); }
    // Returns -1 when the list has no current index, so tests can tell "nothing chosen" apart from
    // row 0.
    int currentRow() { return list()->currentIndex().isValid() ? list()->currentIndex().row() : -1; }
    QStringList listLines();
    // Clicks and then double-clicks the line's visual centre, so the line is already current when
    // the double-click arrives, as with a real mouse.
    void doubleClickLine(int row);

    // Made anew in init() and destroyed in cleanup(), in the reverse order of creation.
    std::unique_ptr<TempProgramDir> m_dir;
    std::unique_ptr<PrintingDoubles> m_doubles;
    std::unique_ptr<frmTrovaDipendenti> m_window;
    // Every (record, record number) pair the window hands to its target, in order; tests count the
    // entries to see whether a pick was loaded.
    QList<QPair<EmployeeRecord, qint64>> m_picked;
};

// Runs once, before any window is built, so that images and the installed fonts, such as the
// Courier New that openingState checks, are there for every test.
void TestTrovaDipendenti::initTestCase()
{
    Resources::init();
    Fonts::install();
}

void TestTrovaDipendenti::init()
{
    // Each test gets its own program directory, so archives written by one test never reach
    // another.
    m_dir = std::make_unique<TempProgramDir>();
    m_doubles = std::make_unique<PrintingDoubles>();
    // A window from an earlier test is already gone, but its picks would still be counted without
    // this reset.
    m_picked.clear();
}

void TestTrovaDipendenti::cleanup()
{
    // Resets the lock wait that busyArchiveIsReported shortens to 100 ms, so later tests run with
    // the default again.
    DataLock::setDefaultTimeout(-1);
    // The window is destroyed first, so it goes before the doubles and the directory it was built
    // over.
    m_window.reset();
    m_doubles.reset();
    m_dir.reset();
}

void TestTrovaDipendenti::openWindow(const QString &memory, bool badgeImport, bool target)
{
    // The badge import window is frmImportaDipendenti, held through the same frmTrovaDipendenti
    // pointer, so every helper and check applies to both.
    if (badgeImport)
        m_window = std::make_unique<frmImportaDipendenti>(nullptr);
    else
        m_window = std::make_unique<frmTrovaDipendenti>(nullptr);
    // The memory is set before show(), as the label text is read right after the window opens.
    m_window->setMemory(memory);
    // Without a target, nothing is recorded when a line is picked, which the "no target" rows rely
    // on.
    if (target)
        m_window->setTarget([this](const EmployeeRecord &record, qint64 number) {
            m_picked.append({record, number});
        });
    m_window->show();
    // Waiting for exposure settles the focus and geometry before the tests check them.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestTrovaDipendenti::search()
{
    QTest::mouseClick(control<QPushButton>(u"btnCerca"_s), Qt::LeftButton);
}

QStringList TestTrovaDipendenti::listLines()
{
    // Reads the display text of column 0, row by row, in list order.
    QStringList lines;
    for (int i = 0; i < lineCount(); ++i)
        lines.append(list()->model()->index(i, 0).data().toString());
    return lines;
}

void TestTrovaDipendenti::doubleClickLine(int row)
{
    const QRect rect = list()->visualRect(list()->model()->index(row, 0));
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, rect.center());
}

void TestTrovaDipendenti::openingState()
{
    openWindow();
    // The object name is the one the window registry and the modal driver in
    // recordsWindowShowsPick look for.
    QCOMPARE(m_window->objectName(), u"frmTrovaDipendenti"_s);
    QCOMPARE(m_window->windowTitle(), u" Trova schede dipendenti in archivio"_s);
    QCOMPARE(m_window->size(), QSize(862, 560));
    QWidget *filters = control(u"panAvvio"_s);
    QWidget *results = control(u"panContainer"_s);
    QVERIFY(filters->isVisible());
    QVERIFY(!results->isVisible());
    QCOMPARE(filters->size(), QSize(833, 529));
    // The results panel covers exactly the rectangle of the filter panel, so the two swap in place
    // when a search is run.
    QCOMPARE(results->geometry(), filters->geometry());
    // The panel is centred by integer halves: (862 - 833) / 2 = 14 and (560 - 529) / 2 = 15.
    QCOMPARE(filters->pos(), QPoint((862 - 833) / 2, (560 - 529) / 2));

    // The name filter has the focus at opening and its highlight rectangle (effCampo01) is
    // visible.
    QCOMPARE(QApplication::focusWidget(), control(u"txtDipendente"_s));
    QVERIFY(control(u"effCampo01"_s)->isVisible());
    QVERIFY(!control(u"lblAttendere"_s)->isVisible());
    QCOMPARE(control<QLabel>(u"lblAttendere"_s)->text(), u"Ricerca schede in corso. Attendere..."_s);
    QCOMPARE(control<QLabel>(u"lblConta"_s)->text(), u"0"_s);
    QCOMPARE(control<QLabel>(u"lblMemory"_s)->text(), u"dipendenti"_s);
    QCOMPARE(control<QLabel>(u"lblTrovate"_s)->text(), u"Il presente riepilogo contiene 0 schede"_s);
    QCOMPARE(control<QLabel>(u"lblRigo03"_s)->text(),
             u"Fare doppio clic sulla voce in elenco per richiamare la scheda"_s);
    QCOMPARE(control<QLabel>(u"lblRigo03"_s)->geometry(), QRect(16, 454, 801, 22));

    // Chiudi and Annulla share one rectangle, as do Cerca and Stampa; every button must show the
    // pointing-hand cursor.
    const struct
    {
        const char16_t *name;
        const char16_t *text;
        QRect geometry;
    } buttons[] = {
        {u"btnAnnulla", u"Chiudi", QRect(8, 488, 150, 30)},
        {u"btnCerca", u"Cerca", QRect(675, 488, 150, 30)},
        {u"btnChiudi", u"Chiudi", QRect(8, 488, 150, 30)},
        {u"btnStampa", u"Stampa", QRect(675, 488, 150, 30)},
        {u"btnTrova", u"Trova", QRect(710, 117, 105, 30)},
    };
    for (const auto &b : buttons) {
        auto *button = control<QPushButton>(QString::fromUtf16(b.name));
        QCOMPARE(button->text(), QString::fromUtf16(b.text));
        QCOMPARE(button->geometry(), b.geometry);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    }
    QCOMPARE(control(u"txtTrova"_s)->geometry(), QRect(112, 122, 593, 22));
    QCOMPARE(list()->geometry(), QRect(16, 176, 801, 273));
    QCOMPARE(list()->font().family(), Fonts::courierNew(12).family());
    QCOMPARE(list()->font().pointSize(), 12);
    QCOMPARE(list()->editTriggers(), QAbstractItemView::NoEditTriggers);
    // Every picture is there and drawn.
    const struct
    {
        const char16_t *name;
        QRect geometry;
    } pictures[] = {
        {u"imgSpiega", QRect(18, 16, 771, 61)}, {u"imgTrova01", QRect(24, 112, 98, 350)},
        {u"imgLogo", QRect(8, 8, 817, 53)},     {u"icoIstruzioni01", QRect(8, 66, 645, 31)},
        {u"imgLente", QRect(16, 112, 64, 41)},
    };
    for (const auto &p : pictures) {
        auto *picture = control<QLabel>(QString::fromUtf16(p.name));
        QCOMPARE(picture->geometry(), p.geometry);
        // The pixmap size must equal the label's size exactly, so each picture is loaded and shown
        // at its laid-out size.
        QCOMPARE(picture->pixmap().size(), p.geometry.size());
    }

    // Annulla only has to hide the window; the window object stays alive until cleanup().
    QTest::mouseClick(control<QPushButton>(u"btnAnnulla"_s), Qt::LeftButton);
    QVERIFY(!m_window->isVisible());
}

// Each row gives a field, its caption, the field's top-left corner and the name of its highlight
// rectangle; the highlight numbers do not follow the field order (citizenship uses effCampo09).
void TestTrovaDipendenti::filterFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("highlight");
    QTest::newRow("name") << u"txtDipendente"_s << u"Cognome e nome:"_s << QPoint(144, 141)
                          << u"effCampo01"_s;
    QTest::newRow("birth date") << u"txtDataNasc"_s << u"Data di nascita (gg/mm/aaaa):"_s << QPoint(488, 141)
                                << u"effCampo02"_s;
    QTest::newRow("citizenship") << u"txtCittadinanza"_s << u"Cittadinanza:"_s << QPoint(144, 211)
                                 << u"effCampo09"_s;
    QTest::newRow("birth place") << u"txtLuogoNasc"_s << u"Luogo di nascita:"_s << QPoint(488, 211)
                                 << u"effCampo10"_s;
    QTest::newRow("codice fiscale") << u"txtCodFisc"_s << u"Codice fiscale:"_s << QPoint(144, 281)
                                    << u"effCampo05"_s;
    QTest::newRow("languages") << u"txtLingue"_s << u"Lingue conosciute:"_s << QPoint(488, 281)
                               << u"effCampo06"_s;
    QTest::newRow("qualification") << u"txtQualifica"_s << u"Qualifica:"_s << QPoint(144, 351)
                                   << u"effCampo07"_s;
    QTest::newRow("department") << u"txtReparto"_s << u"Reparto:"_s << QPoint(488, 351) << u"effCampo08"_s;
    QTest::newRow("duties") << u"txtMansioni"_s << u"Mansioni:"_s << QPoint(144, 421) << u"effCampo03"_s;
    QTest::newRow("notes") << u"txtNote"_s << u"Note:"_s << QPoint(488, 421) << u"effCampo04"_s;
}

void TestTrovaDipendenti::filterFields()
{
    QFETCH(QString, field);
    QFETCH(QString, caption);
    QFETCH(QPoint, at);
    QFETCH(QString, highlight);
    openWindow();
    auto *edit = control<QLineEdit>(field);
    // Every filter field is 320 by 22 and bold at 12 points; only its position varies.
    QCOMPARE(edit->geometry(), QRect(at, QSize(320, 22)));
    QVERIFY(edit->font().bold());
    QCOMPARE(edit->font().pointSize(), 12);
    // The caption's name swaps the "txt" prefix for "lbl": txtDataNasc gives lblDataNasc.
    auto *label = control<QLabel>(u"lbl"_s + field.mid(3));
    QCOMPARE(label->text(), caption);
    // The caption's top-left sits 21 pixels above the field and is its buddy, so the caption's
    // shortcut moves to it.
    QCOMPARE(label->pos(), at - QPoint(0, 21));
    QCOMPARE(label->buddy(), edit);
    auto *rectangle = control<FocusHighlight>(highlight);
    // The highlight is a 4-pixel frame around the field: the 320×22 field at (144, 141) gives a
    // 328×30 rectangle at (140, 137).
    QCOMPARE(rectangle->geometry(), QRect(at - QPoint(4, 4), QSize(328, 30)));
    QCOMPARE(rectangle->field(), edit);
}

void TestTrovaDipendenti::enterOrder()
{
    openWindow();
    // Each field must already have the focus when reached: typing "ab" and pressing Enter moves to
    // the next one, and from txtNote (index 9) it goes to (9 + 1) % 10 = 0, txtDipendente.
    for (int i = 0; i < kFilterOrder.size(); ++i) {
        auto *field = control<QLineEdit>(kFilterOrder[i]);
        QCOMPARE(QApplication::focusWidget(), field);
        QTest::keyClicks(field, u"ab"_s);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(field->text(), u"ab"_s); // Enter adds nothing and searches nothing
        const QString next = kFilterOrder[(i + 1) % kFilterOrder.size()];
        QCOMPARE(QApplication::focusWidget(), control(next));
        // After each step exactly the highlight whose field now has the focus is visible, and
        // every other highlight is hidden.
        const auto highlights = m_window->findChildren<FocusHighlight *>();
        for (FocusHighlight *h : highlights)
            QCOMPARE(h->isVisible(), h->field() == control(next));
    }
    // The filter panel still showing and no message prove that Enter never ran a search.
    QVERIFY(control(u"panAvvio"_s)->isVisible());
    QVERIFY(m_doubles->platform.messages.isEmpty());
}

// "lines" is the expected list content, sorted by name; "given" is the text of lblConta, "0" with
// nothing typed and "1" with one filter typed.
void TestTrovaDipendenti::searchListsLines_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QStringList>("lines");
    const QString rossi = lineOf(u"Rossi Mario"_s, 1);
    const QString bianchi = lineOf(u"Bianchi Luca"_s, 2);
    const QString deRossi = lineOf(u"De Rossi Anna"_s, 3);
    QTest::newRow("no filter lists all, by name")
        << QString() << QString() << u"0"_s << QStringList{bianchi, deRossi, rossi};
    // Matching ignores case: "ROSSI" finds both Rossi Mario and De Rossi Anna.
    QTest::newRow("ROSSI in the name")
        << u"txtDipendente"_s << u"ROSSI"_s << u"1"_s << QStringList{deRossi, rossi};
    // The leading blank takes part in the match, so " rossi" finds only "De Rossi Anna", where the
    // blank comes before Rossi.
    QTest::newRow("leading blank") << u"txtDipendente"_s << u" rossi"_s << u"1"_s << QStringList{deRossi};
    // A year typed in the birth date filter matches only record 2, Bianchi Luca, among the three
    // sample dates.
    QTest::newRow("year of birth") << u"txtDataNasc"_s << u"1952"_s << u"1"_s << QStringList{bianchi};
    QTest::newRow("nothing matches") << u"txtNote"_s << u"assente"_s << u"1"_s << QStringList{};
}

void TestTrovaDipendenti::searchListsLines()
{
    QFETCH(QString, field);
    QFETCH(QString, filter);
    QFETCH(QString, given);
    QFETCH(QStringList, lines);
    QVERIFY(writeNames({u"Rossi Mario"_s, u"Bianchi Luca"_s, u"De Rossi Anna"_s}));
    openWindow();
    // A row with no field types nothing, so the search runs with every filter empty.
    if (!field.isEmpty())
        QTest::keyClicks(control(field), filter);
    search();

    QVERIFY(m_doubles->platform.messages.isEmpty());
    // After a search the panels swap, and the focus goes to the empty quick-find box.
    QVERIFY(!control(u"panAvvio"_s)->isVisible());
    QVERIFY(control(u"panContainer"_s)->isVisible());
    QCOMPARE(listLines(), lines);
    QCOMPARE(control<QLabel>(u"lblConta"_s)->text(), given);
    QCOMPARE(control<QLabel>(u"lblTrovate"_s)->text(),
             u"Il presente riepilogo contiene %1 schede"_s.arg(lines.size()));
    QCOMPARE(QApplication::focusWidget(), control(u"txtTrova"_s));
    QVERIFY(control<QLineEdit>(u"txtTrova"_s)->text().isEmpty());
    QVERIFY(!control(u"lblAttendere"_s)->isVisible());
    // Long lines scroll sideways.
    if (!lines.isEmpty())
        QVERIFY(list()->sizeHintForIndex(list()->model()->index(0, 0)).width() >= 1600);
    QCOMPARE(list()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

void TestTrovaDipendenti::waitLabelWhileButtonDown()
{
    QVERIFY(writeNames({u"Rossi Mario"_s}));
    openWindow();
    auto *cerca = control<QPushButton>(u"btnCerca"_s);
    // While the button is only pressed, the wait label is shown over the filter panel that is
    // still visible; the search itself runs on release, when the click completes.
    QTest::mousePress(cerca, Qt::LeftButton);
    QVERIFY(control(u"lblAttendere"_s)->isVisible());
    QVERIFY(control(u"panAvvio"_s)->isVisible());
    QTest::mouseRelease(cerca, Qt::LeftButton);
    QVERIFY(control(u"panContainer"_s)->isVisible());
    QCOMPARE(lineCount(), 1);
}

void TestTrovaDipendenti::quickFindSteps()
{
    QVERIFY(writeNames({u"Rossi Mario"_s, u"Bianchi Luca"_s, u"De Rossi Anna"_s, u"Verdi Paolo"_s}));
    openWindow();
    search();
    // Bianchi, De Rossi, Rossi, Verdi.
    auto *box = control<QLineEdit>(u"txtTrova"_s);
    auto *trova = control<QPushButton>(u"btnTrova"_s);
    // Quick find ignores case: "rossi" matches De Rossi at row 1 and Rossi at row 2.
    QTest::keyClicks(box, u"rossi"_s);
    // Enter in the box moves the focus to Trova and selects nothing, so the current row stays -1.
    QTest::keyClick(box, Qt::Key_Return); // to Trova, no search
    QCOMPARE(QApplication::focusWidget(), trova);
    QCOMPARE(currentRow(), -1);

    // The first Trova finds row 1, the next goes on to row 2, and the one after that wraps back to
    // row 1.
    QTest::keyClick(trova, Qt::Key_Return);
    QCOMPARE(currentRow(), 1);
    QTest::mouseClick(trova, Qt::LeftButton);
    QCOMPARE(currentRow(), 2);
    QTest::mouseClick(trova, Qt::LeftButton);
    QCOMPARE(currentRow(), 1);

    // A changed text starts from the top; a text found nowhere keeps the
    // selection.
    box->setText(u"VERDI"_s);
    // A changed text searches again from the top: VERDI is found at row 3.
    QTest::mouseClick(trova, Qt::LeftButton);
    QCOMPARE(currentRow(), 3);
    box->setText(u"assente"_s);
    QTest::mouseClick(trova, Qt::LeftButton);
    QCOMPARE(currentRow(), 3);
    QVERIFY(m_doubles->platform.messages.isEmpty());
}

// With no archive file, the search creates an empty Archivio_Dipendenti.pro and lists nothing.
// Trova on the empty list then gives one plain message and leaves the window open.
void TestTrovaDipendenti::quickFindOnEmptyList()
{
    openWindow();
    search(); // no archive: created empty
    QVERIFY(QFileInfo(m_dir->filePath(u"Archivio_Dipendenti.pro"_s)).isFile());
    QCOMPARE(control<QLabel>(u"lblTrovate"_s)->text(), u"Il presente riepilogo contiene 0 schede"_s);
    control<QLineEdit>(u"txtTrova"_s)->setText(u"rossi"_s);
    QTest::mouseClick(control<QPushButton>(u"btnTrova"_s), Qt::LeftButton);
    QCOMPARE(m_doubles->platform.messages.size(), 1);
    QCOMPARE(m_doubles->platform.lastMessage().kind, MessageKind::Plain);
    QCOMPARE(m_doubles->platform.lastMessage().text,
             u"Ricerca non applicabile: la lista non contiene nessuna voce."_s);
    QVERIFY(m_window->isVisible());
}

void TestTrovaDipendenti::archiveErrorKeepsFilterPanel()
{
    // A directory with the archive's name makes the archive unopenable. The search then shows
    // kArchiveError and keeps the filter panel and the typed text.
    QVERIFY(QDir(m_dir->path()).mkdir(u"Archivio_Dipendenti.pro"_s));
    openWindow();
    QTest::keyClicks(control(u"txtDipendente"_s), u"rossi"_s);
    search();
    QCOMPARE(m_doubles->platform.messages.size(), 1);
    QCOMPARE(m_doubles->platform.lastMessage().kind, MessageKind::Plain);
    QCOMPARE(m_doubles->platform.lastMessage().text, kArchiveError);
    QVERIFY(control(u"panAvvio"_s)->isVisible());
    QVERIFY(!control(u"panContainer"_s)->isVisible());
    QVERIFY(!control(u"lblAttendere"_s)->isVisible());
    QCOMPARE(control<QLineEdit>(u"txtDipendente"_s)->text(), u"rossi"_s);
    QVERIFY(m_window->isVisible());
}

// The pick goes where the opener's target takes it, and nowhere without
// one; the memory label, which each opener sets as well, does not decide.
void TestTrovaDipendenti::doubleClickGoesToTarget_data()
{
    QTest::addColumn<QString>("memory");
    QTest::addColumn<bool>("badgeImport");
    QTest::addColumn<bool>("target");
    QTest::newRow("records window") << u"dipendenti"_s << false << true;
    QTest::newRow("records window, no target") << u"dipendenti"_s << false << false;
    QTest::newRow("blanks around") << u"  dipendenti "_s << false << true;
    QTest::newRow("another memory") << u"euro_01"_s << false << true;
    QTest::newRow("empty") << QString() << false << true;
    QTest::newRow("empty, no target") << QString() << false << false;
    QTest::newRow("badge memory in search") << u"tessera"_s << false << true;
    QTest::newRow("badge import") << u"tessera"_s << true << true;
    QTest::newRow("badge import, no target") << u"tessera"_s << true << false;
    QTest::newRow("records memory in import") << u"dipendenti"_s << true << true;
}

// Whether the pick loads depends only on whether a target was set, whatever the memory text or the
// window kind.
void TestTrovaDipendenti::doubleClickGoesToTarget()
{
    QFETCH(QString, memory);
    QFETCH(bool, badgeImport);
    QFETCH(bool, target);
    const bool loads = target;
    QVERIFY(writeNames({u"Rossi Mario"_s, u"Bianchi Luca"_s, u"De Rossi Anna"_s}));
    openWindow(memory, badgeImport, target);
    QCOMPARE(m_window->windowTitle(),
             badgeImport ? u" Importa dati dipendenti"_s : u" Trova schede dipendenti in archivio"_s);
    search();
    // The list is sorted Bianchi, De Rossi, Rossi, so row 2 is record 1.
    doubleClickLine(2); // Rossi Mario, record 1
    QVERIFY(!m_window->isVisible());
    // The list is emptied when the window closes after a pick, whether or not a target received
    // it.
    QCOMPARE(lineCount(), 0); // cleared on closing
    QCOMPARE(m_picked.size(), loads ? 1 : 0);
    if (loads) {
        QCOMPARE(m_picked.first().second, 1);
        QCOMPARE(m_picked.first().first[EmployeeField::Dipendente], u"Rossi Mario"_s);
        QCOMPARE(m_picked.first().first[EmployeeField::Indirizzo], u"Indirizzo 1"_s);
    }
}

void TestTrovaDipendenti::enterOnALineLoadsIt_data()
{
    QTest::addColumn<bool>("badgeImport");
    QTest::newRow("search") << false;
    QTest::newRow("badge import") << true;
}

void TestTrovaDipendenti::enterOnALineLoadsIt()
{
    // A line chosen with the arrows and Enter, as without a mouse.
    QFETCH(bool, badgeImport);
    // Same three records as before; the sorted list puts Rossi Mario, record 1, in row 2.
    QVERIFY(writeNames({u"Rossi Mario"_s, u"Bianchi Luca"_s, u"De Rossi Anna"_s}));
    openWindow(badgeImport ? u"tessera"_s : u"dipendenti"_s, badgeImport, true);
    search();
    list()->setFocus();
    // Both the selection and the current index are cleared, so the first Enter finds no chosen
    // line.
    list()->clearSelection();
    list()->setCurrentIndex(QModelIndex());
    // No line chosen yet: Enter leaves the window as it is.
    QTest::keyClick(list(), Qt::Key_Return);
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_picked.size(), 0);
    // Home goes to row 0 and two Downs reach row 2; Enter there loads record 1 and closes the
    // window.
    QTest::keyClick(list(), Qt::Key_Home);
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Return);
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_picked.size(), 1);
    QCOMPARE(m_picked.first().second, 1); // Rossi Mario, the third line
    QCOMPARE(m_picked.first().first[EmployeeField::Dipendente], u"Rossi Mario"_s);
}

void TestTrovaDipendenti::oneLineLoadsByKeyboard_data()
{
    // The same two rows, search window and badge import window, drive this test.
    enterOnALineLoadsIt_data();
}

// A search that finds one employee: the list reached by the keyboard has
// its line chosen, so that Enter loads it.
void TestTrovaDipendenti::oneLineLoadsByKeyboard()
{
    QFETCH(bool, badgeImport);
    QVERIFY(writeNames({u"Rossi Mario"_s}));
    openWindow(badgeImport ? u"tessera"_s : u"dipendenti"_s, badgeImport, true);
    search();
    QCOMPARE(list()->model()->rowCount(), 1);
    // Its line current but not chosen, as a list taking the focus on a real
    // display leaves it: Down has nowhere to go.
    list()->selectionModel()->setCurrentIndex(list()->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    list()->clearSelection();
    // The list takes the focus as by Tab, in the active window.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    list()->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), list());
    // With one line, Down cannot move, so Enter can load it only if the window chose the line when
    // the focus arrived by Tab.
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Return);
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_picked.size(), 1);
    QCOMPARE(m_picked.first().first[EmployeeField::Dipendente], u"Rossi Mario"_s);
}

void TestTrovaDipendenti::identicalLinesLoadLaterRecord()
{
    // The names agree in their first 30 characters; the other listed fields
    // are equal, the address is not.
    const auto make = [](int n) {
        EmployeeRecord record = SampleEmployees::numbered(1);
        record[EmployeeField::Dipendente] = n == 2 ? u"Zanetti Bortolotti Massimiliano Primo"_s
                                                   : u"Zanetti Bortolotti Massimiliano Secondo"_s;
        if (n == 1)
            record[EmployeeField::Dipendente] = u"Anselmi Carla"_s;
        record[EmployeeField::Indirizzo] = u"Via %1"_s.arg(n);
        return record;
    };
    // Sorted, Anselmi is row 0 and the three Zanetti records fill rows 1 to 3. After the
    // 30-character cut, "Zanetti Bortolotti Massimilian" is the same in all three, so their lines
    // are equal.
    QVERIFY(SampleArchive::write(DataFiles::archive(), 4, make));
    // Each pass opens a new window and clears the picks. Whichever equal line is double-clicked,
    // record 4, the highest record number among them, is the one loaded, with "Via 4".
    for (int row : {1, 2}) {
        m_picked.clear();
        openWindow();
        search();
        QCOMPARE(lineCount(), 4);
        QCOMPARE(listLines().at(1), listLines().at(2));
        doubleClickLine(row);
        QCOMPARE(m_picked.size(), 1);
        QCOMPARE(m_picked.first().second, 4);
        QCOMPARE(m_picked.first().first[EmployeeField::Indirizzo], u"Via 4"_s);
    }
}

// "picked" is the record number the target must receive: 1 with the archive unchanged, and 4 when
// a record giving the same line as Rossi Mario has been appended.
void TestTrovaDipendenti::pickFollowsArchiveChanges_data()
{
    QTest::addColumn<bool>("badgeImport");
    QTest::addColumn<bool>("appended");
    QTest::addColumn<int>("picked");
    QTest::newRow("search, unchanged") << false << false << 1;
    QTest::newRow("search, equal line appended") << false << true << 4;
    QTest::newRow("import, unchanged") << true << false << 1;
    QTest::newRow("import, equal line appended") << true << true << 4;
}

void TestTrovaDipendenti::pickFollowsArchiveChanges()
{
    // An archive saved long before the search; after it, another program
    // may add a record that gives the chosen line, or a newer copy with the
    // record may take the archive's place: the later record is the one
    // loaded, as a reading of the whole archive finds.
    QFETCH(bool, badgeImport);
    QFETCH(bool, appended);
    QFETCH(int, picked);
    QVERIFY(writeNames({u"Rossi Mario"_s, u"Bianchi Luca"_s, u"De Rossi Anna"_s}));
    // Dating the archive a day back keeps every later time set here earlier than the search
    // itself.
    const QDateTime saved = QDateTime::currentDateTime().addDays(-1);
    QVERIFY(setModified(saved));
    openWindow(badgeImport ? u"tessera"_s : u"dipendenti"_s, badgeImport);
    search();
    // Row 2 holds Rossi Mario's line before any change to the archive.
    QCOMPARE(listLines().at(2), lineOf(u"Rossi Mario"_s, 1));
    if (appended) {
        EmployeeRecord later = named(1, u"Rossi Mario"_s);
        later[EmployeeField::Indirizzo] = u"Via Nuova"_s;
        ArchiveFile archive(DataFiles::archive());
        QVERIFY(archive.open());
        // The new record goes after the three written ones and so gets number 4.
        QCOMPARE(archive.append(later), 4);
        QVERIFY(archive.close());
        // Dated back, as a copy brought in with its times would be.
        QVERIFY(setModified(saved.addSecs(60)));
    }
    doubleClickLine(2);
    QCOMPARE(m_picked.size(), 1);
    // Even with the archive's time still a day old, the appended record 4 is the one loaded, with
    // "Via Nuova".
    QCOMPARE(m_picked.first().second, picked);
    QCOMPARE(m_picked.first().first[EmployeeField::Indirizzo], appended ? u"Via Nuova"_s : u"Indirizzo 1"_s);
}

void TestTrovaDipendenti::doubleClickFailureCloses()
{
    QVERIFY(writeNames({u"Rossi Mario"_s}));
    openWindow();
    search();
    // After the search the archive is swapped for a directory of the same name. The double-click
    // then closes the window with no pick and, unlike a failed search, no message.
    QVERIFY(QFile::remove(DataFiles::archive()));
    QVERIFY(QDir(m_dir->path()).mkdir(u"Archivio_Dipendenti.pro"_s));
    doubleClickLine(0);
    QVERIFY(!m_window->isVisible());
    QVERIFY(m_picked.isEmpty());
    QVERIFY(m_doubles->platform.messages.isEmpty());
}

// Another program sharing the installation keeps the archive beyond the
// wait: the search says so and keeps its filters; a double-click says so,
// loads nothing and closes as after any failure.
void TestTrovaDipendenti::busyArchiveIsReported()
{
    QVERIFY(writeNames({u"Rossi Mario"_s}));
    // A 100 ms wait keeps the test quick while the foreign lock is held; cleanup() restores the
    // default.
    DataLock::setDefaultTimeout(100);
    openWindow();
    QTest::keyClicks(control(u"txtDipendente"_s), u"rossi"_s);
    {
        const ForeignLock other;
        QVERIFY(other.held());
        search();
    }
    // That search shows exactly one plain busy message and keeps the filter panel with "rossi"
    // still typed.
    QCOMPARE(m_doubles->platform.messageTexts(), QStringList{ArchiveTexts::busyError()});
    QCOMPARE(m_doubles->platform.lastMessage().kind, MessageKind::Plain);
    QVERIFY(control(u"panAvvio"_s)->isVisible());
    QCOMPARE(control<QLineEdit>(u"txtDipendente"_s)->text(), u"rossi"_s);

    // With the lock released, the same filters now find the one record.
    search();
    QCOMPARE(lineCount(), 1);
    // The lock is held again for the double-click, which adds a second busy message, loads nothing
    // and closes the window.
    const ForeignLock other;
    doubleClickLine(0);
    QCOMPARE(m_doubles->platform.messageTexts(), QStringList(2, ArchiveTexts::busyError()));
    QVERIFY(m_picked.isEmpty());
    QVERIFY(!m_window->isVisible());
}

// In both rows the band is 10 taller than the text box: 512.88 + 10 = 522.88, and 0 + 10 = 10.
void TestTrovaDipendenti::printsList_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<double>("textHeight");
    QTest::addColumn<double>("bandHeight");
    QTest::newRow("40 lines") << 40 << 512.88 << 522.88;
    QTest::newRow("empty list") << 0 << 0.0 << 10.0;
}

void TestTrovaDipendenti::printsList()
{
    QFETCH(int, records);
    QFETCH(double, textHeight);
    QFETCH(double, bandHeight);
    QVERIFY(SampleArchive::write(DataFiles::archive(), records));
    openWindow();
    search();
    QCOMPARE(lineCount(), records);
    QTest::mouseClick(control<QPushButton>(u"btnStampa"_s), Qt::LeftButton);

    const Report::Template &summary = m_window->summaryList();
    // The sizes are read from the window's summary template after Stampa and compared within 1e-9.
    QVERIFY(qAbs(summary.findObject(u"txtRiepilogo")->box.height() - textHeight) < 1e-9);
    QVERIFY(qAbs(summary.findBand(u"MasterData")->height - bandHeight) < 1e-9);
    // Stampa prints once and shows no preview.
    QCOMPARE(m_doubles->output.printed.size(), 1);
    QVERIFY(m_doubles->output.previewed.isEmpty());
    const Report::PreparedReport &printed = m_doubles->output.printed.first().report;
    QCOMPARE(printed.pages.first().item(u"txtTitolo")->lines,
             QStringList{u"Riepilogo schede dipendenti in archivio"_s});
    // The txtRiepilogo lines from every page, gathered in page order, must equal the list's lines
    // in the same order.
    QStringList lines;
    for (const Report::PreparedPage &page : printed.pages)
        for (const Report::PreparedItem *item : page.itemsNamed(u"txtRiepilogo"))
            lines += item->lines;
    QCOMPARE(lines, listLines());
    QVERIFY(m_doubles->platform.messages.isEmpty());
}

void TestTrovaDipendenti::recordsWindowShowsPick()
{
    // The program's windows, the records window opened from the launcher.
    WindowRegistry windows;
    // Closing windows must not quit the test application.
    windows.setQuitsApplication(false);
    Startup::registerWindows(windows);
    const QStringList names = windows.windowNames();
    // The search window must be registered right after frmStampaDipendenti and must not be
    // persistent.
    QCOMPARE(names.indexOf(u"frmTrovaDipendenti"_s), names.indexOf(u"frmStampaDipendenti"_s) + 1);
    QVERIFY(!windows.isPersistent(u"frmTrovaDipendenti"_s));

    QVERIFY(writeNames({u"Rossi Mario"_s, u"Bianchi Luca"_s, u"De Rossi Anna"_s}));
    windows.openEmployeeArchive();
    frmDipendenti *records = windows.window<frmDipendenti>();
    QVERIFY(QTest::qWaitForWindowExposed(records));

    // "bianchi" finds only record 2 and "mario" only record 1.
    for (const auto &[name, number] : {std::pair{u"bianchi"_s, 2}, std::pair{u"mario"_s, 1}}) {
        // Record 2 has no photo and no photo folder: the pick makes the
        // folder and shows the placeholder. Record 1 has its photo.
        QVERIFY(QDir(m_dir->filePath(u"Anagrafica"_s)).removeRecursively());
        if (number == 1)
            QVERIFY(SamplePhotos::write(DataFiles::photo(1), SamplePhotos::portrait(), "jpg"));
        QString memory;
        QWidget *owner = nullptr;
        bool closed = false;
        // The queued callback drives the search window when it runs modally. It records its owner
        // and memory text, searches by name, double-clicks only when exactly one line is found,
        // and returns the dialog's result.
        m_doubles->platform.queueModal([&](QDialog *dialog) {
            owner = dialog->parentWidget();
            memory = dialog->findChild<QLabel *>(u"lblMemory"_s)->text();
            QTest::keyClicks(dialog->findChild<QLineEdit *>(u"txtDipendente"_s), name);
            QTest::mouseClick(dialog->findChild<QPushButton *>(u"btnCerca"_s), Qt::LeftButton);
            auto *found = dialog->findChild<QListView *>(u"lstRecords"_s);
            if (found->model()->rowCount() == 1) {
                const QPoint at = found->visualRect(found->model()->index(0, 0)).center();
                QTest::mouseClick(found->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(found->viewport(), Qt::LeftButton, {}, at);
            }
            closed = !dialog->isVisible();
            return dialog->result();
        });
        // The click at (5, 5) falls inside cmdTrova, which opens the search window modally with
        // the records window as its owner.
        QTest::mouseClick(records->findChild<QWidget *>(u"cmdTrova"_s), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(m_doubles->platform.modalDriven.last(), u"frmTrovaDipendenti"_s);
        QCOMPARE(owner, records);
        QCOMPARE(memory, u"dipendenti"_s);
        QVERIFY(closed);
        // After closing, the search window is gone from the records window's children, not only
        // hidden.
        QVERIFY(records->findChildren<frmTrovaDipendenti *>().isEmpty()); // deleted once closed

        // The records window then shows the picked record: its number, address and codice fiscale
        // all carry the record number.
        QCOMPARE(records->recordNumber(), std::optional<qint64>(number));
        QCOMPARE(RecordsWindowControls::field(records, EmployeeField::Indirizzo)->text(),
                 u"Indirizzo %1"_s.arg(number));
        QCOMPARE(RecordsWindowControls::field(records, EmployeeField::CodFisc)->text(),
                 u"rssmra80a01h50%1"_s.arg(number));
        QVERIFY(QFileInfo(m_dir->filePath(u"Anagrafica"_s)).isDir());
        // Record 2 shows the placeholder picture, while record 1 shows its own photo.
        const bool placeholder = records->photo() == RecordsWindowControls::imgBianco(records)->picture();
        QCOMPARE(placeholder, number != 1);
    }
    QVERIFY(m_doubles->platform.messages.isEmpty());
}

QTEST_MAIN(TestTrovaDipendenti)
#include "tst_trovadipendenti.moc"
