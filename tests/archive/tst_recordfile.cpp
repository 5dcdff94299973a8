/*
 * Exercises ArchiveFile and RecordFile on real files in a temporary program folder, where each
 * record takes 3257 bytes. Records are appended, overwritten, read by number, read in sequence and
 * scanned. A partial tail is left out of the count and moved to a numbered .resto file beside the
 * archive by the next append. Appends that meet a size limit, a full disk or a refused rename must
 * leave the file as it was. An append left unfinished is marked by a .annulla note and taken back
 * when the file is next opened to write, and snapshots are copied in pieces. Failures are checked
 * through errorString, which joins the path, the action and the system's reason in Italian.
 */
#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "archive/SaveFile.h"
#include "support/FileSizeLimit.h"
#include "support/SampleEmployees.h"
#include "support/TempProgramDir.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTest>

#include <cerrno>
#include <optional>

#include <sys/mount.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Only the name and the note are set, and the note repeats the name, so a read-back can be checked
// on two fields of one record.
EmployeeRecord employee(const QString &name)
{
    EmployeeRecord r;
    r[EmployeeField::Dipendente] = name;
    r[EmployeeField::Note] = u"note of "_s + name;
    return r;
}

// Appends records named Dipendente 1 to count, each append returning the new record's number, so
// on a new archive the file ends up count * 3257 bytes long.
void appendEmployees(const QString &path, int count)
{
    ArchiveFile file(path);
    QVERIFY(file.open());
    for (int i = 1; i <= count; ++i)
        QCOMPARE(file.append(employee(u"Dipendente %1"_s.arg(i))), qint64(i));
    QVERIFY(file.close());
}

} // namespace

class TestRecordFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void openCreatesMissingArchive();
    void appendGrowsByOneRecord();
    void overwriteKeepsOtherRecords();
    void readByNumber();
    void sequentialReadAcrossChunks();
    void trailingPartialRecord();
    void scanVisitsEveryRecordOnce();
    void directoryInPlaceOfArchive();
    void readOnlyArchiveIsNeverReplaced();
    void missingDirectory();
    void failedAppendLeavesFileAsBefore();
    void damagedEndIsKeptBesideTheFile_data();
    void damagedEndIsKeptBesideTheFile();
    void appendEncodedWritesAllOrNone();
    void fullDiskTakesTheFileBack();
    void dataFileNames();
    void unfinishedAppendIsTakenBack_data();
    void unfinishedAppendIsTakenBack();
    void noRoomLeavesNoNote_data();
    void noRoomLeavesNoNote();
    void unfinishedAppendFoundThroughALink();
    void noteRenameRefusedForAMoment_data();
    void noteRenameRefusedForAMoment();
    void snapshotInPieces_data();
    void snapshotInPieces();
};

// Opening a missing archive to write creates it with no bytes and no records.
void TestRecordFile::openCreatesMissingArchive()
{
    TempProgramDir dir;
    ArchiveFile file(DataFiles::archive());
    QVERIFY(file.open());
    QCOMPARE(file.count(), 0);
    QVERIFY(file.close());
    QVERIFY(QFile::exists(dir.filePath(u"Archivio_Dipendenti.pro"_s)));
    QCOMPARE(QFileInfo(DataFiles::archive()).size(), 0);
}

void TestRecordFile::appendGrowsByOneRecord()
{
    TempProgramDir dir;
    appendEmployees(DataFiles::archive(), 4);
    // Four records make 13028 bytes, and the fifth brings the file to 16285.
    QCOMPARE(QFileInfo(DataFiles::archive()).size(), 4 * 3257);
    ArchiveFile file(DataFiles::archive());
    QVERIFY(file.open());
    QCOMPARE(file.append(employee(u"Quinto"_s)), qint64(5));
    // After an append, the position is the new record's number.
    QCOMPARE(file.position(), qint64(5));
    QVERIFY(file.close());
    QCOMPARE(QFileInfo(DataFiles::archive()).size(), 16285);
}

