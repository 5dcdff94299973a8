// The zip of all an installation holds on one employee: every piece there
// when the employee has it and only then, each read back by another reader
// (Python's zipfile, pdftotext); the parts that cannot go in named while the
// rest goes; and a zip that is whole or not there, the earlier one kept, on
// a bad record number, a folder in the zip's place, a full disk, a lock
// kept by another program and the tool killed at each rename.
#include "archive/ChangeRegister.h"
#include "archive/DataLock.h"
#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "deadlines/DeadlineFixture.h"
#include "privacy/PersonExport.h"
#include "support/FileSizeLimit.h"
#include "support/FileTree.h"
#include "support/LockHolder.h"
#include "support/PdfText.h"
#include "support/SampleEmployees.h"
#include "support/SamplePhotos.h"
#include "support/SampleWorkLog.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The fixed time passed to every export. The readme must show it as 20/03/2026 at 10:15.
const QDateTime kNow(QDate(2026, 3, 20), QTime(10, 15));

// The zip's entries in their order, read by Python's zipfile after it
// checked every entry's CRC; none when the file is no whole zip.
struct ZipRead
{
    // True only when Python opened the zip and testzip found no entry with a bad CRC.
    bool whole = false;
    // Entry names in infolist order, so the test checks the order in which entries were written,
    // not only the set.
    QStringList names;
    QMap<QString, QByteArray> bytes;
};

// Runs an inline Python script on the path. Contents come back base64-encoded inside JSON, so
// binary bytes survive stdout. Any exception, or output that is not JSON, leaves whole false and
// no entries. The wait is limited to 60 seconds.
ZipRead readZip(const QString &path)
{
    QProcess python;
    python.start(u"python3"_s, {u"-c"_s, uR"(
import base64, json, sys, zipfile
try:
    z = zipfile.ZipFile(sys.argv[1])
    bad = z.testzip()
    print(json.dumps({"whole": bad is None,
                      "entries": [[i.filename, base64.b64encode(z.read(i)).decode()] for i in z.infolist()]}))
except Exception:
    print(json.dumps({"whole": False, "entries": []}))
)"_s,
                                path});
    python.waitForFinished(60000);
    const QJsonObject read = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    ZipRead zip;
    zip.whole = read[u"whole"_s].toBool();
    for (const QJsonValue &entry : read[u"entries"_s].toArray()) {
        const QString name = entry.toArray()[0].toString();
        zip.names.append(name);
        zip.bytes.insert(name, QByteArray::fromBase64(entry.toArray()[1].toString().toLatin1()));
    }
    return zip;
}

// Writes the bytes to a file in a temporary folder that is removed on return, then extracts text
// with pdftotext. keepLayout is used for the work log so that its total and count stay on one line
// for the regex.
QString pdfText(const QByteArray &bytes, bool keepLayout = false)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"letto.pdf"_s);
    putBytes(path, bytes);
    return PdfText::extract(path, keepLayout);
}

// Employees 1 to 3, each with attachments a.pdf and b.odt named in its
// record when asked; employee 2 is the one exported, 1 and 3 have every
// piece, so that a piece of the wrong employee shows.
EmployeeRecord employee(int n, bool attachments)
{
    EmployeeRecord record = SampleEmployees::numbered(n);
    record[EmployeeField::File01] = attachments || n != 2 ? u"contratto %1.pdf"_s.arg(n) : QString();
    record[EmployeeField::File02] = QString();
    record[EmployeeField::File03] = attachments || n != 2 ? u"attestato %1.odt"_s.arg(n) : QString();
    return record;
}

struct Pieces
{
    // Which of employee 2's pieces exist. All default to true, so {} gives a full installation.
    bool photo = true;
    bool workLog = true;
    bool attachments = true;
    bool deadlines = true;
};

