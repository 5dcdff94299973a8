// vallora-tool import: the problems of a spreadsheet file listed as
// FILE:ROW:COLUMN lines with nothing written, or every row appended to the
// archive as one append; a disk that refuses the append or a lock held
// elsewhere leave the archive as it was.
#include "archive/ChangeRegister.h"
#include "archive/DataLock.h"
#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "archive/Windows1252.h"
#include "commandline/ImportCommands.h"
#include "commandline/ToolCommands.h"
#include "commandline/ToolRun.h"
#include "export/ExportGrid.h"
#include "export/Spreadsheet.h"
#include "support/FileSizeLimit.h"
#include "support/LockHolder.h"
#include "support/SampleEmployees.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using F = EmployeeField;

// Returns an empty array when the file cannot be opened, so a missing archive compares equal to an
// empty one.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// qEnvironmentVariable gives an empty string when VALLORA_BIN_DIR is unset. That leaves
// "/vallora-tool", which exportThroughTheProgram then finds missing and skips.
QString toolProgram()
{
    return qEnvironmentVariable("VALLORA_BIN_DIR") + u"/vallora-tool"_s;
}

ToolResult import(const QString &archive, const QString &file)
{
    return runTool({u"import"_s, archive, file});
}

} // namespace

class TestImportCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each test gets a fresh temporary program folder. cleanup destroys it and sets the DataLock
    // default timeout back to -1, since lockHeldElsewhere lowers it to 200 through a static setter
    // that outlives the test.
    void init() { m_dir = std::make_unique<TempProgramDir>(); }
    void cleanup()
    {
        m_dir.reset();
        DataLock::setDefaultTimeout(-1);
    }
    void problemsListed();
    void appended();
    void missingArchiveCreated();
    void writeFailure();
    void lockHeldElsewhere();
    void exportThroughTheProgram();
    void usage();
    void exportedSheetBack();

private:
    // Held by pointer so init and cleanup can create and destroy the folder around each test.
    std::unique_ptr<TempProgramDir> m_dir;
};

// Every problem is reported as FILE:ROW:COLUMN, counting rows as spreadsheet records. The quoted
// cell with a line break inside is row 3, so the line after it is row 4. Row 3 gives two problems:
// the control character in column 1, and 12 characters in the third column, whose field holds 10.
// With any problem found, nothing goes to standard output and the archive keeps its bytes.
void TestImportCommands::problemsListed()
{
    QVERIFY(SampleArchive::write(DataFiles::archive(), 2));
    const QByteArray before = readAll(DataFiles::archive());
    const QString file = m_dir->filePath(u"nuovi.csv"_s);
    m_dir->writeFile(u"nuovi.csv"_s, "Cognome e nome;Colore;CAP\r\nRossi;blu;00100\r\n\"Bianchi\r\nAnna\";;"
                                     "123456789012\r\nVerdi;;1\r\n");
    const ToolResult r = import(DataFiles::archive(), file);
    QCOMPARE(r.code, int(Tool::Failure));
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err, file +
                        u":1:2: l'intestazione «Colore» non è il nome di un campo dell'archivio né di una "
                        u"colonna dell'esportazione\n"_s +
                        file +
                        u":3:1: la cella contiene un carattere di controllo (U+000D), che un campo "
                        u"dell'archivio non può contenere\n"_s +
                        file +
                        u":3:3: il valore è lungo 12 caratteri, il campo ne contiene al massimo 10\n"_s +
                        DataFiles::archive() + u": nothing imported\n"_s);
    QCOMPARE(readAll(DataFiles::archive()), before);
}

