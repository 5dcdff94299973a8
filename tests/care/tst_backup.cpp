// An installation's data backed up into one zip file and restored: the same
// files come back, and a damaged zip, a full disk, a folder that cannot be
// written or a rename that fails leave the installation as it was.
#include "archive/ChangeRegister.h"
#include "archive/DataLock.h"
#include "archive/EmployeeRecord.h"
#include "archive/MoveNote.h"
#include "archive/ProgramDir.h"
#include "archive/RecordFile.h"
#include "archive/SaveFile.h"
#include "care/Backup.h"
#include "support/FileSizeLimit.h"
#include "support/FileTree.h"
#include "support/LockHolder.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <zip.h>
#include <zlib.h>

using namespace Qt::StringLiterals;

namespace {

// A failed write is recorded as a test failure, but QVERIFY returns only from this helper, so the
// calling test goes on; a file it relies on may then be missing and a later comparison fails too.
void put(const QString &path, const QByteArray &bytes)
{
    QVERIFY(putFile(path, bytes));
}

// Builds the bytes of an archive of count records, encoded one after the other, each with only the
// Dipendente field set, to "name n" with n counting from 1. A count of zero gives no bytes, and a
// cut copy such as records(2, X).chopped(1) gives an archive that does not end on a whole record.
QByteArray records(int count, const QString &name)
{
    QByteArray bytes;
    for (int n = 1; n <= count; ++n) {
        // A fresh record for each n, so no value carries over from the one before.
        EmployeeRecord r;
        r[EmployeeField::Dipendente] = u"%1 %2"_s.arg(name).arg(n);
        bytes += EmployeeRecord::layout().encode(r.values);
    }
    return bytes;
}

// An installation with every kind of data file, and the files beside them
// that are none of its data.
void fillInstallation(const QString &dir, const QString &name)
{
    // Three records, which is the count several tests read back (Schede 3 in the list,
    // made.records and restored.records).
    put(DataFiles::archive(dir), records(3, name));
    // Photo 1 is large and ends with the name, so installations filled with different names differ
    // in it; damagedBackup locates its bytes in the zip and flips one well inside them.
    put(DataFiles::photo(1, dir), QByteArray(20000, 'j') + name.toUtf8());
    // Photo 3 without a photo 2, so the photo folder does not hold a run of numbers from 1.
    put(DataFiles::photo(3, dir), QByteArray(300, 'k'));
    put(DataFiles::logo(dir), "BM" + name.toUtf8());
    put(DataFiles::workLog(1, dir), QByteArray(149, 'w'));
    // A name with a letter outside ASCII and a space, so it has to survive the trip into the zip
    // and back.
    put(DataFiles::attachmentsDirectory(dir) + u"/Contratto è firmato.pdf"_s, "%PDF " + name.toUtf8());
    // An empty folder, which has no file to carry it; backupListsWhatItHolds expects it in the
    // zip's list as a Cartella line.
    QDir().mkpath(DataFiles::attachmentsDirectory(dir) + u"/vuota"_s);
    put(DataFiles::passwordStore(dir), "[Accesso]\nValore=" + name.toUtf8());
    put(DataFiles::companyData(dir), "[Azienda]\nNome=" + name.toUtf8());
    put(DataFiles::badgeSettings(dir), "[Margini Stampa]\n");
    // Ends with the name's first letter only, so the round trip can compare the exact bytes: 353
    // 's' and then that letter.
    put(DataFiles::deadlines(dir), QByteArray(353, 's') + name.toUtf8().left(1));
    put(DataFiles::deadlineTypes(dir), "[Visita medica]\nMesi=12\n");
    // The spreadsheet and the guide sit in the installation but are not data: dataOf drops them
    // and restoreReplacesInstallation checks the guide is left as it was.
    put(DataFiles::spreadsheet(dir), "<table>");
    put(DataFiles::guide(dir), "%PDF guida");
}

// The installation's data only: what a restore gives back.
FileTree dataOf(const QString &dir)
{
    // The tree maps each relative path to its contents; folders are keys with a trailing slash and
    // no contents (oldBackupReplacesOnlyWhatItHolds inserts "Anagrafica/" that way).
    FileTree data = fileTree(dir);
    data.remove(QDir(dir).relativeFilePath(DataFiles::spreadsheet(dir)));
    data.remove(QDir(dir).relativeFilePath(DataFiles::guide(dir)));
    // The register of changes is the installation's own: never restored.
    data.remove(QDir(dir).relativeFilePath(DataFiles::changeRegister(dir)));
    return data;
}

// The names in a folder, hidden ones too, in byte order.
QStringList entries(const QString &dir)
{
    // Hidden entries are included because work folders beside the zip start with a dot; without
    // QDir::Hidden a leftover would go unseen by the checks that nothing is left.
    QStringList names = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // Sorted so a comparison with a fixed list does not depend on the order the file system
    // returns.
    names.sort();
    return names;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // The open is not checked: a missing file reads as empty bytes, which then fail the comparison
    // in the test.
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// A zip holding the entries given, as another program might have made it.
void writeZip(const QString &path, const QList<std::pair<QByteArray, QByteArray>> &entries)
{
    int code = 0;
    // ZIP_TRUNCATE replaces whatever was at the path, so a zip from an earlier backup never adds
    // entries to this one.
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    QVERIFY(zip);
    // The names go in as written, including "../" and trailing slashes, which is what the damaged
    // cases need.
    for (const auto &[name, bytes] : entries) {
        // With freep 0 libzip reads the bytes in place and does not free them; they must live
        // until zip_close writes the archive, which holds because the entries list outlives this
        // function's close.
        zip_source_t *source = zip_source_buffer(zip, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        QVERIFY(zip_file_add(zip, name.constData(), source, ZIP_FL_ENC_UTF_8) >= 0);
    }
    // The zip is written only here, so a failure to write any entry surfaces as a non-zero close.
    QCOMPARE(zip_close(zip), 0);
}

// The zip at path changed by edit(zip), as another program might change it.
template <class Edit> void editZip(const QString &path, Edit edit)
{
    int code = 0;
    // Flags 0 open an existing zip only; a missing file fails the QVERIFY instead of making an
    // empty one.
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), 0, &code);
    QVERIFY(zip);
    // edit's changes are kept in libzip and written out by zip_close; a QVERIFY inside edit
    // returns only from edit.
    edit(zip);
    QCOMPARE(zip_close(zip), 0);
}

// The text of a zip's entry.
QByteArray entryText(const QString &path, const char *name)
{
    int code = 0;
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    // A missing or unreadable zip gives empty text, as does a missing entry, so callers check for
    // expected content rather than for an error.
    if (!zip)
        return {};
    QByteArray text;
    if (zip_file_t *file = zip_fopen(zip, name, 0)) {
        char buffer[4096];
        zip_int64_t got = 0;
        // Reads in 4096-byte pieces until zip_fread gives 0 at the end or -1 on an error; after an
        // error the text holds what was read so far.
        while ((got = zip_fread(file, buffer, sizeof buffer)) > 0)
            text.append(buffer, qsizetype(got));
        zip_fclose(file);
    }
    // zip_discard closes without writing anything back, leaving the file untouched.
    zip_discard(zip);
    return text;
}

QStringList zipNames(const QString &path)
{
    int code = 0;
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    QStringList names;
    // The zip check sits in the loop condition, so a file that does not open gives an empty list.
    for (zip_int64_t i = 0; zip && i < zip_get_num_entries(zip, 0); ++i)
        names.append(QString::fromUtf8(zip_get_name(zip, zip_uint64_t(i), 0)));
    if (zip)
        zip_discard(zip);
    return names;
}

// A disk of its own, small enough to fill: a tmpfs mounted for the life of
// the object (root may mount, as in CI).
class SmallDisk
{
public:
    // mkpath first, since mount needs an existing folder; mount exits with 0 only on success, so
    // without the right to mount, mounted() is false and the test skips.
    SmallDisk(const QString &path, int megabytes) : m_path(path)
    {
        QDir().mkpath(path);
        m_mounted = QProcess::execute(u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=%1m"_s.arg(megabytes),
                                                   u"tmpfs"_s, path}) == 0;
    }
    ~SmallDisk()
    {
        // Unmounts only what it mounted, so the folder beneath is left alone when mounting failed.
        if (m_mounted)
            QProcess::execute(u"umount"_s, {m_path});
    }
    // Not copyable, so one mount is never unmounted twice.
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;
    bool mounted() const { return m_mounted; }

private:
    QString m_path;
    bool m_mounted = false;
};

} // namespace