void TestRecordFile::overwriteKeepsOtherRecords()
{
    TempProgramDir dir;
    appendEmployees(DataFiles::archive(), 3);
    const QByteArray before = dir.readFile(u"Archivio_Dipendenti.pro"_s);
    ArchiveFile file(DataFiles::archive());
    QVERIFY(file.open());
    QVERIFY(file.overwrite(2, employee(u"Bianchi Anna"_s)));
    QCOMPARE(file.position(), qint64(2));
    // Overwrite only replaces an existing record: number 4 in a three-record archive is refused,
    // not appended.
    QVERIFY(!file.overwrite(4, employee(u"Nessuno"_s)));
    QVERIFY(file.close());
    const QByteArray after = dir.readFile(u"Archivio_Dipendenti.pro"_s);
    QCOMPARE(after.size(), before.size());
    // Only record 2, bytes 3257 to 6513, changes; its name is found from the record's second byte
    // on.
    QCOMPARE(after.left(3257), before.left(3257));
    QCOMPARE(after.mid(6514), before.mid(6514));
    QCOMPARE(after.mid(3257 + 1, 12), QByteArray("Bianchi Anna"));
}

void TestRecordFile::readByNumber()
{
    TempProgramDir dir;
    appendEmployees(DataFiles::archive(), 3);
    ArchiveFile file(DataFiles::archive());
    QVERIFY(file.open());
    EmployeeRecord r;
    QVERIFY(file.read(3, r));
    QCOMPARE(r[EmployeeField::Dipendente], u"Dipendente 3"_s);
    QCOMPARE(file.position(), qint64(3));
    QVERIFY(file.read(1, r));
    QCOMPARE(r[EmployeeField::Note], u"note of Dipendente 1"_s);
    // Record numbers start at 1: both 0 and one past the last fail and leave a reason in
    // errorString.
    QVERIFY(!file.read(0, r));
    QVERIFY(!file.read(4, r));
    QVERIFY(!file.errorString().isEmpty());
}

void TestRecordFile::sequentialReadAcrossChunks()
{
    TempProgramDir dir;
    appendEmployees(DataFiles::archive(), 600);
    ArchiveFile file(DataFiles::archive());
    QVERIFY(file.open());
    // seek(250) makes 250 the next record readNext returns, and position then reports the number
    // just read; running off the end after record 600 is no error, so errorString stays empty.
    QVERIFY(file.seek(250));
    EmployeeRecord r;
    qint64 expected = 250;
    while (file.readNext(r)) {
        QCOMPARE(r[EmployeeField::Dipendente], u"Dipendente %1"_s.arg(expected));
        QCOMPARE(file.position(), expected);
        ++expected;
    }
    QCOMPARE(expected, qint64(601));
    QVERIFY(file.errorString().isEmpty());
}

void TestRecordFile::scanVisitsEveryRecordOnce()
{
    // More records than one buffered chunk holds, a damaged tail, and a
    // position left elsewhere by an earlier read: the scan starts from the
    // first record all the same and stops at the last whole one.
    TempProgramDir dir;
    appendEmployees(DataFiles::archive(), 600);
    {
        QFile raw(DataFiles::archive());
        QVERIFY(raw.open(QIODevice::Append));
        raw.write(QByteArray(100, 'Q'));
    }
    ArchiveFile file(DataFiles::archive());
    QVERIFY(file.open());
    EmployeeRecord r;
    // Reading record 300 first leaves the position in the middle, which the scan must not start
    // from.
    QVERIFY(file.read(300, r));
    QList<qint64> numbers;
    bool namesMatch = true;
    QList<EmployeeRecord> kept;
    QVERIFY(file.scan([&](qint64 number, const EmployeeRecord &record) {
        numbers.append(number);
        namesMatch = namesMatch && record[EmployeeField::Dipendente] == u"Dipendente %1"_s.arg(number);
        kept.append(record);
    }));
    QCOMPARE(numbers.size(), 600);
    QCOMPARE(numbers.first(), qint64(1));
    QCOMPARE(numbers.last(), qint64(600));
    QVERIFY(namesMatch);
    // The values a visitor keeps stay as they were when later records of
    // the same sizes are read.
    for (qsizetype i = 0; i < kept.size(); ++i)
        QCOMPARE(kept[i], employee(u"Dipendente %1"_s.arg(i + 1)));
    QVERIFY(file.close());
}

void TestRecordFile::trailingPartialRecord()
{
    TempProgramDir dir;
    appendEmployees(DataFiles::archive(), 3);
    {
        QFile raw(DataFiles::archive());
        QVERIFY(raw.open(QIODevice::Append));
        raw.write(QByteArray(100, 'Q'));
    }
    ArchiveFile file(DataFiles::archive());
    QVERIFY(file.open());
    QCOMPARE(file.count(), qint64(3));
    EmployeeRecord r;
    int read = 0;
    // The 100 partial bytes are not a fourth record: readNext stops after 3 with no error, and
    // read(4) fails.
    while (file.readNext(r))
        ++read;
    QCOMPARE(read, 3);
    QVERIFY(file.errorString().isEmpty());
    QVERIFY(!file.read(4, r));
    // The next append replaces the damaged tail: the new record is 4 and
    // starts where record 4 belongs.
    QCOMPARE(file.append(employee(u"Quarto"_s)), qint64(4));
    QVERIFY(file.close());
    // Exactly four records long: the partial bytes are no longer in the archive.
    QCOMPARE(QFileInfo(DataFiles::archive()).size(), 4 * 3257);
}