// Employees 1 and 3 always get every piece. Employee 2's photo is blue and the others red. Each
// work log has n + 1 entries, so employee 2 has 3 and only employee 3 has a fourth. Attachment
// bytes carry the employee number, and attestato is 3000 copies of 'a' + n, so employee 2's is all
// 'c'.
void makeInstallation(const TempProgramDir &dir, const Pieces &of2)
{
    QVERIFY(SampleArchive::write(DataFiles::archive(dir.path()), 3,
                                 [&](int n) { return employee(n, of2.attachments); }));
    QVERIFY(QDir().mkpath(DataFiles::attachmentsDirectory(dir.path())));
    for (int n = 1; n <= 3; ++n) {
        if (n != 2 || of2.photo)
            QVERIFY(SamplePhotos::write(DataFiles::photo(n, dir.path()),
                                        SamplePhotos::solid(QSize(60, 80), n == 2 ? Qt::blue : Qt::red),
                                        "jpg"));
        if (n != 2 || of2.workLog)
            QVERIFY(SampleWorkLog::write(DataFiles::workLog(n, dir.path()), n + 1));
        if (n != 2 || of2.attachments) {
            QVERIFY(putBytes(
                QDir(DataFiles::attachmentsDirectory(dir.path())).filePath(u"contratto %1.pdf"_s.arg(n)),
                "%PDF contratto " + QByteArray::number(n)));
            QVERIFY(putBytes(
                QDir(DataFiles::attachmentsDirectory(dir.path())).filePath(u"attestato %1.odt"_s.arg(n)),
                QByteArray(3000, char('a' + n))));
        }
    }
    // An empty work log is what the work-log window leaves once opened.
    if (!of2.workLog)
        QVERIFY(putBytes(DataFiles::workLog(2, dir.path()), {}));
    // Employee 1's note and employee 3's fire course must never reach Scadenze.txt. Of employee
    // 2's two medical checks, the first is marked Rinnovata.
    QList<DeadlineRow> deadlines{
        {u"1"_s, u"Visita medica"_s, u"01/02/2025"_s, u"01/02/2026"_s, u"di Dipendente 1"_s},
        {u"3"_s, u"Corso antincendio"_s, u"01/02/2025"_s, u"01/02/2027"_s},
    };
    if (of2.deadlines) {
        deadlines.append({u"2"_s, u"Visita medica"_s, u"10/01/2024"_s, u"10/01/2025"_s, u"prima visita"_s,
                          u"Rinnovata"_s});
        deadlines.append({u"2"_s, u"Visita medica"_s, u"10/01/2025"_s, u"10/01/2027"_s, u"idoneo"_s});
    }
    QVERIFY(putBytes(DataFiles::deadlines(dir.path()), deadlineBytes(deadlines)));
}

// The folder holding the zip holds that and nothing else: no work of the
// export left behind.
QStringList folderEntries(const QString &folder)
{
    // Hidden entries are listed too, so a leftover temporary file shows. The lock file alone is
    // dropped from the list.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.removeAll(DataLock::fileName());
    return names;
}

QString tool()
{
    return qEnvironmentVariable("VALLORA_BIN_DIR") + u"/vallora-tool"_s;
}

} // namespace

class TestPersonExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyPieceItHas_data();
    void everyPieceItHas();
    void partsLeftOut_data();
    void partsLeftOut();
    void nothingWritten_data();
    void nothingWritten();
    void fullDiskKeepsTheEarlierZip();
    void killedAtEachRename();
};

void TestPersonExport::initTestCase()
{
    // The external readers must exist before any slot runs. The lock's default wait is then set,
    // and the locked row of nothingWritten runs into it.
    QVERIFY2(PdfText::available(), "pdftotext is among the packages set up");
    QVERIFY2(!QStandardPaths::findExecutable(u"python3"_s).isEmpty(), "python3 reads the zips back");
    DataLock::setDefaultTimeout(300);
}

