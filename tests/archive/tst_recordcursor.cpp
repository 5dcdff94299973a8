// The record cursor on real archive files: every kind of outcome of the four
// navigation commands, the archive left as it was (a missing one made empty),
// and the failures with what the user is told.
#include "archive/ArchiveTexts.h"
#include "archive/DataLock.h"
#include "archive/ProgramDir.h"
#include "archive/RecordCursor.h"
#include "support/LockHolder.h"
#include "support/SampleEmployees.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

// Registers NavigationCommand with Qt's meta-type system so a data-table column can hold it and
// QFETCH can read it back; Archive is registered the same way below.
Q_DECLARE_METATYPE(NavigationCommand)

namespace {

// What is where the archive should be.
enum class Archive
{
    // No file at all; these rows use zero records, so the bytes expected afterwards are
    // SampleArchive::bytes(0).
    Missing,
    Records,       // `records` whole records
    DamagedEnd,    // `records` whole records and part of one more
    Folder,        // a folder in the file's place
    HeldElsewhere, // `records` records, their lock kept by another program
};

} // namespace

Q_DECLARE_METATYPE(Archive)

class TestRecordCursor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every row, so the short lock timeouts set by the held-archive row and by the
    // final open check never carry into the next row.
    void cleanup() { DataLock::setDefaultTimeout(-1); }
    void outcomes_data();
    void outcomes();
};

// Each row gives what lies at the archive's place, the command and the text in the position field.
// It then gives the expected outcome: its kind as an int, the record number (0 unless Record),
// whether the field is to be emptied, and whether a failure came from the lock.
void TestRecordCursor::outcomes_data()
{
    QTest::addColumn<Archive>("archive");
    QTest::addColumn<int>("records");
    QTest::addColumn<NavigationCommand>("command");
    QTest::addColumn<QString>("position");
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("number"); // Record: the record read and its number
    QTest::addColumn<bool>("clearPosition");
    QTest::addColumn<bool>("busy");

    using C = CursorOutcome;
    const auto First = NavigationCommand::First;
    const auto Previous = NavigationCommand::Previous;
    const auto Next = NavigationCommand::Next;
    const auto Last = NavigationCommand::Last;
    const auto R = Archive::Records;

    QTest::newRow("missing archive made empty")
        << Archive::Missing << 0 << First << QString() << int(C::EmptyArchive) << qint64(0) << false << false;
    // On an empty archive Next asks for the field to be emptied whether or not it held a number,
    // Previous and Last leave it, and Previous from 1 gives Stay rather than EmptyArchive.
    QTest::newRow("empty: next empties the position")
        << R << 0 << Next << u"2"_s << int(C::EmptyArchive) << qint64(0) << true << false;
    QTest::newRow("empty: next from a new form")
        << R << 0 << Next << QString() << int(C::EmptyArchive) << qint64(0) << true << false;
    QTest::newRow("empty: previous keeps the position")
        << R << 0 << Previous << u"2"_s << int(C::EmptyArchive) << qint64(0) << false << false;
    QTest::newRow("empty: last") << R << 0 << Last << QString() << int(C::EmptyArchive) << qint64(0) << false
                                 << false;
    QTest::newRow("empty: previous at 1 stays")
        << R << 0 << Previous << u"1"_s << int(C::Stay) << qint64(0) << false << false;
    // From an empty position, as on a new form, both Next and Previous land on record 1.
    QTest::newRow("next from a new form")
        << R << 3 << Next << QString() << int(C::Record) << qint64(1) << false << false;
    // Blanks around the number are ignored: " 2 " reads as 2, so Next gives record 3.
    QTest::newRow("next from blanks around 2")
        << R << 3 << Next << u" 2 "_s << int(C::Record) << qint64(3) << false << false;
    QTest::newRow("next at the last stays")
        << R << 3 << Next << u"3"_s << int(C::Stay) << qint64(0) << false << false;
    QTest::newRow("previous from a new form")
        << R << 3 << Previous << QString() << int(C::Record) << qint64(1) << false << false;
    QTest::newRow("previous from 3") << R << 3 << Previous << u"3"_s << int(C::Record) << qint64(2) << false
                                     << false;
    QTest::newRow("previous at 1 stays")
        << R << 3 << Previous << u"1"_s << int(C::Stay) << qint64(0) << false << false;
    QTest::newRow("previous from blanks around 1 stays")
        << R << 3 << Previous << u" 1 "_s << int(C::Stay) << qint64(0) << false << false;
    QTest::newRow("first") << R << 3 << First << u"3"_s << int(C::Record) << qint64(1) << false << false;
    QTest::newRow("last") << R << 3 << Last << QString() << int(C::Record) << qint64(3) << false << false;
    // The first 1000 bytes of a fourth record are not counted, so Last reads record 3 and the
    // count is 3.
    QTest::newRow("last before a damaged end")
        << Archive::DamagedEnd << 3 << Last << QString() << int(C::Record) << qint64(3) << false << false;
    // Previous from 6 in a three-record archive is a read past the end: the row expects Failed
    // with the access text, not Stay.
    QTest::newRow("previous past the end fails reading")
        << R << 3 << Previous << u"6"_s << int(C::Failed) << qint64(0) << false << false;
    QTest::newRow("position that is no number")
        << R << 3 << Next << u"tre"_s << int(C::Failed) << qint64(0) << false << false;
    QTest::newRow("folder in the archive's place")
        << Archive::Folder << 0 << Next << QString() << int(C::Failed) << qint64(0) << false << false;
    // A ForeignLock holds the archive's lock, so the move gives up after the shortened timeout and
    // reports busy with the busy text.
    QTest::newRow("archive held by another program")
        << Archive::HeldElsewhere << 3 << First << QString() << int(C::Failed) << qint64(0) << false << true;
}

