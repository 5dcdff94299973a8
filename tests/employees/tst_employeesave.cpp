// Save of a record as one call, on real files: a new record appended, a
// record overwritten in place with or without its photo, a damaged end of
// the archive kept, and the failures with what the user is told, the
// archive as it was.
#include "archive/ArchiveTexts.h"
#include "archive/ChangeRegister.h"
#include "archive/DataLock.h"
#include "archive/ProgramDir.h"
#include "employees/EmployeeSave.h"
#include "support/FileSizeLimit.h"
#include "support/LockHolder.h"
#include "support/SampleEmployees.h"
#include "support/SamplePhotos.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::optional<qint64>)

namespace {

constexpr qint64 kRecordSize = EmployeeRecord::Size;

// What stands in the way of the save, if anything.
enum class Obstacle
{
    None,
    ArchiveFolder, // a folder in the archive's place
    PhotoFolder,   // a folder in the place of the new photo file
    SizeLimit,     // no file may grow past its size
    HeldElsewhere, // another program keeps the shared files' lock
};

EmployeeRecord saved()
{
    EmployeeRecord record = SampleEmployees::numbered(40);
    record[EmployeeField::Dipendente] = u"Bianchi Anna"_s;
    return record;
}

} // namespace

Q_DECLARE_METATYPE(Obstacle)

class TestEmployeeSave : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { DataLock::setDefaultTimeout(-1); }
    void save_data();
    void save();
    void changesRegistered_data();
    void changesRegistered();
    void registerUnwritable();
};

void TestEmployeeSave::save_data()
{
    QTest::addColumn<int>("records"); // in the archive before; -1: no archive
    QTest::addColumn<bool>("damagedEnd");
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<std::optional<qint64>>("number");
    QTest::addColumn<bool>("withPhoto");
    QTest::addColumn<qint64>("expectedNumber");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("photoStored");

    const std::optional<qint64> none;
    const QString fine;
    const QString noAccess = ArchiveTexts::accessError();

    QTest::newRow("new record into a missing archive")
        << -1 << false << Obstacle::None << none << true << qint64(1) << fine << QString() << true;
    QTest::newRow("new record after four")
        << 4 << false << Obstacle::None << none << true << qint64(5) << fine << QString() << true;
    QTest::newRow("record 2 of 3 overwritten") << 3 << false << Obstacle::None << std::optional<qint64>(2)
                                               << true << qint64(2) << fine << QString() << true;
    QTest::newRow("overwritten, its photo file left as it is")
        << 3 << false << Obstacle::None << std::optional<qint64>(2) << false << qint64(2) << fine << QString()
        << true;
    QTest::newRow("damaged end kept beside the archive")
        << 2 << true << Obstacle::None << none << true << qint64(3) << fine
        << u"Archivio_Dipendenti.pro.resto"_s << true;
    QTest::newRow("photo file that cannot be written")
        << 2 << false << Obstacle::PhotoFolder << none << true << qint64(3) << fine << QString() << false;
    QTest::newRow("no such record to overwrite") << 3 << false << Obstacle::None << std::optional<qint64>(7)
                                                 << true << qint64(0) << noAccess << QString() << true;
    QTest::newRow("folder in the archive's place") << -1 << false << Obstacle::ArchiveFolder << none << true
                                                   << qint64(0) << noAccess << QString() << true;
    QTest::newRow("file size limit") << 2 << false << Obstacle::SizeLimit << none << true << qint64(0)
                                     << ArchiveTexts::accessError(
                                            u"il file ha raggiunto la dimensione massima consentita"_s)
                                     << QString() << true;
    QTest::newRow("archive held by another program")
        << 2 << false << Obstacle::HeldElsewhere << std::optional<qint64>(1) << true << qint64(0)
        << ArchiveTexts::busyError() << QString() << true;
}