// Each slot runs after init on a freshly filled installation in m_root, and cleanup resets the
// injected failures and the lock wait, so no test's settings leak into the next.
class TestBackup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void roundTripIntoEmptyFolder();
    void restoreReplacesInstallation();
    void backupOfNoInstallation();
    void damagedBackup_data();
    void damagedBackup();
    void restoreOnFullDisk();
    void backupOnFullDisk();
    void restoreIntoFolderThatIsAFile();
    void backupIntoFolderThatIsAFile();
    void renameFailsPartWay_data();
    void renameFailsPartWay();
    void lockHeldByAnotherProgram();
    void backupListsWhatItHolds();
    void restoreRemovesWhatTheBackupHadNot();
    void oldBackupReplacesOnlyWhatItHolds();
    void unfinishedAppendTravelsWithTheArchive();
    void linksAreLeftOut();
    void leftoversOfEndedProgramsGo();
    void onASmallDisk();
    void renameRefusedForAMoment();
    void registerOfChangesStays();

private:
    // One temporary folder for the whole test object; init empties and refills it for each test.
    QTemporaryDir m_root;
    QString m_installation;
    QString m_zip;
};

void TestBackup::init()
{
    // The paths are set before the folder is wiped; mkpath then recreates the same path, so
    // QTemporaryDir still removes it at the end.
    m_installation = m_root.filePath(u"Vallora"_s);
    m_zip = m_root.filePath(u"copia.zip"_s);
    QDir(m_root.path()).removeRecursively();
    QDir().mkpath(m_root.path());
    fillInstallation(m_installation, u"Rossi"_s);
    // -1 turns off the rename failure injected by renameFailsPartWay; it is reset here and in
    // cleanup so a test that stops early does not leave renames failing.
    MoveNote::failRenameAfterForTests(-1);
    // A short wait for locks keeps lockHeldByAnotherProgram quick; cleanup sets it back to -1.
    DataLock::setDefaultTimeout(200);
}

void TestBackup::cleanup()
{
    MoveNote::failRenameAfterForTests(-1);
    DataLock::setDefaultTimeout(-1);
}

void TestBackup::roundTripIntoEmptyFolder()
{
    // The photos, INI files, attachments, work log and archive go into one zip; made.files counts
    // the files only, not folders.
    const Backup::Outcome made = Backup::backup(m_installation, m_zip);
    QVERIFY2(!made.failure, qPrintable(made.failure.text));
    QCOMPARE(made.files, 11);
    // Nothing left beside the zip or in the installation.
    QCOMPARE(entries(m_root.path()), (QStringList{u"Vallora"_s, u"copia.zip"_s}));

    // The target's parent folder does not exist yet, so the restore has to make the whole path.
    const QString target = m_root.filePath(u"nuova/installazione"_s);
    const Backup::Outcome restored = Backup::restore(m_zip, target);
    QVERIFY2(!restored.failure, qPrintable(restored.failure.text));
    // The restore unpacks the same number of files and bytes the backup packed.
    QCOMPARE(restored.files, made.files);
    QCOMPARE(restored.bytes, made.bytes);
    QCOMPARE(dataOf(target), dataOf(m_installation));
    QCOMPARE(readAll(DataFiles::deadlines(target)), QByteArray(353, 's') + 'R');
    QCOMPARE(readAll(DataFiles::deadlineTypes(target)), "[Visita medica]\nMesi=12\n");
    // Times as a zip keeps them: to the second, or two in the oldest form.
    const qint64 restoredTime = QFileInfo(DataFiles::photo(1, target)).lastModified().toSecsSinceEpoch();
    const qint64 originalTime =
        QFileInfo(DataFiles::photo(1, m_installation)).lastModified().toSecsSinceEpoch();
    // A zip keeps times to the second, or in two-second steps in the oldest form, so a photo made
    // at 10:00:01 may come back at 10:00:00: a difference of 1, under the bound of 2.
    QVERIFY(qAbs(restoredTime - originalTime) < 2);
}

