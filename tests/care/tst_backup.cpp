// An installation's data backed up into one zip file and restored: the same
// files come back, and a damaged zip, a full disk, a folder that cannot be
// written or a rename that fails leave the installation as it was.
#include "archive/DataLock.h"
#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "care/Backup.h"
#include "support/FileSizeLimit.h"
#include "support/LockHolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <zip.h>

using namespace Qt::StringLiterals;

namespace {

using Tree = QMap<QString, QByteArray>; // relative path -> bytes; folders end in "/"

void put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray records(int count, const QString &name)
{
    QByteArray bytes;
    for (int n = 1; n <= count; ++n) {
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
    put(DataFiles::archive(dir), records(3, name));
    put(DataFiles::photo(1, dir), QByteArray(20000, 'j') + name.toUtf8());
    put(DataFiles::photo(3, dir), QByteArray(300, 'k'));
    put(DataFiles::logo(dir), "BM" + name.toUtf8());
    put(DataFiles::workLog(1, dir), QByteArray(149, 'w'));
    put(DataFiles::attachmentsDirectory(dir) + u"/Contratto è firmato.pdf"_s, "%PDF " + name.toUtf8());
    QDir().mkpath(DataFiles::attachmentsDirectory(dir) + u"/vuota"_s);
    put(DataFiles::passwordStore(dir), "[Accesso]\nValore=" + name.toUtf8());
    put(DataFiles::companyData(dir), "[Azienda]\nNome=" + name.toUtf8());
    put(DataFiles::badgeSettings(dir), "[Margini Stampa]\n");
    put(DataFiles::spreadsheet(dir), "<table>");
    put(DataFiles::guide(dir), "%PDF guida");
}

// Every file and folder under dir but the lock file.
Tree tree(const QString &dir)
{
    Tree files;
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(dir).relativeFilePath(path);
        if (name == DataLock::fileName())
            continue;
        if (it.fileInfo().isDir()) {
            files.insert(name + u'/', {});
        } else {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            files.insert(name, file.readAll());
        }
    }
    return files;
}

// The installation's data only: what a restore gives back.
Tree dataOf(const QString &dir)
{
    Tree data = tree(dir);
    data.remove(QDir(dir).relativeFilePath(DataFiles::spreadsheet(dir)));
    data.remove(QDir(dir).relativeFilePath(DataFiles::guide(dir)));
    return data;
}

// The names in a folder, hidden ones too, in byte order.
QStringList entries(const QString &dir)
{
    QStringList names = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    names.sort();
    return names;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// A zip holding the entries given, as another program might have made it.
void writeZip(const QString &path, const QList<std::pair<QByteArray, QByteArray>> &entries)
{
    int code = 0;
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    QVERIFY(zip);
    for (const auto &[name, bytes] : entries) {
        zip_source_t *source = zip_source_buffer(zip, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        QVERIFY(zip_file_add(zip, name.constData(), source, ZIP_FL_ENC_UTF_8) >= 0);
    }
    QCOMPARE(zip_close(zip), 0);
}

} // namespace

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

private:
    QTemporaryDir m_root;
    QString m_installation;
    QString m_zip;
};

void TestBackup::init()
{
    m_installation = m_root.filePath(u"Vallora"_s);
    m_zip = m_root.filePath(u"copia.zip"_s);
    QDir(m_root.path()).removeRecursively();
    QDir().mkpath(m_root.path());
    fillInstallation(m_installation, u"Rossi"_s);
    Backup::failRenameAfterForTests(-1);
    DataLock::setDefaultTimeout(200);
}

void TestBackup::cleanup()
{
    Backup::failRenameAfterForTests(-1);
    DataLock::setDefaultTimeout(-1);
}

void TestBackup::roundTripIntoEmptyFolder()
{
    const Backup::Outcome made = Backup::backup(m_installation, m_zip);
    QVERIFY2(made.ok, qPrintable(made.error));
    QCOMPARE(made.files, 9);
    // Nothing left beside the zip or in the installation.
    QCOMPARE(entries(m_root.path()), (QStringList{u"Vallora"_s, u"copia.zip"_s}));

    const QString target = m_root.filePath(u"nuova/installazione"_s);
    const Backup::Outcome restored = Backup::restore(m_zip, target);
    QVERIFY2(restored.ok, qPrintable(restored.error));
    QCOMPARE(restored.files, made.files);
    QCOMPARE(restored.bytes, made.bytes);
    QCOMPARE(tree(target), dataOf(m_installation));
    // Times as a zip keeps them: to the second, or two in the oldest form.
    const qint64 restoredTime = QFileInfo(DataFiles::photo(1, target)).lastModified().toSecsSinceEpoch();
    const qint64 originalTime =
        QFileInfo(DataFiles::photo(1, m_installation)).lastModified().toSecsSinceEpoch();
    QVERIFY(qAbs(restoredTime - originalTime) < 2);
}

void TestBackup::restoreReplacesInstallation()
{
    QVERIFY(Backup::backup(m_installation, m_zip).ok);
    const Tree backedUp = dataOf(m_installation);
    // Work done since: changed files, a new photo, a removed INI file.
    put(DataFiles::archive(m_installation), records(5, u"Bianchi"_s));
    put(DataFiles::photo(5, m_installation), "nuova");
    QVERIFY(QFile::remove(DataFiles::badgeSettings(m_installation)));
    QVERIFY(Backup::holdsInstallation(m_installation));

    const Backup::Outcome restored = Backup::restore(m_zip, m_installation);
    QVERIFY2(restored.ok, qPrintable(restored.error));
    QCOMPARE(dataOf(m_installation), backedUp);
    // What is no data stays.
    QCOMPARE(readAll(DataFiles::guide(m_installation)), "%PDF guida");
}

void TestBackup::backupOfNoInstallation()
{
    const QString empty = m_root.filePath(u"vuota"_s);
    QVERIFY(QDir().mkpath(empty));
    QVERIFY(!Backup::holdsInstallation(empty));
    const Backup::Outcome made = Backup::backup(empty, m_zip);
    QVERIFY(!made.ok);
    QCOMPARE(made.error,
             u"La copia di sicurezza non è stata fatta: %1: la cartella non contiene dati di Vallora."_s.arg(
                 QDir::toNativeSeparators(empty)));
    QVERIFY(!QFileInfo::exists(m_zip));
}

void TestBackup::damagedBackup_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reason");
    QTest::newRow("cut to half") << u"half"_s << u"la copia di sicurezza è danneggiata"_s;
    QTest::newRow("last bytes cut") << u"tail"_s << u"la copia di sicurezza è danneggiata"_s;
    QTest::newRow("byte flipped in a photo") << u"flip-photo"_s << u"un file non supera il controllo CRC"_s;
    QTest::newRow("byte flipped in the compressed archive") << u"flip-archive"_s << u"danneggiata"_s;
    QTest::newRow("not a zip") << u"text"_s << u"non è un file zip"_s;
    QTest::newRow("empty file") << u"empty"_s << u"danneggiata"_s;
    QTest::newRow("missing") << u"missing"_s << u"il file o la cartella non esiste"_s;
    QTest::newRow("a name outside the installation")
        << u"escape"_s << u"contiene «Anagrafica/../../fuori.txt», che non è un dato di Vallora"_s;
    QTest::newRow("a file that is no data") << u"foreign"_s << u"contiene «Guida.pdf»"_s;
    QTest::newRow("an INI file as a folder") << u"ini-folder"_s << u"contiene «Vallora.ini/x»"_s;
    QTest::newRow("archive of partial records")
        << u"partial"_s << u"l'archivio nella copia di sicurezza non è fatto di schede intere"_s;
}