void TestEmployeeSave::save()
{
    QFETCH(int, records);
    QFETCH(bool, damagedEnd);
    QFETCH(Obstacle, obstacle);
    QFETCH(std::optional<qint64>, number);
    QFETCH(bool, withPhoto);
    QFETCH(qint64, expectedNumber);
    QFETCH(QString, failure);
    QFETCH(QString, kept);
    QFETCH(bool, photoStored);

    TempProgramDir dir;
    const QString archiveName = u"Archivio_Dipendenti.pro"_s;
    const QByteArray damaged = SampleArchive::bytes(1).first(1000);
    QByteArray before;
    if (records >= 0) {
        before = SampleArchive::bytes(records) + (damagedEnd ? damaged : QByteArray());
        dir.writeFile(archiveName, before);
    }
    // Every record's photo file there already is red.
    for (int n = 1; n <= records; ++n)
        QVERIFY(SamplePhotos::write(DataFiles::photo(n), SamplePhotos::solid(QSize(40, 50), Qt::red), "jpg"));
    const QByteArray photoBefore = records >= 2 ? dir.readFile(u"Anagrafica/Scheda_Dipendente_2.jpg"_s) : "";
    if (obstacle == Obstacle::ArchiveFolder)
        QVERIFY(QDir(dir.path()).mkdir(archiveName));
    if (obstacle == Obstacle::PhotoFolder)
        QVERIFY(QDir(dir.path()).mkpath(u"Anagrafica/Scheda_Dipendente_%1.jpg"_s.arg(records + 1)));
    std::optional<ForeignLock> other;
    if (obstacle == Obstacle::HeldElsewhere) {
        other.emplace();
        QVERIFY(other->held());
        DataLock::setDefaultTimeout(100);
    }
    std::optional<FileSizeLimit> limit;
    if (obstacle == Obstacle::SizeLimit)
        limit.emplace(rlim_t(before.size()));

    const QImage photo = SamplePhotos::solid(QSize(80, 100), Qt::blue);
    const SaveOutcome outcome =
        EmployeeSave::save(saved(), number, withPhoto ? std::optional(photo) : std::nullopt);
    limit.reset();
    other.reset();

    QCOMPARE(outcome.number, expectedNumber);
    QCOMPARE(outcome.failure.text, failure);
    QCOMPARE(QFileInfo(outcome.keptTail).fileName(), kept);
    QCOMPARE(outcome.photoStored, photoStored);

    if (outcome.failure) {
        // Nothing written: the archive and the photos as they were.
        if (obstacle == Obstacle::ArchiveFolder)
            QVERIFY(QDir(DataFiles::archive()).isEmpty());
        else
            QCOMPARE(dir.readFile(archiveName), before);
        QVERIFY(!QFile::exists(DataFiles::photo(records + 1)));
        return;
    }
    // The record in its place, every other whole record as it was.
    const QByteArray after = dir.readFile(archiveName);
    const qint64 whole = qMax(records, 0) + (number ? 0 : 1);
    QCOMPARE(after.size(), whole * kRecordSize);
    QCOMPARE(SampleArchive::read(DataFiles::archive(), expectedNumber), saved());
    for (qint64 n = 1; n <= qMax(records, 0); ++n) {
        if (n != expectedNumber)
            QCOMPARE(after.mid((n - 1) * kRecordSize, kRecordSize),
                     before.mid((n - 1) * kRecordSize, kRecordSize));
    }
    if (!kept.isEmpty())
        QCOMPARE(dir.readFile(kept), damaged);
    // The photo given is the record's photo file; none leaves it as it was.
    if (!photoStored)
        QVERIFY(QFileInfo(DataFiles::photo(expectedNumber)).isDir());
    else if (withPhoto)
        QVERIFY(SamplePhotos::looksLike(QImage(DataFiles::photo(expectedNumber)), Qt::blue));
    else
        QCOMPARE(dir.readFile(u"Anagrafica/Scheda_Dipendente_2.jpg"_s), photoBefore);
}

// Each save tells the register which fields it changed, and whether the
// photo's file changed; a save that changed nothing is no change.
void TestEmployeeSave::changesRegistered_data()
{
    QTest::addColumn<QStringList>("changed"); // fields given new values; empty for none
    QTest::addColumn<bool>("newPhoto");
    QTest::addColumn<QString>("line"); // what the register gets; empty for no line
    QTest::newRow("the IBAN") << QStringList{u"Iban"_s} << false << u"Scheda\t2\tIban"_s;
    QTest::newRow("two fields and the photo")
        << QStringList{u"Note"_s, u"Sesso"_s} << true << u"Scheda\t2\tSesso,Note,Foto"_s;
    QTest::newRow("the photo alone") << QStringList{} << true << u"Scheda\t2\tFoto"_s;
    QTest::newRow("nothing") << QStringList{} << false << QString();
}

void TestEmployeeSave::changesRegistered()
{
    QFETCH(QStringList, changed);
    QFETCH(bool, newPhoto);
    QFETCH(QString, line);
    TempProgramDir dir;
    QVERIFY(SampleArchive::write(DataFiles::archive(), 3));
    const QImage photo = SamplePhotos::solid(QSize(40, 50), Qt::red);
    QVERIFY(!EmployeeSave::save(SampleArchive::read(DataFiles::archive(), 2), 2, photo).failure);
    QFile::remove(DataFiles::changeRegister());

    EmployeeRecord record = SampleArchive::read(DataFiles::archive(), 2);
    for (const QString &name : changed)
        record.values[size_t(EmployeeRecord::layout().indexOf(name))] += u" (nuovo)"_s;
    const SaveOutcome outcome =
        EmployeeSave::save(record, 2, newPhoto ? SamplePhotos::solid(QSize(40, 50), Qt::blue) : photo);
    QVERIFY(!outcome.failure);
    QVERIFY(!outcome.registerFailure);
    const std::vector<ChangeRegister::Line> lines = ChangeRegister::read(ProgramDir::path());
    if (line.isEmpty()) {
        QCOMPARE(lines.size(), size_t(0));
        return;
    }
    QCOMPARE(lines.size(), size_t(1));
    QCOMPARE(u"%1\t%2\t%3"_s.arg(lines[0].kind).arg(lines[0].record).arg(lines[0].fields.join(u',')), line);
}

// A register that cannot be written leaves the change made, and says so.
void TestEmployeeSave::registerUnwritable()
{
    TempProgramDir dir;
    QVERIFY(QDir().mkpath(DataFiles::changeRegister()));
    const SaveOutcome outcome = EmployeeSave::save(saved(), std::nullopt, std::nullopt);
    QVERIFY(!outcome.failure);
    QCOMPARE(outcome.number, 1);
    QVERIFY(outcome.registerFailure);
    QCOMPARE(SampleArchive::read(DataFiles::archive(), 1), saved());
}

QTEST_GUILESS_MAIN(TestEmployeeSave)
#include "tst_employeesave.moc"
