// The work-log window frmLavori_Svolti driven as a user drives it: by its
// controls' names, the keyboard and the mouse, over a program directory of
// its own, with the platform and report output doubles.
#include "app/Startup.h"
#include "app/WindowRegistry.h"
#include "archive/ArchiveTexts.h"
#include "archive/DataLock.h"
#include "archive/ProgramDir.h"
#include "employees/Dipendenti.h"
#include "platform/Fonts.h"
#include "platform/LineList.h"
#include "platform/Palette.h"
#include "platform/PictureButton.h"
#include "reports/ReportLayout.h"
#include "resources/Resources.h"
#include "support/FakeReportOutput.h"
#include "support/FileSizeLimit.h"
#include "support/LockHolder.h"
#include "support/NamedControl.h"
#include "support/PdfText.h"
#include "support/SampleEmployees.h"
#include "support/SampleWorkLog.h"
#include "support/TempProgramDir.h"
#include "worklog/Lavori_Svolti.h"
#include "worklog/WorkLogList.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The five entry fields in the order Enter walks them. Index i is what field(i) returns and what
// fillEntry fills from values[i]. Each caption label is named from its field: "txtTotOre".mid(3)
// gives "TotOre", so the label is "lblTotOre".
const QStringList kEntryOrder = {u"txtData"_s, u"txtAttivita"_s, u"txtLuogo"_s, u"txtOrario"_s,
                                 u"txtTotOre"_s};

// The warning shown when the log cannot be written. It also appears when there is no saved record
// number. When the system gave a reason, saveFailureKeepsFileAndPanel expects that cause appended
// to it.
const QString kAccessError = u"Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                             u"Accertarsi di possedere i privilegi di scrittura nella cartella di "
                             u"installazione del programma."_s;
// Shown after the first save of a new entry. Later saves of the same entry, and saves of a
// modified entry, show kSaved instead.
const QString kAdded = u"La scheda corrente è stata inserita in archivio."_s;
const QString kSaved = u"Le modifiche apportate alla scheda corrente sono state salvate in archivio."_s;

// The log of the employee of record 3, the one the tests show.
QString logPath()
{
    // openingState checks that this path is Archivio_Lavori/Lavori_Dipendente_3.pro inside the
    // test's program directory, and that the hidden lblFile shows this same path.
    return DataFiles::workLog(3);
}

// Reads the whole log, or returns an empty array when it cannot be opened. The tests compare it
// against the bytes they wrote, to prove that a refused step changed nothing.
QByteArray logBytes()
{
    QFile file(logPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each slot opens its own window over a fresh program directory. It drives the controls by object
// name, the way a user would. The platform and report-output doubles record the messages, modal
// dialogs and printed reports, and the slots assert on those records.
class TestLavoriSvolti : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void openingState();
    void listPanelControls_data();
    void listPanelControls();
    void entryFields_data();
    void entryFields();
    void enterOrderAndHighlight();
    void listsEntriesInFileOrder();
    void longLinesShowFromTheirStart();
    void damagedLogIsListed();
    void noRecordNoFile_data();
    void noRecordNoFile();
    void quickFind();
    void quickFindOnEmptyList();
    void addSavesTwiceAsOneEntry();
    void saveNeedsEveryField_data();
    void saveNeedsEveryField();
    void modifyNeedsSelectedLine();
    void modifyOverwritesChosenEntry();
    void equalLinesEditLaterEntry();
    void modifyFailureCloses();
    void saveFailureKeepsFileAndPanel_data();
    void saveFailureKeepsFileAndPanel();
    void busyLogIsReported_data();
    void busyLogIsReported();
    void todayFillsDate();
    void printsList();
    void printerRefusalIsReported();
    void recordsWindowOpensLog();

private:
    // Looks up a child of the open window by object name, so openWindow must have run first.
    template <class T = QWidget> T *control(const QString &name)
    {
        return namedControl<T>(m_window.get(), name);
    }
    // The defaults match logPath: employee "Rossi Mario", record 3.
    void openWindow(const QString &name = u"Rossi Mario"_s, std::optional<qint64> number = 3);
    void click(const QString &button) { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); }
    LineList *list() { return control<LineList>(u"lstRecords"_s); }
    QLineEdit *field(int i) { return control<QLineEdit>(kEntryOrder[i]); }
    QStringList listLines();
    void selectLine(int row);
    void fillEntry(const QStringList &values);

    // The three members live for one test only. init creates the directory and the doubles;
    // openWindow creates the window.
    std::unique_ptr<TempProgramDir> m_dir;
    std::unique_ptr<PrintingDoubles> m_doubles;
    std::unique_ptr<frmLavori_Svolti> m_window;
};

void TestLavoriSvolti::initTestCase()
{
    // Runs once for all tests. The resources supply the pictures that listPanelControls expects
    // drawn, and the installed fonts give the Courier New family that listsEntriesInFileOrder
    // compares against.
    Resources::init();
    Fonts::install();
}

void TestLavoriSvolti::init()
{
    // A new empty program directory for each test. openingState relies on it having no
    // Archivio_Lavori folder yet.
    m_dir = std::make_unique<TempProgramDir>();
    m_doubles = std::make_unique<PrintingDoubles>();
}

void TestLavoriSvolti::cleanup()
{
    // Undoes the short lock wait that busyLogIsReported sets, so it cannot leak into the next
    // test. The window is destroyed first, then the doubles and the directory it used, the reverse
    // of the order they were made.
    DataLock::setDefaultTimeout(-1);
    m_window.reset();
    m_doubles.reset();
    m_dir.reset();
}

