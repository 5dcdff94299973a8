// The window of the kinds of deadline driven as a user drives it: the
// delivered table shown, a type added by typing in its cells and saved, one
// removed, numbers out of range and names twice refused with nothing
// written, closing with changes not saved asked first, and a table that
// cannot be written.
#include "archive/ProgramDir.h"
#include "deadlines/DeadlineTexts.h"
#include "deadlines/DeadlineTypes.h"
#include "deadlines/TipiScadenza.h"
#include "platform/Fonts.h"
#include "resources/Resources.h"
#include "support/FakePlatform.h"
#include "support/NamedControl.h"
#include "support/TempProgramDir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Window
{
    Window()
    {
        Resources::init();
        Fonts::install();
        window.show();
        ready = QTest::qWaitForWindowActive(&window);
    }
    QTableWidget *grid() const { return window.grdTipi(); }
    void click(const QString &name)
    {
        QTest::mouseClick(namedControl<QPushButton>(&window, name), Qt::LeftButton);
    }
    // A cell written as the user writes it: typed into its editor, Enter.
    void type(int row, int column, const QString &text)
    {
        grid()->setCurrentCell(row, column);
        grid()->editItem(grid()->item(row, column));
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, text);
        // The cell takes the text once the key has been handled.
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(grid()->item(row, column)->text(), text);
    }

    TempProgramDir dir;
    FakePlatform platform;
    frmTipiScadenza window{nullptr};
    bool ready = false; // shown and active: the editors take the keys
};

} // namespace

class TestTipiScadenza : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsTheTable();
    void addsAndRemoves();
    void refused_data();
    void refused();
    void closing();
    void notWritten();
};

void TestTipiScadenza::showsTheTable()
{
    Window w;
    const std::vector<DeadlineType> delivered = DeadlineTypes::delivered();
    QCOMPARE(w.grid()->rowCount(), int(delivered.size()));
    for (int row = 0; row < w.grid()->rowCount(); ++row) {
        const DeadlineType &type = delivered[size_t(row)];
        QCOMPARE(w.grid()->item(row, 0)->text(), type.name);
        QCOMPARE(w.grid()->item(row, 1)->text(), type.months ? QString::number(*type.months) : QString());
        QCOMPARE(w.grid()->item(row, 2)->text(), QString::number(type.warningDays));
    }
    QCOMPARE(w.grid()->accessibleName(), u"Tipi di scadenza"_s);
    // Saved unchanged: the delivered table becomes the file's.
    w.click(u"btnSalva"_s);
    QVERIFY(w.platform.messages.isEmpty());
    QVERIFY(!w.window.isVisible());
    const DeadlineTypeTable table = DeadlineTypes::read(w.dir.path());
    QVERIFY(!table.delivered);
    QCOMPARE(table.types, delivered);
}

void TestTipiScadenza::addsAndRemoves()
{
    Window w;
    w.click(u"btnAggiungi"_s);
    const int added = w.grid()->rowCount() - 1;
    QCOMPARE(w.grid()->currentRow(), added);
    w.type(added, 0, u"Corso gru"_s);
    w.type(added, 1, u"36"_s);
    w.type(added, 2, u"45"_s);
    // The second row goes: the one chosen.
    w.grid()->setCurrentCell(1, 0);
    w.click(u"btnElimina"_s);
    // An empty row added and left so is no type.
    w.click(u"btnAggiungi"_s);
    w.type(w.grid()->rowCount() - 1, 2, QString());
    w.click(u"btnSalva"_s);
    QVERIFY2(w.platform.messages.isEmpty(), qPrintable(w.platform.messageTexts().join(u'\n')));
    std::vector<DeadlineType> expected = DeadlineTypes::delivered();
    expected.erase(expected.begin() + 1);
    expected.push_back({u"Corso gru"_s, 36, 45});
    QCOMPARE(DeadlineTypes::read(w.dir.path()).types, expected);
    // Shown again, from the file.
    w.window.show();
    QCOMPARE(w.grid()->rowCount(), int(expected.size()));
    QCOMPARE(w.grid()->item(int(expected.size()) - 1, 0)->text(), u"Corso gru"_s);
    // Nothing chosen to remove.
    w.grid()->setCurrentCell(-1, -1);
    w.click(u"btnElimina"_s);
    QCOMPARE(w.platform.messageTexts(), QStringList{DeadlineTexts::Types::noneChosen()});
}

