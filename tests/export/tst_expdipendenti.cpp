// The export window frmExpDipendenti driven as a user drives it: by its
// controls' names, the mouse and the keyboard, over a program directory of
// its own, with the platform double answering the questions.
#include "app/Avvio.h"
#include "app/Startup.h"
#include "app/WindowRegistry.h"
#include "archive/ArchiveTexts.h"
#include "archive/DataLock.h"
#include "archive/ProgramDir.h"
#include "export/ExpDipendenti.h"
#include "export/ExportGrid.h"
#include "platform/Fonts.h"
#include "resources/Resources.h"
#include "support/FakePlatform.h"
#include "support/LockHolder.h"
#include "support/NamedControl.h"
#include "support/SampleEmployees.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Status-bar text the window shows when it opens; hints() waits for the text to move away from it
// before it measures anything.
const QString kReady = u"Pronto per esportare l'archivio in Excel..."_s;
// First question of every export; the tests compare it character for character, so its CR-LF pairs
// must stay exactly as written.
const QString kConfirmExport =
    u"L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del "
    u"numero di schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?"_s;
// Second question, asked only after the spreadsheet has been written; the answer decides whether
// the file is handed to the platform for opening.
const QString kConfirmOpen =
    u"Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?"_s;
// Text expected after the confirmation when the spreadsheet cannot be written; it is compared
// verbatim, line-break sequence included.
const QString kFailed = u"Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                        u"Accertarsi che il file di Excel non sia già aperto."_s;

// Expected look of one grid column: header text, pixel width, and whether its cells accept edits.
struct Column
{
    const char *header;
    int width;
    bool editable;
};
// One entry per grid column, in view order. Read-only columns are 0-6 and 8-10; CAP (7) and
// everything from 11 on are editable. cellEditing relies on column 1 being read-only and column 25
// editable, and editInProgressExported relies on column 7.
const Column kColumns[26] = {
    {"N.", 60, false},
    {"Cognome e nome", 250, false},
    {"Data nascita", 150, false},
    {"Cittadinanza", 200, false},
    {"Luogo nascita", 200, false},
    {"Indirizzo", 250, false},
    {"Città", 200, false},
    {"CAP", 150, true},
    {"Nazione", 200, false},
    {"Codice fiscale", 180, false},
    {"Stato civile", 200, false},
    {"Partita IVA", 180, true},
    {"Titolo di studio", 250, true},
    {"Lingue conosciute", 250, true},
    {"E-mail", 200, true},
    {"Tel. casa", 150, true},
    {"Tel. cellulare", 150, true},
    {"Qualifica", 250, true},
    {"Reparto", 250, true},
    {"Data rilascio", 150, true},
    {"Data scadenza", 150, true},
    {"Mansioni", 300, true},
    {"IBAN", 250, true},
    {"Data assunzione", 150, true},
    {"Retribuzione", 250, true},
    {"Note", 300, true},
};

// Reads the whole spreadsheet. If the file cannot be opened it returns an empty array, so a later
// contains() check fails instead of the test aborting.
QByteArray exported()
{
    QFile file(DataFiles::spreadsheet());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test function, and each data row of a data-driven test, gets a fresh program directory and
// platform double from init(). The window is created only when the test calls openWindow().
class TestExpDipendenti : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void openingState();
    void filledFromArchive();
    void busyArchiveIsReported();
    void hints_data();
    void hints();
    void exportAnswers_data();
    void exportAnswers();
    void exportFailure();
    void cellEditing();
    void editInProgressExported();
    void helpAndClose();
    void openedFromLauncher();

private:
    // Finds a descendant of the current window by object name, so openWindow() must already have
    // run.
    template <class T = QWidget> T *control(const QString &name)
    {
        return namedControl<T>(m_window.get(), name);
    }
    void openWindow();
    QTableView *grid() { return control<QTableView>(u"grdRecords"_s); }
    // Scrolls the cell into view first. Column 25 lies far to the right, since the widths add up
    // to much more than the 946-pixel grid, and without the scroll its visual rectangle would fall
    // outside the viewport and the click would miss.
    QPoint cellCentre(int row, int column)
    {
        grid()->scrollTo(grid()->model()->index(row, column));
        return grid()->visualRect(grid()->model()->index(row, column)).center();
    }
    // Clicks 10 pixels in from the top-left corner, which lands inside every command button, the
    // smallest being 40 by 50.
    void click(const QString &name) { QTest::mouseClick(control(name), Qt::LeftButton, {}, QPoint(10, 10)); }

    // cleanup() releases these in reverse order (window, then double, then directory), so the
    // window never outlives the files or platform it uses.
    std::unique_ptr<TempProgramDir> m_dir;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<frmExpDipendenti> m_window;
    // The window's state at construction, recorded before openWindow() clears it for the fixed
    // test geometry.
    bool m_openedMaximised = false;
};

