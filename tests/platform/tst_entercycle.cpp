// Enter moves through a window's fields in a fixed cycle and does nothing else.
#include "platform/Widgets.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A dialog with three fields in the Enter cycle and a default button that Enter must never press.
struct CycleDialog
{
    QDialog dialog;
    QLineEdit *name = new QLineEdit(&dialog);
    QLineEdit *sex = new QLineEdit(&dialog);
    QPlainTextEdit *note = new QPlainTextEdit(&dialog);
    QPushButton *save = new QPushButton(u"Salva"_s, &dialog);

    CycleDialog()
    {
        name->setObjectName(u"txtDipendente"_s);
        sex->setObjectName(u"txtSesso"_s);
        note->setObjectName(u"txtNote"_s);
        name->setGeometry(10, 10, 200, 22);
        sex->setGeometry(10, 40, 60, 22);
        note->setGeometry(10, 70, 200, 60);
        save->setGeometry(10, 140, 80, 26);
        // Making Save the default button means an Enter that got through would press it. The
        // signal spies would then count a click.
        save->setDefault(true);
        // The list order sets both the Enter cycle and, as tabFollowsTheSameOrder checks, the tab
        // order.
        installEnterCycle({name, sex, note});
        dialog.show();
        dialog.activateWindow();
    }
};

} // namespace

class TestEnterCycle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enterMovesInCycle_data();
    void enterMovesInCycle();
    void tabFollowsTheSameOrder();
    void hiddenFieldIsPassedOver();
};

void TestEnterCycle::enterMovesInCycle_data()
{
    QTest::addColumn<int>("key");
    // Both the main Return key and the keypad Enter key are tested.
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("keypad enter") << int(Qt::Key_Enter);
}

void TestEnterCycle::enterMovesInCycle()
{
    QFETCH(int, key);
    CycleDialog w;
    QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
    QSignalSpy saved(w.save, &QPushButton::clicked);
    QSignalSpy accepted(&w.dialog, &QDialog::accepted);
    // A count of zero here shows the key never reached the line edit's own Return handling.
    QSignalSpy returnPressed(w.name, &QLineEdit::returnPressed);

    w.name->setFocus();
    QTRY_VERIFY(w.name->hasFocus());
    w.name->setText(u"Rossi"_s);
    // Each key goes to whichever widget holds focus at that moment, because focus moves with every
    // press.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    // The dialog's default button is not pressed.
    QCOMPARE(saved.count(), 0);
    QCOMPARE(accepted.count(), 0);
    QVERIFY(w.sex->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QVERIFY(w.note->hasFocus());
    // The last field goes back to the first, with no line break typed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QVERIFY(w.name->hasFocus());
    // Return in a plain text edit would insert a line break; the empty note shows the key was
    // consumed.
    QVERIFY(w.note->toPlainText().isEmpty());

    QCOMPARE(w.name->text(), u"Rossi"_s);
    QCOMPARE(saved.count(), 0);
    QCOMPARE(accepted.count(), 0);
    QCOMPARE(returnPressed.count(), 0);
    QVERIFY(w.dialog.isVisible());
}

void TestEnterCycle::tabFollowsTheSameOrder()
{
    CycleDialog w;
    QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
    QCOMPARE(w.name->nextInFocusChain(), static_cast<QWidget *>(w.sex));
    QCOMPARE(w.sex->nextInFocusChain(), static_cast<QWidget *>(w.note));
    w.name->setFocus();
    QTRY_VERIFY(w.name->hasFocus());
    QTest::keyClick(w.name, Qt::Key_Tab);
    QVERIFY(w.sex->hasFocus());
}

void TestEnterCycle::hiddenFieldIsPassedOver()
{
    CycleDialog w;
    QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
    // With one field hidden and one disabled, Enter on the name finds no other field and leaves
    // the focus in place.
    w.sex->hide();
    w.note->setEnabled(false);
    w.name->setFocus();
    QTRY_VERIFY(w.name->hasFocus());
    // No other field can take the focus: it stays where it is.
    QTest::keyClick(w.name, Qt::Key_Return);
    QVERIFY(w.name->hasFocus());
    w.note->setEnabled(true);
    QTest::keyClick(w.name, Qt::Key_Return);
    // Re-enabling the note makes it the next stop; the hidden sex field is still passed over.
    QVERIFY(w.note->hasFocus());
}

QTEST_MAIN(TestEnterCycle)
#include "tst_entercycle.moc"
