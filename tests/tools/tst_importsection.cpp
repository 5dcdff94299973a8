// The tools window's import section driven as a user drives it: a file
// chosen through the file dialog, its preview (what becomes of each row,
// columns headed by their fields, the passed-over ones marked, rows by their
// line in the file), the problems with row and column keeping Importa
// disabled, the employees already in the archive left out, the records a
// file names updated when asked, and the writing after the confirmation,
// or nothing when the user says no or the archive is kept by another
// program.
#include "archive/ArchiveTexts.h"
#include "archive/DataLock.h"
#include "archive/ProgramDir.h"
#include "platform/Fonts.h"
#include "resources/Resources.h"
#include "support/Contrast.h"
#include "support/FakePlatform.h"
#include "support/HeadingClick.h"
#include "support/LockHolder.h"
#include "support/NamedControl.h"
#include "support/SampleEmployees.h"
#include "support/TempProgramDir.h"
#include "tools/BackupSection.h"
#include "tools/Strumenti.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using F = EmployeeField;

// A well-formed file: a heading line, semicolon separators and CRLF endings. It has a quoted field
// holding a semicolon, a blank third line and an empty last field. Its non-ASCII bytes must reach
// the preview as Città and Forlì.
const QByteArray kGoodCsv = "N.;Cognome e nome;Sesso;Citt\xc3\xa0;Note\r\n"
                            "1;Rossi Anna;F;Forl\xc3\xac;\"prima; seconda\"\r\n"
                            "\r\n"
                            "2;Verdi Luca;M;Cesena;\r\n";
const QByteArray kBadCsv = "Cognome e nome;Colore;CAP\nRossi;blu;00100\nBianchi;;123456789012\n";

// Gives an empty array when the file cannot be opened, so the before/after comparisons also catch
// an archive that went missing.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The tools window shown on its import section, with a temporary program directory and a fake
// platform that answers file dialogs and message boxes from queued values.
struct ImportWindow
{
    ImportWindow()
    {
        Resources::init();
        Fonts::install();
        window.show();
        auto *sections = namedControl<QListWidget>(&window, u"lstSezioni"_s);
        // Row 2 is the third section; itsSection checks that this row is "Importazione dipendenti"
        // and that it brings up panImporta.
        sections->setCurrentRow(2);
    }
    // Writes the bytes into the temporary directory and returns their full path, ready for
    // choose().
    QString file(const QString &name, const QByteArray &bytes)
    {
        dir.writeFile(name, bytes);
        return dir.filePath(name);
    }
    // The file chosen through the dialog.
    void choose(const QString &path)
    {
        // The queued path is what the fake dialog returns for the next click; an empty path plays
        // a cancelled dialog, as dialogCancelled uses it.
        platform.queueOpenFile(path);
        QTest::mouseClick(namedControl(&window, u"cmdScegli"_s), Qt::LeftButton);
    }
    QTableView *grid() { return namedControl<QTableView>(&window, u"grdAnteprima"_s); }
    // Headings may carry a second line after "\n" that marks how the column is treated, such as
    // "non importata" or "sconosciuta".
    QStringList headings()
    {
        QStringList texts;
        QAbstractItemModel *model = grid()->model();
        for (int column = 0; column < model->columnCount(); ++column)
            texts.append(model->headerData(column, Qt::Horizontal).toString());
        return texts;
    }
    QStringList problemLines()
    {
        QStringList lines;
        auto *list = namedControl<QListWidget>(&window, u"lstProblemi"_s);
        for (int i = 0; i < list->count(); ++i)
            lines.append(list->item(i)->text());
        return lines;
    }
    QPushButton *importa() { return namedControl<QPushButton>(&window, u"cmdImporta"_s); }
    QString outcome() { return namedControl<QLabel>(&window, u"lblEsitoImporta"_s)->text(); }

    // Members are built in declaration order and destroyed in reverse, so the directory and the
    // fake platform exist before the window is built and outlive it.
    TempProgramDir dir;
    FakePlatform platform;
    frmStrumenti window{nullptr};
};

} // namespace

class TestImportSection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test, so the short lock timeout set by archiveKeptElsewhere does not carry
    // into the next test.
    void cleanup() { DataLock::setDefaultTimeout(-1); }
    void itsSection();
    void preview();
    void problemsShown();
    void confirmedThenAppended();
    void answeredNo();
    void dialogCancelled();
    void archiveKeptElsewhere();
    void keyboard();
    void alreadyInTheArchive();
    void recordsUpdated();
    void forgottenAfterARestore();
    void accessibleNames_data();
    void accessibleNames();
};

