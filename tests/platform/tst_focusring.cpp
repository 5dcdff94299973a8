// The ring around the button, list or choice that has the keyboard focus:
// shown when the focus comes by the keyboard, around the control and above
// it, following it, gone when the focus leaves or came with the mouse, and
// never around a text field, which has its own highlight.
#include "platform/FocusRing.h"
#include "platform/Palette.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Window
{
    QWidget window;
    QLineEdit *field = new QLineEdit(&window);
    QPushButton *button = new QPushButton(u"Stampa"_s, &window);
    QRadioButton *choice = new QRadioButton(u"Verticale"_s, &window);
    QListWidget *list = new QListWidget(&window);

    Window()
    {
        FocusRing::install();
        window.resize(400, 300);
        field->setGeometry(20, 20, 200, 22);
        button->setGeometry(20, 60, 100, 30);
        choice->setGeometry(20, 110, 120, 22);
        list->setGeometry(20, 150, 200, 100);
        list->addItem(u"Prima riga"_s);
        window.show();
        window.activateWindow();
    }
};

bool ringAround(QWidget *control)
{
    FocusRing *ring = FocusRing::current();
    return ring && ring->isVisible() && ring->target() == control &&
           ring->parentWidget() == control->parentWidget() &&
           ring->geometry().contains(control->geometry()) && ring->geometry() != control->geometry();
}

bool ringShown()
{
    return FocusRing::current() && FocusRing::current()->isVisible();
}

} // namespace

class TestFocusRing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsTheKeyboard();
    void notForTheMouse();
    void drawnAroundAndAbove();
    void followsMovesAndHides();
};

void TestFocusRing::followsTheKeyboard()
{
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.field->setFocus(Qt::TabFocusReason);
    QVERIFY(!ringShown());
    QTest::keyClick(w.field, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.button);
    QVERIFY(ringAround(w.button));
    QTest::keyClick(w.button, Qt::Key_Tab);
    QVERIFY(ringAround(w.choice));
    QTest::keyClick(w.choice, Qt::Key_Tab);
    QVERIFY(ringAround(w.list));
    // Back into the field: its own highlight, no ring.
    QTest::keyClick(w.list, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.field);
    QVERIFY(!ringShown());
}

void TestFocusRing::notForTheMouse()
{
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QTest::mouseClick(w.button, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), w.button);
    QVERIFY(!ringShown());
}

void TestFocusRing::drawnAroundAndAbove()
{
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.button->setFocus(Qt::TabFocusReason);
    QVERIFY(ringAround(w.button));
    const QImage shot = w.window.grab().toImage();
    const QRect ring = FocusRing::current()->geometry();
    // The ring's colour on all four sides, just outside the button.
    for (const QPoint at : {QPoint(ring.center().x(), ring.top()), QPoint(ring.center().x(), ring.bottom()),
                            QPoint(ring.left(), ring.center().y()), QPoint(ring.right(), ring.center().y())})
        QCOMPARE(shot.pixelColor(at), Palette::FocusRing);
    // The button itself as it was.
    QVERIFY(shot.pixelColor(w.button->geometry().center()) != Palette::FocusRing);
}

void TestFocusRing::followsMovesAndHides()
{
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.button->setFocus(Qt::TabFocusReason);
    w.button->move(200, 200);
    QVERIFY(ringAround(w.button));
    // Hidden, its focus passes on, and the ring with it.
    w.button->hide();
    QVERIFY(QApplication::focusWidget() != w.button);
    QVERIFY(!ringShown() || ringAround(QApplication::focusWidget()));
    QVERIFY(FocusRing::current()->target() != w.button);
}

QTEST_MAIN(TestFocusRing)
#include "tst_focusring.moc"