void TestExpDipendenti::initTestCase()
{
    // Run once for the whole executable, not once per test.
    Resources::init();
    Fonts::install();
}

void TestExpDipendenti::init()
{
    m_dir = std::make_unique<TempProgramDir>();
    m_platform = std::make_unique<FakePlatform>();
}

void TestExpDipendenti::cleanup()
{
    // Sets the lock wait back to -1, so the 100 ms wait set in busyArchiveIsReported does not
    // carry over into later tests.
    DataLock::setDefaultTimeout(-1);
    m_window.reset();
    m_platform.reset();
    m_dir.reset();
}

void TestExpDipendenti::openWindow()
{
    // The mouse away from where the window will be: no command under it.
    QCursor::setPos(QPoint(2000, 1500));
    m_window = std::make_unique<frmExpDipendenti>(nullptr);
    // Must be read before the next line resets the state; openingState checks that the window asks
    // to open maximised.
    m_openedMaximised = m_window->windowState() & Qt::WindowMaximized;
    // The whole panel in view on the test screen.
    m_window->setWindowState(Qt::WindowNoState);
    // 994 by 692 is the size openingState expects for panExport, so the panel fills the client
    // area.
    m_window->setGeometry(0, 0, 994, 692);
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestExpDipendenti::openingState()
{
    openWindow();
    QCOMPARE(m_window->windowTitle(), u" Vallora - Esportazione in Excel"_s);
    QVERIFY(m_openedMaximised);
    QCOMPARE(control<QLabel>(u"panInfo"_s)->text(), kReady);
    QCOMPARE(control(u"panExport"_s)->size(), QSize(994, 692));
    QCOMPARE(grid()->geometry(), QRect(24, 96, 946, 529));
    // A model and a view: no widget item per cell.
    QVERIFY(!m_window->findChild<QTableWidget *>());
    QVERIFY(grid()->alternatingRowColors());
    QVERIFY(grid()->verticalHeader()->isHidden());
    // Row 0 exists even with an empty archive, because the grid is padded to ten empty rows.
    QCOMPARE(grid()->rowHeight(0), 21);

    // An empty archive: ten empty rows, the archive made.
    QAbstractItemModel *model = grid()->model();
    QCOMPARE(model->rowCount(), 10);
    QCOMPARE(model->columnCount(), 26);
    // Opening with no archive present creates the archive file.
    QVERIFY(QFile::exists(DataFiles::archive()));
    for (int column = 0; column < 26; ++column) {
        const Column &expected = kColumns[column];
        QCOMPARE(model->headerData(column, Qt::Horizontal).toString(), QString::fromUtf8(expected.header));
        QCOMPARE(grid()->columnWidth(column), expected.width);
        // Editability is checked on row 9, the last of the ten placeholder rows.
        QCOMPARE(bool(model->flags(model->index(9, column)) & Qt::ItemIsEditable), expected.editable);
        QVERIFY(model->index(9, column).data().toString().isEmpty());
    }
    for (const QString &name : {u"cmdEsporta"_s, u"cmdGuida"_s, u"cmdEsci"_s}) {
        QVERIFY(control(name)->isVisible());
        QCOMPARE(control(name)->cursor().shape(), Qt::PointingHandCursor);
    }
    QCOMPARE(control(u"cmdEsporta"_s)->geometry(), QRect(714, 23, 49, 50));
    QCOMPARE(control(u"cmdGuida"_s)->geometry(), QRect(820, 21, 50, 55));
    QCOMPARE(control(u"cmdEsci"_s)->geometry(), QRect(926, 23, 40, 50));
    QCOMPARE(control(u"imgLogo"_s)->size(), QSize(505, 55));
    QVERIFY(control(u"icoLibro"_s)->isVisible());
    QVERIFY(control(u"icoHand"_s)->isVisible());
    // Escape, which ends an edit, never closes the window.
    QTest::keyClick(grid(), Qt::Key_Escape);
    QVERIFY(m_window->isVisible());
}

void TestExpDipendenti::filledFromArchive()
{
    // A complete record whose name carries surrounding spaces and an ampersand. The grid must show
    // it trimmed, with the ampersand kept literally.
    EmployeeRecord second = SampleEmployees::complete();
    second[EmployeeField::Dipendente] = u"  Rossi & Figli  "_s;
    QVERIFY(SampleArchive::write(DataFiles::archive(), 3,
                                 [&](int n) { return n == 2 ? second : SampleEmployees::numbered(n); }));
    openWindow();
    QAbstractItemModel *model = grid()->model();
    QCOMPARE(model->rowCount(), 3);
    // Column "N." holds 1-based positions, so row 0 shows 1 and row 2 shows 3.
    QCOMPARE(model->index(0, 0).data().toString(), u"1"_s);
    QCOMPARE(model->index(2, 0).data().toString(), u"3"_s);
    QCOMPARE(model->index(1, 1).data().toString(), u"Rossi & Figli"_s);
    QCOMPARE(model->index(1, 6).data().toString(), u"Cesena"_s);
    QCOMPARE(model->index(2, 25).data().toString(), u"Note 3"_s);

    // Shown again, it reads the archive as it is now.
    QVERIFY(SampleArchive::write(DataFiles::archive(), 5, SampleEmployees::numbered));
    m_window->hide();
    m_window->show();
    QCOMPARE(model->rowCount(), 5);
}

// An archive kept by another program beyond the wait is not shown as an
// empty one without a word: the user is told, and the grid is empty.
void TestExpDipendenti::busyArchiveIsReported()
{
    QVERIFY(SampleArchive::write(DataFiles::archive(), 3, SampleEmployees::numbered));
    // A 100 ms wait makes the window give up quickly while the foreign lock is held.
    DataLock::setDefaultTimeout(100);
    {
        // The lock lives only inside this block and is released at the closing brace, before the
        // window is shown again below.
        const ForeignLock other;
        QVERIFY(other.held());
        openWindow();
    }
    // Exactly one message is shown, and it is a warning carrying the archive's busy text.
    QCOMPARE(m_platform->messageTexts(), QStringList{ArchiveTexts::busyError()});
    QCOMPARE(m_platform->lastMessage().kind, MessageKind::Warning);
    QAbstractItemModel *model = grid()->model();
    // A busy archive falls back to the same ten empty rows as an empty archive.
    QCOMPARE(model->rowCount(), 10);
    QCOMPARE(model->index(0, 1).data().toString(), QString());

    // Shown again once the archive is free, it is filled.
    m_window->hide();
    m_window->show();
    QCOMPARE(model->rowCount(), 3);
    // Still one message, so the successful reload adds none.
    QCOMPARE(m_platform->messages.size(), 1);
}

void TestExpDipendenti::hints_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("expected"); // "keep": the earlier text stays

    QTest::newRow("cmdEsporta") << u"cmdEsporta"_s << u"Esporta l'archivio in formato Microsoft Excel."_s;
    QTest::newRow("cmdGuida") << u"cmdGuida"_s
                              << u"Visualizza la pagina della guida sensibile al contesto."_s;
    QTest::newRow("cmdEsci") << u"cmdEsci"_s << u"Esci da questo ambiente di lavoro."_s;
    // Moving onto any of these controls clears the status bar.
    const QString cleared;
    QTest::newRow("window background") << u"bkgExport"_s << cleared;
    QTest::newRow("panel") << u"panExport"_s << cleared;
    QTest::newRow("book box") << u"shpLibro"_s << cleared;
    QTest::newRow("banner box") << u"shpComandi"_s << cleared;
    QTest::newRow("banner") << u"imgLogo"_s << cleared;
    QTest::newRow("grid background") << u"shpGriglia"_s << cleared;
    // These two keys are not object names; hints() resolves them to the grid's viewport and
    // header.
    QTest::newRow("grid") << u"qt_scrollarea_viewport"_s << cleared;
    QTest::newRow("grid headers") << u"headers"_s << cleared;
    QTest::newRow("book") << u"icoLibro"_s << u"keep"_s;
    QTest::newRow("hand") << u"icoHand"_s << u"keep"_s;
    QTest::newRow("status bar") << u"panInfo"_s << u"keep"_s;
}

