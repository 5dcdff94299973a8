// The window of an employee's deadlines driven as a user drives it: the
// employee chosen by the opener or with the quick find, a deadline added
// (its expiry reckoned from the type's months, or refused), changed,
// renewed today and removed after a question, commands with nothing
// chosen, and a deadline file that cannot grow.
#include "archive/ProgramDir.h"
#include "deadlines/DeadlineRecord.h"
#include "deadlines/DeadlineTexts.h"
#include "deadlines/ScadenzeDipendente.h"
#include "platform/Fonts.h"
#include "platform/LineList.h"
#include "platform/QuickFindBox.h"
#include "resources/Resources.h"
#include "support/FakePlatform.h"
#include "support/FileSizeLimit.h"
#include "support/FileTree.h"
#include "support/NamedControl.h"
#include "tools/ToolsFixture.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// The window over the sample's data folder, showing employee.
struct Window
{
    // With sample false, ready is true at once and the folder keeps no archive and no deadline
    // file.
    explicit Window(qint64 employee = 1, bool sample = true)
    {
        // The sample archive is written first, and the deadlines only if it succeeded.
        ready = !sample || (ToolsSample::writeArchive() && ToolsSample::writeDeadlines());
        Resources::init();
        Fonts::install();
        // The employee is set before the window is shown, which is the order used for every case
        // in this file.
        window.setEmployee(employee);
        window.show();
    }
    QTreeWidget *list() const { return window.lstScadenze(); }
    // Each line of the employee's deadlines: type, done, expiry, state.
    QStringList lines() const
    {
        QStringList texts;
        for (int i = 0; i < list()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = list()->topLevelItem(i);
            // Columns 0 to 3 are type, date done, expiry and state, joined with " | " to match
            // kRossi.
            texts << QStringList{item->text(0), item->text(1), item->text(2), item->text(3)}.join(u" | "_s);
        }
        return texts;
    }
    void choose(int row) { list()->setCurrentItem(list()->topLevelItem(row)); }
    void fill(const QString &type, const QString &done, const QString &expiry, const QString &note = {})
    {
        window.cboTipo()->setEditText(type);
        window.txtDataEsecuzione()->setText(done);
        window.txtDataScadenza()->setText(expiry);
        window.txtNote()->setText(note);
    }
    void click(const QString &name)
    {
        QTest::mouseClick(namedControl<QPushButton>(&window, name), Qt::LeftButton);
    }
    QString chosenLine() const
    {
        const QTreeWidgetItem *item = list()->currentItem();
        // An empty string when nothing is chosen, so a comparison fails rather than dereferencing
        // null.
        return item ? QStringList{item->text(0), item->text(1), item->text(2), item->text(3)}.join(u" | "_s)
                    : QString();
    }

    TempProgramDir dir;
    FakePlatform platform;
    bool ready = false;
    // Declared after dir and platform so those are built before the window and destroyed after it.
    frmScadenzeDipendente window{nullptr};
};

QByteArray deadlineFile()
{
    return fileBytes(DataFiles::deadlines());
}

DeadlineRecord record(qint64 number)
{
    const QByteArray bytes = deadlineFile();
    DeadlineRecord r;
    // Records are fixed-size and numbered from 1. Record 8 starts at 7 × Size.
    const qsizetype at = (number - 1) * DeadlineRecord::Size;
    // A number below 1, or a record cut short by the file's end, gives an empty record rather than
    // reading past the bytes.
    if (number >= 1 && at + DeadlineRecord::Size <= bytes.size())
        DeadlineRecord::layout().decode(bytes.constData() + at, r.values);
    return r;
}

qint64 recordCount()
{
    // Integer division: a partial record at the end is not counted.
    return deadlineFile().size() / DeadlineRecord::Size;
}

// The day shown as today is 15/03/2026, as renews shows. 10/03/2026 is 5 days past, and 12/02/2029
// is 1096 − 31 = 1065 days ahead.
const QString kRossi[] = {
    u"Visita medica | 10/03/2025 | 10/03/2026 | Scaduto da 5 giorni"_s,
    u"Primo soccorso | 12/02/2023 | 12/02/2026 | Rinnovata"_s,
    u"Primo soccorso | 12/02/2026 | 12/02/2029 | Scade tra 1065 giorni"_s,
};

} // namespace