void TestBackup::restoreReplacesInstallation()
{
    // The backup is taken first; the changes after it are what the restore must undo.
    QVERIFY(!Backup::backup(m_installation, m_zip).failure);
    const FileTree backedUp = dataOf(m_installation);
    // Work done since: changed files, a new photo, a removed INI file.
    put(DataFiles::archive(m_installation), records(5, u"Bianchi"_s));
    put(DataFiles::photo(5, m_installation), "nuova");
    QVERIFY(QFile::remove(DataFiles::badgeSettings(m_installation)));
    // The installation still counts as one with its badge settings gone, so the restore goes ahead
    // over it.
    QVERIFY(Backup::holdsInstallation(m_installation));

    const Backup::Outcome restored = Backup::restore(m_zip, m_installation);
    QVERIFY2(!restored.failure, qPrintable(restored.failure.text));
    // The restore brings back the old archive of 3 records and the removed INI file, and takes
    // away photo 5, which the backup did not have.
    QCOMPARE(dataOf(m_installation), backedUp);
    // What is no data stays.
    QCOMPARE(readAll(DataFiles::guide(m_installation)), "%PDF guida");
}

void TestBackup::backupOfNoInstallation()
{
    const QString empty = m_root.filePath(u"vuota"_s);
    QVERIFY(QDir().mkpath(empty));
    // A folder without the archive does not hold an installation, and the backup refuses before
    // making any file.
    QVERIFY(!Backup::holdsInstallation(empty));
    const Backup::Outcome made = Backup::backup(empty, m_zip);
    QVERIFY(made.failure);
    // The message carries the folder in native separators.
    QCOMPARE(made.failure.text,
             u"La copia di sicurezza non è stata fatta: %1: la cartella non contiene dati di Vallora."_s.arg(
                 QDir::toNativeSeparators(empty)));
    // No zip is left behind, not even an empty one.
    QVERIFY(!QFileInfo::exists(m_zip));
}

void TestBackup::damagedBackup_data()
{
    // Each row names a damage, applied by damagedBackup to a fresh backup, and a part of the
    // message the refused restore must contain.
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reason");
    QTest::newRow("cut to half") << u"half"_s << u"la copia di sicurezza è danneggiata"_s;
    QTest::newRow("last bytes cut") << u"tail"_s << u"la copia di sicurezza è danneggiata"_s;
    QTest::newRow("byte flipped in a photo") << u"flip-photo"_s << u"un file non supera il controllo CRC"_s;
    // Only "danneggiata" is checked where the exact reason depends on which part of the zip the
    // damage hits.
    QTest::newRow("byte flipped in the compressed archive") << u"flip-archive"_s << u"danneggiata"_s;
    QTest::newRow("not a zip") << u"text"_s << u"non è un file zip"_s;
    QTest::newRow("empty file") << u"empty"_s << u"danneggiata"_s;
    QTest::newRow("missing") << u"missing"_s << u"il file o la cartella non esiste"_s;
    // A name whose ".." steps lead above the installation.
    QTest::newRow("a name outside the installation")
        << u"escape"_s << u"contiene «Anagrafica/../../fuori.txt», che non è un dato di Vallora"_s;
    QTest::newRow("a file that is no data") << u"foreign"_s << u"contiene «Guida.pdf»"_s;
    // An INI file name used as a folder.
    QTest::newRow("an INI file as a folder") << u"ini-folder"_s << u"contiene «Vallora.ini/x»"_s;
    QTest::newRow("archive of partial records")
        << u"partial"_s << u"l'archivio nella copia di sicurezza non è fatto di schede intere"_s;
    // Nothing says what the installation it came from had: it would
    // have emptied this one.
    QTest::newRow("empty zip") << u"empty-zip"_s << u"non contiene l'archivio dei dipendenti"_s;
    QTest::newRow("settings alone") << u"only-ini"_s << u"non contiene l'archivio dei dipendenti"_s;
    QTest::newRow("a name outside after its folder")
        << u"escape-after-folder"_s
        << u"contiene «Anagrafica/../../../../fuori.txt», che non è un dato di Vallora"_s;
    // A symbolic link stored in the zip, pointing outside the installation.
    QTest::newRow("a link") << u"link"_s
                            << u"contiene «Documenti_Allegati/contratti», che è un collegamento"_s;
    QTest::newRow("a name twice") << u"twice"_s << u"contiene due volte lo stesso nome"_s;
    QTest::newRow("a file and a folder of one name")
        << u"file-and-folder"_s << u"contiene due volte «Anagrafica/Scheda_Dipendente_1.jpg/»"_s;
    QTest::newRow("a file that is a folder's name") << u"folder-as-file"_s << u"contiene «Anagrafica»"_s;
    // An entry whose packed data unpack into far more than the data allow.
    QTest::newRow("packed beyond data")
        << u"bomb"_s << u"«Archivio_Lavori/Lavori_Dipendente_1.pro», compresso oltre ogni misura"_s;
    QTest::newRow("larger than it says") << u"larger"_s << u"la copia di sicurezza è danneggiata"_s;
    QTest::newRow("an entry its list does not name")
        << u"unlisted"_s
        << u"non corrisponde al suo elenco dei file («Anagrafica/Scheda_Dipendente_9.jpg»)"_s;
    QTest::newRow("an entry its list names taken out")
        << u"listed-missing"_s << u"non corrisponde al suo elenco dei file («Anagrafica/Logo.bmp»)"_s;
    QTest::newRow("an entry changed since")
        << u"listed-changed"_s << u"non corrisponde al suo elenco dei file («Vallora.ini»)"_s;
    QTest::newRow("records other than listed")
        << u"records"_s << u"non corrisponde al suo elenco dei file («Archivio_Dipendenti.pro»)"_s;
    QTest::newRow("list garbled") << u"garbled"_s
                                  << u"l'elenco dei file della copia di sicurezza è danneggiato"_s;
}

