// The tools window's privacy section driven as a user drives it: everyone
// listed, found by name, narrowed to those whose badge expired more years
// ago than asked; a person's data erased only after two Yes, and told;
// and the register of changes shown for the person chosen, filtered by
// days and printed.
#include "ToolsFixture.h"

#include "archive/ChangeRegister.h"
#include "platform/Fonts.h"
#include "resources/Resources.h"
#include "support/FakePlatform.h"
#include "support/FakeReportOutput.h"
#include "support/NamedControl.h"
#include "tools/PrivacySection.h"
#include "tools/RegistroModifiche.h"
#include "tools/Strumenti.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// Row of the section list that the fixture makes current, so every test here starts in the privacy
// section.
constexpr int kPrivacySection = 5;

// Builds the tools window over a temporary program folder that holds the sample archive, the
// deadlines and a photo file for record 8, then opens the window at the privacy section.
struct ToolsWindow
{
    ToolsWindow()
    {
        // The files are written here, before show(), so the first listing already reads them. The
        // outcome is kept in ready because QVERIFY only works inside a test function, and each
        // test checks ready first.
        ready = ToolsSample::writeArchive() && ToolsSample::writeDeadlines() &&
                putFile(DataFiles::photo(8), "FOTO-RICCI");
        // Resources and fonts are set up before the window is shown and laid out.
        Resources::init();
        Fonts::install();
        window.show();
        window.lstSezioni()->setCurrentRow(kPrivacySection);
    }
    PrivacySection *section() const { return window.privacy(); }
    QString countLine() const { return section()->lblConteggioPersone()->text(); }
    void click(const QString &name)
    {
        // Presses a command button with a real left click, so the section's own click handling
        // runs.
        QTest::mouseClick(namedControl<QPushButton>(&window, name), Qt::LeftButton);
    }
    // The line of the record made current, as the mouse and the keys do,
    // or only selected, as a screen reader picks a line.
    void choose(qint64 record, bool asReader = false)
    {
        // Every top-level row is compared by its number column; if no row matches, the choice is
        // left as it was.
        QTreeWidget *list = section()->lstPersone();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            if (list->topLevelItem(i)->text(PrivacySection::NumberColumn) != QString::number(record))
                continue;
            // Selecting through the selection model alone leaves the current item where it was, so
            // this path checks that the section acts on a selected row as well as on the current
            // one.
            if (asReader)
                list->selectionModel()->select(list->model()->index(i, 0),
                                               QItemSelectionModel::ClearAndSelect |
                                                   QItemSelectionModel::Rows);
            else
                list->setCurrentItem(list->topLevelItem(i));
        }
    }

    // Declared first, the temporary folder is built before the window and destroyed after it,
    // since members are destroyed in reverse order.
    TempProgramDir dir;
    FakePlatform platform;
    bool ready = false;
    // Members are constructed before the constructor body runs, so the window exists before the
    // files are written; only show() reads them.
    frmStrumenti window{nullptr};
};

} // namespace

class TestPrivacySection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsAndNarrows();
    void erasesAfterTwoYes_data();
    void erasesAfterTwoYes();
    void registerOfChanges();
    void exportsOnePerson();
};