class TestScadenzeDipendente : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsTheEmployee_data();
    void showsTheEmployee();
    void quickFind();
    void adds_data();
    void adds();
    void changesInPlace();
    void renews_data();
    void renews();
    void removesAfterAQuestion();
    void nothingChosen();
    void fullDisk();
};

void TestScadenzeDipendente::showsTheEmployee_data()
{
    QTest::addColumn<qint64>("asked");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("lines");
    const QStringList rossi(std::begin(kRossi), std::end(kRossi));
    // row is the zero-based list position, and the employee's number is row + 1.
    QTest::newRow("the first") << qint64(1) << 0 << u"Scadenze di Rossi Mario, scheda 1"_s << rossi;
    // This deadline has no day done, hence the empty second column and the double space.
    QTest::newRow("another") << qint64(5) << 4 << u"Scadenze di Gallo Piero, scheda 5"_s
                             << QStringList{u"Permesso di soggiorno |  | 31/03/2026 | Scade tra 16 giorni"_s};
    QTest::newRow("one without deadlines")
        << qint64(8) << 7 << u"Scadenze di Ricci Ugo, scheda 8"_s << QStringList{};
    // A number of 0, and one past the archive's 8 employees, both fall back to the first employee.
    QTest::newRow("none named: the first")
        << qint64(0) << 0 << u"Scadenze di Rossi Mario, scheda 1"_s << rossi;
    QTest::newRow("beyond the archive: the first")
        << qint64(99) << 0 << u"Scadenze di Rossi Mario, scheda 1"_s << rossi;
}

void TestScadenzeDipendente::showsTheEmployee()
{
    QFETCH(qint64, asked);
    QFETCH(int, row);
    QFETCH(QString, heading);
    QFETCH(QStringList, lines);
    Window w(asked);
    QVERIFY(w.ready);
    QCOMPARE(w.window.lstDipendenti()->count(), 8);
    QCOMPARE(w.window.lstDipendenti()->lines().at(3), u"Neri Paola   (scheda 4)"_s);
    QCOMPARE(w.window.lstDipendenti()->currentRow(), row);
    QCOMPARE(w.window.employee(), qint64(row + 1));
    QCOMPARE(namedControl<QLabel>(&w.window, u"lblDipendente"_s)->text(), heading);
    QCOMPARE(w.lines(), lines);
    // Nothing chosen, the fields empty for a new deadline.
    QCOMPARE(w.list()->currentItem(), nullptr);
    QVERIFY(w.window.txtDataScadenza()->text().isEmpty());
    QVERIFY(w.platform.messages.isEmpty());
    // An employee without deadlines has no line to choose, so the check of the fields stops here.
    if (lines.isEmpty())
        return;
    // A deadline chosen fills the fields.
    w.choose(0);
    QCOMPARE(w.window.cboTipo()->currentText(), lines[0].section(u" | "_s, 0, 0));
    QCOMPARE(w.window.txtDataScadenza()->text(), lines[0].section(u" | "_s, 2, 2));
}

void TestScadenzeDipendente::quickFind()
{
    Window w;
    QVERIFY(w.ready);
    // The window must be active before the keys typed below reach the quick find field.
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QLineEdit *field = w.window.quickFind()->field();
    field->setFocus();
    QTest::keyClicks(field, u"gallo"_s);
    // Enter moves to Trova, Trova finds.
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(w.window.quickFind()->command()->hasFocus());
    QTest::mouseClick(w.window.quickFind()->command(), Qt::LeftButton);
    // "gallo" finds "Gallo Piero" regardless of case, sheet 5.
    QCOMPARE(w.window.employee(), qint64(5));
    QCOMPARE(w.lines(), QStringList{u"Permesso di soggiorno |  | 31/03/2026 | Scade tra 16 giorni"_s});
}