void TestImportSection::itsSection()
{
    ImportWindow tools;
    auto *sections = namedControl<QListWidget>(&tools.window, u"lstSezioni"_s);
    QCOMPARE(sections->item(0)->text(), u"Tesserini in scadenza"_s);
    QCOMPARE(sections->item(2)->text(), u"Importazione dipendenti"_s);
    QCOMPARE(namedControl<QStackedWidget>(&tools.window, u"stkSezioni"_s)->currentWidget()->objectName(),
             u"panImporta"_s);
    // With no file chosen, Importa starts disabled.
    QVERIFY(!tools.importa()->isEnabled());
    QCOMPARE(namedControl<QLabel>(&tools.window, u"lblFile"_s)->text(), u"Nessun file scelto."_s);
}

void TestImportSection::preview()
{
    ImportWindow tools;
    const QString path = tools.file(u"nuovi.csv"_s, kGoodCsv);
    tools.choose(path);
    QCOMPARE(tools.platform.openDialogs.size(), 1);
    const FileDialogOptions &dialog = tools.platform.openDialogs.first();
    QCOMPARE(dialog.title, u"Selezionare il file con i dipendenti da importare."_s);
    QCOMPARE(dialog.filters.first(),
             u"Fogli di calcolo e file di testo (*.xlsx *.ods *.xls *.htm *.html *.csv *.tsv *.txt)"_s);

    QCOMPARE(namedControl<QLabel>(&tools.window, u"lblFile"_s)->text(), path);
    // The outcome column "Esito" comes first, so file column A becomes model column 1, and so on.
    QCOMPARE(tools.headings(), (QStringList{u"Esito"_s, u"N.\nnon importata"_s, u"Cognome e nome"_s,
                                            u"Sesso"_s, u"Città"_s, u"Note"_s}));
    QAbstractItemModel *model = tools.grid()->model();
    // Three data lines give two rows, because the blank line is skipped; a warning says so.
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->headerData(1, Qt::Vertical).toLongLong(), 4);
    // Each row's first cell says what will become of it; with no archive yet, every row is to be
    // added.
    QCOMPARE(model->index(0, 0).data().toString(), u"da aggiungere"_s);
    QCOMPARE(model->index(0, 4).data().toString(), u"Forlì"_s);
    QCOMPARE(model->index(0, 5).data().toString(), u"prima; seconda"_s);
    QCOMPARE(model->index(1, 2).data().toString(), u"Verdi Luca"_s);
    // The record number is passed over, and looks it.
    QVERIFY(model->index(0, 1).data(Qt::ForegroundRole).isValid());
    QVERIFY(!model->index(0, 2).data(Qt::ForegroundRole).isValid());
    // Warnings alone, unlike the problems in problemsShown, leave Importa enabled.
    QCOMPARE(tools.problemLines(),
             (QStringList{
                 u"Avviso: La colonna A («N.») è il numero della scheda che l'esportazione aggiunge: non "
                 u"viene importata, e i nuovi dipendenti ricevono i numeri che seguono l'ultima scheda "
                 u"dell'archivio."_s,
                 u"Avviso: Il file non ha colonne per Qualifica, Reparto, Data rilascio, Data scadenza: le "
                 u"schede importate li avranno vuoti, e la finestra dei dipendenti li chiederà al primo "
                 u"salvataggio di ciascuna."_s,
                 u"Avviso: Una riga senza dati da importare viene saltata."_s}));
    QVERIFY(tools.importa()->isEnabled());
    QCOMPARE(tools.outcome(), u"2 dipendenti da aggiungere."_s);
    // Nothing is written until Importa.
    QVERIFY(!QFile::exists(DataFiles::archive()));
}