void TestExpDipendenti::hints()
{
    QFETCH(QString, control);
    QFETCH(QString, expected);
    openWindow();
    // Starts on a different command so the status bar holds a known hint; cmdEsci starts from
    // cmdGuida, because starting on itself would leave nothing to change.
    auto *start = this->control(control == u"cmdEsci"_s ? u"cmdGuida"_s : u"cmdEsci"_s);
    QTest::mouseMove(start, QPoint(5, 5));
    // Hover hints arrive through events, so this waits until the start control's hint replaces the
    // ready text.
    QTRY_VERIFY(m_window->panInfo()->text() != kReady);
    const QString before = m_window->panInfo()->text();

    QWidget *target = control == u"qt_scrollarea_viewport"_s ? grid()->viewport()
                      : control == u"headers"_s              ? grid()->horizontalHeader()
                                                             : this->control(control);
    // Two moves to different points, so the target sees the pointer arrive and then move within
    // it.
    QTest::mouseMove(target, QPoint(3, 3));
    QTest::mouseMove(target, QPoint(4, 4));
    QCOMPARE(m_window->panInfo()->text(), expected == u"keep"_s ? before : expected);
}

void TestExpDipendenti::exportAnswers_data()
{
    // The answer to the export question, then the answer to the open question.
    QTest::addColumn<Answer>("first");
    QTest::addColumn<Answer>("second");
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("opened");
    QTest::newRow("yes, yes") << Answer::Yes << Answer::Yes << true << true;
    QTest::newRow("yes, no") << Answer::Yes << Answer::No << true << false;
    QTest::newRow("no") << Answer::No << Answer::Yes << false << false;
}