void TestLavoriSvolti::openWindow(const QString &name, std::optional<qint64> number)
{
    // The window has no parent. The employee is set before show, because showing lists the log:
    // longLinesShowFromTheirStart hides and shows the window to list it again.
    m_window = std::make_unique<frmLavori_Svolti>(nullptr);
    m_window->setEmployee(name, number);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

QStringList TestLavoriSvolti::listLines()
{
    return list()->lines();
}

void TestLavoriSvolti::selectLine(int row)
{
    // Scrolls the row into view first, so that the click lands on a visible rectangle. Then it
    // clicks the row's centre in the viewport, as a user would, and checks the selection followed.
    const QModelIndex index = list()->model()->index(row, 0);
    list()->scrollTo(index);
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualRect(index).center());
    QCOMPARE(list()->selectedRow(), row);
}

void TestLavoriSvolti::fillEntry(const QStringList &values)
{
    // Fills only as many fields as there are values, in kEntryOrder. setText skips the keyboard,
    // so the Enter handling tested elsewhere plays no part here.
    for (int i = 0; i < values.size(); ++i)
        field(i)->setText(values[i]);
}

// The name passed in has extra spaces, yet the title label shows "Rossi Mario", so the name is
// trimmed. Both panels have the same geometry; only the list panel is visible on opening. The log
// file is created with size 0, and no message is shown.
void TestLavoriSvolti::openingState()
{
    // No work-log folder yet: it is made, with an empty log of record 3.
    openWindow(u"  Rossi Mario "_s, 3);
    QCOMPARE(m_window->objectName(), u"frmLavori_Svolti"_s);
    // The window title keeps its leading space.
    QCOMPARE(m_window->windowTitle(), u" Riepilogo lavori svolti"_s);
    QCOMPARE(m_window->size(), QSize(863, 616));
    QWidget *listPanel = control(u"panContainer"_s);
    QWidget *entryPanel = control(u"panCosti"_s);
    QVERIFY(listPanel->isVisible());
    QVERIFY(!entryPanel->isVisible());
    QCOMPARE(listPanel->geometry(), QRect(15, 15, 833, 585));
    QCOMPARE(entryPanel->geometry(), QRect(15, 15, 833, 585));

    QCOMPARE(control<QLabel>(u"lblTitolo"_s)->text(), u"Lavori svolti da Rossi Mario"_s);
    QCOMPARE(control<QLabel>(u"lblTotale"_s)->text(), u"0"_s);
    QCOMPARE(list()->count(), 0);
    // Focus starts in the quick-find box.
    QCOMPARE(QApplication::focusWidget(), control(u"txtTrova"_s));
    QVERIFY(QFileInfo(m_dir->filePath(u"Archivio_Lavori"_s)).isDir());
    QCOMPARE(QFileInfo(m_dir->filePath(u"Archivio_Lavori/Lavori_Dipendente_3.pro"_s)).size(), 0);
    QCOMPARE(control<QLabel>(u"lblFile"_s)->text(), logPath());
    QVERIFY(!control(u"lblFile"_s)->isVisible());
    QVERIFY(control<QLabel>(u"lblPosizione"_s)->text().isEmpty());
    QVERIFY(m_doubles->platform.messages.isEmpty());

    // Chiudi hides the window; the test's unique_ptr still owns it.
    click(u"btnChiudi"_s);
    QVERIFY(!m_window->isVisible());
}

// Geometries are relative to each control's panel. Rows with empty text are pictures or boxes.
// Despite the slot's name, the rows from "Salva" on are controls of the entry panel. For example,
// impOggi sits just right of the date field: 144 + 122 = 266, and it starts at 272.
void TestLavoriSvolti::listPanelControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::newRow("title") << u"lblTitolo"_s << QRect(10, 10, 813, 30) << u"Lavori svolti da Rossi Mario"_s;
    QTest::newRow("find hint")
        << u"lblRigo01"_s << QRect(8, 52, 817, 20)
        << u"Immettere una o più parole consecutive presenti nella scheda in elenco da "
           u"cercare e premere il pulsante Trova."_s;
    QTest::newRow("modify hint")
        << u"lblRigo03"_s << QRect(16, 480, 801, 20)
        << u"Per modificare una voce in elenco, selezionarla con un clic e premere il "
           u"pulsante Modifica attività."_s;
    QTest::newRow("total caption") << u"titValoreTotale"_s << QRect(16, 515, 300, 18)
                                   << u"TOTALE ATTIVITA':"_s;
    QTest::newRow("total") << u"lblTotale"_s << QRect(632, 514, 188, 20) << u"0"_s;
    QTest::newRow("Trova") << u"btnTrova"_s << QRect(710, 85, 105, 30) << u"Trova"_s;
    QTest::newRow("Chiudi") << u"btnChiudi"_s << QRect(8, 544, 160, 30) << u"Chiudi"_s;
    QTest::newRow("Aggiungi") << u"btnAggiungi"_s << QRect(261, 544, 150, 30) << u"Aggiungi attività"_s;
    QTest::newRow("Modifica") << u"btnModifica"_s << QRect(424, 544, 150, 30) << u"Modifica attività"_s;
    QTest::newRow("Stampa") << u"btnStampa"_s << QRect(665, 544, 160, 30) << u"Stampa riepilogo"_s;
    QTest::newRow("Salva") << u"btnSalva"_s << QRect(663, 488, 150, 30) << u"Salva"_s;
    QTest::newRow("entry Chiudi") << u"cmdClose"_s << QRect(663, 534, 150, 30) << u"Chiudi"_s;
    QTest::newRow("instructions") << u"titIstruzioni"_s << QRect(32, 367, 769, 26)
                                  << u"Immettere i dati nei campi sottostanti e premere Salva."_s;
    QTest::newRow("quick-find box") << u"txtTrova"_s << QRect(112, 90, 593, 22) << QString();
    QTest::newRow("list") << u"lstRecords"_s << QRect(16, 144, 801, 329) << QString();
    QTest::newRow("magnifier") << u"imgLente"_s << QRect(16, 80, 64, 41) << QString();
    QTest::newRow("title picture") << u"imgTitolo"_s << QRect(70, 14, 693, 48) << QString();
    QTest::newRow("explanation") << u"imgGestioneCosti"_s << QRect(25, 76, 783, 253) << QString();
    QTest::newRow("today") << u"impOggi"_s << QRect(272, 410, 22, 22) << QString();
}