void TestImportSection::problemsShown()
{
    ImportWindow tools;
    // The archive exists with one record so that the disabled Importa can be shown to leave its
    // bytes unchanged.
    QVERIFY(SampleArchive::write(DataFiles::archive(), 1));
    const QByteArray before = readAll(DataFiles::archive());
    tools.choose(tools.file(u"errati.csv"_s, kBadCsv));
    QCOMPARE(tools.problemLines(),
             (QStringList{
                 u"Riga 1, colonna B: l'intestazione «Colore» non è il nome di un campo dell'archivio né "
                 u"di una colonna dell'esportazione."_s,
                 u"Riga 3, colonna C: il valore è lungo 12 caratteri, il campo ne contiene al massimo "
                 u"10."_s,
                 u"Avviso: Il file non ha colonne per Sesso, Qualifica, Reparto, Data rilascio, Data "
                 u"scadenza: le schede importate li avranno vuoti, e la finestra dei dipendenti li chiederà "
                 u"al primo salvataggio di ciascuna."_s}));
    QVERIFY(!tools.importa()->isEnabled());
    QCOMPARE(tools.outcome(),
             u"2 problemi impediscono l'importazione: correggere il file e sceglierlo di nuovo."_s);
    // The unknown column is marked "sconosciuta", and a CAP heading is accepted as a field.
    QCOMPARE(tools.headings(),
             (QStringList{u"Esito"_s, u"Cognome e nome"_s, u"Colore\nsconosciuta"_s, u"CAP"_s}));
    // The cell of a problem shows why; choosing the problem goes to it.
    QAbstractItemModel *model = tools.grid()->model();
    QCOMPARE(model->index(1, 3).data(Qt::ToolTipRole).toString(),
             u"il valore è lungo 12 caratteri, il campo ne contiene al massimo 10"_s);
    // And reads on its colour.
    QVERIFY(contrastRatio(model->index(1, 3).data(Qt::ForegroundRole).value<QBrush>().color(),
                          model->index(1, 3).data(Qt::BackgroundRole).value<QBrush>().color()) >= 4.5);
    auto *list = namedControl<QListWidget>(&tools.window, u"lstProblemi"_s);
    // Activating the second problem line selects the cell it names.
    Q_EMIT list->itemActivated(list->item(1));
    QCOMPARE(tools.grid()->currentIndex(), model->index(1, 3));
    // Sorted the other way by a column, the rows keep their lines and the
    // problem still leads to its cell.
    const QString problem = model->index(1, 3).data(Qt::ToolTipRole).toString();
    const qint64 line = model->headerData(1, Qt::Vertical).toLongLong();
    QHeaderView *header = tools.grid()->horizontalHeader();
    // Two clicks on the same heading give descending order, as the next check confirms.
    clickHeading(header, 3);
    clickHeading(header, 3);
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    // The current index is cleared so that the next activation must set it again rather than leave
    // it where it was.
    tools.grid()->setCurrentIndex({});
    Q_EMIT list->itemActivated(list->item(1));
    const QModelIndex cell = tools.grid()->currentIndex();
    QCOMPARE(cell.data(Qt::ToolTipRole).toString(), problem);
    // The cell found has the same problem and file line but a different row, so the problem's cell
    // is found through the sorted view, not by its old row number.
    QCOMPARE(model->headerData(cell.row(), Qt::Vertical).toLongLong(), line);
    QVERIFY(cell.row() != 1);

    // click() on a disabled button does nothing, so no confirmation is asked and the archive's
    // bytes stay as they were.
    tools.importa()->click();
    QVERIFY(tools.platform.messages.isEmpty());
    QCOMPARE(readAll(DataFiles::archive()), before);
}

void TestImportSection::confirmedThenAppended()
{
    ImportWindow tools;
    QVERIFY(SampleArchive::write(DataFiles::archive(), 2));
    tools.choose(tools.file(u"nuovi.csv"_s, kGoodCsv));
    // The answer is queued before the click because the fake platform answers the confirmation
    // from its queue.
    tools.platform.queueAnswer(Answer::Yes);
    QTest::mouseClick(tools.importa(), Qt::LeftButton);
    QCOMPARE(tools.platform.messages.size(), 1);
    QCOMPARE(tools.platform.messages[0].kind, MessageKind::Confirmation);
    QCOMPARE(tools.platform.messages[0].text, u"Aggiungere 2 dipendenti all'archivio?"_s);
    QCOMPARE(tools.outcome(),
             u"2 dipendenti sono stati aggiunti all'archivio: schede dalla n. 3 alla n. 4."_s);
    EmployeeRecord third;
    third[F::Dipendente] = u"Rossi Anna"_s;
    third[F::Sesso] = u"F"_s;
    third[F::Citta] = u"Forlì"_s;
    third[F::Note] = u"prima; seconda"_s;
    // Record 3 must equal this field for field, so the file's N. value was not imported and the
    // fields the file lacks stay empty.
    QCOMPARE(SampleArchive::read(DataFiles::archive(), 3), third);
    QCOMPARE(SampleArchive::read(DataFiles::archive(), 4)[F::Dipendente], u"Verdi Luca"_s);
    // The archive grows by exactly two fixed-size records.
    QCOMPARE(QFileInfo(DataFiles::archive()).size(), 4 * EmployeeRecord::Size);
    // The same rows are not added twice.
    QVERIFY(!tools.importa()->isEnabled());
}