void TestPersonExport::everyPieceItHas_data()
{
    QTest::addColumn<bool>("photo");
    QTest::addColumn<bool>("workLog");
    QTest::addColumn<bool>("attachments");
    QTest::addColumn<bool>("deadlines");
    QTest::addColumn<bool>("changes"); // lines of the register of changes about the record
    // Each row turns on one of employee 2's pieces. The first row has none and the last has all of
    // them.
    QTest::newRow("record alone") << false << false << false << false << false;
    QTest::newRow("photo") << true << false << false << false << false;
    QTest::newRow("work log") << false << true << false << false << false;
    QTest::newRow("attachments") << false << false << true << false << false;
    QTest::newRow("deadlines") << false << false << false << true << false;
    QTest::newRow("changes") << false << false << false << false << true;
    QTest::newRow("everything") << true << true << true << true << true;
}

void TestPersonExport::everyPieceItHas()
{
    QFETCH(bool, photo);
    QFETCH(bool, workLog);
    QFETCH(bool, attachments);
    QFETCH(bool, deadlines);
    QFETCH(bool, changes);
    const TempProgramDir dir;
    makeInstallation(dir, {photo, workLog, attachments, deadlines});
    if (changes) {
        // Two register lines with a fixed stamp: one about record 2 and one about record 1. The
        // stamp is cleared afterwards. Only record 2's line may reach the zip.
        ChangeRegister::setStamp(
            ChangeRegister::Stamp{QDateTime(QDate(2026, 3, 2), QTime(9, 12, 4)), u"UFFICIO-1"_s, u"anna"_s});
        QVERIFY(!ChangeRegister::append(dir.path(), {u"Scheda"_s, 2, {u"Iban"_s, u"Email"_s}}));
        QVERIFY(!ChangeRegister::append(dir.path(), {u"Scheda"_s, 1, {u"Cap"_s}}));
        ChangeRegister::setStamp(std::nullopt);
    }
    const QString zipPath = dir.filePath(u"Rossi.zip"_s);

    const PersonExport::Outcome outcome = PersonExport::write(dir.path(), 2, zipPath, kNow);
    QVERIFY2(!outcome.failure, qPrintable(outcome.failure.detail));
    QVERIFY(outcome.leftOut.empty());
    QCOMPARE(outcome.name, u"Dipendente 2"_s);

    // Full order: Scheda.pdf, Foto.jpg, Scheda.xls, Lavori_svolti.pdf, the attachments in record
    // field order, Scadenze.txt, Registro_modifiche.txt, then Leggimi.txt last. The comparison is
    // of lists, so order counts.
    QStringList expected{u"Scheda.pdf"_s};
    if (photo)
        expected << u"Foto.jpg"_s;
    expected << u"Scheda.xls"_s;
    if (workLog)
        expected << u"Lavori_svolti.pdf"_s;
    if (attachments)
        expected << u"Allegati/contratto 2.pdf"_s << u"Allegati/attestato 2.odt"_s;
    if (deadlines)
        expected << u"Scadenze.txt"_s;
    if (changes)
        expected << u"Registro_modifiche.txt"_s;
    expected << u"Leggimi.txt"_s;
    const ZipRead zip = readZip(zipPath);
    QVERIFY(zip.whole);
    QCOMPARE(zip.names, expected);
    // The entries the outcome reports must be exactly those in the file.
    QCOMPARE(outcome.entries, expected);
    QCOMPARE(outcome.photo, photo);
    // Three lines: employee 2's n + 1 work-log entries.
    QCOMPARE(outcome.workLogLines, workLog ? 3 : 0);
    const QStringList attached =
        attachments ? QStringList{u"contratto 2.pdf"_s, u"attestato 2.odt"_s} : QStringList();
    QCOMPARE(outcome.attachments, attached);
    QCOMPARE(outcome.deadlines, deadlines ? 2 : 0);

    // The sheet, as printed, of employee 2.
    const QString sheet = pdfText(zip.bytes[u"Scheda.pdf"_s]);
    // The sheet must carry employee 2's name, address and IBAN, and must not show employee 1's
    // address.
    QVERIFY2(sheet.contains(u"Dipendente 2"_s) && sheet.contains(u"Indirizzo 2"_s) &&
                 sheet.contains(u"IT60X0542811101000000123452"_s),
             qPrintable(sheet));
    QVERIFY(!sheet.contains(u"Indirizzo 1"_s));

    // The spreadsheet: the header row and the one record's.
    const QByteArray row = zip.bytes[u"Scheda.xls"_s];
    // Exactly two rows, the header and employee 2's, and the HTML must be closed at the end.
    QCOMPARE(row.count("<tr>"), 2);
    QVERIFY(row.contains(">Indirizzo 2<"));
    QVERIFY(row.contains(">Citta 2<"));
    QVERIFY(row.endsWith("</table></body></html>"));

    if (photo)
        QCOMPARE(zip.bytes[u"Foto.jpg"_s], fileBytes(DataFiles::photo(2, dir.path())));

    if (workLog) {
        const QString log = pdfText(zip.bytes[u"Lavori_svolti.pdf"_s], true);
        // Employee 2's third activity and a total of 3 must be present. The fourth activity, which
        // only employee 3 has, must be absent.
        QVERIFY2(log.contains(u"Manutenzione impianto 3"_s) &&
                     log.contains(QRegularExpression(u"TOTALE ATTIVITA':\\s+3\\s"_s)) &&
                     log.contains(u"Dipendente 2"_s),
                 qPrintable(log));
        QVERIFY(!log.contains(u"Manutenzione impianto 4"_s));
    }

    if (attachments) {
        // Attachments are copied byte for byte. 'c' is 'a' + 2, employee 2's filler.
        QCOMPARE(zip.bytes[u"Allegati/contratto 2.pdf"_s], QByteArray("%PDF contratto 2"));
        QCOMPARE(zip.bytes[u"Allegati/attestato 2.odt"_s], QByteArray(3000, 'c'));
    }

    if (deadlines) {
        const QString text = QString::fromUtf8(zip.bytes[u"Scadenze.txt"_s]);
        // Lines end in CRLF. Both of employee 2's deadlines appear, with the renewed one's state
        // in brackets.
        QVERIFY2(
            text.contains(u"Tipo: Visita medica\r\nEseguita il: 10/01/2025\r\nScadenza: 10/01/2027\r\n"_s) &&
                text.contains(u"Nota: idoneo"_s) && text.contains(u"Nota: prima visita"_s) &&
                text.contains(u"(Rinnovata)"_s),
            qPrintable(text));
        QVERIFY(!text.contains(u"antincendio"_s) && !text.contains(u"di Dipendente 1"_s));
    }

    if (changes) {
        // Record 2's changes, not record 1's.
        QCOMPARE(QString::fromUtf8(zip.bytes[u"Registro_modifiche.txt"_s]),
                 u"Modifiche dei dati di Dipendente 2\r\n\r\n02/03/2026 09:12:04  Scheda (anna, computer "
                 u"UFFICIO-1): Iban, Email\r\n"_s);
        QCOMPARE(outcome.changes, 1);
    }

    const QString readme = QString::fromUtf8(zip.bytes[u"Leggimi.txt"_s]);
    // The readme opens with the name, the record number and kNow. It then has one "- entry: " line
    // for every entry but itself, and no section of parts that could not be included.
    QVERIFY2(readme.startsWith(
                 u"Dati conservati su Dipendente 2 (scheda n. 2), raccolti il 20/03/2026 alle 10:15.\r\n"_s),
             qPrintable(readme));
    for (const QString &entry : expected.mid(0, expected.size() - 1))
        QVERIFY2(readme.contains(u"- "_s + entry + u": "_s), qPrintable(entry));
    QVERIFY(!readme.contains(u"Non è stato possibile"_s));
    // No other zip and no ".vallora" leftovers beside the one written.
    QCOMPARE(folderEntries(dir.path()).filter(u".zip"_s), QStringList{u"Rossi.zip"_s});
    QVERIFY(folderEntries(dir.path()).filter(u".vallora"_s).isEmpty());
}