void TestImportCommands::appended()
{
    QVERIFY(SampleArchive::write(DataFiles::archive(), 2));
    // Tab-separated text with LF endings; the quoted note keeps its tab inside the field.
    m_dir->writeFile(u"nuovi.txt"_s, "Dipendente\tSesso\tNote\nRossi Anna\tF\t\"a\tb\"\nVerdi Luca\tM\t\n");
    const ToolResult r = import(DataFiles::archive(), m_dir->filePath(u"nuovi.txt"_s));
    QCOMPARE(r.err, QString());
    // New records are numbered on from the two already there.
    QCOMPARE(r.out, u"2 records imported, numbers 3 to 4\n"_s);
    QCOMPARE(r.code, int(Tool::Ok));
    QCOMPARE(SampleArchive::read(DataFiles::archive(), 2), SampleEmployees::numbered(2));
    EmployeeRecord third;
    third[F::Dipendente] = u"Rossi Anna"_s;
    third[F::Sesso] = u"F"_s;
    third[F::Note] = u"a\tb"_s;
    QCOMPARE(SampleArchive::read(DataFiles::archive(), 3), third);
    QCOMPARE(SampleArchive::read(DataFiles::archive(), 4)[F::Dipendente], u"Verdi Luca"_s);
    // Exactly four records, so the import added nothing beyond its two rows.
    QCOMPARE(QFileInfo(DataFiles::archive()).size(), 4 * EmployeeRecord::Size);
}

void TestImportCommands::missingArchiveCreated()
{
    // No archive has been written in this folder yet, so the import creates one holding record 1.
    m_dir->writeFile(u"uno.csv"_s, "Dipendente\nRossi\n");
    const ToolResult r = import(DataFiles::archive(), m_dir->filePath(u"uno.csv"_s));
    QCOMPARE(r.out, u"1 records imported, numbers 1 to 1\n"_s);
    QCOMPARE(QFileInfo(DataFiles::archive()).size(), EmployeeRecord::Size);
    // Nothing to import writes nothing, and makes no archive.
    QFile::remove(DataFiles::archive());
    // A row whose cells are all empty counts as nothing to import.
    m_dir->writeFile(u"vuoto.csv"_s, "Dipendente;Note\n;\n");
    const ToolResult empty = import(DataFiles::archive(), m_dir->filePath(u"vuoto.csv"_s));
    QCOMPARE(empty.code, int(Tool::Ok));
    QCOMPARE(empty.out, u"no records imported\n"_s);
    QVERIFY(!QFile::exists(DataFiles::archive()));
}