void TestImportSection::answeredNo()
{
    ImportWindow tools;
    QVERIFY(SampleArchive::write(DataFiles::archive(), 2));
    const QByteArray before = readAll(DataFiles::archive());
    tools.choose(tools.file(u"nuovi.csv"_s, kGoodCsv));
    tools.platform.queueAnswer(Answer::No);
    QTest::mouseClick(tools.importa(), Qt::LeftButton);
    QCOMPARE(tools.platform.messages.size(), 1);
    QCOMPARE(readAll(DataFiles::archive()), before);
    // After a No, nothing is written and the preview stays ready, with Importa still enabled.
    QVERIFY(tools.importa()->isEnabled());
    QCOMPARE(tools.outcome(), u"2 dipendenti da aggiungere."_s);
}

void TestImportSection::dialogCancelled()
{
    ImportWindow tools;
    tools.choose(tools.file(u"nuovi.csv"_s, kGoodCsv));
    tools.choose(QString());
    // What was chosen before stays.
    QCOMPARE(tools.platform.openDialogs.size(), 2);
    QCOMPARE(tools.grid()->model()->rowCount(), 2);
    QVERIFY(tools.importa()->isEnabled());
}

void TestImportSection::archiveKeptElsewhere()
{
    ImportWindow tools;
    QVERIFY(SampleArchive::write(DataFiles::archive(), 2));
    const QByteArray before = readAll(DataFiles::archive());
    tools.choose(tools.file(u"nuovi.csv"_s, kGoodCsv));
    // Shortens the wait for the lock so the import gives up quickly; cleanup restores the default.
    DataLock::setDefaultTimeout(200);
    // Holds the archive's lock as another program would, for the rest of this test.
    const ForeignLock other;
    QVERIFY(other.held());
    tools.platform.queueAnswer(Answer::Yes);
    QTest::mouseClick(tools.importa(), Qt::LeftButton);
    // The confirmation comes first, then the error about the busy archive.
    QCOMPARE(tools.platform.messages.size(), 2);
    QCOMPARE(tools.platform.messages[1].kind, MessageKind::Error);
    QCOMPARE(tools.platform.messages[1].text, ArchiveTexts::busyError());
    QCOMPARE(tools.outcome(), u"Nessun dipendente è stato importato: l'archivio è com'era."_s);
    QCOMPARE(readAll(DataFiles::archive()), before);
    // It can be tried again.
    QVERIFY(tools.importa()->isEnabled());
}

void TestImportSection::keyboard()
{
    ImportWindow tools;
    const QString path = tools.file(u"nuovi.csv"_s, kGoodCsv);
    tools.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&tools.window));
    // The path is queued before the key, because Alt+S opens the dialog through the Scegli button.
    tools.platform.queueOpenFile(path);
    // A button's key clicks it as the mouse would, a moment later.
    QTest::keyClick(&tools.window, Qt::Key_S, Qt::AltModifier);
    // QTRY_COMPARE waits until the grid is filled, since the key's click lands later.
    QTRY_COMPARE(tools.grid()->model()->rowCount(), 2);

    // Tab goes from the file to the choices, the preview, the problems and
    // Importa.
    namedControl(&tools.window, u"cmdScegli"_s)->setFocus();
    const QStringList order = {u"chkAggiorna"_s, u"chkAncheGiaPresenti"_s, u"grdAnteprima"_s,
                               u"lstProblemi"_s, u"cmdImporta"_s};
    for (const QString &next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
    // The captions' mnemonics reach their lists.
    QTest::keyClick(&tools.window, Qt::Key_A, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), tools.grid());
    QTest::keyClick(&tools.window, Qt::Key_P, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"lstProblemi"_s);

    // The archive is written only after the preview was made, and the import still ends with 1 + 2
    // = 3 records.
    QVERIFY(SampleArchive::write(DataFiles::archive(), 1));
    tools.platform.queueAnswer(Answer::Yes);
    QTest::keyClick(&tools.window, Qt::Key_I, Qt::AltModifier);
    QTRY_COMPARE(tools.platform.messages.size(), 1);
    QCOMPARE(QFileInfo(DataFiles::archive()).size(), 3 * EmployeeRecord::Size);
}