void TestRecordFile::directoryInPlaceOfArchive()
{
    TempProgramDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"Archivio_Dipendenti.pro"_s));
    ArchiveFile file(DataFiles::archive());
    QVERIFY(!file.open());
    // The file once, and the system's reason in Italian.
    QCOMPARE(file.errorString(), DataFiles::archive() + u": cannot open (è una cartella, non un file)"_s);
    EmployeeRecord r;
    QVERIFY(!file.read(1, r));
    // After the failed open, reads fail and append returns 0, the value for no record, and the
    // folder stays as it was.
    QCOMPARE(file.append(r), qint64(0));
    QVERIFY(QFileInfo(DataFiles::archive()).isDir());
}

void TestRecordFile::readOnlyArchiveIsNeverReplaced()
{
    if (!permissionsEnforced())
        QSKIP("file permissions are not enforced for this user");
    TempProgramDir dir;
    appendEmployees(DataFiles::archive(), 2);
    const QByteArray before = dir.readFile(u"Archivio_Dipendenti.pro"_s);
    ReadOnlyGuard guard(DataFiles::archive());
    ArchiveFile file(DataFiles::archive());
    // Opening to write fails on the read-only archive, and the file keeps every byte.
    QVERIFY(!file.open());
    QCOMPARE(dir.readFile(u"Archivio_Dipendenti.pro"_s), before);
}

void TestRecordFile::missingDirectory()
{
    // A folder that does not exist is not created: open fails with the system's reason for a
    // missing file.
    ArchiveFile file(u"/nonexistent-vallora-dir/Archivio_Dipendenti.pro"_s);
    QVERIFY(!file.open());
    QCOMPARE(file.errorString(), u"/nonexistent-vallora-dir/Archivio_Dipendenti.pro: cannot open "
                                 u"(il file o la cartella non esiste)"_s);
}

void TestRecordFile::failedAppendLeavesFileAsBefore()
{
    TempProgramDir dir;
    appendEmployees(DataFiles::archive(), 2);
    const QByteArray before = dir.readFile(u"Archivio_Dipendenti.pro"_s);

    qint64 number = -1;
    {
        // The file-size limit makes the write of the third record fail part-way.
        const FileSizeLimit limit(rlim_t(before.size() + 1000));
        ArchiveFile file(DataFiles::archive());
        QVERIFY(file.open());
        number = file.append(employee(u"Terzo"_s));
        file.close();
    }

    // The failed append returns 0, and whatever part of the record went in is gone: the file
    // matches its earlier bytes exactly.
    QCOMPARE(number, qint64(0));
    QCOMPARE(dir.readFile(u"Archivio_Dipendenti.pro"_s), before);
}

// Before an append replaces a damaged partial record its bytes go to a file
// of their own beside the archive; a failed append puts them back in place.
void TestRecordFile::damagedEndIsKeptBesideTheFile_data()
{
    // Names of .resto files made before the append, each holding text that must survive unchanged.
    QTest::addColumn<QStringList>("earlierKept");
    QTest::addColumn<int>("sizeLimit");    // 0: none
    QTest::addColumn<QString>("keptName"); // empty: nothing kept

    // The kept tail takes the first free name in the series .resto, .resto.2, .resto.3.
    QTest::newRow("first damaged end") << QStringList() << 0 << u"Archivio_Dipendenti.pro.resto"_s;
    QTest::newRow("an earlier one stays")
        << QStringList{u"Archivio_Dipendenti.pro.resto"_s} << 0 << u"Archivio_Dipendenti.pro.resto.2"_s;
    QTest::newRow("two earlier ones stay")
        << QStringList{u"Archivio_Dipendenti.pro.resto"_s, u"Archivio_Dipendenti.pro.resto.2"_s} << 0
        << u"Archivio_Dipendenti.pro.resto.3"_s;
    // A limit of 3 * 3257 + 1000 bytes lets the file keep its three records and 100 damaged bytes
    // but not a fourth record, so the append must fail and keep nothing.
    QTest::newRow("append refused by a size limit") << QStringList() << 3 * 3257 + 1000 << QString();
}