void TestImportCommands::writeFailure()
{
    QVERIFY(SampleArchive::write(DataFiles::archive(), 2));
    const QByteArray before = readAll(DataFiles::archive());
    m_dir->writeFile(u"nuovi.csv"_s, "Dipendente\nRossi\nBianchi\nVerdi\n");
    ToolResult r;
    {
        // The size limit leaves room for one more record, and the file has three. The block ends
        // the limit before the archive is read back.
        const FileSizeLimit limit(rlim_t(before.size() + EmployeeRecord::Size));
        r = import(DataFiles::archive(), m_dir->filePath(u"nuovi.csv"_s));
    }
    QCOMPARE(r.code, int(Tool::Failure));
    QCOMPARE(r.out, QString());
    // Two error lines: one naming the archive with the write problem, then the closing "nothing
    // imported".
    QVERIFY2(r.err.startsWith(DataFiles::archive()) && r.err.count(u'\n') == 2, qPrintable(r.err));
    QVERIFY(r.err.endsWith(DataFiles::archive() + u": nothing imported\n"_s));
    // The archive must keep its earlier bytes, even though one record would have fitted under the
    // limit.
    QCOMPARE(readAll(DataFiles::archive()), before);
    // Nothing of the attempt is left.
    QCOMPARE(QDir(m_dir->path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                 .filter(u"vallora"_s, Qt::CaseInsensitive),
             QStringList{u"Vallora.lock"_s});
}

void TestImportCommands::lockHeldElsewhere()
{
    QVERIFY(SampleArchive::write(DataFiles::archive(), 1));
    const QByteArray before = readAll(DataFiles::archive());
    m_dir->writeFile(u"nuovi.csv"_s, "Dipendente\nRossi\n");
    // The lowered timeout applies to the import's attempt to take the lock that other holds;
    // cleanup restores it.
    DataLock::setDefaultTimeout(200);
    const ForeignLock other;
    // Confirms the foreign lock was really taken, so the failure below comes from the lock being
    // held.
    QVERIFY(other.held());
    const ToolResult r = import(DataFiles::archive(), m_dir->filePath(u"nuovi.csv"_s));
    QCOMPARE(r.code, int(Tool::Failure));
    QCOMPARE(readAll(DataFiles::archive()), before);
}

// Runs the built executable as its own process. Its input is a sheet written by ExportGrid and
// Spreadsheet from three sample records, and it imports into a new archive path.
void TestImportCommands::exportThroughTheProgram()
{
    if (!QFileInfo::exists(toolProgram()))
        QSKIP("vallora-tool is not built beside the tests");
    QVERIFY(SampleArchive::write(DataFiles::archive(), 3));
    ExportGrid grid;
    QVERIFY(grid.fill(DataFiles::archive()));
    QVERIFY(Spreadsheet::write(DataFiles::spreadsheet(), grid));
    const QString copy = m_dir->filePath(u"copia.pro"_s);
    QProcess tool;
    tool.start(toolProgram(), {u"import"_s, copy, DataFiles::spreadsheet()});
    // Waits at most 30 seconds; the exact stdout bytes are then compared.
    QVERIFY(tool.waitForFinished(30'000));
    QCOMPARE(tool.exitCode(), 0);
    QCOMPARE(tool.readAllStandardOutput(), QByteArray("3 records imported, numbers 1 to 3\n"));
    EmployeeRecord expected = SampleEmployees::numbered(2);
    // Fields the export does not carry come back empty in the imported record.
    for (const F notExported : {F::Sesso, F::File01, F::File02, F::File03, F::Desc01, F::Desc02, F::Desc03})
        expected[notExported].clear();
    QCOMPARE(SampleArchive::read(copy, 2), expected);
}

void TestImportCommands::usage()
{
    const ToolResult r = runTool({u"import"_s, DataFiles::archive()});
    QCOMPARE(r.code, int(Tool::Failure));
    // A missing FILE argument gives a failure with the usage line on stderr; --help prints the
    // same line on stdout, indented by seven spaces.
    QVERIFY(r.err.contains(u"vallora-tool import ARCHIVE FILE [--update] [--add-present]\n"_s));
    QVERIFY(runTool({u"--help"_s})
                .out.contains(u"       vallora-tool import ARCHIVE FILE [--update] [--add-present]\n"_s));
}

// The exported sheet imported into its own archive: everyone is there
// already and nothing is added; changed in the sheet and imported with
// --update, the records it names are updated, a person changed under a
// number refused; with --add-present they are added all the same.
void TestImportCommands::exportedSheetBack()
{
    QVERIFY(SampleArchive::write(DataFiles::archive(), 3));
    ExportGrid grid;
    QVERIFY(grid.fill(DataFiles::archive()));
    QVERIFY(Spreadsheet::write(DataFiles::spreadsheet(), grid));
    const QByteArray before = readAll(DataFiles::archive());
    const QString sheet = DataFiles::spreadsheet();

    // Importing the unchanged sheet: row 2, the first under the header, matches record 1, and so
    // on for each row. Nothing is written, and the code is still Ok.
    const ToolResult again = import(DataFiles::archive(), sheet);
    QCOMPARE(again.code, int(Tool::Ok));
    QVERIFY2(again.out.startsWith(sheet + u":2: already in the archive as record 1 ("_s),
             qPrintable(again.out));
    QVERIFY(again.out.endsWith(u"no records imported: 3 already in the archive\n"_s));
    QCOMPARE(readAll(DataFiles::archive()), before);

    // A value changed in the sheet: with --update only that record changes.
    const EmployeeRecord second = SampleArchive::read(DataFiles::archive(), 2);
    QByteArray changed = readAll(sheet);
    // The sheet is searched as raw bytes, so the city is encoded as Windows-1252 first. The check
    // makes sure the replacement below has something to replace.
    const QByteArray city = Windows1252::fromUnicode(second[F::Citta]);
    QVERIFY(!city.isEmpty() && changed.count(city) >= 1);
    // Only cells whose whole text is the city are replaced. The expected "1 records updated" holds
    // only while no other record shares that city.
    changed.replace(">" + city + "<", ">Bertinoro<");
    m_dir->writeFile(u"cambiato.xls"_s, changed);
    const ToolResult updated =
        runTool({u"import"_s, DataFiles::archive(), m_dir->filePath(u"cambiato.xls"_s), u"--update"_s});
    QCOMPARE(updated.err, QString());
    QCOMPARE(updated.code, int(Tool::Ok));
    // --update rewrites record 2 in place: record 1's bytes and the archive size stay as they
    // were.
    QCOMPARE(updated.out, u"1 records updated\n"_s);
    EmployeeRecord expected = second;
    expected[F::Citta] = u"Bertinoro"_s;
    QCOMPARE(SampleArchive::read(DataFiles::archive(), 2), expected);
    QCOMPARE(readAll(DataFiles::archive()).first(EmployeeRecord::Size), before.first(EmployeeRecord::Size));
    QCOMPARE(QFileInfo(DataFiles::archive()).size(), 3 * EmployeeRecord::Size);

    // Another person under the number a row gives: refused, nothing
    // written; the same person with the name corrected: updated.
    const EmployeeRecord third = SampleArchive::read(DataFiles::archive(), 3);
    // A row for record 3 with another name and another codice fiscale is refused at row 2, column
    // 1 (the N. column). The archive keeps the bytes it had after the update.
    m_dir->writeFile(u"persona.csv"_s,
                     "N.;Cognome e nome;Codice fiscale\n3;Altra Persona;XXXXXX00X00X000X\n");
    const QByteArray now = readAll(DataFiles::archive());
    const ToolResult refused =
        runTool({u"import"_s, DataFiles::archive(), m_dir->filePath(u"persona.csv"_s), u"--update"_s});
    QCOMPARE(refused.code, int(Tool::Failure));
    QVERIFY2(refused.err.contains(u"persona.csv:2:1: la scheda n. 3 è di un'altra persona"_s),
             qPrintable(refused.err));
    QCOMPARE(readAll(DataFiles::archive()), now);
    // The same number with the record's own codice fiscale and a new name is accepted as a
    // correction.
    m_dir->writeFile(u"persona.csv"_s, "N.;Cognome e nome;Codice fiscale\n3;Nome Corretto;" +
                                           third[F::CodFisc].toLatin1() + "\n");
    const ToolResult corrected =
        runTool({u"import"_s, DataFiles::archive(), m_dir->filePath(u"persona.csv"_s), u"--update"_s});
    QCOMPARE(corrected.out, u"1 records updated\n"_s);
    QCOMPARE(SampleArchive::read(DataFiles::archive(), 3)[F::Dipendente], u"Nome Corretto"_s);

    // --add-present appends the original sheet's three rows as records 4 to 6. Record 5 repeats
    // record 2 with its old city, since the change went only into cambiato.xls.
    const ToolResult added = runTool({u"import"_s, DataFiles::archive(), sheet, u"--add-present"_s});
    QCOMPARE(added.out, u"3 records imported, numbers 4 to 6\n"_s);
    QCOMPARE(SampleArchive::read(DataFiles::archive(), 5)[F::Citta], second[F::Citta]);

    // The register tells each record written and its fields, never a value.
    const std::vector<ChangeRegister::Line> told = ChangeRegister::read(m_dir->path());
    QStringList lines;
    for (const ChangeRegister::Line &line : told)
        lines << u"%1 %2 %3"_s.arg(line.kind).arg(line.record).arg(line.fields.join(u',').left(30));
    // Field lists are cut to 30 characters: "Dipendente,DataNasc,Cittadinan" is exactly
    // 10+1+8+1+10, so the last field name is compared by its start. The refused import and the
    // import that added nothing leave no line.
    QCOMPARE(lines, (QStringList{u"Importazione 2 Citta"_s, u"Importazione 3 Dipendente"_s,
                                 u"Importazione 4 Dipendente,DataNasc,Cittadinan"_s,
                                 u"Importazione 5 Dipendente,DataNasc,Cittadinan"_s,
                                 u"Importazione 6 Dipendente,DataNasc,Cittadinan"_s}));
    const QByteArray text = readAll(DataFiles::changeRegister());
    // Checked on the register file's raw bytes, beyond what ChangeRegister::read returns.
    QVERIFY(!text.contains("Bertinoro") && !text.contains("Nome Corretto"));
}

QTEST_GUILESS_MAIN(TestImportCommands)

#include "tst_importcommands.moc"
