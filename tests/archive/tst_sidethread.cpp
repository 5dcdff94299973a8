// Work beside the caller's thread: joined with its outcome, what it throws
// thrown again on the caller's thread, and joined when the object goes.
#include "archive/SideThread.h"

#include <QTest>

#include <atomic>
#include <stdexcept>
#include <thread>

class TestSideThread : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runsBeside();
    void throwsOnTheCaller();
    void joinedWhenGone();
};

void TestSideThread::runsBeside()
{
    const std::thread::id caller = std::this_thread::get_id();
    std::thread::id ranOn;
    SideThread side([&] { ranOn = std::this_thread::get_id(); });
    QVERIFY(side.started());
    side.join();
    QVERIFY(ranOn != std::thread::id());
    QVERIFY(ranOn != caller);
    QVERIFY(side.started());
    side.join(); // a second join waits for nothing
}

void TestSideThread::throwsOnTheCaller()
{
    SideThread side([] { throw std::bad_alloc(); });
    QVERIFY_THROWS_EXCEPTION(std::bad_alloc, side.join());
    // Thrown once.
    side.join();
}

void TestSideThread::joinedWhenGone()
{
    std::atomic<bool> ended = false;
    {
        SideThread side([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ended = true;
        });
    }
    QVERIFY(ended);
}

QTEST_GUILESS_MAIN(TestSideThread)
#include "tst_sidethread.moc"