void TestBackup::damagedBackup()
{
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    QVERIFY(Backup::backup(m_installation, m_zip).ok);
    QByteArray zip = readAll(m_zip);
    // Where a file's bytes begin in the zip: after its local header, its
    // name and its extra fields.
    const auto dataOfEntry = [&](const QByteArray &name) {
        const qsizetype header = zip.indexOf(name) - 30;
        const auto le16 = [&](qsizetype at) { return quint8(zip[at]) | quint8(zip[at + 1]) << 8; };
        return zip.mid(header, 4) == "PK\x03\x04" ? header + 30 + le16(header + 26) + le16(header + 28) : -1;
    };
    const qsizetype photo = dataOfEntry("Anagrafica/Scheda_Dipendente_1.jpg");
    const qsizetype archive = dataOfEntry("Archivio_Dipendenti.pro");
    QVERIFY(photo > 0 && archive > 0);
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
    } else {
        QFile file(m_zip);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(zip);
    }
    // Something to lose: the installation has moved on since the backup.
    put(DataFiles::photo(7, m_installation), "dopo");
    const Tree before = tree(m_installation);

    const Backup::Outcome restored = Backup::restore(m_zip, m_installation);
    QVERIFY(!restored.ok);
    QVERIFY2(restored.error.startsWith(
                 u"Il ripristino non è stato fatto e i dati dell'installazione sono come prima: "_s),
             qPrintable(restored.error));
    QVERIFY2(restored.error.contains(reason), qPrintable(restored.error));
    QCOMPARE(tree(m_installation), before);
}

