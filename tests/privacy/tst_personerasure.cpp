// A person's data erased: what the plan says goes, every trace of them gone
// from every data file (searched byte by byte) while the others' data stay
// as they were, a file another record names kept, a record number the
// archive does not hold, a full disk, and the tool killed at each of its
// renames and removals, after which the next program finds all as it was or
// all erased.
#include "archive/ChangeRegister.h"
#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "commandline/ToolRun.h"
#include "deadlines/DeadlineRecord.h"
#include "privacy/PersonErasure.h"
#include "support/FileSizeLimit.h"
#include "support/FileTree.h"
#include "support/SampleEmployees.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QDate kToday(2026, 12, 14);

// What no data file may hold once record 2 is erased.
const QByteArray kTraces[] = {"Bianchi",           "BNCNNA85",         "IT60X0542811101000000123456",
                              "nota riservata",    "FOTO-BIANCHI",     "LAVORO-BIANCHI",
                              "CONTRATTO-BIANCHI", "idonea con limiti"};

// Builds sample record n. Record 2 gets a name, tax code, IBAN, note and three attachment names:
// one that only it names, one that record 1 names too, and one that fill never creates. The plan
// can therefore sort its attachments into erased, shared and missing. Record 3 names no file.
EmployeeRecord employee(int n)
{
    EmployeeRecord r = SampleEmployees::numbered(n);
    if (n == 2) {
        r[EmployeeField::Dipendente] = u"Bianchi Anna"_s;
        r[EmployeeField::CodFisc] = u"BNCNNA85A41H501X"_s;
        r[EmployeeField::Iban] = u"IT60X0542811101000000123456"_s;
        r[EmployeeField::Note] = u"nota riservata"_s;
        r[EmployeeField::File01] = u"contratto_bianchi.pdf"_s;
        r[EmployeeField::File02] = u"regolamento.pdf"_s;
        r[EmployeeField::File03] = u"manca.pdf"_s;
    } else {
        // Only record 1 names regolamento.pdf, so that file counts as shared with record 2 and
        // must survive the erasure. Records 2 and 3 keep no other attachment field.
        r[EmployeeField::File01] = n == 1 ? u"regolamento.pdf"_s : QString();
        r[EmployeeField::File02].clear();
        r[EmployeeField::File03].clear();
    }
    return r;
}

// Encodes one deadline, with a fixed due date, into the deadlines file's record layout. fill
// concatenates these blocks, so the file's records are numbered from 1 in the order they are
// appended. deadlineBytes relies on this.
QByteArray deadline(const QString &employee, const QString &type, const QString &note, const QString &state)
{
    DeadlineRecord d;
    d[DeadlineField::Dipendente] = employee;
    d[DeadlineField::Tipo] = type;
    d[DeadlineField::DataScadenza] = u"01/06/2027"_s;
    d[DeadlineField::Note] = note;
    d[DeadlineField::Stato] = state;
    return DeadlineRecord::layout().encode(d.values);
}

// An installation of three employees, the second with something in every
// place a person's data may be.
bool fill(const QString &dir)
{
    // Each step is joined with &&, so the first one that fails stops the rest and makes the
    // caller's QVERIFY fail. The deadlines file holds record 2's deadline with a note, then record
    // 1's, then record 2's blank one. Erasure must therefore touch deadline records 1 and 3 and
    // leave record 2 alone.
    return QDir().mkpath(dir) && SampleArchive::write(DataFiles::archive(dir), 3, employee) &&
           putFile(DataFiles::photo(2, dir), "FOTO-BIANCHI") && putFile(DataFiles::photo(1, dir), "foto-1") &&
           putFile(DataFiles::workLog(2, dir), "LAVORO-BIANCHI") &&
           putFile(QDir(DataFiles::attachmentsDirectory(dir)).filePath(u"contratto_bianchi.pdf"_s),
                   "CONTRATTO-BIANCHI") &&
           putFile(QDir(DataFiles::attachmentsDirectory(dir)).filePath(u"regolamento.pdf"_s),
                   "regolamento") &&
           putFile(DataFiles::deadlines(dir),
                   deadline(u"2"_s, u"Visita medica"_s, u"idonea con limiti"_s, u"Rinnovata"_s) +
                       deadline(u"1"_s, u"Patente"_s, u"B"_s, QString()) +
                       deadline(u"2"_s, u"Visita medica"_s, QString(), QString())) &&
           putFile(DataFiles::spreadsheet(dir), "<Table>Bianchi Anna</Table>");
}

