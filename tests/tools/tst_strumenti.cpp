// The tools window frmStrumenti driven as a user drives it: opened from the
// launcher by its button or its key, its badge section listing the archive
// against the platform double's fixed day, badges chosen with the check
// boxes and handed to the sheets, and the archive failing to be read.
#include "ToolsFixture.h"

#include "app/ShellFixture.h"
#include "archive/ArchiveTexts.h"
#include "badges/BadgeSheetTexts.h"
#include "platform/FocusRing.h"
#include "platform/Palette.h"
#include "platform/PictureButton.h"
#include "support/Contrast.h"
#include "support/FakeReportOutput.h"
#include "support/HeadingClick.h"
#include "support/NamedControl.h"
#include "tools/Strumenti.h"
#include "tools/ToolsTexts.h"

#include <QAccessible>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// The caption is compared exactly, including its leading space.
const QString kCaption = u" Vallora - Strumenti"_s;

// The badge section's tree, found by its object name.
QTreeWidget *badgeList(QWidget *tools)
{
    return namedControl<QTreeWidget>(tools, u"lstTesserini"_s);
}

// Reads the record numbers from column 2, top to bottom, in the order the user sees them.
std::vector<qint64> listedNumbers(QWidget *tools)
{
    std::vector<qint64> numbers;
    QTreeWidget *list = badgeList(tools);
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        numbers.push_back(list->topLevelItem(i)->text(2).toLongLong());
    return numbers;
}

// Ticks a row with a mouse click on its check box rather than setCheckState, so the list's own
// click handling is tested. The test fails if the row is missing or the box stays unticked.
void tick(QWidget *tools, int row)
{
    QTreeWidget *list = badgeList(tools);
    QTreeWidgetItem *item = list->topLevelItem(row);
    QVERIFY(item);
    // A click on the check box, as the user ticks it.
    const QRect cell = list->visualItemRect(item);
    // The check indicator sits at the start of column 0. The click point lies inside it, a few
    // pixels past its middle, on the row's vertical centre.
    const int box = list->style()->pixelMetric(QStyle::PM_IndicatorWidth);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      QPoint(cell.left() + box / 2 + 4, cell.center().y()));
    QCOMPARE(item->checkState(0), Qt::Checked);
}

// Both picture buttons and ordinary controls get a left click at their centre.
void click(QWidget *tools, const QString &name)
{
    QWidget *control = namedControl(tools, name);
    if (auto *picture = qobject_cast<PictureButton *>(control))
        QTest::mouseClick(picture, Qt::LeftButton);
    else
        QTest::mouseClick(control, Qt::LeftButton);
}

// What the sheets' openers were handed.
struct SheetRequests
{
    // Each preview call's record numbers, in the order they were handed.
    QList<std::vector<qint64>> previewed;
    QList<std::vector<qint64>> printed;
    // Counts calls to the calibration opener, which receives no numbers.
    int calibrations = 0;

    // Replaces the window's sheet openers so that no sheet is built; it must run before any
    // command is pressed.
    void attach(frmStrumenti &tools)
    {
        tools.openers().sheets.preview = [this](QWidget *, const std::vector<qint64> &n) {
            previewed.append(n);
        };
        tools.openers().sheets.print = [this](QWidget *, const std::vector<qint64> &n) { printed.append(n); };
        tools.openers().sheets.calibration = [this](QWidget *) { ++calibrations; };
    }
};

// The window on its own, over the sample archive, shown.
struct ToolsWindow
{
    // The archive is not written here. Each test writes it before show(), or leaves it out on
    // purpose.
    ToolsWindow()
    {
        Resources::init();
        Fonts::install();
    }
    // The openers are attached before the window shows, so every command pressed afterwards is
    // recorded.
    void show()
    {
        requests.attach(window);
        window.show();
    }
    // Declared before the window, so the folder is made before the window and removed after it.
    TempProgramDir dir;
    FakePlatform platform;
    SheetRequests requests;
    frmStrumenti window{nullptr};
};

} // namespace