void TestRecordFile::damagedEndIsKeptBesideTheFile()
{
    QFETCH(QStringList, earlierKept);
    QFETCH(int, sizeLimit);
    QFETCH(QString, keptName);

    TempProgramDir dir;
    appendEmployees(DataFiles::archive(), 3);
    QByteArray damaged(100, 'Q');
    // The first and last damaged bytes differ from the rest, so a kept copy that lost or shifted a
    // byte at either end would not compare equal.
    damaged[0] = '\x11';
    damaged[99] = '\0';
    {
        QFile raw(DataFiles::archive());
        QVERIFY(raw.open(QIODevice::Append));
        QCOMPARE(raw.write(damaged), damaged.size());
    }
    for (const QString &name : earlierKept)
        dir.writeFile(name, "earlier " + name.toLatin1());
    // Read after the damaged bytes are added, so a failed append must leave them in place too.
    const QByteArray before = dir.readFile(u"Archivio_Dipendenti.pro"_s);

    qint64 number = -1;
    QString kept;
    QString error;
    {
        std::optional<FileSizeLimit> limit;
        if (sizeLimit > 0)
            limit.emplace(rlim_t(sizeLimit));
        ArchiveFile file(DataFiles::archive());
        QVERIFY(file.open());
        number = file.append(employee(u"Quarto"_s));
        kept = file.keptTail();
        error = file.errorString();
        QVERIFY(file.close());
    }

    for (const QString &name : earlierKept)
        QCOMPARE(dir.readFile(name), "earlier " + name.toLatin1());
    // On failure the reason is the system's, the archive is back to its three records and damaged
    // tail, and no kept file exists.
    if (keptName.isEmpty()) {
        QCOMPARE(number, qint64(0));
        QVERIFY2(error.endsWith(u"("_s + u"il file ha raggiunto la dimensione massima consentita"_s + u")"_s),
                 qPrintable(error));
        QCOMPARE(dir.readFile(u"Archivio_Dipendenti.pro"_s), before);
        QVERIFY(kept.isEmpty());
        QVERIFY(!QFile::exists(DataFiles::archive() + u".resto"_s));
        return;
    }
    // On success, the kept file's full path is reported and it holds exactly the 100 damaged
    // bytes, while the archive is four whole records whose first three are untouched.
    QCOMPARE(number, qint64(4));
    QCOMPARE(kept, dir.filePath(keptName));
    QCOMPARE(dir.readFile(keptName), damaged);
    const QByteArray after = dir.readFile(u"Archivio_Dipendenti.pro"_s);
    QCOMPARE(after.size(), 4 * 3257);
    QCOMPARE(after.first(3 * 3257), before.first(3 * 3257));
}

void TestRecordFile::appendEncodedWritesAllOrNone()
{
    TempProgramDir dir;
    appendEmployees(DataFiles::archive(), 2);
    const QByteArray before = dir.readFile(u"Archivio_Dipendenti.pro"_s);
    const EmployeeRecord third = employee(u"Terzo"_s);
    const EmployeeRecord fourth = employee(u"Quarto"_s);
    // Two records encoded into one buffer for a single appendEncoded call.
    const QByteArray records =
        EmployeeRecord::layout().encode(third.values) + EmployeeRecord::layout().encode(fourth.values);
    {
        // Room for one of the two records only: neither goes in.
        const FileSizeLimit limit(rlim_t(before.size() + 3257 + 10));
        ArchiveFile file(DataFiles::archive());
        QVERIFY(file.open());
        // The limit leaves 3257 + 10 bytes of growth: one record fits, but two do not, so
        // appendEncoded returns 0 and writes neither.
        QCOMPARE(file.appendEncoded(records), qint64(0));
        QVERIFY2(file.errorString().endsWith(
                     u"("_s + u"il file ha raggiunto la dimensione massima consentita"_s + u")"_s),
                 qPrintable(file.errorString()));
        QVERIFY(file.close());
    }
    QCOMPARE(dir.readFile(u"Archivio_Dipendenti.pro"_s), before);

    ArchiveFile file(DataFiles::archive());
    QVERIFY(file.open());
    // Without the limit it returns the number of the first record appended, 3, and the file ends
    // with the buffer's bytes exactly.
    QCOMPARE(file.appendEncoded(records), qint64(3));
    QCOMPARE(file.count(), qint64(4));
    EmployeeRecord read;
    QVERIFY(file.read(4, read));
    QCOMPARE(read.values, fourth.values);
    QVERIFY(file.close());
    QCOMPARE(dir.readFile(u"Archivio_Dipendenti.pro"_s), before + records);
}

