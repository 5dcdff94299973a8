// Window backgrounds: the gradient and the centred fixed-size panel.
#include "platform/Widgets.h"

#include <QtTest>

class TestCentredPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsParentSize_data();
    void followsParentSize();
    void gradientTopToBottom();
};

void TestCentredPanel::followsParentSize_data()
{
    // The panel is 600×400, centred by integer halves of the surplus. At 1000×700 that is
    // ((1000−600)/2, (700−400)/2) = (200, 150). At 1001×701 the odd pixel is dropped, giving (200,
    // 150) again.
    QTest::addColumn<QSize>("parentSize");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("larger") << QSize(1000, 700) << QPoint(200, 150);
    QTest::newRow("odd surplus") << QSize(1001, 701) << QPoint(200, 150);
    QTest::newRow("same size") << QSize(600, 400) << QPoint(0, 0);
    // A parent too small keeps the panel's top-left corner in view.
    QTest::newRow("smaller") << QSize(500, 300) << QPoint(0, 0);
}

void TestCentredPanel::followsParentSize()
{
    QFETCH(QSize, parentSize);
    QFETCH(QPoint, expected);
    GradientBackground window(Qt::white, Qt::blue);
    window.resize(1400, 900);
    auto *panel = new CentredPanel(QSize(600, 400), &window);
    // Centred in the starting 1400×900 parent: ((1400−600)/2, (900−400)/2) = (400, 250).
    QCOMPARE(panel->pos(), QPoint(400, 250));
    QCOMPARE(panel->size(), QSize(600, 400));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(parentSize);
    // QTRY_COMPARE waits for the resize event to be delivered and the panel to move. The panel's
    // size never changes.
    QTRY_COMPARE(panel->pos(), expected);
    QCOMPARE(panel->size(), QSize(600, 400));
}

void TestCentredPanel::gradientTopToBottom()
{
    GradientBackground background(QColor(0xFF, 0xFF, 0xFF), QColor(0x46, 0x82, 0xB4));
    background.resize(50, 200);
    QImage image = background.grab().toImage();
    // The top row holds the first colour and the bottom row the second.
    QCOMPARE(image.pixelColor(25, 0), QColor(0xFF, 0xFF, 0xFF));
    QCOMPARE(image.pixelColor(25, 199), QColor(0x46, 0x82, 0xB4));
    int previousRed = 256;
    // Every 20th row is sampled: red never rises going down, and the left edge matches the middle
    // of the same row.
    for (int y = 0; y < 200; y += 20) {
        const QColor colour = image.pixelColor(25, y);
        QVERIFY(colour.red() <= previousRed);
        QCOMPARE(image.pixelColor(0, y), colour); // the same across each line
        previousRed = colour.red();
    }

    // Changing the colours repaints with the new pair and is reported back by topColor().
    background.setColors(Qt::black, Qt::black);
    image = background.grab().toImage();
    QCOMPARE(image.pixelColor(25, 0), QColor(Qt::black));
    QCOMPARE(background.topColor(), QColor(Qt::black));
}

QTEST_MAIN(TestCentredPanel)
#include "tst_centredpanel.moc"
