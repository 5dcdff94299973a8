// The two focus highlights of the text fields.
#include "platform/Palette.h"
#include "platform/Widgets.h"

#include <QLineEdit>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A window with two fields, shown and active, so that focus changes are real.
struct FieldsWindow
{
    // Two line edits in one active window, so focus changes produce real focus events.
    QWidget window;
    QLineEdit *first = new QLineEdit(&window);
    QLineEdit *second = new QLineEdit(&window);

    FieldsWindow()
    {
        window.resize(400, 200);
        first->setGeometry(40, 40, 200, 22);
        second->setGeometry(40, 100, 200, 22);
        window.show();
        window.activateWindow();
    }

    // Must succeed before any focus change is trusted.
    bool ready() { return QTest::qWaitForWindowActive(&window); }
};

// The colour inside the field, clear of its border and its text.
QColor inside(QWidget *field)
{
    // Samples near the right edge, mid-height: clear of the border and of short left-aligned text.
    return field->grab().toImage().pixelColor(field->width() - 4, field->height() / 2);
}

QColor border(QWidget *field)
{
    // Samples row 0, the top border.
    return field->grab().toImage().pixelColor(field->width() / 2, 0);
}

} // namespace

class TestFocusHighlight : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void styleBFollowsFocus();
    void styleBFadesToWhite();
    void styleBWithMarginAndLifetime();
    void styleAColours_data();
    void styleAColours();
    void styleANoGrowth();
    void inactiveWindowKeepsHighlight();
};

void TestFocusHighlight::styleBFollowsFocus()
{
    FieldsWindow w;
    QVERIFY(w.ready());
    w.second->setFocus();
    QTRY_VERIFY(w.second->hasFocus());
    // This rectangle surrounds the first field (40, 40, 200×22) by 4 pixels on every side.
    const QRect area(36, 36, 208, 30);
    // The highlight is created as a child of the field's parent, with the given name and
    // rectangle. It stays hidden until the field gains focus.
    FocusHighlight *highlight = FocusHighlight::attach(w.first, area, u"effDipendente"_s);
    QVERIFY(highlight);
    QCOMPARE(highlight->objectName(), u"effDipendente"_s);
    QCOMPARE(highlight->parentWidget(), &w.window);
    QCOMPARE(highlight->geometry(), area);
    QVERIFY(highlight->isHidden());
    // Behind the field: earlier among its siblings.
    const QObjectList siblings = w.window.children();
    // Qt paints later siblings over earlier ones, so an earlier index keeps the highlight under
    // the field.
    QVERIFY(siblings.indexOf(highlight) < siblings.indexOf(w.first));

    w.first->setFocus();
    // QTRY_VERIFY waits for the focus events to be delivered.
    QTRY_VERIFY(highlight->isVisible());
    w.second->setFocus();
    QTRY_VERIFY(!highlight->isVisible());
    w.first->setFocus();
    QTRY_VERIFY(highlight->isVisible());

    // The field's own text area still covers the middle of the rectangle.
    const QImage shown = w.window.grab().toImage();
    // The sample at x = 140, y = 37 lies above the field, so it shows the highlight. The mask
    // 0xFFFF00 keeps only red and green, which ignores the blue that fades towards the edges.
    QCOMPARE(shown.pixelColor(area.left() + area.width() / 2, area.top() + 1).rgb() & 0xFFFF00u,
             Palette::Yellow.rgb() & 0xFFFF00u);
}

void TestFocusHighlight::styleBFadesToWhite()
{
    FieldsWindow w;
    QVERIFY(w.ready());
    // The margin form grows the rectangle from the field's geometry. The highlight is grabbed on
    // its own here.
    FocusHighlight *highlight = FocusHighlight::attach(w.first, 6, u"effFirst"_s);
    const QImage image = highlight->grab().toImage();
    const int middleY = image.height() / 2;
    // The outer edge is white and the middle is yellow. Red and green stay at 255 while blue falls
    // pixel by pixel until it reaches 0.
    QCOMPARE(image.pixelColor(0, middleY), Palette::White);
    QCOMPARE(image.pixelColor(image.width() / 2, middleY), Palette::Yellow);
    // Inwards from the edge the blue part fades out step by step.
    int previousBlue = 256;
    for (int x = 0; x < 5; ++x) {
        const QColor colour = image.pixelColor(x, middleY);
        QCOMPARE(colour.red(), 255);
        QCOMPARE(colour.green(), 255);
        QVERIFY2(colour.blue() < previousBlue || colour.blue() == 0, qPrintable(colour.name()));
        previousBlue = colour.blue();
    }
}