// A part the record names but that cannot be read stays out, named, and
// the rest goes in.
void TestPersonExport::partsLeftOut_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("entryMissing");
    QTest::addColumn<QString>("told");
    // Columns: the damage to make, the entry that must then be missing, and how the leftOut text
    // and readme must begin.
    QTest::newRow("attachment missing") << u"attachment missing"_s << u"Allegati/contratto 2.pdf"_s
                                        << u"l'allegato «contratto 2.pdf», che non è nella cartella"_s;
    QTest::newRow("folder in an attachment's place")
        << u"attachment folder"_s << u"Allegati/contratto 2.pdf"_s
        << u"l'allegato «contratto 2.pdf», che non si legge"_s;
    QTest::newRow("attachment outside its folder") << u"attachment outside"_s << u"Allegati/../Vallora.ini"_s
                                                   << u"l'allegato «../Vallora.ini», che non è il nome"_s;
    QTest::newRow("attachment a link") << u"attachment link"_s << u"Allegati/contratto 2.pdf"_s
                                       << u"l'allegato «contratto 2.pdf», che non si legge"_s;
    QTest::newRow("folder in the photo's place")
        << u"photo folder"_s << u"Foto.jpg"_s << u"la foto, che non si legge"_s;
    QTest::newRow("folder in the work log's place")
        << u"work log folder"_s << u"Lavori_svolti.pdf"_s << u"i lavori svolti, che non si leggono"_s;
}