void TestTipiScadenza::refused_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("months not a number") << 1 << u"dodici"_s << DeadlineTexts::Types::badMonths(1, 120);
    QTest::newRow("no months: zero") << 1 << u"0"_s << DeadlineTexts::Types::badMonths(1, 120);
    QTest::newRow("months beyond ten years") << 1 << u"121"_s << DeadlineTexts::Types::badMonths(1, 120);
    QTest::newRow("warning below none") << 2 << u"-1"_s << DeadlineTexts::Types::badWarning(1, 3650);
    QTest::newRow("warning beyond ten years") << 2 << u"3651"_s << DeadlineTexts::Types::badWarning(1, 3650);
    QTest::newRow("a name twice") << 0 << u"patente"_s << DeadlineTexts::duplicateType(u"Patente"_s);
    QTest::newRow("the badges' name") << 0 << u"Tesserino"_s << DeadlineTexts::reservedType(u"Tesserino"_s);
    QTest::newRow("the calendar's name")
        << 0 << u"calendario"_s << DeadlineTexts::reservedType(u"calendario"_s);
    QTest::newRow("brackets") << 0 << u"Visita [RX]"_s << DeadlineTexts::bracketsInType(u"Visita [RX]"_s);
    QTest::newRow("no name") << 0 << u" "_s << DeadlineTexts::blankType();
}

void TestTipiScadenza::refused()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, message);
    Window w;
    w.type(0, column, text);
    w.click(u"btnSalva"_s);
    QCOMPARE(w.platform.messageTexts(), QStringList{message});
    QVERIFY(w.window.isVisible());
    QVERIFY(!QFile::exists(DataFiles::deadlineTypes()));
}

void TestTipiScadenza::closing()
{
    // Unchanged: closed at once.
    {
        Window w;
        w.click(u"btnChiudi"_s);
        QVERIFY(!w.window.isVisible());
        QVERIFY(w.platform.messages.isEmpty());
    }
    // Changed: asked, No the answer ready; Yes closes without saving.
    Window w;
    w.type(0, 1, u"24"_s);
    w.click(u"btnChiudi"_s);
    QCOMPARE(w.platform.messageTexts(), QStringList{DeadlineTexts::Types::closeUnsaved()});
    QCOMPARE(w.platform.messages[0].kind, MessageKind::ConfirmationDefaultNo);
    QVERIFY(w.window.isVisible());
    w.platform.queueAnswer(Answer::Yes);
    w.click(u"btnChiudi"_s);
    QVERIFY(!w.window.isVisible());
    QVERIFY(!QFile::exists(DataFiles::deadlineTypes()));
}

void TestTipiScadenza::notWritten()
{
    Window w;
    // A folder where the table should be: told, and the window stays.
    QVERIFY(QDir().mkpath(DataFiles::deadlineTypes()));
    w.type(0, 1, u"24"_s);
    w.click(u"btnSalva"_s);
    QCOMPARE(w.platform.messages.size(), 1);
    QVERIFY2(w.platform.messages[0].text.startsWith(u"Impossibile salvare i tipi di scadenza."_s),
             qPrintable(w.platform.messages[0].text));
    QVERIFY(w.window.isVisible());
    QVERIFY(QFileInfo(DataFiles::deadlineTypes()).isDir());
}

QTEST_MAIN(TestTipiScadenza)
#include "tst_tipiscadenza.moc"
