// The tools window's deadlines section driven as a user drives it: the
// deadlines and badges due around the platform double's fixed day
// (15/03/2026) listed by date, other days and one type asked for, sorted by
// a heading, a line opened (the employee's deadlines, or a badge's record),
// the list following a change made meanwhile, printed, and written for the
// calendar; a deadline file that cannot be read.
#include "ToolsFixture.h"

#include "deadlines/DeadlineChanges.h"
#include "deadlines/DeadlineTypes.h"
#include "platform/Fonts.h"
#include "platform/Palette.h"
#include "platform/PictureButton.h"
#include "resources/Resources.h"
#include "support/FakePlatform.h"
#include "support/FakeReportOutput.h"
#include "support/HeadingClick.h"
#include "support/NamedControl.h"
#include "tools/DeadlineRows.h"
#include "tools/Strumenti.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDeadlinesSection = 4;

using Listed = std::vector<std::pair<qint64, QString>>;

bool writeSample()
{
    return ToolsSample::writeArchive() && ToolsSample::writeDeadlines();
}

// The window on its own, over a data folder that prepare fills, shown on
// the deadlines section; what it asks to open kept.
struct ToolsWindow
{
    explicit ToolsWindow(const std::function<bool()> &prepare = writeSample)
    {
        ready = prepare();
        Resources::init();
        Fonts::install();
        window.openers().record = [this](QWidget *, const RecordToCorrect &request) {
            records.append({request.number, request.field});
        };
        window.openers().deadlines.types = [this](QWidget *) {
            ++typesOpened;
            if (whileOpen)
                whileOpen();
        };
        window.openers().deadlines.employee = [this](QWidget *, qint64 employee) {
            employees.append(employee);
            if (whileOpen)
                whileOpen();
        };
        window.show();
        window.lstSezioni()->setCurrentRow(kDeadlinesSection);
    }
    DeadlinesSection *section() const { return window.deadlines(); }
    QTreeView *list() const { return section()->lstScadenze(); }
    QString countLine() const { return section()->lblConteggioScadenze()->text(); }
    Listed listed() const
    {
        Listed rows;
        for (const Deadline &deadline : section()->rows().shownDeadlines())
            rows.emplace_back(deadline.employee, deadline.type);
        return rows;
    }
    void click(const QString &name)
    {
        QWidget *control = namedControl(&window, name);
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, 5));
    }

    TempProgramDir dir;
    FakePlatform platform;
    bool ready = false; // the data folder prepared
    QList<std::pair<qint64, EmployeeField>> records;
    QList<qint64> employees;
    int typesOpened = 0;
    std::function<void()> whileOpen; // while the employee's deadlines are open
    frmStrumenti window{nullptr};
};

} // namespace

class TestDeadlinesSection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsWhatIsDue();
    void daysAndType_data();
    void daysAndType();
    void sortedByHeading();
    void linesOpen();
    void followsChanges();
    void printsAsListed();
    void calendar();
    void unreadableFile();
};

void TestDeadlinesSection::listsWhatIsDue()
{
    ToolsWindow tools;
    QVERIFY(tools.ready);
    QVERIFY(tools.section()->isVisible());
    QCOMPARE(tools.listed(), ToolsSample::kDue30);
    QCOMPARE(tools.countLine(), u"10 scadenze entro 30 giorni o già passate, di cui 3 già scadute."_s);
    const QAbstractItemModel *model = tools.list()->model();
    const auto cell = [model](int row, int column) { return model->index(row, column).data().toString(); };
    QCOMPARE(cell(2, DeadlineRows::ExpiryColumn), u"10/03/2026"_s);
    QCOMPARE(cell(2, DeadlineRows::NameColumn), u"Rossi Mario"_s);
    QCOMPARE(cell(2, DeadlineRows::NumberColumn), u"1"_s);
    QCOMPARE(cell(2, DeadlineRows::StateColumn), u"Scaduto da 5 giorni"_s);
    QCOMPARE(cell(2, DeadlineRows::NoteColumn), u"Idoneo con prescrizioni"_s);
    QCOMPARE(cell(3, DeadlineRows::StateColumn), u"Scade oggi"_s);
    // Past in red, a date that cannot be read in its own colour, the rest
    // in the list's.
    QCOMPARE(model->index(2, DeadlineRows::TypeColumn).data(Qt::ForegroundRole).value<QColor>(),
             Palette::ListWarning);
    QCOMPARE(model->index(9, DeadlineRows::TypeColumn).data(Qt::ForegroundRole).value<QColor>(),
             Palette::ListUnreadable);
    QVERIFY(!model->index(3, DeadlineRows::TypeColumn).data(Qt::ForegroundRole).isValid());
    // The headings as the section names them, also to a screen reader.
    QCOMPARE(model->headerData(DeadlineRows::StateColumn, Qt::Horizontal).toString(), u"Stato"_s);
    QCOMPARE(tools.list()->accessibleName(), u"Scadenze dei dipendenti"_s);
}