void TestPersonExport::partsLeftOut()
{
    QFETCH(QString, damage);
    QFETCH(QString, entryMissing);
    QFETCH(QString, told);
    const TempProgramDir dir;
    // Each damage breaks one of employee 2's pieces in an otherwise full installation.
    makeInstallation(dir, {});
    const QString attachment =
        QDir(DataFiles::attachmentsDirectory(dir.path())).filePath(u"contratto 2.pdf"_s);
    if (damage == u"attachment missing"_s) {
        QVERIFY(QFile::remove(attachment));
    } else if (damage == u"attachment folder"_s) {
        QVERIFY(QFile::remove(attachment) && QDir().mkpath(attachment));
    } else if (damage == u"attachment link"_s) {
        // A symbolic link to the archive replaces the attachment. The expected text says it cannot
        // be read, so the link's target must not go in.
        QVERIFY(QFile::remove(attachment) && QFile::link(DataFiles::archive(dir.path()), attachment));
    } else if (damage == u"attachment outside"_s) {
        // Record 2's first attachment name climbs out of the attachments folder, and a real file
        // is created where it leads. The file exists and is still left out.
        EmployeeRecord record = employee(2, true);
        record[EmployeeField::File01] = u"../Vallora.ini"_s;
        QVERIFY(SampleArchive::write(DataFiles::archive(dir.path()), 3,
                                     [&](int n) { return n == 2 ? record : employee(n, true); }));
        QVERIFY(putBytes(DataFiles::companyData(dir.path()), "[Ente]\n"));
    } else if (damage == u"photo folder"_s) {
        QVERIFY(QFile::remove(DataFiles::photo(2, dir.path())) &&
                QDir().mkpath(DataFiles::photo(2, dir.path())));
    } else if (damage == u"work log folder"_s) {
        QVERIFY(QFile::remove(DataFiles::workLog(2, dir.path())) &&
                QDir().mkpath(DataFiles::workLog(2, dir.path())));
    }
    const QString zipPath = dir.filePath(u"Rossi.zip"_s);
    const PersonExport::Outcome outcome = PersonExport::write(dir.path(), 2, zipPath, kNow);
    QVERIFY2(!outcome.failure, qPrintable(outcome.failure.detail));
    QCOMPARE(outcome.leftOut.size(), size_t(1));
    QVERIFY2(outcome.leftOut.front().text.startsWith(told), qPrintable(outcome.leftOut.front().text));
    QVERIFY(!outcome.leftOut.front().detail.isEmpty());

    const ZipRead zip = readZip(zipPath);
    QVERIFY(zip.whole);
    QVERIFY(!zip.names.contains(entryMissing));
    // A full export has 8 entries (no register lines here), so one part left out gives 7.
    QCOMPARE(zip.names.size(), 7);
    for (const QString &name : zip.names)
        QVERIFY2(!name.contains(u".."_s) && !name.startsWith(u'/'), qPrintable(name));
    const QString readme = QString::fromUtf8(zip.bytes[u"Leggimi.txt"_s]);
    QVERIFY2(readme.contains(u"Non è stato possibile includere:\r\n- "_s + told), qPrintable(readme));
    // The part left out does not stop the others: employee 2's deadlines still go in.
    QVERIFY(zip.bytes[u"Scadenze.txt"_s].contains("idoneo"));
}