void TestLavoriSvolti::listPanelControls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    openWindow();
    QWidget *widget = control(name);
    QCOMPARE(widget->geometry(), geometry);
    // Buttons are checked for text and hand cursor. Labels are checked for text, or for a drawn
    // pixmap when the row's text is empty. Other widgets, such as the find box and the list, are
    // checked for geometry only.
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QCOMPARE(button->text(), text);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (text.isEmpty())
            QVERIFY(!label->pixmap().isNull()); // every picture is drawn
        else
            QCOMPARE(label->text(), text);
    }
}

// The caption, place in the entry panel and maximum length of each field. Index 0 is the date,
// whose 10 characters fit "dd/MM/yyyy".
void TestLavoriSvolti::entryFields_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("maxLength");
    QTest::newRow("date") << 0 << u"Data:"_s << QRect(144, 410, 122, 22) << 10;
    QTest::newRow("activity") << 1 << u"Attività svolta:"_s << QRect(144, 442, 492, 22) << 50;
    QTest::newRow("place") << 2 << u"Luogo:"_s << QRect(144, 474, 250, 22) << 28;
    QTest::newRow("time") << 3 << u"Orario:"_s << QRect(144, 506, 250, 22) << 28;
    QTest::newRow("hours") << 4 << u"Totale ore:"_s << QRect(144, 538, 122, 22) << 28;
}

void TestLavoriSvolti::entryFields()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(int, maxLength);
    openWindow();
    click(u"btnAggiungi"_s);
    QLineEdit *edit = field(index);
    QCOMPARE(edit->geometry(), geometry);
    QCOMPARE(edit->maxLength(), maxLength);
    QVERIFY(edit->font().bold());
    QCOMPARE(edit->font().pointSize(), 12);
    // Builds the caption's name from the field's: "txtData" gives "lblData".
    auto *label = control<QLabel>(u"lbl"_s + kEntryOrder[index].mid(3));
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->geometry().x(), 32);
    QCOMPARE(label->width(), 100);
    QVERIFY(label->alignment() & Qt::AlignRight);
    // The buddy ties the caption to its field, so the caption's shortcut focuses that field.
    QCOMPARE(label->buddy(), edit);
    // The character after the last that fits is refused.
    edit->setFocus();
    // Types one character more than fits; with the date field that is 11 characters, and only 10
    // stay.
    QTest::keyClicks(edit, QString(maxLength + 1, u'W'));
    QCOMPARE(edit->text().size(), maxLength);
}

// Aggiungi puts focus in the date field. Each Enter moves focus to the next field and, after the
// hours field, back to the date. The focused field is painted Yellow and a left field AliceBlue,
// while the left edge stays SkyBlue either way. Five Enters save nothing: no message appears and
// the log stays at 0 bytes.
void TestLavoriSvolti::enterOrderAndHighlight()
{
    openWindow();
    click(u"btnAggiungi"_s);
    // The field's background as drawn, away from its text and border.
    const auto background = [](QLineEdit *edit) {
        // The pixel 4 from the right edge at mid-height. Text starts at the left, so this samples
        // only the field's fill.
        return edit->grab().toImage().pixelColor(edit->width() - 4, edit->height() / 2);
    };
    for (int i = 0; i < kEntryOrder.size(); ++i) {
        QLineEdit *current = field(i);
        QCOMPARE(QApplication::focusWidget(), current);
        QCOMPARE(background(current), Palette::Yellow);
        // Column 0 is the border, which stays SkyBlue whether or not the field has focus.
        QCOMPARE(current->grab().toImage().pixelColor(0, current->height() / 2), Palette::SkyBlue);
        QTest::keyClicks(current, u"ab"_s);
        QTest::keyClick(current, Qt::Key_Return);
        QCOMPARE(current->text(), u"ab"_s); // Enter adds nothing and saves nothing
        QCOMPARE(background(current), Palette::AliceBlue);
        QCOMPARE(current->grab().toImage().pixelColor(0, current->height() / 2), Palette::SkyBlue);
    }
    QCOMPARE(QApplication::focusWidget(), field(0));
    QVERIFY(m_doubles->platform.messages.isEmpty());
    QCOMPARE(QFileInfo(logPath()).size(), 0);
}