void TestScadenzeDipendente::adds_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("done");
    QTest::addColumn<QString>("expiry");
    QTest::addColumn<QString>("stored");  // the expiry written; empty: nothing written
    QTest::addColumn<QString>("message"); // what the user is told instead
    // Visita medica has 12 months: 01/03/2026 gives 01/03/2027.
    QTest::newRow("reckoned from the months")
        << u"Visita medica"_s << u"01/03/2026"_s << QString() << u"01/03/2027"_s << QString();
    QTest::newRow("reckoned, the type's case aside")
        << u"visita MEDICA"_s << u"1/3/2026"_s << QString() << u"01/03/2027"_s << QString();
    // Preposto's 24 months from 29/02/2024 reach 2026, which has no leap day, so 28/02/2026.
    QTest::newRow("reckoned to a shorter month's end")
        << u"Preposto"_s << u"29/02/2024"_s << QString() << u"28/02/2026"_s << QString();
    QTest::newRow("written") << u"Patente"_s << QString() << u"30/09/2030"_s << u"30/09/2030"_s << QString();
    QTest::newRow("written, over the months")
        << u"Visita medica"_s << u"01/03/2026"_s << u"01/09/2026"_s << u"01/09/2026"_s << QString();
    QTest::newRow("a type not in the table")
        << u"Corso gru"_s << QString() << u"01/01/2027"_s << u"01/01/2027"_s << QString();
    // Patente has no months, so a day done alone cannot give an expiry.
    QTest::newRow("no months to reckon with") << u"Patente"_s << u"01/01/2026"_s << QString() << QString()
                                              << DeadlineTexts::Employee::noExpiry(u"Patente"_s);
    QTest::newRow("no day it was done") << u"Visita medica"_s << QString() << QString() << QString()
                                        << DeadlineTexts::Employee::noExpiry(u"Visita medica"_s);
    // 31 February is not a day, so the expiry cannot be read.
    QTest::newRow("a day that does not exist")
        << u"Visita medica"_s << QString() << u"31/02/2027"_s << QString()
        << DeadlineTexts::unreadableExpiry(u"31/02/2027"_s);
    QTest::newRow("no type") << QString() << QString() << u"01/01/2027"_s << QString()
                             << DeadlineTexts::blankType();
}

void TestScadenzeDipendente::adds()
{
    QFETCH(QString, type);
    QFETCH(QString, done);
    QFETCH(QString, expiry);
    QFETCH(QString, stored);
    QFETCH(QString, message);
    // Employee 8 has no deadlines, so the one added is the only line. The sample file holds 7
    // records, so it becomes record 8.
    Window w(8);
    QVERIFY(w.ready);
    const QByteArray before = deadlineFile();
    w.fill(type, done, expiry, u"Nota"_s);
    w.click(u"btnAggiungi"_s);
    if (stored.isEmpty()) {
        QCOMPARE(w.platform.messageTexts(), QStringList{message});
        // Every refusal leaves the deadline file byte for byte as it was.
        QCOMPARE(deadlineFile(), before);
        QVERIFY(w.lines().isEmpty());
        return;
    }
    QVERIFY(w.platform.messages.isEmpty());
    QCOMPARE(recordCount(), 8);
    const DeadlineRecord added = record(8);
    // The employee's number is stored as text.
    QCOMPARE(added[DeadlineField::Dipendente], u"8"_s);
    QCOMPARE(added[DeadlineField::Tipo], type);
    QCOMPARE(added[DeadlineField::DataScadenza], stored);
    QCOMPARE(added[DeadlineField::Note], u"Nota"_s);
    QVERIFY(added[DeadlineField::Stato].isEmpty());
    // Listed and chosen.
    QCOMPARE(w.lines().size(), 1);
    QCOMPARE(w.chosenLine().section(u" | "_s, 2, 2), stored);
}