class TestStrumenti : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensFromLauncher_data();
    void opensFromLauncher();
    void launcherButton();
    void listsExpiringBadges();
    void daysAsked();
    void chosenReachSheets_data();
    void chosenReachSheets();
    void keyboardChoice();
    void listSortsByHeadings();
    void nothingChosen();
    void calibration();
    void sheetsFromLauncher();
    void archiveNotRead();
    void listFollowsTheArchive();
    void expiringBadgeOpensItsRecord();
    void help();
    void statusLineSaysTheSection();
    void tabReachesEveryCommand_data();
    void tabReachesEveryCommand();
    void accessibleNames_data();
    void accessibleNames();
};

void TestStrumenti::opensFromLauncher_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("button") << false;
    // Alt+S is the shortcut named in the launcher button's tooltip.
    QTest::newRow("Alt+S") << true;
}

void TestStrumenti::opensFromLauncher()
{
    QFETCH(bool, byKey);
    ShellFixture shell;
    QVERIFY(ToolsSample::writeArchive());
    // The launcher must be the active window for Alt+S to reach it.
    QWidget *launcher = shell.window(u"frmAvvio"_s);
    launcher->show();
    launcher->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(launcher));

    QString caption;
    QWidget *parent = nullptr;
    std::vector<qint64> listed;
    // The tools window runs modal. The handler reads it while it is open, then rejects it to close
    // it.
    shell.platform.queueModal([&](QDialog *dialog) {
        caption = dialog->windowTitle();
        parent = dialog->parentWidget();
        listed = listedNumbers(dialog);
        return int(QDialog::Rejected);
    });
    if (byKey)
        QTest::keyClick(launcher, Qt::Key_S, Qt::AltModifier);
    else
        QTest::mouseClick(shell.control(u"frmAvvio"_s, u"imgStrumenti"_s), Qt::LeftButton);
    // Exactly one modal window is driven, and it is the tools window.
    QCOMPARE(shell.platform.modalDriven, QStringList{u"frmStrumenti"_s});
    QCOMPARE(caption, kCaption);
    // The tools window is parented to the launcher.
    QCOMPARE(parent, launcher);
    // Shown, it has read the archive.
    QCOMPARE(listed, ToolsSample::kListed30);
    // The launcher stays where it was.
    QVERIFY(launcher->isVisible());
}

void TestStrumenti::launcherButton()
{
    ShellFixture shell;
    auto *button = shell.control<PictureButton>(u"frmAvvio"_s, u"imgStrumenti"_s);
    QCOMPARE(button->toolTip(), u"Strumenti (Alt+S)"_s);
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    // In the free space at the foot, between the splash and exit icons,
    // over none of the launcher's pictures.
    const QRect place = button->geometry();
    // The button is 48 by 48 pixels.
    QCOMPARE(place.size(), QSize(48, 48));
    // Every direct sibling except the one named shpSfondo must lie clear of the button.
    for (QWidget *other : button->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (other != button && other->objectName() != u"shpSfondo"_s)
            QVERIFY2(!other->geometry().intersects(place), qPrintable(other->objectName()));
    }
    // The button lies right of imgCopyright and left of imgEsci.
    QVERIFY(place.left() > shell.control(u"frmAvvio"_s, u"imgCopyright"_s)->geometry().right());
    QVERIFY(place.right() < shell.control(u"frmAvvio"_s, u"imgEsci"_s)->geometry().left());
}