// A file holding an employee of the archive and a new one: the one is left
// out, named in the list, and only the other is added.
void TestImportSection::alreadyInTheArchive()
{
    ImportWindow tools;
    EmployeeRecord anna;
    // Case and a doubled space differ from "Rossi Anna" in the file, yet the two must match as the
    // same employee.
    anna[F::Dipendente] = u"ROSSI  anna"_s; // the same name, however written
    QVERIFY(SampleArchive::write(DataFiles::archive(), 2,
                                 [&](int n) { return n == 2 ? anna : SampleEmployees::numbered(n); }));
    tools.choose(tools.file(u"nuovi.csv"_s, kGoodCsv));
    QAbstractItemModel *model = tools.grid()->model();
    // The matched row says which record it matches, and its name cell is coloured as left out.
    QCOMPARE(model->index(0, 0).data().toString(), u"già in archivio (scheda n. 2)"_s);
    QCOMPARE(model->index(1, 0).data().toString(), u"da aggiungere"_s);
    QVERIFY(model->index(0, 2).data(Qt::ForegroundRole).isValid());
    // "Riga 2" is the file line of Rossi Anna; the name is quoted as written in the archive.
    QVERIFY(tools.problemLines().contains(
        u"Riga 2: ROSSI  anna è già in archivio (scheda n. 2) e non viene aggiunto."_s));
    QCOMPARE(tools.outcome(), u"1 dipendente da aggiungere; 1 già in archivio, lasciato fuori."_s);
    tools.platform.queueAnswer(Answer::Yes);
    QTest::mouseClick(tools.importa(), Qt::LeftButton);
    QCOMPARE(tools.platform.messages[0].text, u"Aggiungere 1 dipendente all'archivio?"_s);
    // Only Verdi is added, as record 3 after the 2 already in the archive.
    QCOMPARE(QFileInfo(DataFiles::archive()).size(), 3 * EmployeeRecord::Size);
    QCOMPARE(SampleArchive::read(DataFiles::archive(), 3)[F::Dipendente], u"Verdi Luca"_s);

    // Asked to, it adds them all the same.
    tools.choose(tools.file(u"nuovi.csv"_s, kGoodCsv));
    // With chkAncheGiaPresenti ticked, the matched row is to be added again, and both rows count.
    namedControl<QCheckBox>(&tools.window, u"chkAncheGiaPresenti"_s)->click();
    QCOMPARE(model->index(0, 0).data().toString(), u"da aggiungere"_s);
    QCOMPARE(tools.outcome(), u"2 dipendenti da aggiungere."_s);
}

