// The tools window's archive check and backup sections driven as a user
// drives them: the check listing what vallora-tool lists, stopped, on an
// archive that cannot be read; a finding opened in the records window by
// double-click or Enter; the list printed; a backup made, restored, and
// failing; a restore answered No or made from a damaged file.
#include "app/ShellFixture.h"
#include "archive/ArchiveTexts.h"
#include "archive/ProgramDir.h"
#include "care/Backup.h"
#include "care/CareTexts.h"
#include "commandline/CheckCommands.h"
#include "employees/EmployeeForm.h"
#include "platform/Palette.h"
#include "platform/PictureButton.h"
#include "support/Contrast.h"
#include "support/FakeReportOutput.h"
#include "support/FindingsSample.h"
#include "support/HeadingClick.h"
#include "support/NamedControl.h"
#include "support/PdfText.h"
#include "tools/ArchiveFindings.h"
#include "tools/BackupSection.h"
#include "tools/Strumenti.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

// The rows of lstSezioni in order. choose passes a value straight through as the row, so this
// order must match the list's.
enum Section
{
    BadgesSection,
    ArchiveSection,
    ImportingSection,
    BackupsSection
};

void click(QWidget *window, const QString &name)
{
    // Clicks the control with that object name, with the left button, at its centre.
    QWidget *control = namedControl(window, name);
    if (auto *picture = qobject_cast<PictureButton *>(control))
        QTest::mouseClick(picture, Qt::LeftButton);
    else
        QTest::mouseClick(control, Qt::LeftButton);
}

void choose(QWidget *window, Section section)
{
    namedControl<QListWidget>(window, u"lstSezioni"_s)->setCurrentRow(section);
}

// Runs the check from its button and waits for its end.
bool runCheck(QWidget *window)
{
    choose(window, ArchiveSection);
    // The section is found before the click. The result is false when the check is still running
    // after 20 seconds.
    auto *section = window->findChild<ArchiveCheckSection *>();
    click(window, u"cmdControlla"_s);
    return QTest::qWaitFor([section] { return !section->isChecking(); }, 20000);
}

QStringList rowTexts(const QAbstractItemModel &model, int row)
{
    // The display text of every column of one row, from left to right.
    QStringList texts;
    for (int c = 0; c < model.columnCount(); ++c)
        texts.append(model.index(row, c).data().toString());
    return texts;
}

QString countLine(QWidget *window)
{
    return namedControl<QLabel>(window, u"lblSegnalazioni"_s)->text();
}

// The window on its own, shown; the records it is asked to open kept.
struct ToolsWindow
{
    // Members are built in declaration order, so the temporary program dir and the platform double
    // exist before the window. The window is declared last, so it is destroyed first. The opener
    // takes the place of the records window: each request is kept in opened as "number name", and
    // the last one whole in asked.
    ToolsWindow()
    {
        Resources::init();
        Fonts::install();
        window.openers().record = [this](QWidget *, const RecordToCorrect &request) {
            opened.append(u"%1 %2"_s.arg(request.number).arg(request.record[EmployeeField::Dipendente]));
            asked = request;
        };
        window.show();
    }
    TempProgramDir dir;
    FakePlatform platform;
    QStringList opened;
    RecordToCorrect asked; // the last record opened
    frmStrumenti window{nullptr};
};

// An installation with data in every place a backup takes them from.
void writeInstallation(const TempProgramDir &dir)
{
    // A failing QVERIFY here returns from this helper only; the calling test goes on.
    QVERIFY(FindingsSample::writeArchive(DataFiles::archive()));
    QVERIFY(QDir(dir.path()).mkpath(u"Anagrafica"_s));
    dir.writeFile(u"Anagrafica/Scheda_Dipendente_1.jpg"_s, "photo of record 1");
    QVERIFY(QDir(dir.path()).mkpath(u"Documenti_Allegati"_s));
    dir.writeFile(u"Documenti_Allegati/Contratto.pdf"_s, "contract");
    dir.writeFile(u"Vallora.ini"_s, "[Azienda]\r\nNome=Officine Rossi\r\n");
}

// The installation backed up through the section into zip; the messages
// of the backup forgotten.
void backUp(ToolsWindow &tools, const QString &zip)
{
    choose(&tools.window, BackupsSection);
    // The save dialog's answer is queued before the click that asks for it. The messages are
    // cleared afterwards, so the caller counts only its own.
    tools.platform.queueSaveFile(zip);
    click(&tools.window, u"cmdCopia"_s);
    QVERIFY(QFileInfo(zip).isFile());
    tools.platform.messages.clear();
}

} // namespace

