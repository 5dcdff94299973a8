// The program's camera on this machine, which has none: switching it on
// does nothing and says nothing, and it gives no frame. Where a camera is
// present it starts and stops.
#include "platform/Camera.h"
#include "platform/QtPlatform.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestQtCamera : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsAndStops();
};

void TestQtCamera::startsAndStops()
{
    QtPlatform platform;
    std::unique_ptr<Camera> camera(platform.createCamera(nullptr));
    QVERIFY(!camera->isActive());
    QVERIFY(camera->latestFrame().isNull());
    camera->deactivate(); // stopping a stopped camera: nothing

    camera->activate();
    const bool present = camera->isActive();
    camera->activate(); // twice is once
    QCOMPARE(camera->isActive(), present);
    QTest::qWait(200);

    QSignalSpy frames(camera.get(), &Camera::frameReady);
    camera->deactivate();
    QVERIFY(!camera->isActive());
    QVERIFY(camera->latestFrame().isNull());
    QTest::qWait(100);
    QCOMPARE(frames.count(), 0);
    if (!present)
        return;
    // Once more after stopping.
    camera->activate();
    QVERIFY(camera->isActive());
    camera->deactivate();
}

QTEST_MAIN(TestQtCamera)
#include "tst_qtcamera.moc"