void TestStrumenti::listsExpiringBadges()
{
    ToolsWindow tools;
    QVERIFY(ToolsSample::writeArchive());
    tools.show();
    // On opening, the first section is current and the days field holds 30.
    QCOMPARE(namedControl<QListWidget>(&tools.window, u"lstSezioni"_s)->currentItem()->text(),
             u"Tesserini in scadenza"_s);
    QCOMPARE(namedControl<QSpinBox>(&tools.window, u"txtGiorni"_s)->value(), 30);
    QTreeWidget *list = badgeList(&tools.window);
    QStringList lines;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = list->topLevelItem(i);
        lines.append(QStringList{item->text(0), item->text(1), item->text(2), item->text(3)}.join(u'|'));
        // Nothing is chosen until the user chooses.
        QCOMPARE(item->checkState(0), Qt::Unchecked);
    }
    // Expiries sort by date, with the unreadable one last, which gives the kListed30 order 8, 3,
    // 7, 2, 5, 4. Days count from the double's today, 15/03/2026: 02/01/2025 is 437 days before,
    // 01/03/2026 is 14 before, 20/03/2026 is 5 ahead, and 14/04/2026 is 30 ahead, with the limit
    // included.
    QCOMPARE(lines, (QStringList{
                        u"02/01/2025|Ricci Ugo|8|Scaduto da 437 giorni"_s,
                        u"01/03/2026|Verdi Luca|3|Scaduto da 14 giorni"_s,
                        u"15/03/2026|Esposito Carlo|7|Scade oggi"_s,
                        u"20/03/2026|Bianchi Anna|2|Scade tra 5 giorni"_s,
                        u"14/04/2026|Gallo Piero|5|Scade tra 30 giorni"_s,
                        u"31/02/2026|Neri Paola|4|Data di scadenza non leggibile"_s,
                    }));
    // The expired in red, the unreadable date in a colour of its own; the
    // others as any line. Each mark reads on the plain and the alternate
    // rows, and the two marks are not taken for each other.
    const QColor expired = list->topLevelItem(0)->foreground(1).color();
    // Record 3's state column carries the same colour as record 8's name column.
    QCOMPARE(list->topLevelItem(1)->foreground(3).color(), expired);
    // Record 7, expiring today, keeps the default brush.
    QCOMPARE(list->topLevelItem(2)->foreground(1).style(), Qt::NoBrush);
    const QColor unreadable = list->topLevelItem(5)->foreground(1).color();
    // A hue within 20 degrees of 0 on the HSV wheel, which is red.
    QVERIFY(expired.hsvHue() < 20 || expired.hsvHue() > 340);
    for (const QColor &mark : {expired, unreadable}) {
        // Each mark must reach a contrast ratio of at least 4.5 to 1 against both white and the
        // alternate row colour.
        QVERIFY2(contrastRatio(mark, Palette::White) >= 4.5, qPrintable(mark.name()));
        QVERIFY2(contrastRatio(mark, Palette::GridAlternateRow) >= 4.5, qPrintable(mark.name()));
    }
    // The two marks must be at least 60 degrees of hue apart.
    QVERIFY2(hueDistance(expired, unreadable) >= 60, qPrintable(unreadable.name()));
    QCOMPARE(namedControl<QLabel>(&tools.window, u"lblConteggio"_s)->text(),
             u"6 tesserini scadono entro 30 giorni o sono già scaduti: 0 scelti."_s);
    // Listing the badges raised no message.
    QVERIFY(tools.platform.messages.isEmpty());
}

void TestStrumenti::daysAsked()
{
    ToolsWindow tools;
    QVERIFY(ToolsSample::writeArchive());
    tools.show();
    auto *days = namedControl<QSpinBox>(&tools.window, u"txtGiorni"_s);
    days->selectAll();
    // Typing into the spin box alone does not relist; Return is needed.
    QTest::keyClicks(days, u"5"_s);
    // Typed, not yet asked for: the list stays.
    QCOMPARE(listedNumbers(&tools.window), ToolsSample::kListed30);
    QTest::keyClick(days, Qt::Key_Return);
    // At 5 days, Gallo Piero (record 5), due in 30, drops out. Bianchi Anna, due in exactly 5,
    // stays because the limit is included, and the unreadable record 4 stays too.
    QCOMPARE(listedNumbers(&tools.window), (std::vector<qint64>{8, 3, 7, 2, 4}));

    // Aggiorna reads the archive again: a record added meanwhile appears.
    QVERIFY(SampleArchive::write(DataFiles::archive(), 9, [](int n) {
        // The archive is rewritten with nine records. The ninth copies record 1 but gets a new
        // name and an expiry one day after today.
        EmployeeRecord record = ToolsSample::employee(n == 9 ? 1 : n);
        if (n == 9) {
            record[EmployeeField::Dipendente] = u"Conti Ivo"_s;
            record[EmployeeField::DataSca] = u"16/03/2026"_s;
        }
        return record;
    }));
    click(&tools.window, u"cmdAggiorna"_s);
    // Record 9, due in 1 day, sorts between record 7 (today) and record 2 (in 5 days).
    QCOMPARE(listedNumbers(&tools.window), (std::vector<qint64>{8, 3, 7, 9, 2, 4}));

    days->selectAll();
    // At 0 days only the expired, today's and the unreadable badges remain, so record 9's single
    // day is too far. Enter on the keypad also applies the value.
    QTest::keyClicks(days, u"0"_s);
    QTest::keyClick(days, Qt::Key_Enter);
    QCOMPARE(listedNumbers(&tools.window), (std::vector<qint64>{8, 3, 7, 4}));
    // Zero days changes the wording to "scadono oggi".
    QCOMPARE(namedControl<QLabel>(&tools.window, u"lblConteggio"_s)->text(),
             u"4 tesserini scadono oggi o sono già scaduti: 0 scelti."_s);
}

