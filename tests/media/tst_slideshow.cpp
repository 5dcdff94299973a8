// The slideshow's steps through an archive of a number of records, from its
// position.
#include "archive/ArchiveTexts.h"
#include "archive/ProgramDir.h"
#include "media/Slideshow.h"
#include "support/SampleEmployees.h"
#include "support/TempProgramDir.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Registers SlideshowStep with Qt's meta-type system so that QTest can keep it in a data column
// and hand it back through QFETCH in steps().
Q_DECLARE_METATYPE(SlideshowStep)

class TestSlideshow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void steps_data();
    void steps();
    void oneRecordCycle();
};

// Each row gives a stored position, a record count and the step expected back. A position n that
// parses shows record n + 1 while n + 1 is within the count: with 3 records "0" shows 1 and "2"
// shows 3. n equal to the count asks for a restart ("3" with 3). n above the count stays ("7" with
// 3). An empty or blank position is read as the start.
void TestSlideshow::steps_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<SlideshowStep>("step");

    using S = SlideshowStep;
    QTest::newRow("start") << QString() << qint64(3) << S{S::Show, 1};
    QTest::newRow("blank start") << u"  "_s << qint64(3) << S{S::Show, 1};
    QTest::newRow("zero") << u"0"_s << qint64(3) << S{S::Show, 1};
    QTest::newRow("middle") << u"1"_s << qint64(3) << S{S::Show, 2};
    QTest::newRow("to the last") << u"2"_s << qint64(3) << S{S::Show, 3};
    QTest::newRow("after the last") << u"3"_s << qint64(3) << S{S::Restart, 0};
    QTest::newRow("past the end") << u"7"_s << qint64(3) << S{S::Stay, 0};
    // With no records, any position that parses gives EmptyArchive, even one that pointed into a
    // larger archive before.
    QTest::newRow("empty archive") << QString() << qint64(0) << S{S::EmptyArchive, 0};
    QTest::newRow("emptied archive") << u"2"_s << qint64(0) << S{S::EmptyArchive, 0};
    // A position that is not a number fails with the access error text, and the next row shows
    // that this beats the empty-archive case.
    QTest::newRow("not a number") << u"x"_s << qint64(3) << S{S::Failed, 0, ArchiveTexts::accessError()};
    QTest::newRow("not a number, empty archive")
        << u"x"_s << qint64(0) << S{S::Failed, 0, ArchiveTexts::accessError()};
    QTest::newRow("negative") << u"-2"_s << qint64(3) << S{S::Failed, 0, ArchiveTexts::accessError()};
}

void TestSlideshow::steps()
{
    QFETCH(QString, position);
    QFETCH(qint64, count);
    QFETCH(SlideshowStep, step);
    const TempProgramDir dir;
    // The archive file is written afresh for every row, so the record count comes only from that
    // row's data.
    dir.writeFile(u"Archivio_Dipendenti.pro"_s, SampleArchive::bytes(int(count)));
    const SlideshowStep got = Slideshow::step(DataFiles::archive(), position);
    // Kind, number and failure text are compared one by one, so a failing row names the field that
    // differs.
    QCOMPARE(got.kind, step.kind);
    QCOMPARE(got.number, step.number);
    QCOMPARE(got.failure, step.failure);
}

// One record: shown, kept one period more, shown again.
void TestSlideshow::oneRecordCycle()
{
    const TempProgramDir dir;
    dir.writeFile(u"Archivio_Dipendenti.pro"_s, SampleArchive::bytes(1));
    QString position;
    QList<SlideshowStep::Kind> kinds;
    // With one record the four ticks trace as follows: "" shows 1; "1" equals the count and
    // restarts; "0" shows 1 again; "1" restarts again.
    for (int tick = 0; tick < 4; ++tick) {
        const SlideshowStep step = Slideshow::step(DataFiles::archive(), position);
        kinds.append(step.kind);
        // After a Show the next position is the shown number. After any other step it is "0", so
        // the next tick starts from the first record.
        position = step.kind == SlideshowStep::Show ? QString::number(step.number) : u"0"_s;
    }
    QCOMPARE(kinds, (QList{SlideshowStep::Show, SlideshowStep::Restart, SlideshowStep::Show,
                           SlideshowStep::Restart}));
    // The period constant is pinned here, so any change to it makes this test fail.
    QCOMPARE(Slideshow::kPeriod, 6000);
}

QTEST_GUILESS_MAIN(TestSlideshow)
#include "tst_slideshow.moc"
