// vallora-tool's restore and backup killed at each of their renames in turn
// (strace stops the program as it enters its Nth rename), then the next
// program to work on the data run: the installation is wholly the old one
// or wholly the backup's, the zip wholly the earlier one or wholly the new,
// and nothing of the killed program's work is left behind.
#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "care/Backup.h"
#include "support/FileTree.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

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

// An installation with every kind of data; the second one differs in each
// file and folder, lacks one and has one the first lacks.
FileTree installation(bool second)
{
    const QString name = second ? u"Bianchi"_s : u"Rossi"_s;
    FileTree files{
        {u"Archivio_Dipendenti.pro"_s, records(second ? 5 : 3, name)},
        {u"Anagrafica/"_s, {}},
        {u"Anagrafica/Scheda_Dipendente_1.jpg"_s, "foto di " + name.toUtf8()},
        {u"Archivio_Lavori/"_s, {}},
        {u"Archivio_Lavori/Lavori_Dipendente_1.pro"_s, QByteArray(149, second ? 'b' : 'r')},
        {u"Documenti_Allegati/"_s, {}},
        {u"Documenti_Allegati/contratto.pdf"_s, "%PDF " + name.toUtf8()},
        {u"unins000.dll"_s, "password di " + name.toUtf8()},
        {u"Vallora.ini"_s, "[Azienda]\nNome=" + name.toUtf8() + '\n'},
    };
    if (second)
        files.insert(u"Anagrafica/Scheda_Dipendente_5.jpg"_s, "foto nuova");
    else
        files.insert(u"Tesserini.ini"_s, "[Margini Stampa]\n");
    return files;
}

void write(const QString &dir, const FileTree &files)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (it.key().endsWith(u'/'))
            QVERIFY(QDir().mkpath(QDir(dir).filePath(it.key())));
        else
            QVERIFY(putFile(QDir(dir).filePath(it.key()), it.value()));
    }
}

struct Run
{
    bool finished; // ran to its end, not killed
    QString out;
};

QString tool()
{
    return qEnvironmentVariable("VALLORA_BIN_DIR") + u"/vallora-tool"_s;
}

// vallora-tool with arguments, killed as it enters its nth call of
// syscall (rename, unlink).
Run killedAt(int n, const QStringList &arguments, const QString &syscall = u"rename"_s)
{
    QProcess process;
    process.start(u"strace"_s,
                  QStringList{u"-f"_s, u"-qq"_s, u"-o"_s, u"/dev/null"_s, u"-e"_s,
                              u"inject=%1:signal=SIGKILL:when=%2"_s.arg(syscall).arg(n), tool()} +
                      arguments);
    process.waitForFinished(60000);
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    return {process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, out};
}

// The register of changes taken out of the files found: a change's line is
// added once the change is whole, so it is there only with the new data.
QByteArray takeRegister(FileTree &found)
{
    return found.take(u"Registro_Modifiche.txt"_s);
}

// The next program: any verb that reads the data takes its lock first.
void nextProgram(const QString &dir)
{
    QProcess process;
    process.start(tool(), {u"verify"_s, u"archive"_s, DataFiles::archive(dir)});
    QVERIFY(process.waitForFinished(60000));
}

} // namespace

class TestCareKills : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void restoreKilledAtEachRename();
    void backupKilledAtEachRename();
    void importKilledAtEachRename();

private:
    QTemporaryDir m_root;
};

void TestCareKills::initTestCase()
{
    QVERIFY2(QFileInfo::exists(tool()), qPrintable(tool()));
    QVERIFY2(!QStandardPaths::findExecutable(u"strace"_s).isEmpty(), "strace is among the packages set up");
}

void TestCareKills::restoreKilledAtEachRename()
{
    const FileTree before = installation(false);
    const FileTree after = installation(true);
    const QString zip = m_root.filePath(u"copia.zip"_s);
    const QString source = m_root.filePath(u"sorgente"_s);
    write(source, after);
    QVERIFY(!Backup::backup(source, zip).failure);

    int old = 0;
    int restored = 0;
    for (const QString &syscall : {u"rename"_s, u"unlink"_s}) {
        for (int n = 1;; ++n) {
            QVERIFY2(n < 100, "the restore never ran to its end");
            const QString dir = m_root.filePath(u"fermato-%1-%2"_s.arg(syscall).arg(n));
            write(dir, before);
            const Run run = killedAt(n, {u"restore"_s, zip, dir, u"--force"_s}, syscall);
            nextProgram(dir);
            FileTree found = fileTree(dir);
            const QByteArray told = takeRegister(found);
            if (found == before) {
                QVERIFY(told.isEmpty());
                ++old;
            } else {
                QCOMPARE(found, after);
                QVERIFY2(told.isEmpty() || (told.count('\n') == 1 &&
                                            told.contains("\tRipristino da copia di sicurezza\t0\t\n")),
                         told.constData());
                ++restored;
            }
            if (run.finished) {
                QVERIFY2(run.out.contains(u"restored into"_s), qPrintable(run.out));
                break;
            }
        }
    }
    qInfo("killed at %d renames and removals: %d times the old installation, %d times the backup's",
          old + restored - 2, old, restored - 2);
    // Killed before the note, and after it at every move.
    QVERIFY(old >= 2);
    QVERIFY2(restored >= 14, qPrintable(QString::number(restored)));
}