// The export refused as a whole: no zip made, and the one at its place, or
// the folder there, as it was.
void TestPersonExport::nothingWritten_data()
{
    QTest::addColumn<QString>("case_");
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QString>("told");
    // Columns: what to set up, the record number, and a fragment the failure text must contain.
    QTest::newRow("record 0") << u"archive"_s << qint64(0) << u"la scheda n. 0 non c'è, l'archivio ne ha 3"_s;
    QTest::newRow("record past the end")
        << u"archive"_s << qint64(4) << u"la scheda n. 4 non c'è, l'archivio ne ha 3"_s;
    QTest::newRow("no archive") << u"no archive"_s << qint64(1) << u"Attenzione: il sistema non permette"_s;
    QTest::newRow("folder in the zip's place") << u"zip folder"_s << qint64(2) << u"Rossi.zip: "_s;
    QTest::newRow("zip's folder is a file") << u"zip in a file"_s << qint64(2) << u"copie: "_s;
    QTest::newRow("lock kept by another program") << u"locked"_s << qint64(2) << u"in uso da un'altra"_s;
}

void TestPersonExport::nothingWritten()
{
    QFETCH(QString, case_);
    QFETCH(qint64, number);
    QFETCH(QString, told);
    const TempProgramDir dir;
    makeInstallation(dir, {});
    QString zipPath = dir.filePath(u"Rossi.zip"_s);
    // In every case except these two, an earlier zip with known bytes already sits at the zip's
    // path, and it must survive the failure.
    if (case_ == u"zip folder"_s) {
        QVERIFY(QDir().mkpath(zipPath + u"/dentro"_s));
    } else if (case_ == u"zip in a file"_s) {
        QVERIFY(putBytes(dir.filePath(u"copie"_s), "un file"));
        // The zip's folder "copie" is a plain file, so nothing can be created inside it.
        zipPath = dir.filePath(u"copie/Rossi.zip"_s);
    } else {
        QVERIFY(putBytes(zipPath, "lo zip di prima"));
    }
    if (case_ == u"no archive"_s)
        QVERIFY(QFile::remove(DataFiles::archive(dir.path())));
    const FileTree before = fileTree(dir.path());
    std::optional<ForeignLock> other;
    // Another holder takes the data lock for this row and keeps it until the slot ends.
    if (case_ == u"locked"_s)
        QVERIFY(other.emplace().held());

    const PersonExport::Outcome outcome = PersonExport::write(dir.path(), number, zipPath, kNow);
    QVERIFY(outcome.failure);
    QVERIFY2(outcome.failure.text.contains(told), qPrintable(outcome.failure.text));
    QVERIFY(!outcome.failure.detail.isEmpty());
    // The reported entries must be empty, except in the locked case.
    QVERIFY(outcome.entries.isEmpty() || case_ == u"locked"_s);
    QCOMPARE(fileTree(dir.path()), before);
}