// QTest runs each private slot as a test in declaration order, and feeds every row of a _data slot
// to the slot of the same name.
class TestArchiveSections : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findingsAsTheTool();
    void countLines_data();
    void countLines();
    void opensFinding_data();
    void opensFinding();
    void recordGone();
    void stopped();
    void closedWhileChecking();
    void archiveNotRead();
    void printed();
    void recordsWindowAbove();
    void backupAndRestore();
    void backupFails();
    void restoreNotMade_data();
    void restoreNotMade();
    void restoreFromDamagedCopy();
};

void TestArchiveSections::findingsAsTheTool()
{
    ToolsWindow tools;
    QVERIFY(FindingsSample::writeArchive(DataFiles::archive()));
    QCOMPARE(namedControl<QListWidget>(&tools.window, u"lstSezioni"_s)->item(ArchiveSection)->text(),
             u"Controllo archivio"_s);
    // Before any check, the count line asks the user to start one.
    QCOMPARE(countLine(&tools.window), u"Fare clic su Controlla per controllare l'archivio."_s);
    QVERIFY(runCheck(&tools.window));

    // The tool's lines, up to the verdict, are the list's.
    QString toolOut;
    QString toolErr;
    QTextStream out(&toolOut);
    QTextStream err(&toolErr);
    // The command-line check of the same archive returns 1 on this archive, which has findings.
    QCOMPARE(Tool::checkArchive(DataFiles::archive(), out, err), 1);
    out.flush();
    QStringList toolLines = toolOut.split(u'\n', Qt::SkipEmptyParts);
    // Only the first kToolLines.size() lines are findings; the lines after them are the tool's
    // verdict.
    QCOMPARE(toolLines.mid(0, FindingsSample::kToolLines.size()), FindingsSample::kToolLines);
    const ArchiveFindingsModel &model = tools.window.archive()->findings();
    QCOMPARE(model.rowCount(), FindingsSample::kToolLines.size());
    for (int row = 0; row < model.rowCount(); ++row) {
        const RecordFinding &finding = model.findings()[size_t(row)];
        const QStringList shown = rowTexts(model, row);
        // Column 2 shows a readable field name while the tool prints the layout's name, so the
        // layout name of the finding's field is put in its place. The first five tab-separated
        // parts of the tool's line must then match.
        QCOMPARE((QStringList{shown[0], shown[1],
                              QString::fromLatin1(EmployeeRecord::layout().field(int(finding.field)).name),
                              shown[3], shown[4]}),
                 FindingsSample::kToolLines[row].split(u'\t').mid(0, 5));
        // The last column, the explanation, is compared with CareTexts, not with the tool's line.
        QCOMPARE(shown[5], CareTexts::explanation(finding));
    }
    // The columns as the user reads them.
    QCOMPARE(rowTexts(model, 0), (QStringList{u"2"_s, u"Gallo Piero"_s, u"Partita IVA"_s, u"12345670968"_s,
                                              u"ERRATO"_s, u"Il valore non supera il controllo."_s}));
    QCOMPARE(rowTexts(model, 4),
             (QStringList{u"4"_s, u"Verdi Luca"_s, u"Codice fiscale"_s, u"rssmra80a01h501u"_s, u"DOPPIO"_s,
                          u"Lo stesso codice fiscale è nella scheda 1 (Rossi Mario)."_s}));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), u"Campo"_s);
    // Identifiers their check refuses in red, the others as any line.
    const QColor refused = model.index(1, 3).data(Qt::ForegroundRole).value<QColor>();
    // A hue within 20 degrees of 0 counts as red. The colour must also reach a contrast of 4.5:1
    // against the alternate row background.
    QVERIFY(refused.hsvHue() < 20 || refused.hsvHue() > 340);
    QVERIFY(contrastRatio(refused, Palette::GridAlternateRow) >= 4.5);
    // Row 2's identifier passes its check, so it has no colour of its own.
    QVERIFY(!model.index(2, 3).data(Qt::ForegroundRole).isValid());
    QCOMPARE(countLine(&tools.window), u"6 segnalazioni su 4 dipendenti (3 schede da correggere)."_s);
    QVERIFY(tools.platform.messages.isEmpty());

    // The chosen finding whole under the list, as the arrows move; none
    // once the list is emptied.
    QTreeView *list = tools.window.archive()->lstSegnalazioni();
    QLabel *detail = tools.window.archive()->lblDettaglio();
    QCOMPARE(detail->text(), u"Gallo Piero, Partita IVA: Il valore non supera il controllo."_s);
    list->setFocus();
    // From row 0, four presses of Down reach row 4, the duplicate tax code.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(detail->text(),
             u"Verdi Luca, Codice fiscale: Lo stesso codice fiscale è nella scheda 1 (Rossi Mario)."_s);
    // forget empties the list, and the detail line with it.
    tools.window.archive()->forget();
    QCOMPARE(detail->text(), QString());
}