void TestCareKills::backupKilledAtEachRename()
{
    const QString dir = m_root.filePath(u"installazione"_s);
    write(dir, installation(false));
    const QString folder = m_root.filePath(u"copie"_s);
    const QString zip = QDir(folder).filePath(u"copia.zip"_s);
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(putFile(zip, "la copia di prima"));
    for (int rename = 1;; ++rename) {
        QVERIFY2(rename < 20, "the backup never ran to its end");
        const Run run = killedAt(rename, {u"backup"_s, dir, zip});
        const QStringList left =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        if (run.finished) {
            QCOMPARE(left, QStringList{u"copia.zip"_s});
            const Backup::Description made = Backup::describe(zip);
            QVERIFY2(!made.failure, qPrintable(made.failure.text));
            QCOMPARE(made.records, 3);
            break;
        }
        // Killed: the zip is the earlier one, or the new one whole.
        QFile earlier(zip);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        if (earlier.readAll() != "la copia di prima") {
            const Backup::Description made = Backup::describe(zip);
            QVERIFY2(!made.failure, qPrintable(made.failure.text));
            QCOMPARE(made.records, 3);
        }
    }
    // What the killed backups left goes with the next backup.
    QVERIFY(!Backup::backup(dir, zip).failure);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{u"copia.zip"_s});
}

// An import that updates a record, adds two and moves aside a photo left
// under the first new number, killed at each rename: the next program finds
// the archive and the photos wholly as before or wholly imported.
void TestCareKills::importKilledAtEachRename()
{
    FileTree before = installation(false);
    before.insert(u"Anagrafica/Scheda_Dipendente_4.jpg"_s, "foto rimasta");
    const QByteArray sheet = "N.;Cognome e nome;Citt\xc3\xa0\n"
                             "2;Rossi 2;Forl\xc3\xac\n"
                             ";Nuovo Uno;Cesena\n"
                             ";Nuovo Due;Faenza\n";
    QVERIFY(putFile(m_root.filePath(u"nuovi.csv"_s), sheet));
    const QStringList arguments = {u"import"_s, u"ARCHIVE"_s, m_root.filePath(u"nuovi.csv"_s), u"--update"_s};
    const auto run = [&](const QString &dir, int n, const QString &syscall) {
        QStringList withArchive = arguments;
        withArchive[1] = DataFiles::archive(dir);
        return killedAt(n, withArchive, syscall);
    };
    // What a whole import leaves.
    const QString whole = m_root.filePath(u"importato"_s);
    write(whole, before);
    QStringList wholeArguments = arguments;
    wholeArguments[1] = DataFiles::archive(whole);
    QProcess complete;
    complete.start(tool(), wholeArguments);
    QVERIFY(complete.waitForFinished(60000));
    QCOMPARE(complete.readAllStandardOutput(),
             QByteArray("2 records imported, numbers 4 to 5\n1 records updated\n"));
    FileTree after = fileTree(whole);
    QVERIFY(!takeRegister(after).isEmpty());
    QVERIFY(after.contains(u"Anagrafica/Scheda_Dipendente_4.jpg.precedente"_s));

    // Killed at each rename, and at each file removed: the last removals
    // make the change lasting.
    int old = 0;
    int imported = 0;
    for (const QString &syscall : {u"rename"_s, u"unlink"_s}) {
        for (int n = 1;; ++n) {
            QVERIFY2(n < 40, "the import never ran to its end");
            const QString dir = m_root.filePath(u"importa-%1-%2"_s.arg(syscall).arg(n));
            write(dir, before);
            const Run killed = run(dir, n, syscall);
            nextProgram(dir);
            FileTree found = fileTree(dir);
            // A note of an append that says the archive is as long as it is, or
            // one that never took its name, holds nothing unfinished: readers
            // pass it over and the next program to write removes it.
            const QString note = u"Archivio_Dipendenti.pro.annulla"_s;
            if (found.contains(note) &&
                found.value(note) ==
                    QByteArray::number(found.value(u"Archivio_Dipendenti.pro"_s).size()) + '\n')
                found.remove(note);
            found.remove(note + u".tmp"_s);
            const QByteArray told = takeRegister(found);
            if (found == before) {
                QVERIFY(told.isEmpty());
                ++old;
            } else {
                QCOMPARE(found, after);
                QVERIFY2(told.isEmpty() || told.count("\tImportazione\t") == told.count('\n'),
                         told.constData());
                ++imported;
            }
            if (killed.finished)
                break;
        }
    }
    qInfo("killed at %d renames and removals: %d times as before, %d times imported", old + imported - 2, old,
          imported - 2);
    QVERIFY(old >= 8);
}

QTEST_GUILESS_MAIN(TestCareKills)
#include "tst_carekills.moc"