void TestStrumenti::chosenReachSheets_data()
{
    QTest::addColumn<QList<int>>("ticked"); // rows of the list, before the commands
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QList<int>>("tickedAfter");
    QTest::addColumn<std::vector<qint64>>("numbers");
    QTest::addColumn<QString>("chosen");

    // Rows 1 and 3 are records 3 and 2, handed over in list order.
    QTest::newRow("two ticked") << QList<int>{1, 3} << QStringList{} << QList<int>{}
                                << std::vector<qint64>{3, 2} << u"2 scelti"_s;
    // A badge with an unreadable expiry can still be chosen.
    QTest::newRow("unreadable date ticked")
        << QList<int>{5} << QStringList{} << QList<int>{} << std::vector<qint64>{4} << u"1 scelto"_s;
    // One row is ticked, then Tutti chooses all six.
    QTest::newRow("all") << QList<int>{1} << QStringList{u"cmdTutti"_s} << QList<int>{}
                         << ToolsSample::kListed30 << u"6 scelti"_s;
    // Tutti followed by Nessuno clears everything, then row 2, record 7, is ticked alone.
    QTest::newRow("none, then one") << QList<int>{} << QStringList{u"cmdTutti"_s, u"cmdNessuno"_s}
                                    << QList<int>{2} << std::vector<qint64>{7} << u"1 scelto"_s;
}

void TestStrumenti::chosenReachSheets()
{
    QFETCH(QList<int>, ticked);
    QFETCH(QStringList, commands);
    QFETCH(QList<int>, tickedAfter);
    QFETCH(std::vector<qint64>, numbers);
    QFETCH(QString, chosen);
    ToolsWindow tools;
    QVERIFY(ToolsSample::writeArchive());
    tools.show();
    for (int row : ticked)
        tick(&tools.window, row);
    for (const QString &command : commands)
        click(&tools.window, command);
    for (int row : tickedAfter)
        tick(&tools.window, row);
    // The total stays at 6; only the chosen part changes, using the singular "scelto" for one.
    QCOMPARE(namedControl<QLabel>(&tools.window, u"lblConteggio"_s)->text(),
             u"6 tesserini scadono entro 30 giorni o sono già scaduti: %1."_s.arg(chosen));

    click(&tools.window, u"cmdAnteprima"_s);
    click(&tools.window, u"cmdStampa"_s);
    // Preview and print are each handed the same numbers, once each.
    QCOMPARE(tools.requests.previewed, QList<std::vector<qint64>>{numbers});
    QCOMPARE(tools.requests.printed, QList<std::vector<qint64>>{numbers});
    QVERIFY(tools.platform.messages.isEmpty());
}