// Searches the raw bytes of every file for every kTraces entry. Each hit is reported as "path:
// trace", so a failing QCOMPARE names the file. An empty list means no trace anywhere.
QStringList tracesIn(const FileTree &tree)
{
    QStringList found;
    for (auto it = tree.cbegin(); it != tree.cend(); ++it)
        for (const QByteArray &trace : kTraces)
            if (it.value().contains(trace))
                found << it.key() + u": "_s + QString::fromLatin1(trace);
    return found;
}

QString toolPath()
{
    return qEnvironmentVariable("VALLORA_BIN_DIR") + u"/vallora-tool"_s;
}

QByteArray recordBytes(const QByteArray &archive, int n)
{
    // Record n counts from 1 and is the Size bytes at offset (n - 1) * Size. For n = 2 it is the
    // bytes from Size up to 2 * Size. n must lie inside the archive for sliced to be valid.
    return archive.sliced((n - 1) * EmployeeRecord::Size, EmployeeRecord::Size);
}

QByteArray deadlineBytes(const QByteArray &file, int n)
{
    // Same slicing over the deadlines file, counted from 1.
    return file.sliced((n - 1) * DeadlineRecord::Size, DeadlineRecord::Size);
}

} // namespace

class TestPersonErasure : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void planSaysWhatGoes();
    void leavesNoTrace();
    void noSuchRecord_data();
    void noSuchRecord();
    void fullDisk();
    void toolAsksFirst();
    void killedAtEachStep_data();
    void killedAtEachStep();
};

// Planning must report without writing anything. The archive bytes are compared before and after.
void TestPersonErasure::planSaysWhatGoes()
{
    TempProgramDir dir;
    QVERIFY(fill(dir.path()));
    const QByteArray before = fileBytes(DataFiles::archive(dir.path()));
    const PersonErasure::Plan plan = PersonErasure::plan(dir.path(), 2);
    QVERIFY2(!plan.failure, qPrintable(plan.failure.detail));
    QCOMPARE(plan.name, u"Bianchi Anna"_s);
    QVERIFY(plan.fields.contains(u"CodFisc"_s) && plan.fields.contains(u"Iban"_s));
    // The person's name is reported through plan.name, not as one of the fields.
    QVERIFY(!plan.fields.contains(u"Dipendente"_s));
    QVERIFY(plan.photo && plan.workLog && plan.spreadsheet);
    QCOMPARE(plan.attachments, QStringList{u"contratto_bianchi.pdf"_s});
    QCOMPARE(plan.shared, QStringList{u"regolamento.pdf"_s});
    QCOMPARE(plan.missing, QStringList{u"manca.pdf"_s});
    QCOMPARE(plan.deadlines, 2);
    // Nothing written.
    QCOMPARE(fileBytes(DataFiles::archive(dir.path())), before);
    // Record 3: nothing beside the record.
    const PersonErasure::Plan third = PersonErasure::plan(dir.path(), 3);
    // fill gives record 3 no photo, work log, attachment or deadline, so its plan lists none of
    // them.
    QVERIFY(!third.photo && !third.workLog && third.attachments.isEmpty() && third.deadlines == 0);
}