void TestPrivacySection::listsAndNarrows()
{
    ToolsWindow tools;
    QVERIFY(tools.ready);
    // All eight sample records are listed before any filter applies.
    QCOMPARE(tools.section()->shown(), (std::vector<qint64>{1, 2, 3, 4, 5, 6, 7, 8}));
    QCOMPARE(tools.countLine(), u"8 dipendenti; nessuno con il tesserino scaduto da più di 10 anni."_s);
    // Found by a piece of the name, in any case.
    QTest::keyClicks(tools.section()->txtCercaPrivacy(), u"ri"_s);
    // The match ignores case: "ri" keeps records 1, 4 and 8, among them Ricci Ugo.
    QCOMPARE(tools.section()->shown(), (std::vector<qint64>{1, 4, 8}));
    tools.section()->txtCercaPrivacy()->clear();
    // Those whose badge expired more than a year before 15/03/2026 (Ricci,
    // 02/01/2025); an unreadable date is nobody's.
    tools.section()->txtAnni()->setValue(1);
    // The check box turns the years filter on. From 02/01/2025 to 15/03/2026 is 437 days, more
    // than one year, so only record 8 passes.
    tools.section()->chkUsciti()->setChecked(true);
    QCOMPARE(tools.section()->shown(), std::vector<qint64>{8});
    // With one match the line uses the singular forms dipendente and anno.
    QCOMPARE(tools.countLine(), u"1 dipendente; 1 con il tesserino scaduto da più di 1 anno."_s);
    // Record 8's state is read from the eighth row, which the tree still holds while the list is
    // narrowed.
    QCOMPARE(tools.section()->lstPersone()->topLevelItem(7)->text(PrivacySection::StateColumn),
             u"Uscito da tempo"_s);
    // At two years the limit is 730 days, and 437 no longer passes, so nothing is listed.
    tools.section()->txtAnni()->setValue(2);
    QVERIFY(tools.section()->shown().empty());
}

void TestPrivacySection::erasesAfterTwoYes_data()
{
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<bool>("erased");
    QTest::addColumn<bool>("asReader");
    // Nothing is queued, so the first question gets the double's unqueued answer, which this row
    // treats as No.
    QTest::newRow("No first") << QList<Answer>{} << false << false;
    QTest::newRow("Yes, then No") << QList<Answer>{Answer::Yes} << false << false;
    QTest::newRow("Yes twice") << QList<Answer>{Answer::Yes, Answer::Yes} << true << false;
    QTest::newRow("Yes twice, picked by a screen reader")
        << QList<Answer>{Answer::Yes, Answer::Yes} << true << true;
}

void TestPrivacySection::erasesAfterTwoYes()
{
    QFETCH(QList<Answer>, answers);
    QFETCH(bool, erased);
    QFETCH(bool, asReader);
    ToolsWindow tools;
    QVERIFY(tools.ready);
    // The archive bytes are kept so the test can prove that a refused erasure writes nothing.
    const QByteArray before = fileBytes(DataFiles::archive());
    // Nothing chosen: told so.
    tools.click(u"cmdCancellaDati"_s);
    // With no record chosen, the command only warns. The messages are then cleared so the later
    // indexes start at the confirmation.
    QCOMPARE(tools.platform.messageTexts(), QStringList{u"Scegliere prima un dipendente nella lista."_s});
    tools.platform.messages.clear();

    // Record 8, the one with a photo, is made current or only selected, depending on the row.
    tools.choose(8, asReader);
    // The answers are queued before the click, because the modal confirmations read them in order.
    for (const Answer answer : answers)
        tools.platform.queueAnswer(answer);
    tools.click(u"cmdCancellaDati"_s);
    const QStringList said = tools.platform.messageTexts();
    QVERIFY(!said.isEmpty());
    QVERIFY2(said[0].startsWith(u"Cancellare i dati personali di Ricci Ugo (scheda n. 8)?"_s),
             qPrintable(said[0]));
    QVERIFY(said[0].contains(u"- la foto"_s));
    QVERIFY(said[0].contains(u"Le copie di sicurezza fatte finora contengono ancora questi dati."_s));
    // The first question is asked with No as its default.
    QCOMPARE(tools.platform.messages[0].kind, MessageKind::ConfirmationDefaultNo);
    // When No is given at either question, the archive is unchanged byte for byte and the photo is
    // still there.
    if (!erased) {
        QCOMPARE(fileBytes(DataFiles::archive()), before);
        QVERIFY(QFile::exists(DataFiles::photo(8)));
        return;
    }
    // Two questions followed by the closing notice make three messages.
    QCOMPARE(said.size(), 3);
    QVERIFY(said[2].startsWith(u"I dati personali di Ricci Ugo (scheda n. 8) sono stati cancellati."_s));
    QVERIFY(!QFile::exists(DataFiles::photo(8)));
    // The name no longer appears anywhere in the archive file.
    QVERIFY(!fileBytes(DataFiles::archive()).contains("Ricci"));
    QTreeWidget *list = tools.section()->lstPersone();
    // The row stays in the list at index 7, with its name replaced by the day of erasure, which is
    // the double's day.
    QCOMPARE(list->topLevelItem(7)->text(PrivacySection::NameColumn), u"Scheda cancellata il 15/03/2026"_s);
    QCOMPARE(list->topLevelItem(7)->text(PrivacySection::StateColumn), u"Dati cancellati"_s);
    // Once more: nothing left to erase.
    tools.platform.messages.clear();
    // Choosing the erased record again makes the command ask nothing; it only says the data is
    // already gone.
    tools.choose(8);
    tools.click(u"cmdCancellaDati"_s);
    QCOMPARE(tools.platform.messageTexts(),
             QStringList{u"I dati della scheda n. 8 sono già stati cancellati."_s});
}