void TestDeadlinesSection::daysAndType_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("type");
    QTest::addColumn<Listed>("listed");
    QTest::addColumn<QString>("count");
    const QString badge = u"Tesserino"_s;
    QTest::newRow("none ahead: past, today, unreadable")
        << 0 << QString() << Listed{{8, badge}, {3, badge}, {1, u"Visita medica"_s}, {6, u"Antincendio"_s},
                                    {7, badge}, {4, badge}}
        << u"6 scadenze entro 0 giorni o già passate, di cui 3 già scadute."_s;
    QTest::newRow("a hundred days: the forklift licence too")
        << 100 << QString()
        << Listed{{8, badge}, {3, badge}, {1, u"Visita medica"_s},         {6, u"Antincendio"_s},
                  {7, badge}, {2, badge}, {5, u"Permesso di soggiorno"_s}, {2, u"Formazione specifica"_s},
                  {5, badge}, {6, badge}, {3, u"Carrello elevatore"_s},    {4, badge}}
        << u"12 scadenze entro 100 giorni o già passate, di cui 3 già scadute."_s;
    QTest::newRow("badges only") << 30 << badge << Listed{{8, badge}, {3, badge}, {7, badge},
                                                          {2, badge}, {5, badge}, {4, badge}}
                                 << u"6 scadenze di tipo «Tesserino» entro 30 giorni o già passate, di cui 2 "
                                    u"già scadute."_s;
    QTest::newRow("one type, one past") << 30 << u"Visita medica"_s << Listed{{1, u"Visita medica"_s}}
                                        << u"1 scadenza di tipo «Visita medica» entro 30 giorni o già "
                                           u"passata, già scaduta."_s;
    QTest::newRow("a type with nothing due")
        << 30 << u"Patente"_s << Listed{}
        << u"Nessuna scadenza di tipo «Patente» entro 30 giorni, e nessuna già passata."_s;
}

void TestDeadlinesSection::daysAndType()
{
    QFETCH(int, days);
    QFETCH(QString, type);
    QFETCH(Listed, listed);
    QFETCH(QString, count);
    ToolsWindow tools;
    QVERIFY(tools.ready);
    // The days typed and Enter pressed; the type chosen with the arrows.
    QSpinBox *field = tools.section()->txtGiorniScadenze();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QString::number(days));
    QTest::keyClick(field, Qt::Key_Return);
    QComboBox *types = tools.section()->cboTipoScadenza();
    QCOMPARE(types->itemText(0), u"Tutti i tipi"_s);
    if (!type.isEmpty()) {
        const int index = types->findText(type);
        QVERIFY(index > 0);
        types->setFocus();
        for (int i = 0; i < index; ++i)
            QTest::keyClick(types, Qt::Key_Down);
    }
    QCOMPARE(tools.listed(), listed);
    QCOMPARE(tools.countLine(), count);
    QVERIFY(tools.platform.messages.isEmpty());
    // Aggiorna keeps both.
    tools.click(u"cmdAggiornaScadenze"_s);
    QCOMPARE(tools.listed(), listed);
}

void TestDeadlinesSection::sortedByHeading()
{
    ToolsWindow tools;
    QVERIFY(tools.ready);
    QHeaderView *header = tools.list()->header();
    clickHeading(header, DeadlineRows::NameColumn);
    const Listed byName = tools.listed();
    QCOMPARE(byName.front(), (std::pair<qint64, QString>{2, u"Tesserino"_s})); // Bianchi Anna
    QCOMPARE(byName.back(), (std::pair<qint64, QString>{3, u"Tesserino"_s}));  // Verdi Luca
    // The state sorts by date, as the expiry does: descending, the
    // unreadable date first, the oldest last.
    clickHeading(header, DeadlineRows::StateColumn);
    clickHeading(header, DeadlineRows::StateColumn);
    Listed reversed = ToolsSample::kDue30;
    std::reverse(reversed.begin(), reversed.end());
    QCOMPARE(tools.listed(), reversed);
    // A third click, the list's own order; read again, it stays sorted.
    clickHeading(header, DeadlineRows::NameColumn);
    tools.click(u"cmdAggiornaScadenze"_s);
    QCOMPARE(tools.listed(), byName);
    clickHeading(header, DeadlineRows::NameColumn);
    clickHeading(header, DeadlineRows::NameColumn);
    QCOMPARE(tools.listed(), ToolsSample::kDue30);
}