void TestRecordFile::dataFileNames()
{
    TempProgramDir dir;
    const QString base = dir.path() + u'/';
    // Data file paths are built inside the program folder, with the employee's number in the file
    // name.
    QCOMPARE(DataFiles::photo(1), base + u"Anagrafica/Scheda_Dipendente_1.jpg"_s);
    QCOMPARE(DataFiles::photo(10), base + u"Anagrafica/Scheda_Dipendente_10.jpg"_s);
    QCOMPARE(DataFiles::workLog(7), base + u"Archivio_Lavori/Lavori_Dipendente_7.pro"_s);
    QCOMPARE(DataFiles::passwordStore(), base + u"unins000.dll"_s);
    QVERIFY(ProgramDir::ensureDirectory(DataFiles::photoDirectory()));
    QVERIFY(QFileInfo(DataFiles::photoDirectory()).isDir());
    dir.writeFile(u"blocked"_s, "x");
    // A plain file named blocked stands where a folder is needed, so making blocked/sub fails.
    QVERIFY(!ProgramDir::ensureDirectory(dir.filePath(u"blocked/sub"_s)));
}

// A disk that fills up part-way through the record: the record's bytes go,
// the damaged end is back in its place, and the reason is the system's.
void TestRecordFile::fullDiskTakesTheFileBack()
{
    TempProgramDir dir;
    const QString disk = dir.filePath(u"disk"_s);
    QVERIFY(QDir().mkpath(disk));
    // A small disk of its own: only root may make one.
    if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP("no small disk can be mounted here; the size limit cases cover the same path");
    // The guard detaches the small disk however the test ends, a failed check included.
    const auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(disk).constData(), MNT_DETACH); });

    const QString archive = disk + u"/Archivio_Dipendenti.pro"_s;
    appendEmployees(archive, 2);
    {
        QFile raw(archive);
        QVERIFY(raw.open(QIODevice::Append));
        QCOMPARE(raw.write(QByteArray(100, 'Q')), qint64(100));
    }
    QFile before(archive);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    before.close();
    // Everything else filled, then two pages given back: room for the kept
    // end and the note of the append, not for the record.
    QFile filler(disk + u"/filler"_s);
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray page(4096, 'f');
    // Writes whole pages until one falls short, which fills the disk; the file is opened
    // unbuffered, so each write goes to the disk at once.
    while (filler.write(page) == page.size()) {
    }
    QVERIFY(filler.resize(filler.size() - 2 * page.size()));
    filler.close();

    ArchiveFile file(archive);
    QVERIFY(file.open());
    // The append fails with the system's reason: errorString names the file and the byte where
    // writing failed, and systemError holds the reason alone.
    QCOMPARE(file.append(employee(u"Terzo"_s)), qint64(0));
    QVERIFY2(file.errorString().startsWith(archive + u": cannot write at byte"_s) &&
                 file.errorString().endsWith(u"(il disco è pieno)"_s),
             qPrintable(file.errorString()));
    QCOMPARE(file.systemError(), u"il disco è pieno"_s);
    QVERIFY(file.close());
    QVERIFY(before.open(QIODevice::ReadOnly));
    // The archive is back to its two records and damaged tail, and neither a kept tail nor the
    // append's note remains.
    QCOMPARE(before.readAll(), bytes);
    QVERIFY(!QFile::exists(archive + u".resto"_s));
    QVERIFY(!QFile::exists(RecordFile::notePath(archive)));
}

