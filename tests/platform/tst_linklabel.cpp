// Links and picture buttons: colours while pressed, and clicks.
#include "platform/Palette.h"
#include "platform/Widgets.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestLinkLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pressedOnLinkOrIcon_data();
    void pressedOnLinkOrIcon();
    void releaseOutsideIsNoClick();
    void linkStaysUnderlined();
    void pictureButtonClicks();
    void pictureButtonKeepsProportions();
};

// Rows press either the link itself or the icon made its buddy; both must behave as one link.
void TestLinkLabel::pressedOnLinkOrIcon_data()
{
    QTest::addColumn<bool>("onIcon");
    QTest::newRow("link") << false;
    QTest::newRow("icon") << true;
}

void TestLinkLabel::pressedOnLinkOrIcon()
{
    QFETCH(bool, onIcon);
    QWidget window;
    auto *icon = new PictureButton(QPixmap(16, 16), &window);
    icon->setGeometry(0, 0, 16, 16);
    auto *link = new LinkLabel(u"Visualizza guida in formato PDF"_s, &window);
    link->setGeometry(20, 0, 240, 16);
    // With the icon as buddy, presses on the icon drive the link's colour and its clicked signal,
    // as the checks below show.
    link->addBuddy(icon);
    QSignalSpy clicked(link, &LinkLabel::clicked);
    QSignalSpy iconClicked(icon, &PictureButton::clicked);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // One operand is cast because the conditional operator needs a common type, and PictureButton*
    // and LinkLabel* have none without it.
    QWidget *target = onIcon ? static_cast<QWidget *>(icon) : link;
    QCOMPARE(link->currentColor(), Palette::DarkBlue);
    // The palette is checked too, so the text as drawn follows the colour and not only the value
    // currentColor reports.
    QCOMPARE(link->palette().color(QPalette::WindowText), Palette::DarkBlue);
    // A press alone turns the link orange and emits nothing; the click comes on release.
    QTest::mousePress(target, Qt::LeftButton);
    QCOMPARE(link->currentColor(), Palette::Orange);
    QCOMPARE(link->palette().color(QPalette::WindowText), Palette::Orange);
    QCOMPARE(clicked.count(), 0);
    QTest::mouseRelease(target, Qt::LeftButton);
    QCOMPARE(link->currentColor(), Palette::DarkBlue);
    QCOMPARE(clicked.count(), 1);
    // A click on the icon is the link's click, not a second one.
    QCOMPARE(iconClicked.count(), 0);

    // A second full click makes two in all and leaves the colour at dark blue again, so the state
    // resets after each release.
    QTest::mouseClick(target, Qt::LeftButton);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(link->currentColor(), Palette::DarkBlue);
}

void TestLinkLabel::releaseOutsideIsNoClick()
{
    LinkLabel link(u"info@example.it"_s);
    link.resize(200, 20);
    QSignalSpy clicked(&link, &LinkLabel::clicked);
    link.show();
    QVERIFY(QTest::qWaitForWindowExposed(&link));
    QTest::mousePress(&link, Qt::LeftButton);
    // (250, 40) lies outside the 200x20 label, so this release gives no click and still restores
    // the colour.
    QTest::mouseRelease(&link, Qt::LeftButton, {}, QPoint(250, 40));
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(link.currentColor(), Palette::DarkBlue);
    // The right button does nothing.
    QTest::mouseClick(&link, Qt::RightButton);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(link.currentColor(), Palette::DarkBlue);
}

void TestLinkLabel::linkStaysUnderlined()
{
    LinkLabel link(u"www.example.it"_s);
    QVERIFY(link.font().underline());
    // The new font has no underline, yet the link keeps one while taking the font's bold weight.
    link.setFont(QFont(u"DejaVu Sans"_s, 10, QFont::Bold));
    QVERIFY(link.font().underline());
    QVERIFY(link.font().bold());
    QCOMPARE(link.cursor().shape(), Qt::PointingHandCursor);
}

void TestLinkLabel::pictureButtonClicks()
{
    PictureButton button(QPixmap(10, 10));
    button.resize(40, 40);
    QSignalSpy pressed(&button, &PictureButton::pressed);
    QSignalSpy released(&button, &PictureButton::released);
    QSignalSpy clicked(&button, &PictureButton::clicked);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(released.count(), 1);
    QCOMPARE(clicked.count(), 1);
    QTest::mousePress(&button, Qt::LeftButton);
    // Released outside the 40x40 button: released is still emitted, clicked is not, so released
    // counts 2 and clicked stays at 1.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(60, 60));
    QCOMPARE(released.count(), 2);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
}

void TestLinkLabel::pictureButtonKeepsProportions()
{
    QPixmap square(20, 20);
    square.fill(Qt::red);
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    // A white background makes the margins around the scaled picture tell apart from it in the
    // grab.
    window.setPalette(palette);
    auto *button = new PictureButton(square, &window);
    button->setGeometry(0, 0, 100, 50);
    window.resize(100, 50);
    const QImage image = window.grab().toImage();
    // Scaled to 50x50, centred: red from x=25 to x=74, the sides left clear.
    QCOMPARE(image.pixelColor(50, 25), QColor(Qt::red));
    QCOMPARE(image.pixelColor(26, 2), QColor(Qt::red));
    QCOMPARE(image.pixelColor(10, 25), QColor(Qt::white));
    QCOMPARE(image.pixelColor(90, 25), QColor(Qt::white));

    QPixmap wide(40, 10);
    wide.fill(Qt::blue);
    // 40x10 in 100x50 keeps its 4:1 ratio as 100x25, centred vertically from about y=12 to y=37,
    // so (50,5) stays white.
    button->setPicture(wide);
    // picture() gives the pixmap as set, not the scaled copy drawn.
    QCOMPARE(button->picture().size(), wide.size());
    const QImage second = window.grab().toImage();
    QCOMPARE(second.pixelColor(50, 25), QColor(Qt::blue));
    QCOMPARE(second.pixelColor(50, 5), QColor(Qt::white));
}

QTEST_MAIN(TestLinkLabel)
#include "tst_linklabel.moc"