void TestFocusHighlight::styleBWithMarginAndLifetime()
{
    FieldsWindow w;
    QVERIFY(w.ready());
    w.first->setFocus();
    QTRY_VERIFY(w.first->hasFocus());
    QPointer<FocusHighlight> highlight = FocusHighlight::attach(w.first, 3, u"effFirst"_s);
    // A margin of 3 grows the field's rectangle by 3 pixels on each side.
    QCOMPARE(highlight->geometry(), w.first->geometry().adjusted(-3, -3, 3, 3));
    // Attached to a field that already has the focus: shown at once.
    QVERIFY(highlight->isVisible());

    QLineEdit orphan;
    // A field with no parent gets no highlight: attach returns null.
    QVERIFY(!FocusHighlight::attach(&orphan, 3, u"effOrphan"_s));

    delete w.first;
    // Deleting the field takes the highlight with it, which the QPointer sees as null.
    QTRY_VERIFY(highlight.isNull());
}

void TestFocusHighlight::styleAColours_data()
{
    QTest::addColumn<QColor>("rest");
    QTest::newRow("beige") << Palette::Beige;
    QTest::newRow("alice blue") << Palette::AliceBlue;
}

void TestFocusHighlight::styleAColours()
{
    QFETCH(QColor, rest);
    FieldsWindow w;
    QVERIFY(w.ready());
    // The font and text colour are set before style A is applied, to check that the style keeps
    // them.
    QFont font(u"DejaVu Sans"_s, 12, QFont::Bold);
    w.first->setFont(font);
    QPalette palette = w.first->palette();
    palette.setColor(QPalette::Text, Palette::Brown);
    w.first->setPalette(palette);
    w.first->setText(u"Rossi Mario"_s);
    applyFocusStyleA(w.first, rest);
    applyFocusStyleA(w.second, Palette::AliceBlue);

    w.second->setFocus();
    QTRY_VERIFY(w.second->hasFocus());
    // At rest the inside shows the given colour and the border is sky blue. With focus the inside
    // turns yellow and the border stays the same.
    QCOMPARE(inside(w.first), rest);
    QCOMPARE(border(w.first), Palette::SkyBlue);

    w.first->setFocus();
    QTRY_VERIFY(w.first->hasFocus());
    QCOMPARE(inside(w.first), Palette::Yellow);
    QCOMPARE(border(w.first), Palette::SkyBlue);
    QCOMPARE(inside(w.second), Palette::AliceBlue);

    // The field's own font and text colour stay.
    QCOMPARE(w.first->font().family(), font.family());
    QVERIFY(w.first->font().bold());
    QCOMPARE(w.first->palette().color(QPalette::Text), Palette::Brown);
    const QImage image = w.first->grab().toImage();
    bool brownText = false;
    // Any pixel exactly brown shows the text was drawn in the field's own text colour.
    for (int x = 0; x < image.width() && !brownText; ++x) {
        for (int y = 0; y < image.height() && !brownText; ++y)
            brownText = image.pixelColor(x, y) == Palette::Brown;
    }
    QVERIFY(brownText);
}

void TestFocusHighlight::styleANoGrowth()
{
    FieldsWindow w;
    QVERIFY(w.ready());
    applyFocusStyleA(w.first, Palette::Beige);
    applyFocusStyleA(w.second, Palette::AliceBlue);
    w.second->setFocus();
    QTRY_VERIFY(w.second->hasFocus());
    // Counting children before and after 100 focus swaps checks that no object is added per focus
    // change.
    const auto before = w.window.findChildren<QObject *>().size();
    for (int i = 0; i < 100; ++i) {
        w.first->setFocus();
        w.second->setFocus();
    }
    QTRY_VERIFY(w.second->hasFocus());
    QCOMPARE(w.window.findChildren<QObject *>().size(), before);
    // The field focused last is yellow; the other has gone back to its rest colour.
    QCOMPARE(inside(w.second), Palette::Yellow);
    QCOMPARE(inside(w.first), Palette::Beige);
}

// A message box or another window over the fields leaves the focus field
// highlighted; back in the window, moving the focus moves the highlight.
void TestFocusHighlight::inactiveWindowKeepsHighlight()
{
    FieldsWindow w;
    QVERIFY(w.ready());
    applyFocusStyleA(w.first, Palette::AliceBlue);
    applyFocusStyleA(w.second, Palette::AliceBlue);
    // Both highlights, style A and style B, are active on the second field.
    FocusHighlight *highlight = FocusHighlight::attach(w.second, 4, u"effSecond"_s);
    w.second->setFocus();
    QTRY_VERIFY(highlight->isVisible());

    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // With another window active the field has no focus, yet its highlight and yellow fill remain.
    QVERIFY(!w.second->hasFocus());
    QVERIFY(highlight->isVisible());
    QCOMPARE(inside(w.second), Palette::Yellow);

    // While the window is inactive its focus moves to the first field.
    w.first->setFocus();
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QTRY_VERIFY(w.first->hasFocus());
    QVERIFY(!highlight->isVisible());
    QCOMPARE(inside(w.second), Palette::AliceBlue);
    QCOMPARE(inside(w.first), Palette::Yellow);
}

QTEST_MAIN(TestFocusHighlight)
#include "tst_focushighlight.moc"