// Writes numbered(5 - k) for k = 1..4, giving entries numbered 4, 3, 2 and 1. The entry at k = 2
// is numbered 3, and its date is cleared. The listed lines are therefore 4, 2 and 1, and the total
// is 3.
void TestLavoriSvolti::listsEntriesInFileOrder()
{
    // Entry 2 has no date and is not listed; the others keep file order.
    QVERIFY(SampleWorkLog::write(logPath(), 4, [](int k) {
        WorkLogRecord entry = SampleWorkLog::numbered(5 - k);
        if (k == 2)
            entry[WorkLogField::Data].clear();
        return entry;
    }));
    openWindow();
    QCOMPARE(listLines(), QStringList({WorkLogList::line(SampleWorkLog::numbered(4)),
                                       WorkLogList::line(SampleWorkLog::numbered(2)),
                                       WorkLogList::line(SampleWorkLog::numbered(1))}));
    // Each column is padded to its field width. The activity "Manutenzione impianto 4" is 23
    // characters, plus 25 spaces, making 48. The place "Cantiere di Forlì 4" is 19 characters plus
    // 9, making 28. The time "08:00 - 12:00" is 13 characters plus 15, making 28.
    QCOMPARE(list()->line(0), u"Manutenzione impianto 4"_s + QString(25, u' ') +
                                  u"   Data: 05/03/2026  Luogo: Cantiere di Forlì 4"_s + QString(9, u' ') +
                                  u"  Orario: 08:00 - 12:00"_s + QString(15, u' ') + u"  Ore: 4"_s);
    QCOMPARE(control<QLabel>(u"lblTotale"_s)->text(), u"3"_s);
    // No line is selected on opening.
    QCOMPARE(list()->selectedRow(), -1);
    QCOMPARE(list()->font().family(), Fonts::courierNew(12).family());
    QCOMPARE(list()->font().pointSize(), 12);
    // Lines at least 1600 wide, with both scroll bars always shown, so a full line needs sideways
    // scrolling.
    QVERIFY(list()->lineWidth() >= 1600);
    QCOMPARE(list()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(list()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

// Lines wider than the list show from their first column, with the bar's
// thumb at its start; also when the list is filled again after the user
// scrolled it sideways.
void TestLavoriSvolti::longLinesShowFromTheirStart()
{
    QVERIFY(SampleWorkLog::write(logPath(), 3));
    openWindow();
    QScrollBar *bar = list()->horizontalScrollBar();
    // processEvents lets the list lay out before checking. A range with maximum above minimum
    // proves the lines are wider than the view. Row 0's rectangle must start at x = 0, and the
    // top-left pixel must fall on row 0.
    const auto showsStart = [&] {
        QCoreApplication::processEvents();
        QVERIFY(bar->maximum() > bar->minimum());
        QCOMPARE(bar->value(), bar->minimum());
        QCOMPARE(bar->sliderPosition(), bar->minimum());
        QCOMPARE(list()->visualRect(list()->model()->index(0, 0)).left(), 0);
        QCOMPARE(list()->indexAt(QPoint(1, 1)).row(), 0);
    };
    showsStart();
    // The thumb is drawn where the lines are: darker than the track, at the
    // start of the bar and then at its end.
    const auto thumbAtStart = [&] {
        // Samples the bar's grey level at one fifth and at four fifths of its width. Returns 1
        // when the start is darker, -1 when the end is darker, and 0 when they are equal.
        const QImage drawn = bar->grab().toImage();
        const int y = drawn.height() / 2;
        const int nearStart = qGray(drawn.pixel(drawn.width() / 5, y));
        const int nearEnd = qGray(drawn.pixel(drawn.width() * 4 / 5, y));
        return nearStart < nearEnd ? 1 : nearStart > nearEnd ? -1 : 0;
    };
    QCOMPARE(thumbAtStart(), 1);

    // Scrolls to the far right. Row 0's rectangle then starts left of the viewport, at a negative
    // x.
    bar->setValue(bar->maximum());
    QCOMPARE(thumbAtStart(), -1);
    QVERIFY(list()->visualRect(list()->model()->index(0, 0)).left() < 0);
    m_window->hide();
    m_window->show(); // lists the log again
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The log is listed anew rather than appended to: still 3 lines, and scrolled back to the
    // start.
    QCOMPARE(listLines().size(), 3);
    showsStart();
}

// Each entry takes 149 bytes, since five entries make 745 elsewhere. The log holds two whole
// entries, the second altered at byte 62 of its record, plus the first 100 bytes of a third entry.
void TestLavoriSvolti::damagedLogIsListed()
{
    // A partial record at the end and a length byte beyond its field.
    QByteArray bytes = SampleWorkLog::bytes(2);
    bytes[149 + 62] = char(200); // Luogo of entry 2
    bytes += SampleWorkLog::bytes(1).left(100);
    QVERIFY(QDir().mkpath(DataFiles::workLogDirectory()));
    m_dir->writeFile(u"Archivio_Lavori/Lavori_Dipendente_3.pro"_s, bytes);
    openWindow();
    // Only the two whole entries are listed, and opening the window leaves the file's bytes as
    // they were.
    QCOMPARE(list()->count(), 2);
    QCOMPARE(control<QLabel>(u"lblTotale"_s)->text(), u"2"_s);
    QCOMPARE(logBytes(), bytes);

    // A new entry takes the place of the partial one, whose bytes are kept
    // beside the log; the user is told once.
    click(u"btnAggiungi"_s);
    fillEntry({u"10/03/2026"_s, u"Sopralluogo"_s, u"Cesena"_s, u"9-10"_s, u"1"_s});
    click(u"btnSalva"_s);
    QCOMPARE(
        m_doubles->platform.messageTexts(),
        (QStringList{kAdded, u"Attenzione: la fine dell'archivio dei lavori svolti era danneggiata. I byte "
                             u"incompleti sono stati conservati nel file Lavori_Dipendente_3.pro.resto."_s}));
    // The kept bytes are everything from 2 × 149 = 298 on, that is, the 100 partial bytes. The new
    // entry becomes position 3, and the log grows to 447 bytes.
    QCOMPARE(m_dir->readFile(u"Archivio_Lavori/Lavori_Dipendente_3.pro.resto"_s), bytes.sliced(2 * 149));
    QCOMPARE(control<QLabel>(u"lblPosizione"_s)->text(), u"3"_s);
    const QByteArray after = logBytes();
    QCOMPARE(after.size(), 3 * 149);
    QCOMPARE(after.left(2 * 149), bytes.left(2 * 149));
}

// No number at all, 0 and -3 all count as having no saved record.
void TestLavoriSvolti::noRecordNoFile_data()
{
    QTest::addColumn<std::optional<qint64>>("number");
    QTest::newRow("new record") << std::optional<qint64>();
    QTest::newRow("zero") << std::optional<qint64>(0);
    QTest::newRow("negative") << std::optional<qint64>(-3);
}

void TestLavoriSvolti::noRecordNoFile()
{
    // Without a saved record's number there is no log to show or write.
    QFETCH(std::optional<qint64>, number);
    // Unlike openingState, nothing is created here. The program directory stays empty, not even an
    // Archivio_Lavori folder, and saving shows the access warning.
    openWindow(u"Rossi Mario"_s, number);
    QCOMPARE(list()->count(), 0);
    QVERIFY(control<QLabel>(u"lblFile"_s)->text().isEmpty());
    click(u"btnAggiungi"_s);
    fillEntry({u"10/03/2026"_s, u"Sopralluogo"_s, u"Cesena"_s, u"9-10"_s, u"1"_s});
    click(u"btnSalva"_s);
    QCOMPARE(m_doubles->platform.messageTexts(), QStringList{kAccessError});
    QCOMPARE(m_doubles->platform.lastMessage().kind, MessageKind::Warning);
    QVERIFY(control<QLabel>(u"lblPosizione"_s)->text().isEmpty());
    QVERIFY(QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// Entries 2 and 4 get the place "Ufficio Ravenna". All four are listed in file order, so they are
// rows 1 and 3. Typing "RAVENNA" still finds them, so the search ignores case.
void TestLavoriSvolti::quickFind()
{
    QVERIFY(SampleWorkLog::write(logPath(), 4, [](int k) {
        WorkLogRecord entry = SampleWorkLog::numbered(k);
        if (k == 2 || k == 4)
            entry[WorkLogField::Luogo] = u"Ufficio Ravenna"_s;
        return entry;
    }));
    openWindow();
    auto *box = control<QLineEdit>(u"txtTrova"_s);
    auto *trova = control<QPushButton>(u"btnTrova"_s);
    QTest::keyClicks(box, u"RAVENNA"_s);
    // Enter in the box only moves focus to Trova. Enter on Trova then finds row 1, and each
    // further press with the same text goes on to the next match, row 3.
    QTest::keyClick(box, Qt::Key_Return); // to Trova, no search
    QCOMPARE(QApplication::focusWidget(), trova);
    QCOMPARE(list()->currentRow(), -1);
    QTest::keyClick(trova, Qt::Key_Return);
    QCOMPARE(list()->currentRow(), 1);
    QTest::mouseClick(trova, Qt::LeftButton); // the same text steps on
    QCOMPARE(list()->currentRow(), 3);
    QVERIFY(m_doubles->platform.messages.isEmpty());
}

// Searching an empty list shows a plain message and moves nothing.
void TestLavoriSvolti::quickFindOnEmptyList()
{
    openWindow();
    control<QLineEdit>(u"txtTrova"_s)->setText(u"rossi"_s);
    click(u"btnTrova"_s);
    QCOMPARE(m_doubles->platform.messageTexts(),
             QStringList{u"Ricerca non applicabile: la lista non contiene nessuna voce."_s});
    QCOMPARE(m_doubles->platform.lastMessage().kind, MessageKind::Plain);
}

// Text typed into a field before Aggiungi is cleared when the entry panel opens.
void TestLavoriSvolti::addSavesTwiceAsOneEntry()
{
    QVERIFY(SampleWorkLog::write(logPath(), 4));
    openWindow();
    field(2)->setText(u"rimasto"_s);
    click(u"btnAggiungi"_s);
    QVERIFY(control(u"panCosti"_s)->isVisible());
    QVERIFY(!control(u"panContainer"_s)->isVisible());
    QCOMPARE(QApplication::focusWidget(), field(0));
    QVERIFY(field(2)->text().isEmpty());

    // The leading and trailing spaces are trimmed on save: " 1/3/2026" is stored as "1/3/2026".
    // The new entry takes position 5, after the four written, and the log grows to 5 × 149 = 745
    // bytes.
    fillEntry({u" 1/3/2026"_s, u"Sopralluogo  "_s, u"Cesena"_s, u"9-10"_s, u"1"_s});
    click(u"btnSalva"_s);
    QCOMPARE(m_doubles->platform.messageTexts(), QStringList{kAdded});
    QCOMPARE(m_doubles->platform.lastMessage().kind, MessageKind::Information);
    QCOMPARE(control<QLabel>(u"lblPosizione"_s)->text(), u"5"_s);
    QCOMPARE(QFileInfo(logPath()).size(), 745);
    QVERIFY(control(u"panCosti"_s)->isVisible());

    // A second Salva in the same panel overwrites entry 5 instead of appending. The size stays
    // 745, the message is kSaved, and the stored time becomes "9-11".
    field(3)->setText(u"9-11"_s);
    click(u"btnSalva"_s);
    QCOMPARE(m_doubles->platform.messageTexts(), QStringList({kAdded, kSaved}));
    QCOMPARE(QFileInfo(logPath()).size(), 745);
    WorkLogFile file(logPath());
    WorkLogRecord saved;
    QVERIFY(file.open() && file.read(5, saved));
    QCOMPARE(saved[WorkLogField::Data], u"1/3/2026"_s);
    QCOMPARE(saved[WorkLogField::Attivita], u"Sopralluogo"_s);
    QCOMPARE(saved[WorkLogField::Orario], u"9-11"_s);
    // The list is not rebuilt while the window is open.
    QCOMPARE(control<QLabel>(u"lblTotale"_s)->text(), u"4"_s);
}

// A "blank" field holds two spaces, so whitespace alone counts as empty. With several fields
// blank, the first in kEntryOrder is reported and focused: {0, 4} reports the date, and {2, 3, 4}
// reports the place.
void TestLavoriSvolti::saveNeedsEveryField_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("focus");
    QTest::addColumn<QString>("message");
    const QStringList all = {u"10/03/2026"_s, u"Sopralluogo"_s, u"Cesena"_s, u"9-10"_s, u"1"_s};
    const auto without = [&](std::initializer_list<int> empty) {
        QStringList values = all;
        for (int i : empty)
            values[i] = u"  "_s;
        return values;
    };
    QTest::newRow("date") << without({0, 4}) << 0
                          << u"Attenzione: per salvare la scheda è necessario indicare la data in cui "
                             u"l'attività è stata svolta."_s;
    QTest::newRow("activity") << without({1}) << 1
                              << u"Attenzione: per salvare la scheda è necessario indicare la tipologia di "
                                 u"attività svolta."_s;
    QTest::newRow("place before later ones")
        << without({2, 3, 4}) << 2
        << u"Attenzione: per salvare la scheda è necessario indicare il luogo in cui l'attività è stata "
           u"svolta."_s;
    QTest::newRow("time") << without({3}) << 3
                          << u"Attenzione: per salvare la scheda è necessario indicare l'orario in cui "
                             u"l'attività è stata svolta."_s;
    QTest::newRow("hours")
        << without({4}) << 4
        << u"Attenzione: per salvare la scheda è necessario indicare la durata totale in ore "
           u"dell'attività svolta."_s;
}

void TestLavoriSvolti::saveNeedsEveryField()
{
    QFETCH(QStringList, values);
    QFETCH(int, focus);
    QFETCH(QString, message);
    openWindow();
    click(u"btnAggiungi"_s);
    fillEntry(values);
    click(u"btnSalva"_s);
    QCOMPARE(m_doubles->platform.messageTexts(), QStringList{message});
    QCOMPARE(m_doubles->platform.lastMessage().kind, MessageKind::Warning);
    QCOMPARE(QApplication::focusWidget(), field(focus));
    // A refused save leaves the log at 0 bytes and shows no position.
    QCOMPARE(QFileInfo(logPath()).size(), 0);
    QVERIFY(control<QLabel>(u"lblPosizione"_s)->text().isEmpty());
}

// With an empty list, Modifica gives an information message. With entries listed but none
// selected, it gives a warning and the list panel stays.
void TestLavoriSvolti::modifyNeedsSelectedLine()
{
    openWindow();
    click(u"btnModifica"_s);
    QCOMPARE(m_doubles->platform.messageTexts(),
             QStringList{u"Modifica non applicabile: la lista non contiene nessuna voce."_s});
    QCOMPARE(m_doubles->platform.lastMessage().kind, MessageKind::Information);
    // Closes the first window and clears its message before the log is written, so the second half
    // starts from an unopened window.
    m_window.reset();

    QVERIFY(SampleWorkLog::write(logPath(), 2));
    m_doubles->platform.messages.clear();
    openWindow();
    click(u"btnModifica"_s);
    QCOMPARE(m_doubles->platform.messageTexts(),
             QStringList{u"Attenzione: selezionare una voce dall'elenco prima di premere il pulsante di "
                         u"modifica."_s});
    QCOMPARE(m_doubles->platform.lastMessage().kind, MessageKind::Warning);
    QVERIFY(control(u"panContainer"_s)->isVisible());
}

// Row 1 is entry 2. Modifica loads its five values and shows position 2. The save rewrites only
// bytes 149 to 297: the first record and everything from byte 298 keep their old bytes, and the
// size stays 745.
void TestLavoriSvolti::modifyOverwritesChosenEntry()
{
    QVERIFY(SampleWorkLog::write(logPath(), 5));
    const QByteArray before = logBytes();
    openWindow();
    selectLine(1);
    click(u"btnModifica"_s);
    QVERIFY(control(u"panCosti"_s)->isVisible());
    QVERIFY(!control(u"panContainer"_s)->isVisible());
    QCOMPARE(QApplication::focusWidget(), field(0));
    QCOMPARE(control<QLabel>(u"lblPosizione"_s)->text(), u"2"_s);
    const WorkLogRecord second = SampleWorkLog::numbered(2);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(field(i)->text(), second.values[std::size_t(i)]);

    field(1)->setText(u"Collaudo impianto"_s);
    click(u"btnSalva"_s);
    QCOMPARE(m_doubles->platform.messageTexts(), QStringList{kSaved});
    QCOMPARE(control<QLabel>(u"lblPosizione"_s)->text(), u"2"_s);
    const QByteArray after = logBytes();
    QCOMPARE(after.size(), 745);
    QCOMPARE(after.left(149), before.left(149));
    QCOMPARE(after.mid(298), before.mid(298));
    QVERIFY(after.mid(149, 149).contains("Collaudo impianto"));
}

// The loop rewrites the log and opens a new window for each row, so the second pass does not see
// the first pass's edit. Entry 2 keeps numbered(1)'s activity, so only rows 0 and 2 match. After
// each save, entries 1 and 2 keep hours "4" and entry 3 holds "8".
void TestLavoriSvolti::equalLinesEditLaterEntry()
{
    // Entries 1 and 3 give the same line: their activities differ only
    // after the 48 characters the line shows. Either line loads and
    // overwrites the later entry, 3; entry 1 stays as it was.
    const auto make = [](int k) {
        WorkLogRecord entry = SampleWorkLog::numbered(1);
        if (k != 2)
            entry[WorkLogField::Attivita] = QString(48, u'r') + (k == 1 ? u"AA"_s : u"BB"_s);
        return entry;
    };
    for (int row : {0, 2}) {
        QVERIFY(SampleWorkLog::write(logPath(), 3, make));
        openWindow();
        QCOMPARE(list()->line(0), list()->line(2));
        selectLine(row);
        click(u"btnModifica"_s);
        QCOMPARE(control<QLabel>(u"lblPosizione"_s)->text(), u"3"_s);
        QCOMPARE(field(1)->text(), make(3)[WorkLogField::Attivita]);
        field(4)->setText(u"8"_s);
        click(u"btnSalva"_s);
        WorkLogFile file(logPath());
        WorkLogRecord entry;
        QVERIFY(file.open());
        for (int k = 1; k <= 3; ++k) {
            QVERIFY(file.read(k, entry));
            QCOMPARE(entry[WorkLogField::TotOre], k == 3 ? u"8"_s : u"4"_s);
        }
    }
}

// The log is swapped for a folder after it was listed. Modifica then closes the window without any
// message and clears the list.
void TestLavoriSvolti::modifyFailureCloses()
{
    QVERIFY(SampleWorkLog::write(logPath(), 2));
    openWindow();
    selectLine(0);
    QVERIFY(QFile::remove(logPath()));
    QVERIFY(QDir().mkpath(logPath()));
    click(u"btnModifica"_s);
    QVERIFY(!m_window->isVisible());
    QVERIFY(m_doubles->platform.messages.isEmpty());
    QCOMPARE(list()->count(), 0); // cleared on closing
}

// Two ways a save can fail: the file cannot grow, or a folder stands where the file was.
void TestLavoriSvolti::saveFailureKeepsFileAndPanel_data()
{
    QTest::addColumn<bool>("folderInPlace");
    QTest::newRow("file cannot grow") << false;
    QTest::newRow("folder where the file is") << true;
}

void TestLavoriSvolti::saveFailureKeepsFileAndPanel()
{
    QFETCH(bool, folderInPlace);
    QVERIFY(SampleWorkLog::write(logPath(), 2));
    const QByteArray before = logBytes();
    openWindow();
    click(u"btnAggiungi"_s);
    const QStringList values = {u"10/03/2026"_s, u"Sopralluogo"_s, u"Cesena"_s, u"9-10"_s, u"1"_s};
    fillEntry(values);
    if (folderInPlace) {
        QVERIFY(QFile::remove(logPath()));
        QVERIFY(QDir().mkpath(logPath()));
        click(u"btnSalva"_s);
    } else {
        // Caps the file at 10 bytes beyond its size, less than one 149-byte entry. The limit is
        // lifted when this block ends, right after the click.
        const FileSizeLimit limit(before.size() + 10);
        click(u"btnSalva"_s);
    }
    // A write the system refused says why, in Italian.
    const QString cause =
        u"\n\r\n\rCausa indicata dal sistema: il file ha raggiunto la dimensione massima consentita."_s;
    QCOMPARE(m_doubles->platform.messageTexts(),
             QStringList{folderInPlace ? kAccessError : kAccessError + cause});
    QCOMPARE(m_doubles->platform.lastMessage().kind, MessageKind::Warning);
    // A failed save keeps the entry panel open with every typed value and no position, and leaves
    // the log as it was, or the folder still in place.
    QVERIFY(control(u"panCosti"_s)->isVisible());
    QVERIFY(control<QLabel>(u"lblPosizione"_s)->text().isEmpty());
    for (int i = 0; i < 5; ++i)
        QCOMPARE(field(i)->text(), values[i]);
    if (folderInPlace)
        QVERIFY(QFileInfo(logPath()).isDir());
    else
        QCOMPARE(logBytes(), before);
}

// Another program sharing the installation keeps the files beyond the
// wait: each step that needs the log says so and writes nothing.
void TestLavoriSvolti::busyLogIsReported_data()
{
    QTest::addColumn<QString>("step");
    QTest::newRow("opening") << u"opening"_s;
    QTest::newRow("modify") << u"btnModifica"_s;
    QTest::newRow("save") << u"btnSalva"_s;
}

// The short timeout keeps the wait brief. The other program's lock is taken before opening when
// the step is "opening", and otherwise just before the click. held() shows the lock was kept
// throughout. Every step shows the same busy warning and leaves the log's bytes unchanged.
void TestLavoriSvolti::busyLogIsReported()
{
    QFETCH(QString, step);
    QVERIFY(SampleWorkLog::write(logPath(), 2));
    const QByteArray before = logBytes();
    DataLock::setDefaultTimeout(100);
    std::optional<ForeignLock> other;
    if (step == u"opening"_s)
        other.emplace();
    openWindow();
    if (step == u"btnModifica"_s)
        selectLine(1);
    if (step == u"btnSalva"_s) {
        click(u"btnAggiungi"_s);
        fillEntry({u"10/03/2026"_s, u"Sopralluogo"_s, u"Cesena"_s, u"9-10"_s, u"1"_s});
    }
    if (!other) {
        other.emplace();
        click(step);
    }
    QVERIFY(other->held());
    QCOMPARE(m_doubles->platform.messageTexts(), QStringList{ArchiveTexts::busyError()});
    QCOMPARE(m_doubles->platform.lastMessage().kind, MessageKind::Warning);
    QCOMPARE(logBytes(), before);
    // What each step leaves behind: an empty list, a closed window, or the entry panel still open.
    if (step == u"opening"_s)
        QCOMPARE(list()->count(), 0);
    if (step == u"btnModifica"_s)
        QVERIFY(!m_window->isVisible());
    if (step == u"btnSalva"_s)
        QVERIFY(control(u"panCosti"_s)->isVisible());
}

void TestLavoriSvolti::todayFillsDate()
{
    // The platform double's fixed date stands in for the clock.
    m_doubles->platform.fixedToday = QDate(2026, 12, 9);
    openWindow();
    click(u"btnAggiungi"_s);
    field(0)->setText(u"01/01/2000"_s);
    auto *today = control(u"impOggi"_s);
    QCOMPARE(today->cursor().shape(), Qt::PointingHandCursor);
    // Clicks the centre of the 22 × 22 picture. Its date replaces the text already there, written
    // as "dd/MM/yyyy": 9 December 2026 gives "09/12/2026".
    QTest::mouseClick(today, Qt::LeftButton, {}, QPoint(11, 11));
    QCOMPARE(field(0)->text(), u"09/12/2026"_s);
}

void TestLavoriSvolti::printsList()
{
    QVERIFY(SampleWorkLog::write(logPath(), 3));
    openWindow();
    // Stampa prints at once, without a preview.
    click(u"btnStampa"_s);

    // The template's summary box and data band are compared with fixed heights, to within 1e-9.
    const Report::Template &summary = m_window->summaryList();
    QVERIFY(qAbs(summary.findObject(u"txtRiepilogo")->box.height() - 5 * 12.822) < 1e-9);
    QVERIFY(qAbs(summary.findBand(u"MasterData")->height - 74.11) < 1e-9);
    QCOMPARE(m_doubles->output.printed.size(), 1);
    QVERIFY(m_doubles->output.previewed.isEmpty());
    const Report::PreparedReport &printed = m_doubles->output.printed.first().report;
    QCOMPARE(printed.pages.first().item(u"txtTitolo")->lines, QStringList{u"Lavori svolti da Rossi Mario"_s});
    QStringList lines;
    for (const Report::PreparedPage &page : printed.pages)
        for (const Report::PreparedItem *item : page.itemsNamed(u"txtRiepilogo"))
            lines += item->lines;
    // The printed summary repeats the listed lines, then a dashed line and the total, here 3.
    QCOMPARE(lines,
             listLines() + QStringList({u"--------------------------"_s, u"TOTALE ATTIVITA':      3"_s}));
    QVERIFY(m_doubles->platform.messages.isEmpty());

    // What the paper says.
    if (!PdfText::available())
        QSKIP("pdftotext is not installed");
    const QString text = PdfText::extract(m_doubles->output.printed.first().pdf);
    QVERIFY(text.contains(u"Lavori svolti da Rossi Mario"_s));
    QVERIFY(text.contains(u"Manutenzione impianto 3"_s));
    QVERIFY(text.contains(u"Cantiere di Forlì 2"_s));
    QVERIFY(text.contains(u"TOTALE ATTIVITA':"_s));
}

void TestLavoriSvolti::printerRefusalIsReported()
{
    QVERIFY(SampleWorkLog::write(logPath(), 1));
    openWindow();
    // The double refuses the next print job. The window shows one error message carrying the
    // double's failure text, and it stays open.
    m_doubles->output.queuePrintResult(PrintResult::Failed);
    click(u"btnStampa"_s);
    QCOMPARE(m_doubles->platform.messages.size(), 1);
    QCOMPARE(m_doubles->platform.lastMessage().kind, MessageKind::Error);
    QVERIFY(m_doubles->platform.lastMessage().text.contains(m_doubles->output.failureText));
    QVERIFY(m_window->isVisible());
}

void TestLavoriSvolti::recordsWindowOpensLog()
{
    // The program's windows, the records window opened from the launcher.
    WindowRegistry windows;
    // Closing the registry's windows must not end the test run.
    windows.setQuitsApplication(false);
    Startup::registerWindows(windows);
    const QStringList names = windows.windowNames();
    // The work-log window is registered right after the employee-search window, and it is not kept
    // open between uses.
    QCOMPARE(names.indexOf(u"frmLavori_Svolti"_s), names.indexOf(u"frmTrovaDipendenti"_s) + 1);
    QVERIFY(!windows.isPersistent(u"frmLavori_Svolti"_s));

    QVERIFY(SampleArchive::write(DataFiles::archive(), 3));
    QVERIFY(SampleWorkLog::write(logPath(), 2));
    windows.openEmployeeArchive();
    frmDipendenti *records = windows.window<frmDipendenti>();
    QVERIFY(QTest::qWaitForWindowExposed(records));

    // A record not saved yet has no log: no window, no file.
    QTest::mouseClick(records->findChild<QWidget *>(u"btnLavori"_s), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(m_doubles->platform.messages.size(), 1);
    QVERIFY(m_doubles->platform.modalDriven.isEmpty());
    QCOMPARE(QDir(DataFiles::workLogDirectory()).entryList(QDir::Files),
             QStringList{u"Lavori_Dipendente_3.pro"_s});

    m_doubles->platform.messages.clear();
    namedControl<PictureButton>(records, u"cmdUltimo"_s)->click();
    QWidget *owner = nullptr;
    QString title;
    QString file;
    int lines = -1;
    // The modal runs inside the click, so its handler must be queued first. It reads the title,
    // the path and the line count, then closes the window with Chiudi and returns the dialog's
    // result.
    m_doubles->platform.queueModal([&](QDialog *dialog) {
        owner = dialog->parentWidget();
        title = dialog->findChild<QLabel *>(u"lblTitolo"_s)->text();
        file = dialog->findChild<QLabel *>(u"lblFile"_s)->text();
        lines = dialog->findChild<LineList *>(u"lstRecords"_s)->count();
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"btnChiudi"_s), Qt::LeftButton);
        return dialog->result();
    });
    QTest::mouseClick(records->findChild<QWidget *>(u"btnLavori"_s), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(m_doubles->platform.modalDriven, QStringList{u"frmLavori_Svolti"_s});
    // The records window owns the dialog, and its employee name comes from the sample archive's
    // record 3.
    QCOMPARE(owner, records);
    QCOMPARE(title, u"Lavori svolti da Dipendente 3"_s);
    QCOMPARE(file, logPath());
    QCOMPARE(lines, 2);
    // Once closed, the dialog is deleted: no frmLavori_Svolti child remains.
    QVERIFY(records->findChildren<frmLavori_Svolti *>().isEmpty()); // deleted once closed
    QVERIFY(m_doubles->platform.messages.isEmpty());
}

QTEST_MAIN(TestLavoriSvolti)
#include "tst_lavori_svolti.moc"