// What an append ended at any moment leaves (its note, part of its bytes or
// all of them) is taken back by the next program that opens the file to
// write, the bytes cut kept beside it; until then readers see the file as
// it was before the append.
void TestRecordFile::unfinishedAppendIsTakenBack_data()
{
    QTest::addColumn<QByteArray>("note");     // FILE.annulla, if any; "-" none
    QTest::addColumn<QByteArray>("notePart"); // FILE.annulla.tmp, if any; "-" none
    QTest::addColumn<qint64>("written");      // bytes appended before the end
    QTest::addColumn<bool>("keptCut");        // the bytes cut are kept in FILE.resto

    // A whole note is the file's length before the append, here 2 * 3257 = 6514, followed by a
    // line feed.
    const QByteArray length = QByteArray::number(2 * 3257) + '\n';
    // Only the temporary note exists, holding "65": the note never took its name, and nothing was
    // appended.
    QTest::newRow("note being written") << QByteArray("-") << QByteArray("65") << qint64(0) << false;
    QTest::newRow("note, no byte yet") << length << QByteArray("-") << qint64(0) << false;
    QTest::newRow("part of a record") << length << QByteArray("-") << qint64(1000) << true;
    QTest::newRow("some records") << length << QByteArray("-") << qint64(3 * 3257 + 12) << true;
    QTest::newRow("every byte, note still there") << length << QByteArray("-") << qint64(5 * 3257) << true;
    // A note with no line feed is not whole, so readers ignore it.
    QTest::newRow("note without a length") << QByteArray("65") << QByteArray("-") << qint64(0) << false;
}

void TestRecordFile::unfinishedAppendIsTakenBack()
{
    QFETCH(QByteArray, note);
    QFETCH(QByteArray, notePart);
    QFETCH(qint64, written);
    QFETCH(bool, keptCut);
    TempProgramDir dir;
    appendEmployees(DataFiles::archive(), 2);
    const QByteArray before = dir.readFile(u"Archivio_Dipendenti.pro"_s);
    QByteArray appended;
    // Whole encoded records are added until there are enough bytes, and the last is cut to
    // written: 1000 stops inside the first record, while 3 * 3257 + 12 gives three records and 12
    // bytes of a fourth.
    for (int i = 0; appended.size() < written; ++i)
        appended += EmployeeRecord::layout().encode(employee(u"Nuovo %1"_s.arg(i)).values);
    appended.truncate(written);
    dir.writeFile(u"Archivio_Dipendenti.pro"_s, before + appended);
    const QString notePath = RecordFile::notePath(DataFiles::archive());
    if (note != "-")
        dir.writeFile(u"Archivio_Dipendenti.pro.annulla"_s, note);
    if (notePart != "-")
        dir.writeFile(u"Archivio_Dipendenti.pro.annulla.tmp"_s, notePart);

    {
        // A reader changes nothing and reads no further than the note says.
        ArchiveFile file(DataFiles::archive());
        QVERIFY(file.open(RecordFile::Mode::ReadOnly));
        // Only a whole note, ending in a line feed, limits what a reader sees; otherwise it sees
        // every byte, the appended ones included.
        QCOMPARE(file.byteSize(),
                 note == "-" || !note.endsWith('\n') ? before.size() + written : before.size());
        QCOMPARE(file.count(), file.byteSize() / 3257);
        QVERIFY(file.close());
        QCOMPARE(dir.readFile(u"Archivio_Dipendenti.pro"_s), before + appended);
    }

    ArchiveFile file(DataFiles::archive());
    // Opening to write takes the archive back to its two records first; only rows with appended
    // bytes leave them in a kept file.
    QVERIFY2(file.open(), qPrintable(file.errorString()));
    QCOMPARE(file.count(), qint64(2));
    QCOMPARE(file.keptTail().isEmpty(), !keptCut);
    QCOMPARE(file.append(employee(u"Terzo"_s)), qint64(3));
    QVERIFY(file.close());
    // After the new append the archive is its two records and Terzo, the note and its temporary
    // file are gone, and .resto holds exactly the bytes cut.
    QCOMPARE(dir.readFile(u"Archivio_Dipendenti.pro"_s),
             before + EmployeeRecord::layout().encode(employee(u"Terzo"_s).values));
    QVERIFY(!QFile::exists(notePath));
    QVERIFY(!QFile::exists(notePath + u".tmp"_s));
    QCOMPARE(QFile::exists(DataFiles::archive() + u".resto"_s), keptCut);
    if (keptCut)
        QCOMPARE(dir.readFile(u"Archivio_Dipendenti.pro.resto"_s), appended);
}

// No room for the note: nothing is appended, nothing is left behind, and
// the reason is the system's. No room for the records: the same.
void TestRecordFile::noRoomLeavesNoNote_data()
{
    // Growth allowed over the archive's size before the append. For the note, -2 * 3257 + 3 on a
    // 6514-byte archive is a limit of 3 bytes, too small for the five bytes of the note; for the
    // records, 1000 bytes let the note in but not the first record.
    QTest::addColumn<qint64>("room"); // bytes the files may grow by
    QTest::addColumn<QString>("failed");
    QTest::newRow("for the note") << qint64(-2 * 3257 + 3)
                                  << u"Archivio_Dipendenti.pro.annulla: cannot write the note"_s;
    QTest::newRow("for the records") << qint64(1000) << u"Archivio_Dipendenti.pro: cannot write at byte"_s;
}