// Each row starts from a real backup, then either changes its bytes in memory or writes a zip of
// its own in place of it.
void TestBackup::damagedBackup()
{
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    QVERIFY(!Backup::backup(m_installation, m_zip).failure);
    QByteArray zip = readAll(m_zip);
    // Where a file's bytes begin in the zip: after its local header, its
    // name and its extra fields.
    const auto dataOfEntry = [&](const QByteArray &name) {
        // A local file header is 30 bytes, with the name right after it; its bytes 26 and 28 give
        // the name and extra field lengths, little-endian. For "Archivio_Dipendenti.pro" (23
        // bytes) with no extra field the data start 53 bytes after the header. If the first match
        // of the name is not right after a header signature, the result is -1 and the QVERIFY
        // stops the test before wrong bytes are changed.
        const qsizetype header = zip.indexOf(name) - 30;
        const auto le16 = [&](qsizetype at) { return quint8(zip[at]) | quint8(zip[at + 1]) << 8; };
        return zip.mid(header, 4) == "PK\x03\x04" ? header + 30 + le16(header + 26) + le16(header + 28) : -1;
    };
    const qsizetype photo = dataOfEntry("Anagrafica/Scheda_Dipendente_1.jpg");
    const qsizetype archive = dataOfEntry("Archivio_Dipendenti.pro");
    QVERIFY(photo > 0 && archive > 0);
    // One bit flipped within the photo's data, well past its start.
    if (damage == u"flip-photo"_s)
        zip[photo + 100] ^= 0x20;
    else if (damage == u"flip-archive"_s)
        zip[archive + 2] ^= 0x55;
    else if (damage == u"half"_s)
        zip.truncate(zip.size() / 2);
    else if (damage == u"tail"_s)
        zip.chop(30);
    else if (damage == u"text"_s)
        zip = "[Azienda]\nNome=Rossi\n";
    else if (damage == u"empty"_s)
        zip.clear();
    // From here on the zip is written by each case itself; the in-memory damages above are written
    // in the last branch.
    if (damage == u"missing"_s) {
        QVERIFY(QFile::remove(m_zip));
    } else if (damage == u"escape"_s) {
        writeZip(m_zip,
                 {{"Archivio_Dipendenti.pro", records(1, u"X"_s)}, {"Anagrafica/../../fuori.txt", "x"}});
    } else if (damage == u"foreign"_s) {
        writeZip(m_zip, {{"Guida.pdf", "x"}});
    } else if (damage == u"ini-folder"_s) {
        writeZip(m_zip, {{"Vallora.ini/x", "x"}});
    } else if (damage == u"partial"_s) {
        writeZip(m_zip, {{"Archivio_Dipendenti.pro", records(2, u"X"_s).chopped(1)}});
    } else if (damage == u"empty-zip"_s) {
        // The end-of-central-directory signature and 18 zero bytes make a 22-byte zip with no
        // entries.
        put(m_zip, QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    } else if (damage == u"only-ini"_s) {
        writeZip(m_zip, {{"Vallora.ini", "[Azienda]\nNome=Altra\n"}});
    } else if (damage == u"escape-after-folder"_s) {
        int code = 0;
        // Built by hand because writeZip adds no folder entries: the folder "Anagrafica/" comes
        // first, so the escaping name is met after a name that is allowed.
        zip_t *made = zip_open(QFile::encodeName(m_zip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        QVERIFY(zip_dir_add(made, "Anagrafica/", ZIP_FL_ENC_UTF_8) >= 0);
        zip_source_t *source = zip_source_buffer(made, "fuori", 5, 0);
        QVERIFY(zip_file_add(made, "Anagrafica/../../../../fuori.txt", source, ZIP_FL_ENC_UTF_8) >= 0);
        QCOMPARE(zip_close(made), 0);
    } else if (damage == u"link"_s) {
        editZip(m_zip, [](zip_t *file) {
            zip_source_t *source = zip_source_buffer(file, "/etc", 4, 0);
            const zip_int64_t at =
                zip_file_add(file, "Documenti_Allegati/contratti", source, ZIP_FL_ENC_UTF_8);
            QVERIFY(at >= 0);
            // The upper 16 bits of the external attributes hold the Unix mode; S_IFLNK marks the
            // entry as a symbolic link whose contents, "/etc", are its target.
            zip_file_set_external_attributes(file, zip_uint64_t(at), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFLNK | 0777) << 16);
        });
    } else if (damage == u"twice"_s) {
        // libzip refuses two entries of one name, so the third goes in as "Vallora.inx".
        writeZip(m_zip, {{"Archivio_Dipendenti.pro", records(1, u"X"_s)},
                         {"Vallora.ini", "[Azienda]\n"},
                         {"Vallora.inx", "[Azienda]\n"}});
        QByteArray bytes = readAll(m_zip);
        // Replacing every match renames it in both its local and central headers; the names are of
        // equal length, so no offset in the zip moves.
        bytes.replace("Vallora.inx", "Vallora.ini");
        put(m_zip, bytes);
    } else if (damage == u"file-and-folder"_s) {
        // The trailing slash makes the last entry a folder of the same name as the file before it,
        // which libzip takes as two names.
        writeZip(m_zip, {{"Archivio_Dipendenti.pro", records(1, u"X"_s)},
                         {"Anagrafica/Scheda_Dipendente_1.jpg", "x"},
                         {"Anagrafica/Scheda_Dipendente_1.jpg/", ""}});
    } else if (damage == u"folder-as-file"_s) {
        // "Anagrafica" as a file, where the data keep a folder of that name.
        writeZip(m_zip, {{"Archivio_Dipendenti.pro", records(1, u"X"_s)}, {"Anagrafica", "x"}});
    } else if (damage == u"bomb"_s) {
        // 64 MB of one byte in about 64 KB: a 2 MB zip would unpack into
        // 2 GB.
        const QByteArray zeros(64 << 20, '\0');
        editZip(m_zip, [&](zip_t *file) {
            // 64 << 20 is 67,108,864 zero bytes; zeros lives until editZip has closed the zip and
            // read them.
            zip_source_t *source = zip_source_buffer(file, zeros.constData(), zip_uint64_t(zeros.size()), 0);
            const zip_int64_t at = zip_file_add(file, "Archivio_Lavori/Lavori_Dipendente_1.pro", source,
                                                ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
            QVERIFY(at >= 0);
            zip_set_file_compression(file, zip_uint64_t(at), ZIP_CM_DEFLATE, 9);
        });
    } else if (damage == u"larger"_s) {
        // Both headers say 100 bytes; the packed data give 5,000.
        writeZip(m_zip,
                 {{"Archivio_Dipendenti.pro", records(1, u"X"_s)}, {"Vallora.ini", QByteArray(5000, 'a')}});
        QByteArray bytes = readAll(m_zip);
        for (const auto &[signature, offset] :
             {std::pair{QByteArray("PK\x03\x04"), 22}, std::pair{QByteArray("PK\x01\x02"), 24}}) {
            // Walks each local (PK 3 4) and central (PK 1 2) header; the uncompressed size sits at
            // byte 22 of the first and byte 24 of the second.
            for (qsizetype at = bytes.indexOf(signature); at >= 0; at = bytes.indexOf(signature, at + 4)) {
                // Only the low three bytes are read: 5000 is 0x001388, so they read 0x88, 0x13,
                // 0x00.
                const quint32 size = quint32(quint8(bytes[at + offset])) |
                                     quint32(quint8(bytes[at + offset + 1])) << 8 |
                                     quint32(quint8(bytes[at + offset + 2])) << 16;
                // Only a size field of exactly 5000 is changed, to 100 (low byte 100, next byte
                // 0); the third byte is already 0.
                if (size == 5000) {
                    bytes[at + offset] = char(100);
                    bytes[at + offset + 1] = 0;
                }
            }
        }
        put(m_zip, bytes);
    } else if (damage == u"unlisted"_s) {
        // An entry added after the backup, so the list inside the zip does not name it.
        editZip(m_zip, [](zip_t *file) {
            zip_source_t *source = zip_source_buffer(file, "foto", 4, 0);
            QVERIFY(zip_file_add(file, "Anagrafica/Scheda_Dipendente_9.jpg", source, ZIP_FL_ENC_UTF_8) >= 0);
        });
    } else if (damage == u"listed-missing"_s) {
        editZip(m_zip, [](zip_t *file) {
            // zip_name_locate gives -1 for a missing name, which the cast turns into an index
            // zip_delete refuses, so the QCOMPARE fails.
            QCOMPARE(zip_delete(file, zip_uint64_t(zip_name_locate(file, "Anagrafica/Logo.bmp", 0))), 0);
        });
    } else if (damage == u"listed-changed"_s) {
        editZip(m_zip, [](zip_t *file) {
            // New contents of 21 bytes under the same name, so only the list tells the change.
            zip_source_t *source = zip_source_buffer(file, "[Azienda]\nNome=Altra\n", 21, 0);
            QCOMPARE(zip_file_replace(file, zip_uint64_t(zip_name_locate(file, "Vallora.ini", 0)), source, 0),
                     0);
        });
    } else if (damage == u"records"_s || damage == u"garbled"_s) {
        // The list is text with one tab-separated line per fact; with 3 records it holds
        // "Schede\t3\n".
        QByteArray list = entryText(m_zip, "Vallora_copia.txt");
        QVERIFY(list.contains("Schede\t3\n"));
        // records says 4 records while the archive holds 3; garbled keeps just the first 10 bytes.
        list = damage == u"records"_s ? list.replace("Schede\t3\n", "Schede\t4\n") : list.left(10);
        editZip(m_zip, [&](zip_t *file) {
            zip_source_t *source = zip_source_buffer(file, list.constData(), zip_uint64_t(list.size()), 0);
            QCOMPARE(zip_file_replace(file, zip_uint64_t(zip_name_locate(file, "Vallora_copia.txt", 0)),
                                      source, 0),
                     0);
        });
    } else {
        // Truncate first, so the empty damage leaves a file of zero bytes.
        QFile file(m_zip);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(zip);
    }
    // Something to lose: the installation has moved on since the backup.
    put(DataFiles::photo(7, m_installation), "dopo");
    // The whole root, zip included, so a file made beside the installation also fails the
    // comparison.
    const FileTree before = fileTree(m_root.path());

    const Backup::Outcome restored = Backup::restore(m_zip, m_installation);
    QVERIFY(restored.failure);
    // Every refusal starts with the same words, saying the installation's data are as before.
    QVERIFY2(restored.failure.text.startsWith(
                 u"Il ripristino non è stato fatto e i dati dell'installazione sono come prima: "_s),
             qPrintable(restored.failure.text));
    QVERIFY2(restored.failure.text.contains(reason), qPrintable(restored.failure.text));
    // Nothing changed, nothing made inside the installation or beside it.
    QCOMPARE(fileTree(m_root.path()), before);
}

void TestBackup::restoreOnFullDisk()
{
    QVERIFY(!Backup::backup(m_installation, m_zip).failure);
    // The installation now holds 4 records, so a restore that went partway would show in the
    // archive.
    put(DataFiles::archive(m_installation), records(4, u"Bianchi"_s));
    const FileTree before = fileTree(m_installation);
    Backup::Outcome restored;
    {
        // The archive of 3 records does not fit.
        FileSizeLimit limit(2 * EmployeeRecord::Size);
        // The limit is dropped at the end of the block, before the checks read any file.
        restored = Backup::restore(m_zip, m_installation);
    }
    QVERIFY(restored.failure);
    QVERIFY2(restored.failure.text.contains(u"il file ha raggiunto la dimensione massima consentita"_s),
             qPrintable(restored.failure.text));
    QVERIFY(restored.failure.text.contains(u"i dati dell'installazione sono come prima"_s));
    QCOMPARE(fileTree(m_installation), before);
}

void TestBackup::backupOnFullDisk()
{
    // A zip already in place, which a failed backup must leave as it was.
    put(m_zip, "una copia di prima");
    Backup::Outcome made;
    {
        FileSizeLimit limit(5000);
        made = Backup::backup(m_installation, m_zip);
    }
    QVERIFY(made.failure);
    QVERIFY2(made.failure.text.startsWith(u"La copia di sicurezza non è stata fatta: "_s),
             qPrintable(made.failure.text));
    QVERIFY2(made.failure.text.contains(u"il file ha raggiunto la dimensione massima consentita"_s),
             qPrintable(made.failure.text));
    // The earlier zip is kept, nothing else is left.
    QCOMPARE(readAll(m_zip), "una copia di prima");
    // No temporary file is left beside the zip.
    QCOMPARE(entries(m_root.path()), (QStringList{u"Vallora"_s, u"copia.zip"_s}));
}

void TestBackup::restoreIntoFolderThatIsAFile()
{
    QVERIFY(!Backup::backup(m_installation, m_zip).failure);
    const QString file = m_root.filePath(u"file"_s);
    put(file, "un file");
    // First the file itself as the target, then a path through it.
    for (const QString &target : {file, file + u"/Vallora"_s}) {
        const Backup::Outcome restored = Backup::restore(m_zip, target);
        QVERIFY(restored.failure);
        QVERIFY2(restored.failure.text.contains(u"una parte del percorso non è una cartella"_s),
                 qPrintable(restored.failure.text));
        QVERIFY(restored.failure.text.startsWith(u"Il ripristino non è stato fatto"_s));
    }
    // The file in the way is left as it was.
    QCOMPARE(readAll(file), "un file");
}

void TestBackup::backupIntoFolderThatIsAFile()
{
    const QString file = m_root.filePath(u"file"_s);
    put(file, "un file");
    const Backup::Outcome made = Backup::backup(m_installation, file + u"/copia.zip"_s);
    QVERIFY(made.failure);
    QVERIFY2(made.failure.text.contains(u"una parte del percorso non è una cartella"_s),
             qPrintable(made.failure.text));
    QCOMPARE(readAll(file), "un file");
    // The installation folder itself given as the zip path.
    const Backup::Outcome onFolder = Backup::backup(m_installation, m_installation);
    QVERIFY(onFolder.failure);
    QVERIFY2(onFolder.failure.text.contains(u"è una cartella, non un file"_s),
             qPrintable(onFolder.failure.text));
}

void TestBackup::renameFailsPartWay_data()
{
    // The restore fails once this many renames have been done: at the first, early, in the middle
    // and at the last.
    QTest::addColumn<int>("renames");
    // Each data file and folder is two renames: the old one aside, the new
    // one in. 0: the first fails; 13: the last.
    for (int renames : {0, 1, 2, 7, 13})
        QTest::addRow("after %d renames", renames) << renames;
}

void TestBackup::renameFailsPartWay()
{
    QFETCH(int, renames);
    QVERIFY(!Backup::backup(m_installation, m_zip).failure);
    put(DataFiles::archive(m_installation), records(4, u"Bianchi"_s));
    put(DataFiles::photo(7, m_installation), "dopo");
    const FileTree before = fileTree(m_installation);
    // Stays in force until cleanup, or init of the next test, sets it back.
    MoveNote::failRenameAfterForTests(renames);
    const Backup::Outcome restored = Backup::restore(m_zip, m_installation);
    QVERIFY(restored.failure);
    QVERIFY2(restored.failure.text.contains(u"errore di lettura o scrittura sul disco"_s),
             qPrintable(restored.failure.text));
    QVERIFY(restored.failure.text.contains(u"i dati dell'installazione sono come prima"_s));
    // The renames already done are undone, down to the 4-record archive and photo 7.
    QCOMPARE(fileTree(m_installation), before);
}

void TestBackup::lockHeldByAnotherProgram()
{
    QVERIFY(!Backup::backup(m_installation, m_zip).failure);
    const FileTree before = fileTree(m_installation);
    // Another holder of the lock file inside the installation; the short wait set in init runs
    // out.
    ForeignLock lock(QDir(m_installation).filePath(DataLock::fileName()));
    QVERIFY(lock.held());
    const Backup::Outcome made = Backup::backup(m_installation, m_root.filePath(u"altra.zip"_s));
    QVERIFY(made.failure);
    QVERIFY2(made.failure.text.contains(u"i file condivisi sono in uso da un'altra postazione"_s),
             qPrintable(made.failure.text));
    // A refused backup leaves no zip, not even an empty one.
    QVERIFY(!QFileInfo::exists(m_root.filePath(u"altra.zip"_s)));
    const Backup::Outcome restored = Backup::restore(m_zip, m_installation);
    QVERIFY(restored.failure);
    QVERIFY2(restored.failure.text.contains(u"i file condivisi sono in uso da un'altra postazione"_s),
             qPrintable(restored.failure.text));
    // A refused restore changes nothing.
    QCOMPARE(fileTree(m_installation), before);
}

void TestBackup::backupListsWhatItHolds()
{
    const Backup::Outcome made = Backup::backup(m_installation, m_zip);
    QVERIFY2(!made.failure, qPrintable(made.failure.text));
    // The records in the backed-up archive, the count the list records under Schede.
    QCOMPARE(made.records, 3);
    // The size the zip has on the disk, not the data's.
    QCOMPARE(made.zipBytes, QFileInfo(m_zip).size());
    // The data pack, so the zip is smaller than what it holds.
    QVERIFY(made.zipBytes < made.bytes);
    const QByteArray list = entryText(m_zip, "Vallora_copia.txt");
    QVERIFY2(list.startsWith("Copia di sicurezza di Vallora\nVersione\t"), list.constData());
    QVERIFY(list.contains("\nSchede\t3\n"));
    QVERIFY(list.contains("\nCartella\tAnagrafica/\n"));
    QVERIFY(list.contains("\nCartella\tDocumenti_Allegati/vuota/\n"));
    const QByteArray archive = readAll(DataFiles::archive(m_installation));
    // A File line carries the name, the size in decimal and the zlib CRC-32 in lowercase hex
    // without leading zeros, tab-separated.
    const QByteArray line =
        "\nFile\tArchivio_Dipendenti.pro\t" + QByteArray::number(archive.size()) + '\t' +
        QByteArray::number(
            quint32(crc32(0, reinterpret_cast<const Bytef *>(archive.constData()), uInt(archive.size()))),
            16) +
        '\n';
    QVERIFY2(list.contains(line), list.constData());
    // Each file the backup counts has exactly one File line.
    QCOMPARE(list.count("\nFile\t"), made.files);

    // describe reads the zip's list and tells its record count and when it was made, here within a
    // minute of now.
    const Backup::Description described = Backup::describe(m_zip);
    QVERIFY2(!described.failure, qPrintable(described.failure.text));
    QCOMPARE(described.records, 3);
    QVERIFY(qAbs(described.made.secsTo(QDateTime::currentDateTime())) < 60);
    // recordsIn counts the records of the installation's own archive.
    QCOMPARE(Backup::recordsIn(m_installation), 3);
}

void TestBackup::restoreRemovesWhatTheBackupHadNot()
{
    // The backed-up installation had no badge settings and no work logs.
    QVERIFY(QFile::remove(DataFiles::badgeSettings(m_installation)));
    // No work log folder, so the backup holds no work logs at all.
    QVERIFY(QDir(DataFiles::workLogDirectory(m_installation)).removeRecursively());
    QVERIFY(!Backup::backup(m_installation, m_zip).failure);
    const FileTree backedUp = dataOf(m_installation);
    // Filling again brings back the badge settings and the work logs, with different contents.
    fillInstallation(m_installation, u"Bianchi"_s);
    const Backup::Outcome restored = Backup::restore(m_zip, m_installation);
    QVERIFY2(!restored.failure, qPrintable(restored.failure.text));
    // The restore removes the badge settings and work logs the backup did not hold and brings the
    // rest back to its contents.
    QCOMPARE(dataOf(m_installation), backedUp);
    QCOMPARE(restored.records, 3);
}

void TestBackup::oldBackupReplacesOnlyWhatItHolds()
{
    // Made before backups held their list: the archive and the photos.
    writeZip(m_zip, {{"Archivio_Dipendenti.pro", records(2, u"Verdi"_s)},
                     {"Anagrafica/Scheda_Dipendente_2.jpg", "verdi"}});
    // Without a list the records are counted from the archive itself.
    const Backup::Description described = Backup::describe(m_zip);
    QVERIFY2(!described.failure, qPrintable(described.failure.text));
    QCOMPARE(described.records, 2);
    FileTree expected = dataOf(m_installation);
    // Everything under Anagrafica goes, the folder's own key and the logo included: the folder is
    // replaced as a whole.
    for (const QString &name : expected.keys()) {
        if (name.startsWith(u"Anagrafica/"_s))
            expected.remove(name);
    }
    expected.insert(u"Archivio_Dipendenti.pro"_s, records(2, u"Verdi"_s));
    expected.insert(u"Anagrafica/"_s, {});
    expected.insert(u"Anagrafica/Scheda_Dipendente_2.jpg"_s, "verdi");
    const Backup::Outcome restored = Backup::restore(m_zip, m_installation);
    QVERIFY2(!restored.failure, qPrintable(restored.failure.text));
    // All data outside the archive and Anagrafica stay as they were.
    QCOMPARE(dataOf(m_installation), expected);
}

void TestBackup::unfinishedAppendTravelsWithTheArchive()
{
    // An append cut short: two records beyond the noted length.
    const QByteArray whole = records(3, u"Rossi"_s);
    // The file holds 5 records, while the note beside it gives the length of the first 3.
    put(DataFiles::archive(m_installation), whole + records(2, u"Mezzo"_s));
    // The note holds that length in decimal, ending in a newline.
    put(RecordFile::notePath(DataFiles::archive(m_installation)), QByteArray::number(whole.size()) + '\n');
    const Backup::Outcome made = Backup::backup(m_installation, m_zip);
    QVERIFY2(!made.failure, qPrintable(made.failure.text));
    // Only the noted records count.
    QCOMPARE(made.records, 3);

    const QString target = m_root.filePath(u"altrove"_s);
    const Backup::Outcome restored = Backup::restore(m_zip, target);
    QVERIFY2(!restored.failure, qPrintable(restored.failure.text));
    QCOMPARE(restored.records, 3);
    TypedRecordFile<EmployeeRecord> archive(DataFiles::archive(target));
    // Opening the restored archive for writing, with the note that came along, counts only the
    // noted records.
    QVERIFY(archive.open(RecordFile::Mode::ReadWrite));
    QCOMPARE(archive.count(), 3);
    QVERIFY(archive.close());
    // After close the file holds the 3 whole records only.
    QCOMPARE(readAll(DataFiles::archive(target)), whole);
}

void TestBackup::linksAreLeftOut()
{
    // Links to a folder outside the data and round in loops.
    const QString outside = m_root.filePath(u"fuori"_s);
    put(outside + u"/segreto.txt"_s, "non è un dato");
    // QFile::link(target, link): contratti points to a folder outside the data.
    QVERIFY(QFile::link(outside, DataFiles::attachmentsDirectory(m_installation) + u"/contratti"_s));
    // giro points to the folder above the photos, which would lead round in a loop.
    QVERIFY(QFile::link(u".."_s, DataFiles::photoDirectory(m_installation) + u"/giro"_s));
    // a and b point to each other.
    QVERIFY(QFile::link(DataFiles::workLogDirectory(m_installation) + u"/b"_s,
                        DataFiles::workLogDirectory(m_installation) + u"/a"_s));
    QVERIFY(QFile::link(DataFiles::workLogDirectory(m_installation) + u"/a"_s,
                        DataFiles::workLogDirectory(m_installation) + u"/b"_s));
    const Backup::Outcome made = Backup::backup(m_installation, m_zip);
    QVERIFY2(!made.failure, qPrintable(made.failure.text));
    // The links are reported by their relative paths, in byte order, and neither followed nor
    // packed.
    QCOMPARE(made.links, (QStringList{u"Anagrafica/giro"_s, u"Archivio_Lavori/a"_s, u"Archivio_Lavori/b"_s,
                                      u"Documenti_Allegati/contratti"_s}));
    // The same file count as without links.
    QCOMPARE(made.files, 11);
    const QStringList names = zipNames(m_zip);
    QVERIFY(std::none_of(names.cbegin(), names.cend(), [](const QString &name) {
        return name.contains(u"segreto"_s) || name.contains(u"giro"_s) || name.contains(u"contratti"_s);
    }));
    const QString target = m_root.filePath(u"altrove"_s);
    QVERIFY(!Backup::restore(m_zip, target).failure);
    QVERIFY(!QFileInfo::exists(DataFiles::attachmentsDirectory(target) + u"/contratti"_s));
}

void TestBackup::leftoversOfEndedProgramsGo()
{
    // What a backup and a restore ended half way left: folders whose
    // programs are gone, one without its lock file made long ago, and
    // one of a program still at work.
    const auto leftover = [&](const QString &directory, const QString &name, bool marked) {
        // Each leftover holds a half-made archive under nuovi, and in_uso only when marked.
        const QString folder = QDir(directory).filePath(name);
        put(folder + u"/nuovi/Archivio_Dipendenti.pro"_s, records(1, u"X"_s));
        if (marked)
            put(folder + u"/in_uso"_s, {});
        // Made an hour ago.
        const timespec old = {time(nullptr) - 3600, 0};
        // The first time is the access time, the second the modification time.
        const timespec times[2] = {old, old};
        // An empty path on failure, which the QVERIFY below catches.
        return ::utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), times, 0) == 0 ? folder
                                                                                           : QString();
    };
    // A folder no lock of this test program has been taken on yet: a
    // program sweeps a folder once, when it first works on it.
    const QString installation = m_root.filePath(u"Sparsa"_s);
    fillInstallation(installation, u"Neri"_s);
    const QString restoreLeft = leftover(installation, u".vallora-ripristino-aaaaaa"_s, true);
    const QString restoreUnmarked = leftover(installation, u".vallora-ripristino-bbbbbb"_s, false);
    const QString inUse = leftover(installation, u".vallora-ripristino-cccccc"_s, true);
    const QString backupLeft = leftover(m_root.path(), u".vallora-copia-dddddd"_s, true);
    QVERIFY(!restoreLeft.isEmpty() && !restoreUnmarked.isEmpty() && !inUse.isEmpty() &&
            !backupLeft.isEmpty());
    // in_uso held by another holder marks that folder as still at work.
    ForeignLock working(inUse + u"/in_uso"_s);
    QVERIFY(working.held());

    // The next program to work on the data removes them; the next backup
    // into the same folder, its own.
    {
        // Taking a shared lock on the installation for the first time removes its ended leftovers,
        // marked or not, and keeps the one still in use.
        const DataLock lock(DataFiles::archive(installation), DataLock::Kind::Shared);
        QVERIFY(lock.held());
    }
    QVERIFY(!QFileInfo::exists(restoreLeft));
    QVERIFY(!QFileInfo::exists(restoreUnmarked));
    QVERIFY(QFileInfo::exists(inUse));
    // The backup leftover is beside the zip, not in the installation, so the lock does not touch
    // it.
    QVERIFY(QFileInfo::exists(backupLeft));
    QVERIFY(!Backup::backup(installation, m_zip).failure);
    // A backup into m_root removes the leftover there.
    QVERIFY(!QFileInfo::exists(backupLeft));
}

void TestBackup::onASmallDisk()
{
    // A 24 MB tmpfs under m_root, unmounted when the test ends.
    SmallDisk disk(m_root.filePath(u"disco"_s), 24);
    if (!disk.mounted())
        QSKIP("mounting a disk of its own needs root, as in CI");
    // A photo that does not pack: 30 MB in the zip as on the disk.
    QByteArray photo(30 << 20, Qt::Uninitialized);
    // Random bytes from a fixed seed, so the photo does not pack and every run uses the same data;
    // fillRange takes the count of quint32 values, size / 4.
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(photo.data()), photo.size() / 4);
    put(DataFiles::photo(2, m_installation), photo);

    // The zip does not fit: the earlier one stays, nothing else is left.
    const QString zip = m_root.filePath(u"disco/copia.zip"_s);
    put(zip, "una copia di prima");
    const Backup::Outcome made = Backup::backup(m_installation, zip);
    QVERIFY(made.failure);
    QVERIFY2(made.failure.text.contains(u"il disco è pieno"_s), qPrintable(made.failure.text));
    // The earlier zip stays, and copia.zip is the only entry on the small disk.
    QCOMPARE(readAll(zip), "una copia di prima");
    QCOMPARE(entries(m_root.filePath(u"disco"_s)), QStringList{u"copia.zip"_s});

    // Its data do not fit: refused before a byte is unpacked.
    QVERIFY(!Backup::backup(m_installation, m_zip).failure);
    const QString installation = m_root.filePath(u"disco/Vallora"_s);
    fillInstallation(installation, u"Bianchi"_s);
    const FileTree before = fileTree(installation);
    const Backup::Outcome restored = Backup::restore(m_zip, installation);
    QVERIFY(restored.failure);
    // The restore measures what it needs against the space free and refuses before unpacking.
    QVERIFY2(restored.failure.text.contains(
                 u"sul disco non c'è spazio per i dati della copia di sicurezza (servono 34,"_s),
             qPrintable(restored.failure.text));
    QCOMPARE(fileTree(installation), before);
}

