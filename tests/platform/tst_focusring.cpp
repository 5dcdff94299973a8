// The ring around the button, list, choice, spin box or picture command
// that has the keyboard focus: shown when the focus comes by the keyboard,
// around the control and above it, whole even where the control is as wide
// as its container, following it, gone when the focus leaves or came with
// the mouse, and never around a text field, which has its own highlight.
#include "platform/FocusRing.h"
#include "platform/Palette.h"
#include "platform/PictureButton.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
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
    QSpinBox *days = new QSpinBox(&window);
    // A picture that decorates, then one that is a command of the window.
    PictureButton *decoration = new PictureButton(QPixmap(32, 32), &window);
    PictureButton *picture = new PictureButton(QPixmap(32, 32), &window);
    // A list as wide as the part of the window that holds it.
    QWidget *part = new QWidget(&window);
    QListWidget *wideList = new QListWidget(part);

    Window()
    {
        FocusRing::install();
        window.resize(400, 420);
        field->setGeometry(20, 20, 200, 22);
        button->setGeometry(20, 60, 100, 30);
        choice->setGeometry(20, 110, 120, 22);
        list->setGeometry(20, 150, 200, 100);
        list->addItem(u"Prima riga"_s);
        days->setGeometry(240, 20, 80, 28);
        decoration->setGeometry(240, 60, 32, 32);
        picture->setGeometry(290, 60, 32, 32);
        picture->setFocusPolicy(Qt::TabFocus);
        part->setGeometry(20, 270, 360, 130);
        wideList->setGeometry(0, 0, 360, 130);
        wideList->addItem(u"Prima riga"_s);
        window.show();
        window.activateWindow();
    }
};

// The ring shown around the control, whole: inside the container that
// holds it, larger than the control on every side.
bool ringAround(QWidget *control)
{
    FocusRing *ring = FocusRing::current();
    if (!ring || !ring->isVisible() || ring->target() != control)
        return false;
    QWidget *host = ring->parentWidget();
    const QRect shown(control->mapTo(host, QPoint(0, 0)), control->size());
    return host->isAncestorOf(control) && host->rect().contains(ring->geometry()) &&
           ring->geometry().contains(shown) && ring->geometry().left() < shown.left() &&
           ring->geometry().right() > shown.right() && ring->geometry().top() < shown.top() &&
           ring->geometry().bottom() > shown.bottom();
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
    void picturePressedByKeys_data();
    void picturePressedByKeys();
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
    // A spin box has no highlight of its own: the ring.
    QTest::keyClick(w.list, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.days);
    QVERIFY(ringAround(w.days));
    // Past the picture that decorates, to the one that is a command.
    QTest::keyClick(w.days, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.picture);
    QVERIFY(ringAround(w.picture));
    QTest::keyClick(w.picture, Qt::Key_Tab);
    QVERIFY(ringAround(w.wideList));
    // Back into the field: its own highlight, no ring.
    QTest::keyClick(w.wideList, Qt::Key_Tab);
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

void TestFocusRing::picturePressedByKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("clicks");
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << 1;
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << 1;
    QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
    QTest::newRow("Ctrl+Space is another key") << int(Qt::Key_Space) << int(Qt::ControlModifier) << 0;
    QTest::newRow("a letter") << int(Qt::Key_A) << int(Qt::NoModifier) << 0;
}

void TestFocusRing::picturePressedByKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, clicks);
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.picture->setFocus(Qt::TabFocusReason);
    QSignalSpy clicked(w.picture, &PictureButton::clicked);
    QTest::keyClick(w.picture, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(clicked.count(), clicks);
}

QTEST_MAIN(TestFocusRing)
#include "tst_focusring.moc"