void TestRecordFile::noRoomLeavesNoNote()
{
    QFETCH(qint64, room);
    QFETCH(QString, failed);
    TempProgramDir dir;
    appendEmployees(DataFiles::archive(), 2);
    const QByteArray before = dir.readFile(u"Archivio_Dipendenti.pro"_s);
    const QByteArray records = EmployeeRecord::layout().encode(employee(u"Terzo"_s).values) +
                               EmployeeRecord::layout().encode(employee(u"Quarto"_s).values);
    {
        const FileSizeLimit limit(rlim_t(before.size() + room));
        ArchiveFile file(DataFiles::archive());
        QVERIFY(file.open());
        QCOMPARE(file.appendEncoded(records), qint64(0));
        QVERIFY2(
            file.errorString().startsWith(dir.path() + u'/' + failed) &&
                file.errorString().endsWith(u"(il file ha raggiunto la dimensione massima consentita)"_s),
            qPrintable(file.errorString()));
        QVERIFY(file.close());
    }
    QCOMPARE(dir.readFile(u"Archivio_Dipendenti.pro"_s), before);
    // Hidden files are listed too, so any leftover note, temporary note or kept tail would show;
    // only the lock file may stand beside the archive.
    QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    files.removeAll(DataLock::fileName());
    QCOMPARE(files, QStringList{u"Archivio_Dipendenti.pro"_s});
}

// An append left unfinished in the file a link leads to is found, and taken
// back, by a program that reaches the file through the link: the note and
// the bytes cut are beside the file, not beside the link.
void TestRecordFile::unfinishedAppendFoundThroughALink()
{
    TempProgramDir dir;
    QVERIFY(QDir().mkpath(dir.filePath(u"A"_s)));
    QVERIFY(QDir().mkpath(dir.filePath(u"B"_s)));
    const QString real = dir.filePath(u"A/Archivio_Dipendenti.pro"_s);
    const QString linked = dir.filePath(u"B/Archivio_Dipendenti.pro"_s);
    // The link in B leads to the archive in A by a relative path.
    QCOMPARE(::symlink("../A/Archivio_Dipendenti.pro", QFile::encodeName(linked).constData()), 0);
    appendEmployees(real, 2);
    const QByteArray before = dir.readFile(u"A/Archivio_Dipendenti.pro"_s);
    const QByteArray cut = EmployeeRecord::layout().encode(employee(u"Interrotto"_s).values).first(1000);
    dir.writeFile(u"A/Archivio_Dipendenti.pro"_s, before + cut);
    // The cut bytes and the note are placed beside the real file in A.
    dir.writeFile(u"A/Archivio_Dipendenti.pro.annulla"_s, QByteArray::number(before.size()) + '\n');
    {
        ArchiveFile reader(linked);
        QVERIFY(reader.open(RecordFile::Mode::ReadOnly));
        // The reader through the link honours the note in A and sees only the two whole records.
        QCOMPARE(reader.byteSize(), before.size());
    }
    ArchiveFile file(linked);
    QVERIFY2(file.open(), qPrintable(file.errorString()));
    // The kept tail is named from the canonical path of the real file, not from the link.
    QCOMPARE(file.keptTail(), QFileInfo(real).canonicalFilePath() + u".resto"_s);
    QCOMPARE(file.append(employee(u"Terzo"_s)), qint64(3));
    QVERIFY(file.close());
    QCOMPARE(dir.readFile(u"A/Archivio_Dipendenti.pro.resto"_s), cut);
    // A holds only the archive and its kept tail, the note taken away; B still holds only the
    // link.
    QCOMPARE(dir.files(u"A"_s),
             QStringList({u"Archivio_Dipendenti.pro"_s, u"Archivio_Dipendenti.pro.resto"_s}));
    QCOMPARE(dir.files(u"B"_s), QStringList{u"Archivio_Dipendenti.pro"_s});
}

// The note of an append takes its name by a rename, which a shared folder
// may refuse for a moment while another computer holds the name open: the
// append waits that moment out, and fails whole, leaving nothing behind,
// when the refusal stands.
void TestRecordFile::noteRenameRefusedForAMoment_data()
{
    QTest::addColumn<int>("refusals");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("appended");
    // Each row makes the next refusals renames fail with the given errno; three are waited out, a
    // hundred are not.
    QTest::newRow("busy for a moment") << 3 << EBUSY << true;
    QTest::newRow("denied for a moment") << 3 << EACCES << true;
    QTest::newRow("busy all along") << 100 << EBUSY << false;
}