void TestArchiveSections::countLines_data()
{
    // With -1 no archive is written at all; with 0 an archive with no records is written.
    QTest::addColumn<int>("records"); // of numbered employees, valid throughout; -1: no archive
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<QString>("line");
    QTest::newRow("clean") << 2 << QByteArray()
                           << u"Nessuna segnalazione: le 2 schede dell'archivio sono in ordine."_s;
    QTest::newRow("one record") << 1 << QByteArray()
                                << u"Nessuna segnalazione: l'unica scheda dell'archivio è in ordine."_s;
    QTest::newRow("empty archive")
        << 0 << QByteArray() << u"L'archivio non contiene nessuna scheda: non c'è nulla da controllare."_s;
    QTest::newRow("no archive") << -1 << QByteArray()
                                << u"L'archivio non contiene nessuna scheda: non c'è nulla da controllare."_s;
    // 100 bytes of 'x' after two whole records form a record too short to check, and the line
    // reports it as incomplete.
    QTest::newRow("damaged end")
        << 2 << QByteArray(100, 'x')
        << u"Nessuna segnalazione: le 2 schede dell'archivio sono in ordine. In fondo all'archivio c'è una "
           u"scheda incompleta, che non è stata controllata."_s;
}

void TestArchiveSections::countLines()
{
    QFETCH(int, records);
    QFETCH(QByteArray, tail);
    QFETCH(QString, line);
    ToolsWindow tools;
    if (records >= 0) {
        QVERIFY(SampleArchive::write(DataFiles::archive(), records, [](int n) {
            EmployeeRecord r;
            r[EmployeeField::Dipendente] = u"Dipendente %1"_s.arg(n);
            // Two different tax codes, so two records give no duplicate; with a single record only
            // the first code is used.
            r[EmployeeField::CodFisc] = n == 1 ? u"RSSMRA80A01H501U"_s : u"BNCLRA85M41F205C"_s;
            return r;
        }));
        QFile file(DataFiles::archive());
        // The tail goes after the records; an empty tail leaves the archive as written.
        QVERIFY(file.open(QIODevice::Append));
        QCOMPARE(file.write(tail), tail.size());
    }
    QVERIFY(runCheck(&tools.window));
    QCOMPARE(countLine(&tools.window), line);
    QCOMPARE(tools.window.archive()->findings().rowCount(), 0);
    // No findings and no message in any row: each outcome is told by the count line alone.
    QVERIFY(tools.platform.messages.isEmpty());
    // The check created nothing.
    QCOMPARE(QFileInfo::exists(DataFiles::archive()), records >= 0);
}

void TestArchiveSections::opensFinding_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<bool>("sortedByName");
    QTest::newRow("double-click, first") << 0 << false << u"2 Gallo Piero"_s << false;
    QTest::newRow("double-click, last") << 5 << false << u"4 Verdi Luca"_s << false;
    // Row 3 is reached from row 0 with three presses of Down, then Return opens it.
    QTest::newRow("Enter") << 3 << true << u"3 Bianchi Laura"_s << false;
    // The line shown, not the one found in that place.
    QTest::newRow("sorted by name, first") << 0 << false << u"3 Bianchi Laura"_s << true;
    // After sorting by name, the line at each position is a different finding, and the one opened
    // must be the line shown.
    QTest::newRow("sorted by name, Enter") << 5 << true << u"4 Verdi Luca"_s << true;
}