void TestExpDipendenti::exportAnswers()
{
    QFETCH(Answer, first);
    QFETCH(Answer, second);
    QFETCH(bool, written);
    QFETCH(bool, opened);
    QVERIFY(SampleArchive::write(DataFiles::archive(), 3, SampleEmployees::numbered));
    openWindow();
    m_platform->queueAnswer(first);
    // A No ends the export after the first question, so queuing a second answer would leave one
    // unused.
    if (first != Answer::No)
        m_platform->queueAnswer(second);
    click(u"cmdEsporta"_s);

    QStringList expected{kConfirmExport};
    if (written)
        expected << kConfirmOpen;
    QCOMPARE(m_platform->messageTexts(), expected);
    for (const auto &shown : std::as_const(m_platform->messages))
        QCOMPARE(shown.kind, MessageKind::Confirmation);
    QCOMPARE(QFile::exists(DataFiles::spreadsheet()), written);
    if (written) {
        const QByteArray file = exported();
        // Four rows: one header row plus the three records.
        QCOMPARE(file.count("<tr>"), 4);
        QVERIFY(file.contains(">Dipendente 3</td>"));
    }
    // The opened path is the spreadsheet in the program directory, wrapped in double quotes.
    QCOMPARE(m_platform->opened,
             opened
                 ? QStringList{u"\""_s + QDir(m_dir->path()).filePath(u"Archivio_Dipendenti.xls"_s) + u"\""_s}
                 : QStringList());
    QVERIFY(m_window->isVisible());
}