void TestPersonErasure::leavesNoTrace()
{
    TempProgramDir dir;
    QVERIFY(fill(dir.path()));
    const FileTree before = fileTree(dir.path());
    // This guard makes sure the traces are present first; without it the empty check after the
    // erasure would prove nothing.
    QVERIFY(!tracesIn(before).isEmpty());
    const PersonErasure::Outcome outcome = PersonErasure::erase(dir.path(), 2, kToday);
    QVERIFY2(!outcome.failure, qPrintable(outcome.failure.detail));
    // A register failure is reported apart from the erasure's own failure, so both must be clear.
    QVERIFY(!outcome.registerFailure);
    QCOMPARE(outcome.done.attachments, QStringList{u"contratto_bianchi.pdf"_s});

    const FileTree after = fileTree(dir.path());
    QCOMPARE(tracesIn(after), QStringList());
    // The record keeps its place and says what became of it.
    const QByteArray archive = after.value(u"Archivio_Dipendenti.pro"_s);
    // The archive still holds three records, so later record numbers do not shift. Record 2
    // becomes an empty record whose only field is the dated note built from kToday.
    QCOMPARE(archive.size(), 3 * EmployeeRecord::Size);
    EmployeeRecord erased;
    erased[EmployeeField::Dipendente] = u"Scheda cancellata il 14/12/2026"_s;
    QCOMPARE(recordBytes(archive, 2), EmployeeRecord::layout().encode(erased.values));
    // The others' data as they were.
    const QByteArray old = before.value(u"Archivio_Dipendenti.pro"_s);
    // Records 1 and 3 are compared byte for byte with the archive as it was before the erasure.
    QCOMPARE(recordBytes(archive, 1), recordBytes(old, 1));
    QCOMPARE(recordBytes(archive, 3), recordBytes(old, 3));
    QCOMPARE(after.value(u"Anagrafica/Scheda_Dipendente_1.jpg"_s), "foto-1");
    QCOMPARE(after.value(u"Documenti_Allegati/regolamento.pdf"_s), "regolamento");
    const QByteArray deadlines = after.value(u"Archivio_Scadenze.pro"_s);
    // Deadline record 2 is employee 1's and stays as it was. Records 1 and 3, employee 2's, both
    // become the same empty record with only Stato set to "Rimossa". The note is gone, and each
    // record keeps its place.
    QCOMPARE(deadlineBytes(deadlines, 2), deadlineBytes(before.value(u"Archivio_Scadenze.pro"_s), 2));
    DeadlineRecord removed;
    removed[DeadlineField::Stato] = u"Rimossa"_s;
    QCOMPARE(deadlineBytes(deadlines, 1), DeadlineRecord::layout().encode(removed.values));
    QCOMPARE(deadlineBytes(deadlines, 3), deadlineBytes(deadlines, 1));
    // Gone: the photo, the log, the contract, the export; nothing else new.
    QStringList names = after.keys();
    names.removeAll(u"Registro_Modifiche.txt"_s);
    // removeAll must return 1, so each of the four removed files existed exactly once before.
    // Apart from those files and the register file, the set of files must be the same.
    QStringList expected = before.keys();
    for (const QString &gone :
         {u"Anagrafica/Scheda_Dipendente_2.jpg"_s, u"Archivio_Lavori/Lavori_Dipendente_2.pro"_s,
          u"Documenti_Allegati/contratto_bianchi.pdf"_s, u"Archivio_Dipendenti.xls"_s})
        QVERIFY(expected.removeAll(gone) == 1);
    QCOMPARE(names, expected);
    // Told to the register, by name of field, never by value.
    const std::vector<ChangeRegister::Line> lines = ChangeRegister::read(dir.path());
    QCOMPARE(lines.size(), size_t(1));
    QCOMPARE(lines[0].kind, u"Cancellazione dei dati personali"_s);
    QCOMPARE(lines[0].record, 2);
    for (const QString &field :
         {u"Dipendente"_s, u"CodFisc"_s, u"Foto"_s, u"Lavori svolti"_s, u"Allegati"_s, u"Scadenze"_s})
        QVERIFY2(lines[0].fields.contains(field), qPrintable(field));
}

void TestPersonErasure::noSuchRecord_data()
{
    QTest::addColumn<qint64>("record");
    // Record 0 and record 4, one past the three written, both lie outside the archive.
    QTest::newRow("none") << qint64(0);
    QTest::newRow("beyond the archive") << qint64(4);
}

void TestPersonErasure::noSuchRecord()
{
    QFETCH(qint64, record);
    TempProgramDir dir;
    QVERIFY(fill(dir.path()));
    const FileTree before = fileTree(dir.path());
    const PersonErasure::Outcome outcome = PersonErasure::erase(dir.path(), record, kToday);
    QCOMPARE(outcome.failure.text, u"L'archivio non contiene la scheda n. %1."_s.arg(record));
    // A refused erasure leaves every file byte for byte as it was.
    QCOMPARE(fileTree(dir.path()), before);
}

void TestPersonErasure::fullDisk()
{
    TempProgramDir dir;
    QVERIFY(fill(dir.path()));
    const FileTree before = fileTree(dir.path());
    {
        // The old bytes cannot be kept: nothing may be written over.
        const FileSizeLimit limit(1000);
        // While limit is alive the erasure must fail. Once the scope has closed, the whole tree is
        // compared, so a partial rewrite or a leftover file would show.
        const PersonErasure::Outcome outcome = PersonErasure::erase(dir.path(), 2, kToday);
        QVERIFY(outcome.failure);
    }
    QCOMPARE(fileTree(dir.path()), before);
}