// The export's record numbers update the records they name: the preview
// says which fields change, the rest of the record stays.
void TestImportSection::recordsUpdated()
{
    ImportWindow tools;
    EmployeeRecord anna;
    anna[F::Dipendente] = u"Rossi Anna"_s;
    anna[F::Sesso] = u"F"_s;
    anna[F::Citta] = u"Cesena"_s;
    // Anna carries a CAP that the file has no column for; the update must keep it.
    anna[F::Cap] = u"47521"_s;
    EmployeeRecord luca;
    luca[F::Dipendente] = u"Verdi Luca"_s;
    luca[F::Sesso] = u"M"_s;
    luca[F::Citta] = u"Cesena"_s;
    // Record 1 is anna and record 2 is luca, matching the N. values 1 and 2 in the file.
    QVERIFY(SampleArchive::write(DataFiles::archive(), 2, [&](int n) { return n == 1 ? anna : luca; }));
    tools.choose(tools.file(u"nuovi.csv"_s, kGoodCsv));
    // With chkAggiorna ticked, the N. column names the record each row updates instead of being
    // passed over.
    namedControl<QCheckBox>(&tools.window, u"chkAggiorna"_s)->click();
    QAbstractItemModel *model = tools.grid()->model();
    QCOMPARE(tools.headings().value(1), u"N.\nscheda da aggiornare"_s);
    // Only the fields whose values differ are listed: Cesena becomes Forlì, and the empty note
    // gets "prima; seconda".
    QCOMPARE(model->index(0, 0).data().toString(), u"aggiorna la scheda n. 1: Città, Note"_s);
    // Luca's row equals record 2, with an empty note in both, so nothing changes and it does not
    // count as an update.
    QCOMPARE(model->index(1, 0).data().toString(), u"scheda n. 2 già così"_s);
    // The cells that change are marked, the others not.
    QVERIFY(model->index(0, 4).data(Qt::BackgroundRole).isValid());
    QVERIFY(!model->index(0, 2).data(Qt::BackgroundRole).isValid());
    QCOMPARE(tools.outcome(), u"1 scheda da aggiornare."_s);
    tools.platform.queueAnswer(Answer::Yes);
    QTest::mouseClick(tools.importa(), Qt::LeftButton);
    QCOMPARE(tools.platform.messages[0].text, u"Aggiornare 1 scheda dell'archivio?"_s);
    QCOMPARE(tools.outcome(), u"1 scheda è stata aggiornata."_s);
    EmployeeRecord updated = anna;
    updated[F::Citta] = u"Forlì"_s;
    updated[F::Note] = u"prima; seconda"_s;
    // The updated record keeps anna's CAP and Sesso and takes only the changed fields.
    QCOMPARE(SampleArchive::read(DataFiles::archive(), 1), updated);
    QCOMPARE(SampleArchive::read(DataFiles::archive(), 2), luca);
    // Updating writes in place: the archive still holds two records.
    QCOMPARE(QFileInfo(DataFiles::archive()).size(), 2 * EmployeeRecord::Size);
}

void TestImportSection::forgottenAfterARestore()
{
    ImportWindow tools;
    QVERIFY(SampleArchive::write(DataFiles::archive(), 2));
    tools.choose(tools.file(u"nuovi.csv"_s, kGoodCsv));
    tools.platform.queueAnswer(Answer::Yes);
    QTest::mouseClick(tools.importa(), Qt::LeftButton);
    QVERIFY(!tools.outcome().isEmpty());
    // A restore from the backup section replaces the archive, so the import section must drop its
    // file, preview and outcome.
    Q_EMIT tools.window.findChild<BackupSection *>()->restored();
    QCOMPARE(tools.outcome(), QString());
    QCOMPARE(tools.grid()->model()->rowCount(), 0);
    QCOMPARE(namedControl<QLabel>(&tools.window, u"lblFile"_s)->text(), u"Nessun file scelto."_s);
    QVERIFY(!tools.importa()->isEnabled());
}

void TestImportSection::accessibleNames_data()
{
    // A command is named as the eye reads it, its hint the description.
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("choose") << u"cmdScegli"_s << int(QAccessible::PushButton) << u"Scegli il file"_s
                            << u"Sceglie il foglio di calcolo o il file CSV con i dipendenti da importare."_s;
    QTest::newRow("preview") << u"grdAnteprima"_s << int(QAccessible::Table)
                             << u"Anteprima delle schede da aggiungere"_s << QString();
    QTest::newRow("problems") << u"lstProblemi"_s << int(QAccessible::List) << u"Problemi e avvisi"_s
                              << QString();
    QTest::newRow("update")
        << u"chkAggiorna"_s << int(QAccessible::CheckBox)
        << u"Aggiorna le schede dei dipendenti già in archivio"_s
        << u"Le righe dei dipendenti già in archivio (la scheda indicata nella colonna N., o lo "
           u"stesso codice fiscale, o lo stesso nome e data di nascita) aggiornano la loro "
           u"scheda."_s;
    QTest::newRow("import") << u"cmdImporta"_s << int(QAccessible::PushButton) << u"Importa"_s
                            << u"Scrive nell'archivio i dipendenti dell'anteprima."_s;
}

void TestImportSection::accessibleNames()
{
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    ImportWindow tools;
    QAccessibleInterface *reader =
        QAccessible::queryAccessibleInterface(namedControl(&tools.window, control));
    QVERIFY(reader);
    QCOMPARE(int(reader->role()), role);
    QCOMPARE(reader->text(QAccessible::Name), name);
    // An empty expected description skips the check rather than demanding an empty text.
    if (!description.isEmpty())
        QCOMPARE(reader->text(QAccessible::Description), description);
}

QTEST_MAIN(TestImportSection)

#include "tst_importsection.moc"