void TestExpDipendenti::exportFailure()
{
    QVERIFY(SampleArchive::write(DataFiles::archive(), 2, SampleEmployees::numbered));
    // A directory with the spreadsheet's name makes writing the file impossible.
    QVERIFY(QDir(m_dir->path()).mkdir(u"Archivio_Dipendenti.xls"_s));
    openWindow();
    // No answer is queued, yet the expected messages include the failure text, so the double's
    // default reply lets the export go on to the write.
    click(u"cmdEsporta"_s);
    QCOMPARE(m_platform->messageTexts(), (QStringList{kConfirmExport, kFailed}));
    // The failure is reported as a plain message, not a confirmation, and nothing is opened.
    QCOMPARE(m_platform->lastMessage().kind, MessageKind::Plain);
    QVERIFY(m_platform->opened.isEmpty());
    QVERIFY(m_window->isVisible());

    // Once the file can be written again, the next export succeeds.
    QVERIFY(QDir(m_dir->path()).rmdir(u"Archivio_Dipendenti.xls"_s));
    click(u"cmdEsporta"_s);
    // With the directory gone, the same window exports successfully and ends on the open question.
    QCOMPARE(m_platform->lastMessage().text, kConfirmOpen);
    QVERIFY(exported().contains(">Dipendente 2</td>"));
}

void TestExpDipendenti::cellEditing()
{
    QVERIFY(SampleArchive::write(DataFiles::archive(), 2, SampleEmployees::numbered));
    // A byte snapshot of the archive, used to prove that editing and exporting never write it
    // back.
    const QByteArray archive = m_dir->readFile(u"Archivio_Dipendenti.pro"_s);
    openWindow();
    QAbstractItemModel *model = grid()->model();

    // "Cognome e nome" takes no edit, by double-click, F2 or typing.
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cellCentre(1, 1));
    QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, cellCentre(1, 1));
    // The absence of a focused line editor means no edit began.
    QVERIFY(!qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    QTest::keyClick(grid(), Qt::Key_F2);
    QVERIFY(!qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    QTest::keyClicks(grid(), u"xyz"_s);
    QVERIFY(!qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    QCOMPARE(model->index(1, 1).data().toString(), u"Dipendente 2"_s);

    // A note typed over, ended with Enter, accents and all.
    // A double-click comes as a click and a second press, as the mouse gives it.
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cellCentre(1, 25));
    QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, cellCentre(1, 25));
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    QCOMPARE(editor->text(), u"Note 2"_s);
    editor->selectAll();
    QTest::keyClicks(editor, u"Nota nuova "_s);
    // "è" is sent as key text with no key code, which keyClicks would not produce for a non-ASCII
    // character.
    QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, u"è"_s, Qt::NoModifier);
    QTest::keyClick(editor, Qt::Key_Return);
    // Waits because the edit is committed through events after Return.
    QTRY_COMPARE(model->index(1, 25).data().toString(), u"Nota nuova è"_s);

    m_platform->queueAnswer(Answer::Yes);
    m_platform->queueAnswer(Answer::No);
    click(u"cmdEsporta"_s);
    // "è" appears as the single byte 0xE8, so the spreadsheet is written in a one-byte encoding.
    // The edited note is the last cell of the last row.
    QVERIFY(exported().contains(">Nota nuova \xe8</td></tr></table>"));
    // The archive is never written.
    QCOMPARE(m_dir->readFile(u"Archivio_Dipendenti.pro"_s), archive);
}

void TestExpDipendenti::editInProgressExported()
{
    QVERIFY(SampleArchive::write(DataFiles::archive(), 1, SampleEmployees::numbered));
    openWindow();
    // Typing on a cell of the CAP column starts editing it; the export
    // comes while the editor is still open.
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cellCentre(0, 7));
    // Typing on a selected editable cell opens the editor with that character. The four characters
    // that follow are appended, giving 00100 with its leading zeros kept.
    QTest::keyClick(grid(), '0');
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    QTest::keyClicks(editor, u"0100"_s);
    QCOMPARE(editor->text(), u"00100"_s);
    m_platform->queueAnswer(Answer::Yes);
    m_platform->queueAnswer(Answer::No);
    click(u"cmdEsporta"_s);
    // The export picks up the text still in the open editor, followed by the next cell.
    QVERIFY(exported().contains(">00100</td><td"));
}