void TestStrumenti::listSortsByHeadings()
{
    ToolsWindow tools;
    QVERIFY(ToolsSample::writeArchive());
    tools.show();
    // The window is made active so that heading clicks and key presses reach it.
    tools.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&tools.window));
    QTreeWidget *list = badgeList(&tools.window);
    clickHeading(list->header(), ExpiringBadgesSection::NameColumn);
    // Sorted by name: Bianchi, Esposito, Gallo, Neri, Ricci, Verdi.
    const std::vector<qint64> byName = {2, 7, 5, 4, 8, 3};
    QCOMPARE(listedNumbers(&tools.window), byName);
    // Chosen as listed; listed again, still by name.
    tick(&tools.window, 0);
    // Rows 0 and 5 in name order are records 2 and 3, and chosen() returns them in listed order.
    tick(&tools.window, 5);
    QCOMPARE(tools.window.badges()->chosen(), (std::vector<qint64>{2, 3}));
    // Relisting keeps the current sort.
    click(&tools.window, u"cmdAggiorna"_s);
    QCOMPARE(listedNumbers(&tools.window), byName);
    // A second click sorts descending; a third brings back the expiry order.
    clickHeading(list->header(), ExpiringBadgesSection::NameColumn);
    QCOMPARE(listedNumbers(&tools.window), (std::vector<qint64>{3, 8, 4, 5, 7, 2}));
    clickHeading(list->header(), ExpiringBadgesSection::NameColumn);
    QCOMPARE(listedNumbers(&tools.window), ToolsSample::kListed30);

    // The same from the keyboard: the record's number by value, the expiry
    // by date whatever the text says (the unreadable last).
    list->setFocus();
    // Ctrl with 3 sorts by record number.
    QTest::keyClick(list, Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(listedNumbers(&tools.window), (std::vector<qint64>{2, 3, 4, 5, 7, 8}));
    QTest::keyClick(list, Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(listedNumbers(&tools.window), ToolsSample::kListed30);
    // Ctrl with 1 and Ctrl with 4 both give the expiry order, so the state column sorts by date
    // rather than by its text.
    QTest::keyClick(list, Qt::Key_4, Qt::ControlModifier);
    QCOMPARE(listedNumbers(&tools.window), ToolsSample::kListed30);
}

void TestStrumenti::keyboardChoice()
{
    // The list and its check boxes without the mouse: arrows and Space.
    ToolsWindow tools;
    // Each test writes its own archive; this one checks choosing without the mouse.
    QVERIFY(ToolsSample::writeArchive());
    tools.show();
    QTreeWidget *list = badgeList(&tools.window);
    list->setFocus();
    list->setCurrentItem(list->topLevelItem(0));
    // Down moves to row 1, record 3, and Space ticks it.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Space);
    // End moves to row 5, record 4, and Space ticks it.
    QTest::keyClick(list, Qt::Key_End);
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(tools.window.badges()->chosen(), (std::vector<qint64>{3, 4}));
    // Space again unticks record 4, leaving record 3 alone.
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(tools.window.badges()->chosen(), (std::vector<qint64>{3}));
    QCOMPARE(namedControl<QLabel>(&tools.window, u"lblConteggio"_s)->text(),
             u"6 tesserini scadono entro 30 giorni o sono già scaduti: 1 scelto."_s);
}

void TestStrumenti::nothingChosen()
{
    ToolsWindow tools;
    QVERIFY(ToolsSample::writeArchive());
    tools.show();
    // Preview with nothing chosen gives the warning.
    click(&tools.window, u"cmdAnteprima"_s);
    click(&tools.window, u"cmdTutti"_s);
    // Tutti then Nessuno leaves nothing chosen again, so Stampa gives the same warning.
    click(&tools.window, u"cmdNessuno"_s);
    click(&tools.window, u"cmdStampa"_s);
    const QString said =
        u"Nessun tesserino scelto.\r\n\r\nSpuntare nella lista i tesserini da stampare, oppure "
        u"fare clic su Tutti."_s;
    QCOMPARE(tools.platform.messageTexts(), (QStringList{said, said}));
    QCOMPARE(tools.platform.lastMessage().kind, MessageKind::Information);
    // Neither opener was called.
    QVERIFY(tools.requests.previewed.isEmpty());
    QVERIFY(tools.requests.printed.isEmpty());
}

void TestStrumenti::calibration()
{
    // The calibration page needs no badge chosen, nor any archive.
    ToolsWindow tools;
    // No archive is written, so the list is empty.
    tools.show();
    QCOMPARE(badgeList(&tools.window)->topLevelItemCount(), 0);
    click(&tools.window, u"cmdTaratura"_s);
    QCOMPARE(tools.requests.calibrations, 1);
    QVERIFY(tools.platform.messages.isEmpty());
}

void TestStrumenti::sheetsFromLauncher()
{
    // Opened from the launcher, the chosen badges reach the badge sheets,
    // whose pages go to the report output.
    ShellFixture shell;
    // Records the reports that the badge sheets produce when opened from the shell.
    FakeReportOutput output(shell.dir.path());
    QVERIFY(ToolsSample::writeArchive());
    // Rows 1 and 4 at 30 days are Verdi Luca and Gallo Piero.
    shell.platform.queueModal([&](QDialog *dialog) {
        tick(dialog, 1); // Verdi Luca
        tick(dialog, 4); // Gallo Piero
        click(dialog, u"cmdAnteprima"_s);
        click(dialog, u"cmdStampa"_s);
        click(dialog, u"cmdTaratura"_s);
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(shell.control(u"frmAvvio"_s, u"imgStrumenti"_s), Qt::LeftButton);
    QCOMPARE(shell.platform.modalDriven, QStringList{u"frmStrumenti"_s});
    // The sheets previewed, then printed; the calibration page previewed,
    // to be printed or saved as PDF from there.
    QCOMPARE(output.previewed.size(), 2);
    // Two previews (the sheets, then the calibration page) and one print.
    QCOMPARE(output.printed.size(), 1);
    QCOMPARE(output.previewed[1].report.title, BadgeSheetTexts::calibrationName());
    // Gathers every line of every page item, so a name anywhere in the report is found.
    for (const Report::PreparedReport &report : {output.previewed[0].report, output.printed[0].report}) {
        QString text;
        for (const auto &page : report.pages)
            for (const auto &item : page.items)
                text += item.lines.join(u'\n') + u'\n';
        QVERIFY2(text.contains(u"Verdi Luca"_s) && text.contains(u"Gallo Piero"_s), qPrintable(text));
        // Ricci Ugo, in row 0 and left unticked, does not appear.
        QVERIFY(!text.contains(u"Ricci Ugo"_s));
    }
}

void TestStrumenti::archiveNotRead()
{
    ToolsWindow tools;
    // A folder in the archive file's place makes reading fail.
    QVERIFY(QDir(tools.dir.path()).mkdir(u"Archivio_Dipendenti.pro"_s));
    tools.show();
    // Showing the window gives one plain message.
    QCOMPARE(tools.platform.messages.size(), 1);
    QCOMPARE(tools.platform.lastMessage().kind, MessageKind::Plain);
    QVERIFY(!tools.platform.lastMessage().text.isEmpty());
    QCOMPARE(badgeList(&tools.window)->topLevelItemCount(), 0);
    QCOMPARE(namedControl<QLabel>(&tools.window, u"lblConteggio"_s)->text(),
             u"L'archivio non è stato letto: la lista è vuota."_s);
    // The archive back in place, Aggiorna lists it.
    QVERIFY(QDir(tools.dir.path()).rmdir(u"Archivio_Dipendenti.pro"_s));
    // The folder is removed and the archive written in its place.
    QVERIFY(ToolsSample::writeArchive());
    click(&tools.window, u"cmdAggiorna"_s);
    QCOMPARE(listedNumbers(&tools.window), ToolsSample::kListed30);
    // The successful relist adds no further message.
    QCOMPARE(tools.platform.messages.size(), 1);
}

// A record saved elsewhere since the list was made (its badge renewed):
// the list shown again follows the archive without Aggiorna, the badges
// chosen kept chosen.
void TestStrumenti::listFollowsTheArchive()
{
    ToolsWindow tools;
    QVERIFY(ToolsSample::writeArchive());
    tools.show();
    QCOMPARE(listedNumbers(&tools.window), ToolsSample::kListed30);
    QTreeWidget *list = badgeList(&tools.window);
    // The box is ticked directly, because this test is about the tick surviving a relist.
    list->topLevelItem(1)->setCheckState(0, Qt::Checked); // record 3
    // The same records are written, but record 8's expiry moves to 2030, outside the 30 days.
    QVERIFY(SampleArchive::write(DataFiles::archive(), int(std::size(ToolsSample::kEmployees)), [](int n) {
        EmployeeRecord record = ToolsSample::employee(n);
        if (n == 8)
            record[EmployeeField::DataSca] = u"02/01/2030"_s; // renewed
        return record;
    }));
    auto *sections = namedControl<QListWidget>(&tools.window, u"lstSezioni"_s);
    // Leaving the section and coming back relists it without Aggiorna.
    sections->setCurrentRow(1);
    sections->setCurrentRow(0);
    // Record 8 is gone; record 3 moves to row 0 and is still ticked.
    QCOMPARE(listedNumbers(&tools.window), (std::vector<qint64>{3, 7, 2, 5, 4}));
    QCOMPARE(list->topLevelItem(0)->checkState(0), Qt::Checked);
    QCOMPARE(tools.platform.messages.size(), 0);
}

// Enter on an expiring badge, as a double-click, opens its record.
void TestStrumenti::expiringBadgeOpensItsRecord()
{
    ToolsWindow tools;
    QVERIFY(ToolsSample::writeArchive());
    std::vector<std::pair<qint64, QString>> opened;
    RecordToCorrect asked;
    // The record opener is replaced so the request can be captured.
    tools.window.openers().record = [&](QWidget *, const RecordToCorrect &request) {
        opened.emplace_back(request.number, request.record[EmployeeField::Dipendente]);
        asked = request;
    };
    tools.show();
    tools.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&tools.window));
    QTreeWidget *list = badgeList(&tools.window);
    list->setFocus();
    // Row 2 is record 7, which expires today.
    list->setCurrentItem(list->topLevelItem(2)); // record 7
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(opened, (std::vector<std::pair<qint64, QString>>{{7, u"Esposito Carlo"_s}}));
    // To be renewed: the cursor goes to the expiry, the line says why.
    QCOMPARE(asked.field, EmployeeField::DataSca);
    QCOMPARE(asked.why, u"Scheda 7 aperta dai tesserini in scadenza. Esposito Carlo: Scade oggi."_s);
}

void TestStrumenti::help()
{
    ShellFixture shell;
    QString topic;
    // The outer handler drives the tools window. The inner one, queued from inside it, answers the
    // next modal window: the help opened by imgGuida.
    shell.platform.queueModal([&](QDialog *dialog) {
        shell.platform.queueModal([&](QDialog *help) {
            topic = namedControl<QLabel>(help, u"lblTitolo"_s)->text();
            return int(QDialog::Rejected);
        });
        click(dialog, u"imgGuida"_s);
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(shell.control(u"frmAvvio"_s, u"imgStrumenti"_s), Qt::LeftButton);
    // Both modal windows are driven, in this order.
    QCOMPARE(shell.platform.modalDriven, (QStringList{u"frmStrumenti"_s, u"frmGuida"_s}));
    QCOMPARE(topic, u"Strumenti"_s);
}

void TestStrumenti::statusLineSaysTheSection()
{
    ToolsWindow tools;
    tools.show();
    QLabel *status = tools.window.panInfo();
    QListWidget *sections = tools.window.lstSezioni();
    // Opened, the first section is shown and the line says what it is for.
    QCOMPARE(status->text(), ToolsTexts::Badges::about());
    const QString abouts[] = {ToolsTexts::Badges::about(),    ToolsTexts::Archive::about(),
                              ToolsTexts::Import::about(),    ToolsTexts::Backups::about(),
                              ToolsTexts::Deadlines::about(), ToolsTexts::Privacy::about()};
    // Six sections, each with its own about text, in list order.
    QCOMPARE(sections->count(), int(std::size(abouts)));
    sections->setFocus();
    // Down steps through rows 1 to 5; the stack follows each step and the status line changes with
    // it.
    for (int row = 1; row < sections->count(); ++row) {
        QTest::keyClick(sections, Qt::Key_Down);
        QCOMPARE(tools.window.stkSezioni()->currentIndex(), row);
        QCOMPARE(status->text(), abouts[row]);
    }
    // Shown again, it starts over at the first section.
    tools.window.hide();
    // Hiding and showing the window resets it to the first section.
    tools.window.show();
    QCOMPARE(status->text(), abouts[0]);
}

void TestStrumenti::tabReachesEveryCommand_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key"); // pressing it; none for a control that is not pressed
    // A key of 0 marks a control that is not pressed.
    QTest::newRow("days") << u"txtGiorni"_s << 0;
    QTest::newRow("list as wide as the section") << u"lstTesserini"_s << 0;
    QTest::newRow("preview") << u"cmdAnteprima"_s << int(Qt::Key_Space);
    QTest::newRow("print") << u"cmdStampa"_s << int(Qt::Key_Return);
    QTest::newRow("calibration") << u"cmdTaratura"_s << int(Qt::Key_Space);
    QTest::newRow("help") << u"imgGuida"_s << int(Qt::Key_Return);
    QTest::newRow("exit") << u"imgEsci"_s << int(Qt::Key_Space);
    QTest::newRow("sections") << u"lstSezioni"_s << 0;
}

// From the days field, where the window opens, Tab reaches each command,
// pictures included, with the ring whole around it, and Space or Enter
// presses it.
void TestStrumenti::tabReachesEveryCommand()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    ToolsWindow tools;
    tools.show();
    tools.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&tools.window));
    QWidget *wanted = namedControl(&tools.window, control);
    // Focus starts in the days field.
    QCOMPARE(QApplication::focusWidget(), namedControl(&tools.window, u"txtGiorni"_s));
    // The loop stops at 40 presses, so a control left out of the tab chain fails the comparison
    // instead of looping forever.
    for (int tab = 0; tab < 40 && QApplication::focusWidget() != wanted; ++tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), wanted);

    // The ring follows the focused control. It sits in an ancestor of that control, lies fully
    // inside its host, and matches FocusRing::around for it.
    FocusRing *ring = FocusRing::current();
    QVERIFY(ring && ring->isVisible());
    QCOMPARE(ring->target(), wanted);
    QWidget *host = ring->parentWidget();
    QVERIFY(host->isAncestorOf(wanted));
    QVERIFY(host->rect().contains(ring->geometry()));
    QCOMPARE(ring->geometry(), FocusRing::around(wanted, host));

    // Only picture buttons are pressed here: the row's key is sent and exactly one clicked signal
    // is expected.
    if (auto *picture = qobject_cast<PictureButton *>(wanted)) {
        QSignalSpy clicked(picture, &PictureButton::clicked);
        QTest::keyClick(picture, Qt::Key(key));
        QCOMPARE(clicked.count(), 1);
    }
}