// A file another computer holds open refuses to move for a moment: the
// restore waits for it instead of failing.
void TestBackup::renameRefusedForAMoment()
{
    QVERIFY(!Backup::backup(m_installation, m_zip).failure);
    const FileTree backedUp = dataOf(m_installation);
    put(DataFiles::photo(7, m_installation), "dopo");
    // The next three renames fail with EBUSY, as when a file is held open.
    SaveFile::failRenames(3, EBUSY);
    const Backup::Outcome restored = Backup::restore(m_zip, m_installation);
    // Read before resetting, and the reset comes before any QVERIFY, so a failing check does not
    // leave renames failing for later tests.
    const int left = SaveFile::renamesLeftToFail();
    SaveFile::failRenames(-1, 0);
    QVERIFY2(!restored.failure, qPrintable(restored.failure.text));
    // All three failed renames were used up, so the restore retried them.
    QCOMPARE(left, 0);
    QCOMPARE(dataOf(m_installation), backedUp);
}

// The register of changes goes into a backup, but a restore keeps the one
// in place (newer, and the only one that knows what happened since) and
// adds the restore to it.
void TestBackup::registerOfChangesStays()
{
    const QString registerPath = DataFiles::changeRegister(m_installation);
    // One line of the register: tab-separated time, computer, user, kind, record and field.
    put(registerPath, "2026-12-01 09:00:00\tPC\tanna\tScheda\t1\tIban\n");
    QVERIFY(!Backup::backup(m_installation, m_zip).failure);
    const QString elsewhere = m_root.filePath(u"altrove"_s);
    QVERIFY(!Backup::restore(m_zip, elsewhere).failure);
    // The zip carries the register byte for byte.
    QCOMPARE(entryText(m_zip, "Registro_Modifiche.txt"), readAll(registerPath));
    // Restored elsewhere, the register there tells the restore alone.
    const std::vector<ChangeRegister::Line> there = ChangeRegister::read(elsewhere);
    // Restored into a new folder, its register holds one line, for the restore.
    QCOMPARE(there.size(), size_t(1));
    QCOMPARE(there[0].kind, u"Ripristino da copia di sicurezza"_s);

    const QByteArray since = "2026-12-02 10:00:00\tPC\tmario\tScheda\t2\tCap\n";
    // A change made after the backup, added to the register in place.
    put(registerPath, readAll(registerPath) + since);
    const Backup::Outcome restored = Backup::restore(m_zip, m_installation);
    QVERIFY2(!restored.failure, qPrintable(restored.failure.text));
    QVERIFY(!restored.registerFailure);
    const std::vector<ChangeRegister::Line> lines = ChangeRegister::read(m_installation);
    // The two earlier lines stay, the restore adds a third.
    QCOMPARE(lines.size(), size_t(3));
    // The fields are the last column of the line added after the backup.
    QCOMPARE(lines[1].fields, QStringList{u"Cap"_s});
    QCOMPARE(lines[2].kind, u"Ripristino da copia di sicurezza"_s);
    // The restore line refers to no record, so its record is 0.
    QCOMPARE(lines[2].record, 0);
}

QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