void TestRecordFile::noteRenameRefusedForAMoment()
{
    QFETCH(int, refusals);
    QFETCH(int, error);
    QFETCH(bool, appended);
    TempProgramDir dir;
    appendEmployees(DataFiles::archive(), 2);
    const QByteArray before = dir.readFile(u"Archivio_Dipendenti.pro"_s);
    // The guard turns the refusals off however the test ends, so they cannot reach a later test.
    const auto noMore = qScopeGuard([] { SaveFile::failRenames(-1, 0); });
    ArchiveFile file(DataFiles::archive());
    QVERIFY(file.open());
    SaveFile::failRenames(refusals, error);
    const qint64 number = file.append(employee(u"Terzo"_s));
    SaveFile::failRenames(-1, 0);
    QVERIFY(file.close());
    QCOMPARE(number, appended ? qint64(3) : qint64(0));
    if (appended) {
        QCOMPARE(dir.readFile(u"Archivio_Dipendenti.pro"_s),
                 before + EmployeeRecord::layout().encode(employee(u"Terzo"_s).values));
    } else {
        // When the refusal stands, errorString names the note's path and the system's reason, and
        // the archive is unchanged.
        QCOMPARE(file.errorString(),
                 DataFiles::archive() +
                     u".annulla: cannot write the note of the append (il file o il disco è occupato)"_s);
        QCOMPARE(dir.readFile(u"Archivio_Dipendenti.pro"_s), before);
    }
    // Either way only the archive remains: no note, temporary note or kept tail.
    QCOMPARE(dir.files(), QStringList{u"Archivio_Dipendenti.pro"_s});
}

// A snapshot copied in pieces, as from a slow disk, the lock let go between
// them: the copy is the file as readers see it, whether its stamp was
// settled when the copy began or the file had just been written.
void TestRecordFile::snapshotInPieces_data()
{
    QTest::addColumn<bool>("settled");
    QTest::addColumn<bool>("noted"); // an unfinished append's note is there
    QTest::newRow("written long ago") << true << false;
    QTest::newRow("written just now") << false << false;
    QTest::newRow("unfinished append") << true << true;
}

void TestRecordFile::snapshotInPieces()
{
    QFETCH(bool, settled);
    QFETCH(bool, noted);
    TempProgramDir dir;
    constexpr int kRecords = 1000; // more than three megabytes, a piece or more each
    const QByteArray records = SampleArchive::bytes(kRecords);
    const QByteArray unfinished(2000, 'U');
    // The unfinished append is 2000 bytes past the records, with a whole note giving the records'
    // size.
    dir.writeFile(u"Archivio_Dipendenti.pro"_s, records + (noted ? unfinished : QByteArray()));
    if (noted)
        dir.writeFile(u"Archivio_Dipendenti.pro.annulla"_s, QByteArray::number(records.size()) + '\n');
    // A settled file's modification time is set a minute back.
    if (settled) {
        QFile aged(DataFiles::archive());
        QVERIFY(aged.open(QIODevice::ReadWrite));
        QVERIFY(
            aged.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    }
    // The delay is set only for the open, where the snapshot is copied, and the guard resets it if
    // the open check fails.
    RecordFile::setSnapshotDelay(200);
    const auto usual = qScopeGuard([] { RecordFile::setSnapshotDelay(0); });
    ArchiveFile file(DataFiles::archive());
    QVERIFY2(file.open(RecordFile::Mode::Snapshot), qPrintable(file.errorString()));
    RecordFile::setSnapshotDelay(0);
    QCOMPARE(file.count(), qint64(kRecords));
    QCOMPARE(file.byteSize(), records.size());
    qint64 at = 0;
    bool same = true;
    // readNextRaw gives each record's 3257 bytes until it returns null. Every record must match
    // the written ones, and the bytes read must total the records' size, so the 2000 unfinished
    // bytes are not in the copy.
    while (const char *record = file.readNextRaw()) {
        same = same && QByteArrayView(record, 3257) == QByteArrayView(records).sliced(at, 3257);
        at += 3257;
    }
    QVERIFY(same);
    QCOMPARE(at, records.size());
    QVERIFY(file.close());
}

QTEST_GUILESS_MAIN(TestRecordFile)
#include "tst_recordfile.moc"