void TestPersonErasure::toolAsksFirst()
{
    TempProgramDir dir;
    QVERIFY(fill(dir.path()));
    const FileTree before = fileTree(dir.path());
    // Without --yes the tool only prints the plan and exits Ok, and the tree is checked unchanged.
    // With --yes it erases.
    const ToolResult asked = runTool({u"privacy"_s, u"erase"_s, dir.path(), u"2"_s});
    QCOMPARE(asked.code, int(Tool::Ok));
    QVERIFY2(asked.out.startsWith(u"would erase record 2: Bianchi Anna\n"_s), qPrintable(asked.out));
    for (const QString &said :
         {u"  photo\n"_s, u"  work log\n"_s, u"  attached file: contratto_bianchi.pdf\n"_s,
          u"  attached file kept, another record names it too: regolamento.pdf\n"_s, u"  deadlines: 2\n"_s,
          u"nothing erased: add --yes to erase\n"_s})
        QVERIFY2(asked.out.contains(said), qPrintable(said));
    QCOMPARE(fileTree(dir.path()), before);

    const ToolResult erased = runTool({u"privacy"_s, u"erase"_s, dir.path(), u"2"_s, u"--yes"_s});
    QCOMPARE(erased.code, int(Tool::Ok));
    QVERIFY(erased.out.startsWith(u"erased record 2: Bianchi Anna\n"_s));
    QVERIFY(erased.out.endsWith(u"earlier backups still hold the data\n"_s));
    QCOMPARE(tracesIn(fileTree(dir.path())), QStringList());

    const ToolResult beyond = runTool({u"privacy"_s, u"erase"_s, dir.path(), u"9"_s, u"--yes"_s});
    // Record 9 is past the archive, so the tool exits with Failure and names the record on stderr.
    QCOMPARE(beyond.code, int(Tool::Failure));
    QVERIFY2(beyond.err.contains(u"no record 9"_s), qPrintable(beyond.err));
}

void TestPersonErasure::killedAtEachStep_data()
{
    QTest::addColumn<QString>("syscall");
    // Each syscall column lists the calls strace intercepts. A relative run passes the folder's
    // bare name, resolved against the process's working folder root.
    QTest::addColumn<bool>("relative"); // the data folder named from the working folder
    QTest::newRow("rename") << u"rename,renameat2"_s << false;
    QTest::newRow("unlink") << u"unlink,unlinkat"_s << false;
    QTest::newRow("rename, a relative folder") << u"rename,renameat2"_s << true;
    QTest::newRow("unlink, a relative folder") << u"unlink,unlinkat"_s << true;
}

void TestPersonErasure::killedAtEachStep()
{
    QFETCH(QString, syscall);
    QFETCH(bool, relative);
    QTemporaryDir root;
    const QString whole = root.filePath(u"intera"_s);
    QVERIFY(fill(whole));
    const FileTree before = fileTree(whole);
    // A reference erasure in its own folder gives the expected result. It uses currentDate because
    // the tool run later under strace writes today's date into the record, so both trees match.
    // The register file is left out of the comparison and checked apart.
    QVERIFY(!PersonErasure::erase(whole, 2, QDate::currentDate()).failure);
    FileTree after = fileTree(whole);
    after.remove(u"Registro_Modifiche.txt"_s);

    int old = 0;
    int erased = 0;
    // Run n kills the tool at the n-th matching call, each run in a freshly filled folder. The
    // loop ends at the first run that exits normally, meaning the tool made fewer than n such
    // calls. It is capped at 59 runs.
    for (int n = 1;; ++n) {
        QVERIFY2(n < 60, "the erasure never ran to its end");
        // For example, "rename,renameat2" with n = 3 gives the folder name "rename-renameat2-3".
        const QString name = u"%1-%2"_s.arg(QString(syscall).replace(u',', u'-')).arg(n);
        const QString dir = root.filePath(name);
        QVERIFY(fill(dir));
        QProcess process;
        process.setWorkingDirectory(root.path());
        process.start(u"strace"_s, {u"-f"_s, u"-qq"_s, u"-o"_s, u"/dev/null"_s, u"-e"_s,
                                    u"inject=%1:signal=SIGKILL:when=%2"_s.arg(syscall).arg(n), toolPath(),
                                    u"privacy"_s, u"erase"_s, relative ? name : dir, u"2"_s, u"--yes"_s});
        QVERIFY(process.waitForFinished(60000));
        const bool finished = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        // The next program: any that takes the lock settles what was left.
        QVERIFY(runTool({u"verify"_s, u"archive"_s, DataFiles::archive(dir)}).code == 0);
        FileTree found = fileTree(dir);
        const QByteArray told = found.take(u"Registro_Modifiche.txt"_s);
        // After each kill the folder must be either the untouched tree with no register text, or
        // exactly the reference erased tree.
        if (found == before) {
            QVERIFY(told.isEmpty());
            ++old;
        } else {
            QCOMPARE(found, after);
            ++erased;
        }
        if (finished)
            break;
    }
    // Both outcomes must occur, so the kills fall both before and after the point where the
    // erasure takes hold.
    QVERIFY(old > 0);
    QVERIFY(erased > 0);
}

QTEST_GUILESS_MAIN(TestPersonErasure)
#include "tst_personerasure.moc"
