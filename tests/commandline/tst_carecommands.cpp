// vallora-tool backup and restore: an installation into one zip file and
// back, refusing to replace an installation's data without --force.
#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "commandline/ToolRun.h"
#include <QFileInfo>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Writes bytes to path after creating any missing parent folders. A failed open or a short write
// marks the running test failed and returns from this helper, not from the calling test.
void put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Reads the whole file. A file that does not open gives an empty array, so a comparison against
// expected bytes then fails instead of crashing.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Encodes one archive record with only the Dipendente field set. An archive of N such records is N
// times EmployeeRecord::Size bytes, which the size checks below rely on.
QByteArray archiveOf(const QString &name)
{
    EmployeeRecord r;
    r[EmployeeField::Dipendente] = name;
    return EmployeeRecord::layout().encode(r.values);
}

} // namespace

class TestCareCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void backupAndRestore();
    void relativeFolders();
    void badArguments_data();
    void badArguments();
};

// Backs up a small installation (one record, one photo, the company data) and restores it into a
// new folder. It then checks that a restore over a changed installation is refused unless --force
// is given, and that a non-zip input fails.
void TestCareCommands::backupAndRestore()
{
    QTemporaryDir root;
    const QString installation = root.filePath(u"Vallora"_s);
    const QString zip = root.filePath(u"copia.zip"_s);
    put(DataFiles::archive(installation), archiveOf(u"Rossi Mario"_s));
    put(DataFiles::photo(1, installation), "foto");
    put(DataFiles::companyData(installation), "[Azienda]\n");

    const ToolResult made = runTool({u"backup"_s, installation, zip});
    QCOMPARE(made.err, QString());
    // The data size is the record plus the 4 bytes of "foto" plus the 10 of "[Azienda]\n", that is
    // EmployeeRecord::Size + 14. The zip's own size is read only after the backup has written it.
    QCOMPARE(made.out,
             u"1 records, 3 files, %1 bytes of data, in %2 (%3 bytes)\n"_s.arg(EmployeeRecord::Size + 4 + 10)
                 .arg(zip)
                 .arg(QFileInfo(zip).size()));
    QCOMPARE(made.code, 0);

    // Into a new folder: nothing to replace.
    const QString copy = root.filePath(u"Copia"_s);
    const ToolResult fresh = runTool({u"restore"_s, zip, copy});
    QCOMPARE(fresh.code, 0);
    QCOMPARE(fresh.out,
             u"1 records, 3 files, %1 bytes, restored into %2\n"_s.arg(EmployeeRecord::Size + 14).arg(copy));
    QCOMPARE(readAll(DataFiles::photo(1, copy)), "foto");

    // Over an installation that has moved on: only when forced.
    put(DataFiles::archive(installation), archiveOf(u"Rossi Mario"_s) + archiveOf(u"Bianchi Anna"_s));
    const ToolResult refused = runTool({u"restore"_s, zip, installation});
    QCOMPARE(refused.code, 2);
    QCOMPARE(refused.out, QString());
    QCOMPARE(
        refused.err,
        u"Il ripristino non è stato fatto e i dati dell'installazione sono come prima: %1: la "
        u"cartella contiene già i dati di un'installazione. (--force replaces it)\n"_s.arg(installation));
    QCOMPARE(readAll(DataFiles::archive(installation)).size(), 2 * EmployeeRecord::Size);
    // Forced, the archive goes back to the single record the zip was made from.
    const ToolResult forced = runTool({u"restore"_s, zip, installation, u"--force"_s});
    QCOMPARE(forced.err, QString());
    QCOMPARE(forced.code, 0);
    QCOMPARE(readAll(DataFiles::archive(installation)), archiveOf(u"Rossi Mario"_s));

    // A failure is one line.
    const ToolResult damaged =
        runTool({u"restore"_s, DataFiles::companyData(installation), copy, u"--force"_s});
    // The company data file is not a zip, so the restore reports damage. A single newline in err
    // means the error is exactly one line.
    QCOMPARE(damaged.code, 2);
    QCOMPARE(damaged.err.count(u'\n'), 1);
    QVERIFY2(damaged.err.contains(u"la copia di sicurezza è danneggiata (non è un file zip)"_s),
             qPrintable(damaged.err));
}

// Runs backup and restore with folder and zip given relative to the current folder, which is
// switched to the temporary root.
void TestCareCommands::relativeFolders()
{
    QTemporaryDir root;
    put(DataFiles::archive(root.filePath(u"Vallora"_s)), archiveOf(u"Rossi Mario"_s));
    put(DataFiles::companyData(root.filePath(u"Vallora"_s)), "[Azienda]\n");
    const QString current = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root.path()));
    const ToolResult made = runTool({u"backup"_s, u"Vallora"_s, u"copia.zip"_s});
    const ToolResult restored = runTool({u"restore"_s, u"copia.zip"_s, u"Copia"_s});
    // The previous current folder is put back before any check. A failing QVERIFY returns at once,
    // and checking first would leave later tests running inside a deleted temporary folder.
    QDir::setCurrent(current);
    QVERIFY2(made.code == 0, qPrintable(made.err));
    QVERIFY2(restored.code == 0, qPrintable(restored.err));
    QCOMPARE(readAll(DataFiles::companyData(root.filePath(u"Copia"_s))), "[Azienda]\n");
}

// Each row breaks one verb's argument shape: a name missing, a name too many, --force on backup
// (which takes none), or --force twice.
void TestCareCommands::badArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("backup without zip") << QStringList{u"backup"_s, u"dir"_s};
    QTest::newRow("backup, three names") << QStringList{u"backup"_s, u"dir"_s, u"a.zip"_s, u"b.zip"_s};
    QTest::newRow("backup forced") << QStringList{u"backup"_s, u"dir"_s, u"a.zip"_s, u"--force"_s};
    QTest::newRow("restore without folder") << QStringList{u"restore"_s, u"a.zip"_s};
    QTest::newRow("restore, force twice")
        << QStringList{u"restore"_s, u"a.zip"_s, u"dir"_s, u"--force"_s, u"--force"_s};
    QTest::newRow("restore, three names") << QStringList{u"restore"_s, u"a.zip"_s, u"dir"_s, u"x"_s};
}

void TestCareCommands::badArguments()
{
    QFETCH(QStringList, arguments);
    const ToolResult r = runTool(arguments);
    // Every malformed call exits with 2, and the usage printed is only the one for the verb that
    // was misused.
    QCOMPARE(r.code, 2);
    // The verb's own form, and only that.
    QCOMPARE(r.err, arguments[0] == u"backup"_s
                        ? u"usage: vallora-tool backup PROGRAMDIR OUT.zip\n"_s
                        : u"usage: vallora-tool restore IN.zip PROGRAMDIR [--force]\n"_s);
    // Nothing goes to standard output when the arguments are wrong.
    QCOMPARE(r.out, QString());
}

QTEST_GUILESS_MAIN(TestCareCommands)
#include "tst_carecommands.moc"