void TestDeadlinesSection::linesOpen()
{
    ToolsWindow tools;
    QVERIFY(tools.ready);
    QTreeView *list = tools.list();
    const auto doubleClick = [list](int row) {
        const QRect cell = list->visualRect(list->model()->index(row, DeadlineRows::TypeColumn));
        // The first click of a double-click selects.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    };
    // A deadline: its employee's deadlines; a badge: its record, at its
    // expiry date.
    doubleClick(2);
    QCOMPARE(tools.employees, QList<qint64>{1});
    doubleClick(0);
    QCOMPARE(tools.records.size(), 1);
    QCOMPARE(tools.records[0], (std::pair<qint64, EmployeeField>{8, EmployeeField::DataSca}));
    // Enter on the line chosen does the same.
    list->setFocus();
    list->setCurrentIndex(list->model()->index(6, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(tools.employees, (QList<qint64>{1, 5}));
    // The command: the employee of the line chosen, or the first.
    tools.click(u"cmdDipendente"_s);
    QCOMPARE(tools.employees.last(), 5);
    list->setCurrentIndex({});
    tools.click(u"cmdDipendente"_s);
    QCOMPARE(tools.employees.last(), 0);
    // The table of types, and the filter follows what was saved there.
    tools.whileOpen = [&tools] {
        QVERIFY(!DeadlineTypes::write(tools.dir.path(), {{u"Corso gru"_s, 60, 60}}));
    };
    tools.click(u"cmdTipi"_s);
    QCOMPARE(tools.typesOpened, 1);
    QCOMPARE(tools.section()->cboTipoScadenza()->itemText(1), u"Corso gru"_s);
    QVERIFY(tools.platform.messages.isEmpty());
}

void TestDeadlinesSection::followsChanges()
{
    ToolsWindow tools;
    QVERIFY(tools.ready);
    // A deadline added in the employee's window is listed when it closes.
    tools.whileOpen = [] {
        DeadlineRecord record;
        record[DeadlineField::Dipendente] = u"8"_s;
        record[DeadlineField::Tipo] = u"Preposto"_s;
        record[DeadlineField::DataScadenza] = u"16/03/2026"_s;
        QVERIFY(!DeadlineChanges::add(DataFiles::deadlines(), record).failure);
    };
    QVERIFY(QMetaObject::invokeMethod(tools.section(), [&tools] { tools.section()->openRow(2); }));
    Listed expected = ToolsSample::kDue30;
    expected.insert(expected.begin() + 5, {8, u"Preposto"_s});
    QCOMPARE(tools.listed(), expected);
    // A deadline renewed on another computer, seen when the window is
    // shown again; so is the table of types, the filter's lines with it.
    QVERIFY(!DeadlineChanges::renew(DataFiles::deadlines(), 1, QDate(2026, 3, 15),
                                    DeadlineTypes::read(tools.dir.path()))
                 .failure);
    QVERIFY(
        !DeadlineTypes::write(tools.dir.path(), {{u"Visita medica"_s, 12, 30}, {u"Corso gru"_s, 60, 60}}));
    tools.window.hide();
    tools.window.show();
    tools.window.lstSezioni()->setCurrentRow(kDeadlinesSection);
    expected.erase(expected.begin() + 2);
    QCOMPARE(tools.listed(), expected);
    QComboBox *types = tools.section()->cboTipoScadenza();
    QStringList lines;
    for (int i = 0; i < types->count(); ++i)
        lines << types->itemText(i);
    QCOMPARE(lines, (QStringList{u"Tutti i tipi"_s, u"Visita medica"_s, u"Corso gru"_s, u"Tesserino"_s}));
}

void TestDeadlinesSection::printsAsListed()
{
    ToolsWindow tools;
    QVERIFY(tools.ready);
    FakeReportOutput output(tools.dir.path());
    clickHeading(tools.list()->header(), DeadlineRows::NameColumn);
    tools.click(u"cmdStampaScadenze"_s);
    tools.click(u"cmdAnteprimaScadenze"_s);
    QCOMPARE(output.printed.size(), 1);
    QCOMPARE(output.pageSourcePreviews, 1);
    const Report::PreparedReport &report = output.printed[0].report;
    QCOMPARE(report.title, u"Scadenze dei dipendenti"_s);
    QCOMPARE(report.pages.size(), 1);
    QCOMPARE(report.pages[0].orientation(), Report::Orientation::Landscape);
    const auto column = [&](int c) { return report.pages[0].item(u"txtColonna%1"_s.arg(c))->lines; };
    QCOMPARE(column(3).size(), 10);
    QCOMPARE(column(3).first(), u"Bianchi Anna"_s);
    QCOMPARE(column(3).last(), u"Verdi Luca"_s);
    QCOMPARE(report.pages[0].item(u"txtTitoloColonna5"_s)->lines, QStringList{u"Stato"_s});
    QCOMPARE(report.pages[0].item(u"txtConteggio"_s)->lines, QStringList{tools.countLine()});
    // Within the margins of 10 mm.
    const QRectF inside(Report::mm(10), Report::mm(10), Report::mm(277), Report::mm(190));
    for (const Report::PreparedItem &item : report.pages[0].items)
        QVERIFY2(item.box.left() >= inside.left() - 0.01 && item.box.right() <= inside.right() + 0.01 &&
                     item.box.bottom() <= inside.bottom() + 0.01,
                 qPrintable(item.name));
    // A printer that refuses, and a list with nothing to print.
    output.queuePrintResult(PrintResult::Failed);
    tools.click(u"cmdStampaScadenze"_s);
    QCOMPARE(tools.platform.lastMessage().text,
             u"La lista delle scadenze non è stata stampata: the printer refused the pages."_s);
    QVERIFY(QFile::remove(DataFiles::deadlines()));
    QVERIFY(SampleArchive::write(DataFiles::archive(), 1, [](int) { return EmployeeRecord(); }));
    tools.click(u"cmdAggiornaScadenze"_s);
    tools.click(u"cmdStampaScadenze"_s);
    QCOMPARE(tools.platform.lastMessage().text, u"La lista non contiene nessuna scadenza da stampare."_s);
    QCOMPARE(output.printed.size(), 2);
}

void TestDeadlinesSection::calendar()
{
    ToolsWindow tools;
    QVERIFY(tools.ready);
    const QString path = QDir(tools.dir.path()).filePath(u"Scadenze.ics"_s);
    // Cancelled: nothing written, nothing said.
    tools.click(u"cmdCalendario"_s);
    QVERIFY(!QFile::exists(path));
    QVERIFY(tools.platform.messages.isEmpty());
    QCOMPARE(tools.platform.saveDialogs.size(), 1);
    QCOMPARE(tools.platform.saveDialogs[0].kind, FileKind::Calendars);
    QCOMPARE(tools.platform.saveDialogs[0].defaultExtension, u"ics"_s);
    QCOMPARE(tools.platform.saveDialogs[0].proposedName, u"Scadenze Vallora.ics"_s);

    // Every deadline in force, beyond the days and the type shown: six of
    // the file, the seven badges with a date; the renewed one cancelled.
    tools.section()->cboTipoScadenza()->setCurrentIndex(1);
    tools.platform.queueSaveFile(path);
    tools.click(u"cmdCalendario"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray calendar = file.readAll();
    QCOMPARE(calendar.count("BEGIN:VEVENT"), 14);
    QCOMPARE(calendar.count("STATUS:CANCELLED"), 1);
    QCOMPARE(tools.platform.lastMessage().kind, MessageKind::Information);
    QVERIFY2(tools.platform.lastMessage().text.startsWith(u"13 scadenze scritte nel file"_s),
             qPrintable(tools.platform.lastMessage().text));
    QVERIFY(tools.platform.lastMessage().text.contains(QDir::toNativeSeparators(path)));

    // A folder where the file should be: told, nothing else harmed.
    const QString folder = QDir(tools.dir.path()).filePath(u"Cartella.ics"_s);
    QVERIFY(QDir().mkpath(folder));
    tools.platform.queueSaveFile(folder);
    tools.click(u"cmdCalendario"_s);
    QCOMPARE(tools.platform.lastMessage().kind, MessageKind::ErrorOk);
    QVERIFY2(tools.platform.lastMessage().text.startsWith(u"Impossibile scrivere il file del calendario."_s),
             qPrintable(tools.platform.lastMessage().text));
    QVERIFY(QFileInfo(folder).isDir());
}

void TestDeadlinesSection::unreadableFile()
{
    // A folder where the deadline file should be.
    ToolsWindow tools([] { return ToolsSample::writeArchive() && QDir().mkpath(DataFiles::deadlines()); });
    QVERIFY(tools.ready);
    QVERIFY(tools.listed().empty());
    QCOMPARE(tools.countLine(), u"Le scadenze non sono state lette."_s);
    QCOMPARE(tools.platform.messages.size(), 1);
    QVERIFY2(tools.platform.messages[0].text.startsWith(u"Attenzione: il sistema non permette di accedere"_s),
             qPrintable(tools.platform.messages[0].text));
    QVERIFY(QFileInfo(DataFiles::deadlines()).isDir());
}

QTEST_MAIN(TestDeadlinesSection)
#include "tst_deadlinessection.moc"