void TestStrumenti::accessibleNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    const int button = QAccessible::PushButton;
    QTest::newRow("days") << u"txtGiorni"_s << int(QAccessible::SpinBox)
                          << u"Tesserini che scadono entro: giorni"_s;
    QTest::newRow("badges") << u"lstTesserini"_s << int(QAccessible::Tree) << u"Tesserini in scadenza"_s;
    QTest::newRow("sections") << u"lstSezioni"_s << int(QAccessible::List) << u"Sezioni degli strumenti"_s;
    // A button by its label (its hint the description), a picture by its hint.
    QTest::newRow("all") << u"cmdTutti"_s << button << u"Tutti"_s;
    QTest::newRow("preview") << u"cmdAnteprima"_s << button
                             << u"Anteprima dei tesserini scelti su fogli A4."_s;
    QTest::newRow("print") << u"cmdStampa"_s << button << u"Stampa i tesserini scelti su fogli A4."_s;
    QTest::newRow("calibration")
        << u"cmdTaratura"_s << button
        << u"Mostra la pagina di taratura, da stampare o salvare in PDF, per regolare i margini della "
           u"stampante."_s;
    QTest::newRow("exit") << u"imgEsci"_s << button << u"Esci da questo ambiente di lavoro."_s;
}

void TestStrumenti::accessibleNames()
{
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    ToolsWindow tools;
    tools.show();
    QAccessibleInterface *reader =
        QAccessible::queryAccessibleInterface(namedControl(&tools.window, control));
    QVERIFY(reader);
    // Role and name are read through the control's accessibility interface, as a screen reader
    // reads them.
    QCOMPARE(int(reader->role()), role);
    QCOMPARE(reader->text(QAccessible::Name), name);

    // And the launcher's button.
    ShellFixture shell;
    // A shell is built alongside, and the launcher's picture button must read as a push button
    // named Strumenti.
    QAccessibleInterface *launcherButton =
        QAccessible::queryAccessibleInterface(shell.control(u"frmAvvio"_s, u"imgStrumenti"_s));
    QCOMPARE(launcherButton->role(), QAccessible::PushButton);
    QCOMPARE(launcherButton->text(QAccessible::Name), u"Strumenti"_s);
}

QTEST_MAIN(TestStrumenti)
#include "tst_strumenti.moc"