void TestPrivacySection::registerOfChanges()
{
    ToolsWindow tools;
    QVERIFY(tools.ready);
    // A fixed stamp makes each entry's time, computer and user known. The first change to record 2
    // is dated 01/03/2026 09:00 and made by anna.
    ChangeRegister::setStamp(
        ChangeRegister::Stamp{QDateTime(QDate(2026, 3, 1), QTime(9, 0)), u"PC-1"_s, u"anna"_s});
    // append is expected to return a false value when the entry has been written.
    QVERIFY(!ChangeRegister::append(tools.dir.path(), {u"Scheda"_s, 2, {u"Iban"_s}}));
    ChangeRegister::setStamp(
        ChangeRegister::Stamp{QDateTime(QDate(2026, 3, 10), QTime(17, 30)), u"PC-2"_s, u"mario"_s});
    QVERIFY(!ChangeRegister::append(tools.dir.path(), {u"Scheda"_s, 2, {u"Cap"_s, u"Citta"_s}}));
    // Record 3's change, under mario's stamp, is the third entry and falls outside record 2's
    // view.
    QVERIFY(!ChangeRegister::append(tools.dir.path(), {u"Scheda"_s, 3, {u"Note"_s}}));
    // The fixed stamp is removed before the window is driven.
    ChangeRegister::setStamp(std::nullopt);
    // The report output whose printed list is read at the end of the test.
    FakeReportOutput output(tools.dir.path());

    tools.choose(2);
    QStringList seen;
    // The register opens as a modal dialog. The queued handler drives it and returns the dialog's
    // result.
    tools.platform.queueModal([&](QDialog *dialog) {
        auto *view = qobject_cast<frmRegistroModifiche *>(dialog);
        // Any other dialog is rejected untouched.
        if (!view)
            return int(QDialog::Rejected);
        const auto lines = [view] {
            QStringList texts;
            for (int i = 0; i < view->lstRegistro()->topLevelItemCount(); ++i) {
                const QTreeWidgetItem *item = view->lstRegistro()->topLevelItem(i);
                // Columns 0, 2, 4 and 5 hold the stamp, the user, the record and the fields, as
                // the expected lines show.
                texts << QStringList{item->text(0), item->text(2), item->text(4), item->text(5)}.join(
                    u" | "_s);
            }
            return texts;
        };
        // The person chosen.
        seen << lines();
        seen << view->lblConteggioRegistro()->text();
        // From a day on; a day that is no day is told.
        view->txtDal()->setText(u"05/03/2026"_s);
        // From 05/03/2026 on, only mario's change of 10/03 to record 2 remains.
        QTest::mouseClick(namedControl<QPushButton>(view, u"btnAggiorna"_s), Qt::LeftButton);
        seen << lines();
        // 31/02/2026 is not a real date, so Aggiorna reports it in a message, which is checked
        // after the dialog closes. The field is then emptied.
        view->txtAl()->setText(u"31/02/2026"_s);
        QTest::mouseClick(namedControl<QPushButton>(view, u"btnAggiorna"_s), Qt::LeftButton);
        view->txtAl()->clear();
        // Every record.
        view->txtSchedaRegistro()->setValue(0);
        // Record 0 widens the view to every record, and emptying Dal removes the date limit, so
        // all three entries are listed.
        view->txtDal()->clear();
        QTest::mouseClick(namedControl<QPushButton>(view, u"btnAggiorna"_s), Qt::LeftButton);
        seen << QString::number(view->lstRegistro()->topLevelItemCount());
        // Print sends the list as it is then shown, with all three entries.
        QTest::mouseClick(namedControl<QPushButton>(view, u"btnStampa"_s), Qt::LeftButton);
        return int(QDialog::Accepted);
    });
    tools.click(u"cmdRegistro"_s);
    // Expected in order: record 2's two lines, the count line (2 of 3), the single line from 05/03
    // on, and the count of every entry.
    QCOMPARE(seen, (QStringList{
                       u"01/03/2026 09:00:00 | anna | 2 | Iban"_s,
                       u"10/03/2026 17:30:00 | mario | 2 | Cap, Citta"_s,
                       u"2 modifiche su 3 registrate. Il registro dice quali campi sono cambiati, mai i loro "
                       u"valori."_s,
                       u"10/03/2026 17:30:00 | mario | 2 | Cap, Citta"_s, u"3"_s}));
    QCOMPARE(
        tools.platform.messageTexts(),
        QStringList{
            u"«31/02/2026» non è una data: scriverla come gg/mm/aaaa, oppure lasciare il campo vuoto."_s});
    QCOMPARE(output.printed.size(), 1);
    const Report::PreparedReport &report = output.printed[0].report;
    QCOMPARE(report.title, u"Registro delle modifiche"_s);
    // The fields column of the printed page lists each entry's fields, including record 3's Note.
    QCOMPARE(report.pages[0].item(u"txtColonna6"_s)->lines,
             (QStringList{u"Iban"_s, u"Cap, Citta"_s, u"Note"_s}));
}