void TestRecordCursor::outcomes()
{
    QFETCH(Archive, archive);
    QFETCH(int, records);
    QFETCH(NavigationCommand, command);
    QFETCH(QString, position);
    QFETCH(int, kind);
    QFETCH(qint64, number);
    QFETCH(bool, clearPosition);
    QFETCH(bool, busy);

    TempProgramDir dir;
    const QString path = DataFiles::archive();
    // The bytes the archive must still hold after the move; DamagedEnd adds 1000 bytes of a sample
    // record as the partial tail.
    QByteArray before = SampleArchive::bytes(records);
    if (archive == Archive::DamagedEnd)
        before += SampleArchive::bytes(1).first(1000);
    if (archive == Archive::Folder)
        QVERIFY(QDir(dir.path()).mkdir(QFileInfo(path).fileName()));
    else if (archive != Archive::Missing)
        dir.writeFile(QFileInfo(path).fileName(), before);
    // The other program's lock exists only for the held row and is dropped before the
    // after-checks, so the final open tests whether the cursor itself let the lock go.
    std::optional<ForeignLock> other;
    if (archive == Archive::HeldElsewhere) {
        other.emplace();
        QVERIFY(other->held());
        DataLock::setDefaultTimeout(100);
    }

    const CursorOutcome outcome = RecordCursor::move(path, command, position);

    QCOMPARE(int(outcome.kind), kind);
    QCOMPARE(outcome.number, number);
    QCOMPARE(outcome.clearPosition, clearPosition);
    QCOMPARE(outcome.failure.busy, busy);
    // Records from SampleArchive::bytes are the numbered sample employees, so a Record outcome
    // must carry SampleEmployees::numbered of its number; other outcomes carry an empty record.
    if (kind == CursorOutcome::Record)
        QCOMPARE(outcome.record, SampleEmployees::numbered(int(number)));
    else
        QCOMPARE(outcome.record, EmployeeRecord());
    // Failures carry the busy or access text and a non-empty detail; any other outcome has no
    // failure and reports the count of whole records.
    if (kind == CursorOutcome::Failed) {
        QCOMPARE(outcome.failure.text, busy ? ArchiveTexts::busyError() : ArchiveTexts::accessError());
        QVERIFY(!outcome.failure.detail.isEmpty());
    } else {
        QVERIFY(!outcome.failure);
        QCOMPARE(outcome.count, qint64(records));
    }
    // Navigation never writes: the archive is as it was, a missing one empty.
    other.reset();
    // The folder must still be empty: the move created nothing inside it.
    if (archive == Archive::Folder)
        QVERIFY(QDir(path).isEmpty());
    else
        QCOMPARE(dir.readFile(QFileInfo(path).fileName()), before);
    // And it is closed: its lock is free for the next program at once.
    DataLock::setDefaultTimeout(0);
    // With a zero timeout this open succeeds only if the move released its lock; on a folder it
    // fails regardless.
    ArchiveFile next(path);
    QCOMPARE(next.open(), archive != Archive::Folder);
}

QTEST_GUILESS_MAIN(TestRecordCursor)
#include "tst_recordcursor.moc"