void TestArchiveSections::opensFinding()
{
    QFETCH(int, row);
    QFETCH(bool, byKey);
    QFETCH(QString, opened);
    QFETCH(bool, sortedByName);
    ToolsWindow tools;
    QVERIFY(FindingsSample::writeArchive(DataFiles::archive()));
    QVERIFY(runCheck(&tools.window));
    QTreeView *list = tools.window.archive()->lstSegnalazioni();
    if (sortedByName) {
        // Clicking the heading sorts by name. The line at that position must then show the part of
        // opened after its first space: "2 Gallo Piero" gives "Gallo Piero".
        clickHeading(list->header(), ArchiveFindings::NameColumn);
        QCOMPARE(list->model()->index(row, ArchiveFindings::NameColumn).data().toString(),
                 opened.section(u' ', 1));
    }
    // The mouse aims at column 1, the name column in the rows shown above.
    const QModelIndex index = list->model()->index(row, 1);
    if (byKey) {
        list->setFocus();
        for (int i = 0; i < row; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        // Focus and the Down presses must leave the current row on exactly the line to open.
        QCOMPARE(list->currentIndex().row(), row);
        QTest::keyClick(list, Qt::Key_Return);
    } else {
        const QPoint at = list->visualRect(index).center();
        // The first click of a double-click selects.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    // Exactly one request, for the record on that line.
    QCOMPARE(tools.opened, QStringList{opened});
    // The field of the line, and the line whole as the reason.
    const QAbstractItemModel *model = list->model();
    QCOMPARE(ArchiveFindings::fieldName(tools.asked.field),
             model->index(row, ArchiveFindings::FieldColumn).data().toString());
    // The reason given to the records window is built from the line's number, name, field and
    // explanation columns, in that order.
    QCOMPARE(tools.asked.why, u"Scheda %1 aperta dal controllo dell'archivio. %2, %3: %4"_s.arg(
                                  model->index(row, ArchiveFindings::NumberColumn).data().toString(),
                                  model->index(row, ArchiveFindings::NameColumn).data().toString(),
                                  model->index(row, ArchiveFindings::FieldColumn).data().toString(),
                                  model->index(row, ArchiveFindings::ExplanationColumn).data().toString()));
    // Enter stays with the list: the window is still there.
    QVERIFY(tools.window.isVisible());
    QVERIFY(tools.platform.messages.isEmpty());
}

void TestArchiveSections::recordGone()
{
    ToolsWindow tools;
    QVERIFY(FindingsSample::writeArchive(DataFiles::archive()));
    QVERIFY(runCheck(&tools.window));
    // The archive replaced by a shorter one since the check.
    QVERIFY(SampleArchive::write(DataFiles::archive(), 3, FindingsSample::employee));
    // Row 5 is the finding for record 4: nothing opens, and a message says why.
    tools.window.archive()->openFinding(5);
    QVERIFY(tools.opened.isEmpty());
    QCOMPARE(tools.platform.messageTexts(),
             QStringList{u"La scheda 4 non è più nell'archivio.\r\n\r\nFare clic su Controlla per aggiornare "
                         u"l'elenco."_s});
    // Row 2 is for record 3, still in the archive, so it opens.
    tools.window.archive()->openFinding(2);
    QCOMPARE(tools.opened, QStringList{u"3 Bianchi Laura"_s});
}

void TestArchiveSections::stopped()
{
    ToolsWindow tools;
    // Enough records that the check is still running when Stop is clicked.
    constexpr int kMany = 20000;
    QVERIFY(SampleArchive::write(DataFiles::archive(), kMany));
    choose(&tools.window, ArchiveSection);
    auto *check = namedControl<QPushButton>(&tools.window, u"cmdControlla"_s);
    auto *stop = namedControl<QPushButton>(&tools.window, u"cmdInterrompi"_s);
    QVERIFY(!stop->isEnabled());
    click(&tools.window, u"cmdControlla"_s);
    // The window's thread is free while the check runs.
    QVERIFY(tools.window.archive()->isChecking());
    // While the check runs, Check is disabled and Stop enabled; once stopped, the two swap back.
    QVERIFY(!check->isEnabled());
    QVERIFY(stop->isEnabled());
    click(&tools.window, u"cmdInterrompi"_s);
    QTRY_VERIFY_WITH_TIMEOUT(!tools.window.archive()->isChecking(), 20000);
    QVERIFY(check->isEnabled());
    QVERIFY(!stop->isEnabled());
    QVERIFY2(countLine(&tools.window).startsWith(u"Controllo interrotto dopo "_s),
             qPrintable(countLine(&tools.window)));
    // The line gives how many of the 20000 records were checked before the stop.
    QVERIFY(countLine(&tools.window).contains(u" schede su %1: "_s.arg(kMany)));
    // Checked again, to the end.
    QVERIFY(runCheck(&tools.window));
    // Run again without a stop, the count line covers all 20000 employees.
    QVERIFY2(countLine(&tools.window).contains(u" segnalazioni su %1 dipendenti ("_s.arg(kMany)),
             qPrintable(countLine(&tools.window)));
}

void TestArchiveSections::closedWhileChecking()
{
    // The window goes while its check runs: the check stops with it.
    {
        // ToolsWindow is destroyed at the end of this block while its check is still running.
        ToolsWindow tools;
        QVERIFY(SampleArchive::write(DataFiles::archive(), 20000));
        choose(&tools.window, ArchiveSection);
        click(&tools.window, u"cmdControlla"_s);
        QVERIFY(tools.window.archive()->isChecking());
    }
    QTest::qWait(50); // nothing left to deliver to the window gone
}

void TestArchiveSections::archiveNotRead()
{
    ToolsWindow tools;
    // A folder with the archive's file name makes the archive exist yet impossible to read.
    QVERIFY(QDir(tools.dir.path()).mkdir(u"Archivio_Dipendenti.pro"_s));
    QVERIFY(runCheck(&tools.window));
    QCOMPARE(tools.platform.messageTexts(), QStringList{ArchiveTexts::accessError()});
    // A plain message, and the count line says that no check was made rather than reporting zero
    // findings.
    QCOMPARE(tools.platform.lastMessage().kind, MessageKind::Plain);
    QCOMPARE(countLine(&tools.window), u"L'archivio non è stato letto: il controllo non è stato fatto."_s);
    QCOMPARE(tools.window.archive()->findings().rowCount(), 0);
}

void TestArchiveSections::printed()
{
    ToolsWindow tools;
    FakeReportOutput output(tools.dir.path());
    // Nothing checked, nothing to print.
    choose(&tools.window, ArchiveSection);
    // Printing before any check gives only the message; nothing reaches the output.
    click(&tools.window, u"cmdStampaSegnalazioni"_s);
    QCOMPARE(tools.platform.messageTexts(),
             QStringList{u"L'elenco non contiene nessuna segnalazione da stampare."_s});
    QVERIFY(output.printed.isEmpty());

    // 60 records of one code: 59 findings, two pages.
    QVERIFY(SampleArchive::write(DataFiles::archive(), 60, [](int n) {
        EmployeeRecord r;
        r[EmployeeField::Dipendente] = u"Dipendente %1"_s.arg(n);
        r[EmployeeField::CodFisc] = u"RSSMRA80A01H501U"_s;
        return r;
    }));
    QVERIFY(runCheck(&tools.window));
    click(&tools.window, u"cmdAnteprimaSegnalazioni"_s);
    click(&tools.window, u"cmdStampaSegnalazioni"_s);
    // One preview and one print were asked for, and each reached the output once.
    QCOMPARE(output.pageSourcePreviews, 1);
    QCOMPARE(output.pageSourcePrints, 1);
    QCOMPARE(output.printed.size(), 1);
    QCOMPARE(output.previewed.size(), 1);
    const Report::PreparedReport &report = output.printed[0].report;
    QCOMPARE(report.title, u"Controllo archivio: segnalazioni"_s);
    QCOMPARE(report.pages.size(), 2);
    QCOMPARE(report.pages[0].orientation(), Report::Orientation::Landscape);
    const auto columnLines = [&](int page, int column) {
        const Report::PreparedItem *item = report.pages[page].item(u"txtColonna%1"_s.arg(column));
        return item ? item->lines : QStringList();
    };
    // Record 1 holds the code first, so records 2 to 60 are the 59 duplicates. 48 lines fill page
    // 1, the other 11 go on page 2, and the first line is record 2.
    QCOMPARE(columnLines(0, 1).size(), 48);
    QCOMPARE(columnLines(1, 1).size(), 11);
    QCOMPARE(columnLines(0, 1).first(), u"2"_s);
    QCOMPARE(columnLines(1, 2).last(), u"Dipendente 60"_s);
    QCOMPARE(columnLines(1, 6).last(), u"Lo stesso codice fiscale è nella scheda 1 (Dipendente 1)."_s);
    QCOMPARE(report.pages[1].item(u"txtPagina")->lines, QStringList{u"Pagina 2 di 2"_s});
    // Everything within margins of 10 mm.
    const QRectF inside(Report::mm(10), Report::mm(10), Report::mm(277), Report::mm(190));
    // Landscape A4 is 297 × 210 mm, so 10 mm margins leave a box of 277 × 190 mm from (10, 10).
    // Each item on page 1 must lie inside it, with 0.01 of slack for rounding.
    for (const Report::PreparedItem &item : report.pages[0].items)
        QVERIFY2(item.box.left() >= inside.left() - 0.01 && item.box.top() >= inside.top() - 0.01 &&
                     item.box.right() <= inside.right() + 0.01 && item.box.bottom() <= inside.bottom() + 0.01,
                 qPrintable(item.name));
    // The day printed is the platform double's, not the clock's.
    QCOMPARE(report.pages[0].item(u"txtData")->lines, QStringList{u"Stampa eseguita in data 15/03/2026"_s});
    // The last page repeats the window's count line.
    QCOMPARE(report.pages[1].item(u"txtConteggio")->lines, QStringList{countLine(&tools.window)});
    // What the printer was given reads so.
    if (PdfText::available()) {
        // This part runs only where PdfText can extract text.
        const QString text = PdfText::extract(output.printed[0].pdf);
        for (const QString &said : {u"Controllo archivio: segnalazioni"_s, u"Spiegazione"_s,
                                    u"Dipendente 60"_s, u"DOPPIO"_s, u"Pagina 1 di 2"_s, u"Pagina 2 di 2"_s})
            QVERIFY2(text.contains(said), qPrintable(said));
    }
    // A printer that refuses the pages is told.
    output.queuePrintResult(PrintResult::Failed);
    click(&tools.window, u"cmdStampaSegnalazioni"_s);
    // A refused print gives a warning that includes the printer's reason.
    QCOMPARE(tools.platform.lastMessage().kind, MessageKind::Warning);
    QCOMPARE(tools.platform.lastMessage().text,
             u"L'elenco delle segnalazioni non è stato stampato: the printer refused the pages."_s);
}

void TestArchiveSections::recordsWindowAbove()
{
    // From the launcher: the finding's record in the records window, above
    // the tools window, which is there again when the records window is left.
    ShellFixture shell;
    QVERIFY(FindingsSample::writeArchive(DataFiles::archive()));
    QWidget *launcher = shell.window(u"frmAvvio"_s);
    QWidget *records = shell.window(u"frmDipendenti"_s);
    launcher->show();
    bool shownAbove = false;
    QString position;
    QString name;
    QString focused;
    QString field;
    QString information;
    // The callback drives the tools dialog while it is modal and returns its result. QVERIFY
    // cannot be used in a lambda that returns int, so the facts are captured here and checked
    // after the dialog closes.
    shell.platform.queueModal([&](QDialog *tools) {
        if (!runCheck(tools))
            return int(QDialog::Rejected);
        ArchiveCheckSection *section = static_cast<frmStrumenti *>(tools)->archive();
        // Row 3 of the unsorted list is the finding for record 3.
        section->openFinding(3);
        // The records window must be modal and visible while the tools window also stays visible.
        shownAbove = records->isVisible() && records->isModal() && tools->isVisible();
        position = shell.control<QLabel>(u"frmDipendenti"_s, u"lblPosizione"_s)->text();
        name = shell.control<QLineEdit>(u"frmDipendenti"_s, u"txtDipendente"_s)->text();
        focused = records->focusWidget() ? records->focusWidget()->objectName() : QString();
        // The form control where the finding's field is edited; focus is expected on it.
        field = QString::fromUtf16(EmployeeForm::formField(section->findings().finding(3).field)->control);
        information = shell.control<QLabel>(u"frmDipendenti"_s, u"panInfo"_s)->text();
        // Leaving the records window with its exit button, then rejecting the dialog, leads back
        // to the launcher.
        QTest::mouseClick(shell.control<PictureButton>(u"frmDipendenti"_s, u"cmdEsci"_s), Qt::LeftButton);
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(shell.control(u"frmAvvio"_s, u"imgStrumenti"_s), Qt::LeftButton);
    // Only the tools window ran modally through the platform.
    QCOMPARE(shell.platform.modalDriven, QStringList{u"frmStrumenti"_s});
    QVERIFY(shownAbove);
    QCOMPARE(position, u"3"_s);
    QCOMPARE(name, u"Bianchi Laura"_s);
    // The cursor where the correction goes, the line saying why.
    QCOMPARE(focused, field);
    QVERIFY2(information.startsWith(u"Scheda 3 aperta dal controllo dell'archivio. Bianchi Laura, "_s),
             qPrintable(information));
    QVERIFY(!records->isVisible());
    QVERIFY(launcher->isVisible());
    // Opened from the launcher again, it is the usual window.
    QVERIFY(!records->isModal());
}

void TestArchiveSections::backupAndRestore()
{
    ToolsWindow tools;
    writeInstallation(tools.dir);
    // The archive's bytes before any change, to compare with after the restore.
    const QByteArray archive = tools.dir.readFile(u"Archivio_Dipendenti.pro"_s);
    QTemporaryDir elsewhere;
    const QString zip = elsewhere.filePath(u"copia.zip"_s);
    choose(&tools.window, BackupsSection);
    tools.platform.queueSaveFile(zip);
    click(&tools.window, u"cmdCopia"_s);
    // One save dialog, which proposes a name with the platform's day.
    QCOMPARE(tools.platform.saveDialogs.size(), 1);
    const FileDialogOptions asked = tools.platform.saveDialogs.first();
    QCOMPARE(asked.proposedName, u"Vallora_copia_2026-03-15.zip"_s);
    QCOMPARE(asked.defaultExtension, u"zip"_s);
    QCOMPARE(tools.platform.lastMessage().kind, MessageKind::Information);
    // The records counted in the installation now; both the backup message and the later question
    // give this number for the copy.
    const qint64 records = Backup::recordsIn(tools.dir.path());
    QVERIFY(records > 0);
    // The zip's size on the disk, not the data's.
    QVERIFY(QFileInfo(zip).isFile());
    QVERIFY2(
        tools.platform.lastMessage().text.startsWith(
            u"Copia di sicurezza eseguita in %1: %2 schede e 4 file ("_s.arg(QDir::toNativeSeparators(zip))
                .arg(records)),
        qPrintable(tools.platform.lastMessage().text));
    QVERIFY(tools.platform.lastMessage().text.endsWith(
        u" di dati); il file zip occupa %1."_s.arg(CareTexts::size(QFileInfo(zip).size()))));

    // Work done since the copy: a record, a photo, a changed company name.
    QVERIFY(SampleArchive::write(DataFiles::archive(), 5, FindingsSample::employee));
    // Changes made after the copy, which the restore must undo.
    tools.dir.writeFile(u"Anagrafica/Scheda_Dipendente_5.jpg"_s, "photo of record 5");
    tools.dir.writeFile(u"Vallora.ini"_s, "[Azienda]\r\nNome=Altra\r\n");
    // Checked, so that the restore has a list to make stale.
    QVERIFY(runCheck(&tools.window));
    // The check fills the list, so the test can see the restore clear it.
    QVERIFY(tools.window.archive()->findings().rowCount() > 0);

    choose(&tools.window, BackupsSection);
    // The chosen file and the Yes to the question are both queued before the click.
    tools.platform.queueOpenFile(zip);
    tools.platform.queueAnswer(Answer::Yes);
    click(&tools.window, u"cmdRipristina"_s);
    // Three messages: the backup's, still kept from above, then the question, then the restore's
    // result.
    QCOMPARE(tools.platform.messages.size(), 3);
    const FakePlatform::Shown question = tools.platform.messages[1];
    QCOMPARE(question.kind, MessageKind::ConfirmationDefaultNo);
    // The copy's date and records beside today's.
    const QDateTime made = Backup::describe(zip).made;
    // The copy was made moments ago, so its time is within a minute of now. The question gives the
    // 5 records present beside the copy's date, time and record count.
    QVERIFY(qAbs(made.secsTo(QDateTime::currentDateTime())) < 60);
    QCOMPARE(
        question.text,
        u"I dati presenti (5 schede) saranno sostituiti da quelli della copia di sicurezza %1 del %2 "
        u"alle %3 (%4 schede).\r\n\r\nQuanto è stato aggiunto o cambiato dopo la copia (schede, "
        u"foto, documenti allegati, lavori svolti, impostazioni e password) andrà perso.\r\n\r\n"
        u"Ripristinare la copia di sicurezza?"_s
            .arg(QDir::toNativeSeparators(zip), made.toString(u"dd/MM/yyyy"_s), made.toString(u"HH:mm"_s))
            .arg(records));
    QCOMPARE(tools.platform.lastMessage().kind, MessageKind::Information);
    QVERIFY2(
        tools.platform.lastMessage().text.startsWith(
            u"Ripristino eseguito dalla copia %1: %2 schede e 4 file ("_s.arg(QDir::toNativeSeparators(zip))
                .arg(records)),
        qPrintable(tools.platform.lastMessage().text));
    QVERIFY(tools.platform.lastMessage().text.contains(u"la password di accesso è ora quella della copia"_s));
    // The installation is the copy's again.
    QCOMPARE(tools.dir.readFile(u"Archivio_Dipendenti.pro"_s), archive);
    QCOMPARE(tools.dir.readFile(u"Vallora.ini"_s), QByteArray("[Azienda]\r\nNome=Officine Rossi\r\n"));
    QCOMPARE(tools.dir.readFile(u"Anagrafica/Scheda_Dipendente_1.jpg"_s), QByteArray("photo of record 1"));
    // The photo added after the copy is removed, not kept beside the restored files.
    QVERIFY(!QFileInfo::exists(tools.dir.filePath(u"Anagrafica/Scheda_Dipendente_5.jpg"_s)));
    // The list of the data before is gone.
    QCOMPARE(tools.window.archive()->findings().rowCount(), 0);
    QCOMPARE(countLine(&tools.window), u"Fare clic su Controlla per controllare l'archivio."_s);
}

void TestArchiveSections::backupFails()
{
    ToolsWindow tools;
    writeInstallation(tools.dir);
    QTemporaryDir elsewhere;
    // A folder where the zip file should go.
    const QString zip = elsewhere.filePath(u"copia.zip"_s);
    // A folder at the zip's path makes the file impossible to create.
    QVERIFY(QDir().mkdir(zip));
    choose(&tools.window, BackupsSection);
    tools.platform.queueSaveFile(zip);
    click(&tools.window, u"cmdCopia"_s);
    // One message, an error; the folder at that path is left in place.
    QCOMPARE(tools.platform.messages.size(), 1);
    QCOMPARE(tools.platform.lastMessage().kind, MessageKind::ErrorOk);
    QVERIFY2(tools.platform.lastMessage().text.startsWith(u"La copia di sicurezza non è stata fatta: "_s),
             qPrintable(tools.platform.lastMessage().text));
    QVERIFY(QFileInfo(zip).isDir());
    // Said in the section too.
    QCOMPARE(namedControl<QLabel>(&tools.window, u"lblEsito"_s)->text(), tools.platform.lastMessage().text);
}

void TestArchiveSections::restoreNotMade_data()
{
    QTest::addColumn<bool>("fileChosen");
    QTest::addColumn<QList<Answer>>("answers");
    // With no file chosen, the open dialog gives an empty name and no question follows.
    QTest::newRow("no file chosen") << false << QList<Answer>{};
    QTest::newRow("answered No") << true << QList<Answer>{Answer::No};
    // Enter, or a box closed, takes the default: No.
    QTest::newRow("the default answer") << true << QList<Answer>{};
}

void TestArchiveSections::restoreNotMade()
{
    QFETCH(bool, fileChosen);
    QFETCH(QList<Answer>, answers);
    ToolsWindow tools;
    writeInstallation(tools.dir);
    QTemporaryDir elsewhere;
    const QString zip = elsewhere.filePath(u"copia.zip"_s);
    backUp(tools, zip);
    tools.dir.writeFile(u"Anagrafica/Scheda_Dipendente_5.jpg"_s, "photo of record 5");
    const QByteArray ini = "[Azienda]\r\nNome=Altra\r\n";
    tools.dir.writeFile(u"Vallora.ini"_s, ini);

    // An empty name when no file is chosen.
    tools.platform.queueOpenFile(fileChosen ? zip : QString());
    for (Answer answer : answers)
        tools.platform.queueAnswer(answer);
    click(&tools.window, u"cmdRipristina"_s);
    QCOMPARE(tools.platform.openDialogs.size(), 1);
    QCOMPARE(tools.platform.openDialogs[0].filters.value(0), u"Copie di sicurezza (*.zip)"_s);
    // No file chosen gives no message at all. Otherwise the only message is the question, answered
    // No or left at its default, so nothing is restored.
    QCOMPARE(tools.platform.messages.size(), fileChosen ? 1 : 0);
    if (fileChosen)
        QCOMPARE(tools.platform.lastMessage().kind, MessageKind::ConfirmationDefaultNo);
    // Nothing changed.
    QCOMPARE(tools.dir.readFile(u"Vallora.ini"_s), ini);
    QCOMPARE(tools.dir.readFile(u"Anagrafica/Scheda_Dipendente_5.jpg"_s), QByteArray("photo of record 5"));
}

void TestArchiveSections::restoreFromDamagedCopy()
{
    ToolsWindow tools;
    writeInstallation(tools.dir);
    QTemporaryDir elsewhere;
    const QString zip = elsewhere.filePath(u"copia.zip"_s);
    backUp(tools, zip);
    // The copy cut short, as a full stick leaves it.
    QFile file(zip);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Only the first half of the copy's bytes is kept.
    QVERIFY(file.resize(file.size() / 2));
    file.close();
    tools.dir.writeFile(u"Anagrafica/Scheda_Dipendente_5.jpg"_s, "photo of record 5");
    const QByteArray archive = tools.dir.readFile(u"Archivio_Dipendenti.pro"_s);

    // Refused before the question: a damaged copy has no date to ask about.
    tools.platform.queueOpenFile(zip);
    click(&tools.window, u"cmdRipristina"_s);
    // One message, an error, and no question before it.
    QCOMPARE(tools.platform.messages.size(), 1);
    QCOMPARE(tools.platform.lastMessage().kind, MessageKind::ErrorOk);
    QVERIFY2(tools.platform.lastMessage().text.startsWith(
                 u"Il ripristino non è stato fatto e i dati dell'installazione sono come prima: "_s),
             qPrintable(tools.platform.lastMessage().text));
    QCOMPARE(tools.dir.readFile(u"Archivio_Dipendenti.pro"_s), archive);
    QCOMPARE(tools.dir.readFile(u"Anagrafica/Scheda_Dipendente_5.jpg"_s), QByteArray("photo of record 5"));
}

// QTEST_MAIN builds the application and runs the test slots. The moc include below is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestArchiveSections)
#include "tst_archivesections.moc"