void TestPrivacySection::exportsOnePerson()
{
    ToolsWindow tools;
    QVERIFY(tools.ready);
    tools.choose(8);
    // Cancelled: nothing written, nothing said.
    tools.click(u"cmdEsportaDati"_s);
    // No save file is queued, so the save dialog comes back cancelled: one dialog is shown and no
    // message is given.
    QVERIFY(tools.platform.messages.isEmpty());
    QCOMPARE(tools.platform.saveDialogs.size(), 1);
    // The proposed file name is built from the person's name.
    QCOMPARE(tools.platform.saveDialogs[0].proposedName, u"Dati di Ricci Ugo.zip"_s);

    const QString zip = tools.dir.filePath(u"ricci.zip"_s);
    // The queued path answers the next save dialog.
    tools.platform.queueSaveFile(zip);
    tools.click(u"cmdEsportaDati"_s);
    QVERIFY(QFileInfo(zip).isFile());
    QCOMPARE(tools.platform.lastMessage().kind, MessageKind::Information);
    QVERIFY2(
        tools.platform.lastMessage().text.startsWith(u"I dati di Ricci Ugo sono stati raccolti nel file"_s),
        qPrintable(tools.platform.lastMessage().text));
    // The sheet, the row and the photo.
    QVERIFY2(tools.platform.lastMessage().text.contains(u"(3 documenti,"_s),
             qPrintable(tools.platform.lastMessage().text));
    // A folder where the zip should be: told, and left as it was.
    const QString folder = tools.dir.filePath(u"cartella.zip"_s);
    // A folder is made at the chosen path, so the zip cannot be written there.
    QVERIFY(QDir().mkpath(folder));
    tools.platform.queueSaveFile(folder);
    tools.click(u"cmdEsportaDati"_s);
    // The failure is reported as an error, and the folder is not replaced by the file.
    QCOMPARE(tools.platform.lastMessage().kind, MessageKind::ErrorOk);
    QVERIFY(QFileInfo(folder).isDir());
}

QTEST_MAIN(TestPrivacySection)
#include "tst_privacysection.moc"