void TestBackup::restoreOnFullDisk()
{
    QVERIFY(Backup::backup(m_installation, m_zip).ok);
    put(DataFiles::archive(m_installation), records(4, u"Bianchi"_s));
    const Tree before = tree(m_installation);
    Backup::Outcome restored;
    {
        // The archive of 3 records does not fit.
        FileSizeLimit limit(2 * EmployeeRecord::Size);
        restored = Backup::restore(m_zip, m_installation);
    }
    QVERIFY(!restored.ok);
    QVERIFY2(restored.error.contains(u"il file ha raggiunto la dimensione massima consentita"_s),
             qPrintable(restored.error));
    QVERIFY(restored.error.contains(u"i dati dell'installazione sono come prima"_s));
    QCOMPARE(tree(m_installation), before);
}

void TestBackup::backupOnFullDisk()
{
    put(m_zip, "una copia di prima");
    Backup::Outcome made;
    {
        FileSizeLimit limit(5000);
        made = Backup::backup(m_installation, m_zip);
    }
    QVERIFY(!made.ok);
    QVERIFY2(made.error.startsWith(u"La copia di sicurezza non è stata fatta: "_s), qPrintable(made.error));
    QVERIFY2(made.error.contains(u"il file ha raggiunto la dimensione massima consentita"_s),
             qPrintable(made.error));
    // The earlier zip is kept, nothing else is left.
    QCOMPARE(readAll(m_zip), "una copia di prima");
    QCOMPARE(entries(m_root.path()), (QStringList{u"Vallora"_s, u"copia.zip"_s}));
}

void TestBackup::restoreIntoFolderThatIsAFile()
{
    QVERIFY(Backup::backup(m_installation, m_zip).ok);
    const QString file = m_root.filePath(u"file"_s);
    put(file, "un file");
    for (const QString &target : {file, file + u"/Vallora"_s}) {
        const Backup::Outcome restored = Backup::restore(m_zip, target);
        QVERIFY(!restored.ok);
        QVERIFY2(restored.error.contains(u"una parte del percorso non è una cartella"_s),
                 qPrintable(restored.error));
        QVERIFY(restored.error.startsWith(u"Il ripristino non è stato fatto"_s));
    }
    QCOMPARE(readAll(file), "un file");
}

void TestBackup::backupIntoFolderThatIsAFile()
{
    const QString file = m_root.filePath(u"file"_s);
    put(file, "un file");
    const Backup::Outcome made = Backup::backup(m_installation, file + u"/copia.zip"_s);
    QVERIFY(!made.ok);
    QVERIFY2(made.error.contains(u"una parte del percorso non è una cartella"_s), qPrintable(made.error));
    QCOMPARE(readAll(file), "un file");
    const Backup::Outcome onFolder = Backup::backup(m_installation, m_installation);
    QVERIFY(!onFolder.ok);
    QVERIFY2(onFolder.error.contains(u"è una cartella, non un file"_s), qPrintable(onFolder.error));
}

void TestBackup::renameFailsPartWay_data()
{
    QTest::addColumn<int>("renames");
    // Each data file and folder is two renames: the old one aside, the new
    // one in. 0: the first fails; 13: the last.
    for (int renames : {0, 1, 2, 7, 13})
        QTest::addRow("after %d renames", renames) << renames;
}

void TestBackup::renameFailsPartWay()
{
    QFETCH(int, renames);
    QVERIFY(Backup::backup(m_installation, m_zip).ok);
    put(DataFiles::archive(m_installation), records(4, u"Bianchi"_s));
    put(DataFiles::photo(7, m_installation), "dopo");
    const Tree before = tree(m_installation);
    Backup::failRenameAfterForTests(renames);
    const Backup::Outcome restored = Backup::restore(m_zip, m_installation);
    QVERIFY(!restored.ok);
    QVERIFY2(restored.error.contains(u"errore di lettura o scrittura sul disco"_s),
             qPrintable(restored.error));
    QVERIFY(restored.error.contains(u"i dati dell'installazione sono come prima"_s));
    QCOMPARE(tree(m_installation), before);
}

void TestBackup::lockHeldByAnotherProgram()
{
    QVERIFY(Backup::backup(m_installation, m_zip).ok);
    const Tree before = tree(m_installation);
    ForeignLock lock(QDir(m_installation).filePath(DataLock::fileName()));
    QVERIFY(lock.held());
    const Backup::Outcome made = Backup::backup(m_installation, m_root.filePath(u"altra.zip"_s));
    QVERIFY(!made.ok);
    QVERIFY2(made.error.contains(u"i file condivisi sono in uso da un'altra postazione"_s),
             qPrintable(made.error));
    QVERIFY(!QFileInfo::exists(m_root.filePath(u"altra.zip"_s)));
    const Backup::Outcome restored = Backup::restore(m_zip, m_installation);
    QVERIFY(!restored.ok);
    QVERIFY2(restored.error.contains(u"i file condivisi sono in uso da un'altra postazione"_s),
             qPrintable(restored.error));
    QCOMPARE(tree(m_installation), before);
}

QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