void TestExpDipendenti::helpAndClose()
{
    openWindow();
    QStringList help;
    QWidget *owner = nullptr;
    // Replaces the help window with a callback that records its parent, title and text.
    m_window->setHelpOpener([&](QWidget *parent, const QString &title, const QString &text) {
        owner = parent;
        help << title << text;
    });
    click(u"cmdGuida"_s);
    QCOMPARE(owner, m_window.get());
    QCOMPARE(help.size(), 2);
    QCOMPARE(help[0], u"Esportazione archivio dipendenti in Microsoft Excel."_s);
    // The help text splits on blank lines into three paragraphs, none containing a single line
    // break.
    const QStringList paragraphs = help[1].split(u"\r\n\r\n"_s);
    QCOMPARE(paragraphs.size(), 3);
    for (const QString &paragraph : paragraphs)
        QVERIFY(!paragraph.isEmpty() && !paragraph.contains(u'\n'));
    QVERIFY(paragraphs[0].contains(u"Libre Office"_s));

    click(u"cmdEsci"_s);
    QVERIFY(!m_window->isVisible());
    // cmdEsci hides the dialog with an accepted result.
    QCOMPARE(m_window->result(), int(QDialog::Accepted));
}

void TestExpDipendenti::openedFromLauncher()
{
    QVERIFY(SampleArchive::write(DataFiles::archive(), 2, SampleEmployees::numbered));
    WindowRegistry windows;
    // Closing windows in the registry must not quit the test application.
    windows.setQuitsApplication(false);
    Startup::registerWindows(windows);
    // Accepting the login brings up the launcher, which the test then reaches through the
    // registry.
    windows.loginAccepted();
    auto *launcher = windows.window<frmAvvio>();
    QVERIFY(QTest::qWaitForWindowExposed(launcher));

    int rows = 0;
    QWidget *owner = nullptr;
    QString helpTitle;
    // By name: the export window is gone once it closes.
    QString helpOwner;
    // Handlers are used in queue order. The first receives the export dialog; clicking cmdGuida
    // inside it opens the help modal, which the second handler answers before cmdEsci closes the
    // export dialog.
    m_platform->queueModal([&](QDialog *dialog) {
        owner = dialog->parentWidget();
        rows = dialog->findChild<QTableView *>(u"grdRecords"_s)->model()->rowCount();
        QTest::mouseClick(dialog->findChild<QWidget *>(u"cmdGuida"_s), Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseClick(dialog->findChild<QWidget *>(u"cmdEsci"_s), Qt::LeftButton, {}, QPoint(10, 10));
        return dialog->result();
    });
    // Records the help dialog's parent by object name and reads its title label.
    m_platform->queueModal([&](QDialog *dialog) {
        helpOwner = dialog->parentWidget() ? dialog->parentWidget()->objectName() : QString();
        helpTitle = dialog->findChild<QLabel *>(u"lblTitolo"_s)->text();
        return int(QDialog::Accepted);
    });
    // Clicking imgExport on the launcher opens the export window modally.
    QTest::mouseClick(launcher->findChild<QWidget *>(u"imgExport"_s), Qt::LeftButton, {}, QPoint(5, 5));
    // modalDriven lists the dialogs by object name in the order they were run.
    QCOMPARE(m_platform->modalDriven, (QStringList{u"frmExpDipendenti"_s, u"frmGuida"_s}));
    QCOMPARE(owner, launcher);
    QCOMPARE(rows, 2);
    QCOMPARE(helpTitle, u"Esportazione archivio dipendenti in Microsoft Excel."_s);
    QCOMPARE(helpOwner, u"frmExpDipendenti"_s);
    QVERIFY(launcher->isVisible());
}

QTEST_MAIN(TestExpDipendenti)

#include "tst_expdipendenti.moc"