// A zip too large for the disk: the earlier one stays, whole, and no
// part of the new one is left.
void TestPersonExport::fullDiskKeepsTheEarlierZip()
{
    const TempProgramDir dir;
    makeInstallation(dir, {});
    // An attached file that packs to no less than itself.
    QByteArray noise(400 * 1024, Qt::Uninitialized);
    quint32 seed = 7;
    // Each byte is the top 8 bits of a 32-bit value that wraps on overflow. Starting at 7, the
    // first value is 3429651764, so the first byte is 204. With 400 KiB of these bytes the zip
    // cannot fit under the 200 KiB limit.
    for (char &c : noise) {
        seed = seed * 1103515245 + 12345;
        c = char(seed >> 24);
    }
    QVERIFY(
        putBytes(QDir(DataFiles::attachmentsDirectory(dir.path())).filePath(u"contratto 2.pdf"_s), noise));
    const QString zipPath = dir.filePath(u"Rossi.zip"_s);
    QVERIFY(putBytes(zipPath, "lo zip di prima"));
    const FileTree before = fileTree(dir.path());
    PersonExport::Outcome outcome;
    {
        // The limit lasts only for this write. The tree, earlier zip included, must then be
        // unchanged.
        const FileSizeLimit limit(200 * 1024);
        outcome = PersonExport::write(dir.path(), 2, zipPath, kNow);
    }
    QVERIFY(outcome.failure);
    QVERIFY2(outcome.failure.text.startsWith(u"I dati della persona non sono stati esportati: "_s),
             qPrintable(outcome.failure.text));
    QCOMPARE(fileTree(dir.path()), before);

    // With room, the same export is made.
    QVERIFY(!PersonExport::write(dir.path(), 2, zipPath, kNow).failure);
    QCOMPARE(readZip(zipPath).bytes[u"Allegati/contratto 2.pdf"_s], noise);
}

// The tool killed as it enters each of its renames in turn: the zip is the
// earlier one or the new one whole, and the next export leaves nothing of
// the killed one behind.
void TestPersonExport::killedAtEachRename()
{
    QVERIFY2(QFileInfo::exists(tool()), qPrintable(tool()));
    QVERIFY2(!QStandardPaths::findExecutable(u"strace"_s).isEmpty(), "strace is among the packages set up");
    const TempProgramDir dir;
    makeInstallation(dir, {});
    const QString folder = dir.filePath(u"consegna"_s);
    const QString zipPath = QDir(folder).filePath(u"Rossi.zip"_s);
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(putBytes(zipPath, "lo zip di prima"));
    int old = 0;
    int fresh = 0;
    // Run n kills the tool at its n-th rename. The loop ends at the first run that exits normally,
    // capped at 19 runs.
    for (int n = 1;; ++n) {
        QVERIFY2(n < 20, "the export never ran to its end");
        QProcess process;
        process.start(u"strace"_s, {u"-f"_s, u"-qq"_s, u"-o"_s, u"/dev/null"_s, u"-e"_s,
                                    u"inject=rename:signal=SIGKILL:when=%1"_s.arg(n), tool(), u"privacy"_s,
                                    u"export"_s, dir.path(), u"2"_s, zipPath});
        QVERIFY(process.waitForFinished(60000));
        const bool finished = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        // After each kill the zip must be the earlier bytes or a whole new zip of 8 entries, never
        // anything in between.
        if (fileBytes(zipPath) == "lo zip di prima") {
            ++old;
        } else {
            const ZipRead zip = readZip(zipPath);
            QVERIFY(zip.whole);
            QCOMPARE(zip.names.size(), 8);
            ++fresh;
        }
        if (finished) {
            // The run that finished prints the zip path and its entry count.
            QVERIFY2(process.readAllStandardOutput().startsWith(zipPath.toUtf8() + ": 8 files on record 2\n"),
                     "the tool tells what it wrote");
            break;
        }
    }
    // The finished run is counted in fresh but was not killed, hence the minus one in both counts.
    qInfo("killed at %d renames: %d times the earlier zip, %d times the new one", old + fresh - 1, old,
          fresh - 1);
    // Killed at libzip's rename and at the rename over the earlier zip.
    QVERIFY2(old >= 2, qPrintable(QString::number(old)));
    QVERIFY(fresh >= 1);
    // A later export in the same folder leaves only the zip, so nothing from the killed runs
    // lingers.
    QVERIFY(!PersonExport::write(dir.path(), 2, zipPath, kNow).failure);
    QCOMPARE(folderEntries(folder), QStringList{u"Rossi.zip"_s});
}

QTEST_MAIN(TestPersonExport)
#include "tst_personexport.moc"