void TestScadenzeDipendente::changesInPlace()
{
    Window w;
    QVERIFY(w.ready);
    // Row 0 of Rossi's list is record 1.
    w.choose(0);
    w.window.txtNote()->setText(u"Idoneo senza prescrizioni"_s);
    w.window.txtDataScadenza()->setText(u"10/09/2026"_s);
    w.click(u"btnModifica"_s);
    QVERIFY(w.platform.messages.isEmpty());
    // A change rewrites the chosen record in place, so the count stays 7.
    QCOMPARE(recordCount(), 7);
    QCOMPARE(record(1)[DeadlineField::Note], u"Idoneo senza prescrizioni"_s);
    QCOMPARE(record(1)[DeadlineField::DataScadenza], u"10/09/2026"_s);
    // From 15/03/2026 to 10/09/2026 is 184 − 5 = 179 days.
    QCOMPARE(w.chosenLine(), u"Visita medica | 10/03/2025 | 10/09/2026 | Scade tra 179 giorni"_s);
    // One renewed already stays so.
    w.choose(1);
    w.window.txtNote()->setText(u"Ancora in vigore?"_s);
    w.click(u"btnModifica"_s);
    QVERIFY(w.platform.messages.isEmpty());
    QCOMPARE(record(5)[DeadlineField::Stato], u"Rinnovata"_s);
}

void TestScadenzeDipendente::renews_data()
{
    QTest::addColumn<qint64>("employee");
    QTest::addColumn<QString>("written"); // in the expiry field before the renewal
    QTest::addColumn<QString>("stored");  // the new deadline's expiry; empty: none
    QTest::addColumn<QString>("message");
    // With no written day, Visita medica's 12 months run from today, 15/03/2026, to 15/03/2027.
    QTest::newRow("from the months") << qint64(1) << QString() << u"15/03/2027"_s << QString();
    QTest::newRow("to the day written") << qint64(1) << u"30/06/2027"_s << u"30/06/2027"_s << QString();
    // Employee 5's only deadline, Permesso di soggiorno, has no months, so only a written day can
    // renew it.
    QTest::newRow("no months, a day written") << qint64(5) << u"31/03/2028"_s << u"31/03/2028"_s << QString();
    QTest::newRow("no months, none written")
        << qint64(5) << QString() << QString() << DeadlineTexts::noValidity(u"Permesso di soggiorno"_s);
}

void TestScadenzeDipendente::renews()
{
    QFETCH(qint64, employee);
    QFETCH(QString, written);
    QFETCH(QString, stored);
    QFETCH(QString, message);
    Window w(employee);
    QVERIFY(w.ready);
    w.choose(0);
    // Row 0 is record 1 for employee 1 and record 4 for employee 5.
    const qint64 renewed = employee == 1 ? 1 : 4;
    if (!written.isEmpty())
        w.window.txtDataScadenza()->setText(written);
    w.click(u"btnRinnovata"_s);
    if (stored.isEmpty()) {
        QCOMPARE(w.platform.messageTexts(), QStringList{message});
        QCOMPARE(recordCount(), 7);
        // A refused renewal leaves the old deadline's state empty.
        QVERIFY(record(renewed)[DeadlineField::Stato].isEmpty());
        return;
    }
    QVERIFY(w.platform.messages.isEmpty());
    // The old one kept as renewed, the new one done today and chosen.
    QCOMPARE(recordCount(), 8);
    QCOMPARE(record(renewed)[DeadlineField::Stato], u"Rinnovata"_s);
    // The new deadline is dated today, whatever was in the day-done field.
    QCOMPARE(record(8)[DeadlineField::DataEsecuzione], u"15/03/2026"_s);
    QCOMPARE(record(8)[DeadlineField::DataScadenza], stored);
    QCOMPARE(record(8)[DeadlineField::Tipo], record(renewed)[DeadlineField::Tipo]);
    QCOMPARE(w.chosenLine().section(u" | "_s, 1, 2), u"15/03/2026 | "_s + stored);
    // The old deadline stays first in the list, now marked renewed.
    QCOMPARE(w.list()->topLevelItem(0)->text(3), u"Rinnovata"_s);
    // Renewed twice: refused.
    w.choose(0);
    // Row 0 is now the renewed one, no longer in force, so a second renewal is refused with
    // nothing appended.
    w.click(u"btnRinnovata"_s);
    QCOMPARE(w.platform.messageTexts(), QStringList{DeadlineTexts::notInForce()});
    QCOMPARE(recordCount(), 8);
}

void TestScadenzeDipendente::removesAfterAQuestion()
{
    Window w;
    QVERIFY(w.ready);
    w.choose(0);
    const QByteArray before = deadlineFile();
    // No, the answer ready: nothing goes.
    w.click(u"btnRimuovi"_s);
    QCOMPARE(w.platform.messages.size(), 1);
    // The question defaults to No, and with no answer queued the fake platform gives that default.
    QCOMPARE(w.platform.messages[0].kind, MessageKind::ConfirmationDefaultNo);
    QVERIFY(w.platform.messages[0].text.startsWith(
        u"Rimuovere la scadenza «Visita medica» del 10/03/2026 di Rossi Mario?"_s));
    QCOMPARE(deadlineFile(), before);
    // Yes: cleared but for its mark, gone from the list; the others keep
    // their numbers.
    w.platform.queueAnswer(Answer::Yes);
    w.click(u"btnRimuovi"_s);
    // Removal keeps the record's slot with the mark "Rimossa" and empty fields, so the count stays
    // 7.
    QCOMPARE(recordCount(), 7);
    QCOMPARE(record(1)[DeadlineField::Stato], u"Rimossa"_s);
    QVERIFY(record(1)[DeadlineField::Dipendente].isEmpty());
    QVERIFY(record(1)[DeadlineField::Note].isEmpty());
    QCOMPARE(w.lines(), (QStringList{kRossi[1], kRossi[2]}));
    // The later records keep their numbers, so record 7 is still where it was.
    QCOMPARE(record(7)[DeadlineField::DataScadenza], u"12/02/2029"_s);
}

void TestScadenzeDipendente::nothingChosen()
{
    {
        Window w;
        QVERIFY(w.ready);
        // Each of the three commands needs a chosen deadline, and each is refused with the same
        // text.
        for (const QString &command : {u"btnModifica"_s, u"btnRinnovata"_s, u"btnRimuovi"_s})
            w.click(command);
        QCOMPARE(w.platform.messageTexts(), QStringList(3, DeadlineTexts::Employee::noneChosen()));
        QCOMPARE(recordCount(), 7);
    }
    // An archive of nobody: nobody to give a deadline to.
    Window w(1, false);
    QCOMPARE(w.window.lstDipendenti()->count(), 0);
    QCOMPARE(namedControl<QLabel>(&w.window, u"lblDipendente"_s)->text(),
             DeadlineTexts::Employee::noneShown());
    w.fill(u"Visita medica"_s, QString(), u"01/01/2027"_s);
    w.click(u"btnAggiungi"_s);
    QCOMPARE(w.platform.messageTexts(), QStringList{DeadlineTexts::Employee::noEmployee()});
    // The refusal must not create the deadline file.
    QVERIFY(!QFile::exists(DataFiles::deadlines()));
}

void TestScadenzeDipendente::fullDisk()
{
    Window w;
    QVERIFY(w.ready);
    const QByteArray before = deadlineFile();
    w.choose(0);
    {
        // The file may not grow by a record: the renewal is told and
        // leaves the file as it was, the list with it.
        const FileSizeLimit limit(rlim_t(before.size()) + 100);
        w.click(u"btnRinnovata"_s);
        w.fill(u"Patente"_s, QString(), u"01/01/2030"_s);
        w.click(u"btnAggiungi"_s);
    }
    // One message each, for the renewal and for the addition.
    QCOMPARE(w.platform.messages.size(), 2);
    QCOMPARE(deadlineFile(), before);
    // The list is unchanged too: three lines, and the first is not marked renewed.
    QCOMPARE(w.lines().size(), 3);
    QCOMPARE(w.lines().at(0), kRossi[0]);
}

QTEST_MAIN(TestScadenzeDipendente)
#include "tst_scadenzedipendente.moc"
