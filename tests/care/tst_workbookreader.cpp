// Workbooks read as a spreadsheet program shows them: files LibreOffice Calc
// writes (.xlsx, .ods) read back equal to the rows they were made from;
// hand-made parts for each kind of cell, value and layout the formats
// allow; and hostile files (zip bombs, entries larger than they state,
// entity expansion, repeat counts and cell references far beyond any
// content, a password) each refused or bounded with the right problem.
#include "care/CareTexts.h"
#include "care/WorkbookReader.h"
#include "care/WorkbookTexts.h"
#include "support/CalcCsv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <zip.h>

using namespace Qt::StringLiterals;

namespace {

using Kind = WorkbookReader::Kind;

// Milliseconds convertedByCalc waits for soffice: 120'000 is two minutes. After that the process
// is killed and the test gets an empty path.
constexpr int kCalcTimeout = 120'000;
// Rows kept whole for the comparison; the rest are counted.
constexpr int kRowsKept = 2000;

// What a read handed on: the rows that hold a value as "line:cell|cell",
// how many rows came in all, and the problems as "line:column: why".
struct Result
{
    // Stays Other until the read returns and its Kind is stored.
    Kind kind = Kind::Other;
    // Only the first kRowsKept rows that hold a value are kept here; blank rows never appear.
    QStringList rows;
    // Counts every row that holds a value, including those past kRowsKept that rows no longer
    // keeps.
    qint64 filledRows = 0;
    // The last line number handed on. While inOrder holds, this is also the number of rows
    // visited, blank ones included.
    qint64 lines = 0;
    QStringList problems;
    // Every row came once, numbered from 1 without a gap, and none ended in
    // an empty cell (a blank row is one empty cell).
    bool inOrder = true;
    // Cleared when a row arrives with no cell at all, or when a row that is not blank ends in an
    // empty cell.
    bool trimmed = true;
};

// Runs read with a row visitor and a problem visitor that write into one Result captured by
// reference. Once read has returned, the kind is stored and the filled Result is handed back.
Result
collect(const std::function<Kind(const SheetReader::RowVisit &, const SheetReader::ProblemVisit &)> &read)
{
    Result result;
    result.kind = read(
        [&result](qint64 line, QList<QString> &cells) {
            result.inOrder = result.inOrder && line == result.lines + 1;
            result.lines = line;
            // A blank row is exactly one empty cell; a row with no cells at all counts as
            // untrimmed, not as blank.
            const bool blank = cells.size() == 1 && cells.first().isEmpty();
            // The blank row itself is exempt, since its only cell is empty by definition.
            if (cells.isEmpty() || (!blank && cells.last().isEmpty()))
                result.trimmed = false;
            if (blank)
                return;
            // The pre-increment counts the row before the limit is checked, so row 2001 with a
            // value is counted but not stored.
            if (++result.filledRows <= kRowsKept)
                result.rows.append(u"%1:%2"_s.arg(line).arg(cells.join(u'|')));
        },
        [&result](const SheetReader::Problem &problem) {
            // Same "line:column: why" shape that problem() and fileProblem() build for the
            // expected lists.
            result.problems.append(u"%1:%2: %3"_s.arg(problem.line).arg(problem.column).arg(problem.why));
        });
    return result;
}

// The in-memory route: the bytes go to WorkbookReader::readBytes with the two visitors collect
// supplies.
Result readBytes(const QByteArray &bytes)
{
    return collect(
        [&](const auto &row, const auto &problem) { return WorkbookReader::readBytes(bytes, row, problem); });
}

// The file route through WorkbookReader::read, so tests can check both routes give the same
// result.
Result readPath(const QString &path)
{
    return collect(
        [&](const auto &row, const auto &problem) { return WorkbookReader::read(path, row, problem); });
}

// One entry of a zip to build: its name, its contents, whether it is stored unpacked, and the
// deflate level used otherwise.
struct Entry
{
    QString name;
    QByteArray bytes;
    // True gives ZIP_CM_STORE, as the .ods mimetype entry needs; false deflates at level.
    bool stored = false;
    // Passed to zip_set_file_compression. The zip bomb uses 9; everything else uses 1.
    int level = 1;
};
using Entries = QList<Entry>;

// The zip of entries as libzip writes it.
QByteArray zipOf(const Entries &entries)
{
    // The archive is written to disk because libzip builds it there. The directory and file vanish
    // when this function returns, after the bytes are read back.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"w.zip"_s);
    int code = 0;
    // ZIP_TRUNCATE starts from an empty archive. Any failure returns a null array, which
    // hostileFiles refuses with QVERIFY(!bytes.isNull()).
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip)
        return {};
    for (const Entry &entry : entries) {
        // With freep 0, libzip does not take ownership of the buffer and reads it when the archive
        // is written at zip_close. The entries' bytes must therefore outlive the loop, which the
        // const reference parameter ensures.
        zip_source_t *source =
            zip_source_buffer(zip, entry.bytes.constData(), zip_uint64_t(entry.bytes.size()), 0);
        // The UTF-8 flag marks names such as "[Content_Types].xml" or accented ones as UTF-8 in
        // the archive.
        const zip_int64_t index =
            zip_file_add(zip, entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        // A source that was not added still belongs to the caller, so it is freed before the whole
        // archive is abandoned.
        if (index < 0) {
            zip_source_free(source);
            zip_discard(zip);
            return {};
        }
        // Compression is chosen per entry after it is added, using the index zip_file_add
        // returned.
        zip_set_file_compression(zip, zip_uint64_t(index), entry.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                 zip_uint32_t(entry.level));
    }
    // zip_close is where the archive is actually written; if it fails the handle is still open and
    // must be discarded.
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        return {};
    }
    QFile file(path);
    // A file that cannot be reopened also gives a null array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the low size bytes of value, least significant first. For example, 0x12345678 with size 4
// becomes 78 56 34 12 at at..at+3. Higher bytes beyond size are dropped.
void putLittleEndian(QByteArray &bytes, qsizetype at, quint64 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

// The zip with a field of the entry name changed in its local header and
// its central directory record alike: the uncompressed size or the method.
enum class Field
{
    // The 4-byte uncompressed size field.
    Size,
    // The 2-byte compression method field.
    Method,
};
// The zip is taken by value, so the caller's copy stays untouched. Every occurrence of each header
// signature is visited, and only headers whose name field starts with name are rewritten.
QByteArray patched(QByteArray zip, const QByteArray &name, Field field, quint32 value)
{
    struct Header
    {
        // The zip signature that opens this kind of header.
        QByteArrayView signature;
        // Offsets from the signature, per the zip format, of the file name, the uncompressed size
        // and the compression method.
        int nameAt, sizeAt, methodAt;
    };
    // The local file header puts the name after 30 fixed bytes, the central directory record after
    // 46. The size and method offsets differ between them as well.
    const Header headers[] = {{"PK\x03\x04", 30, 22, 8}, {"PK\x01\x02", 46, 24, 10}};
    for (const Header &header : headers) {
        // The search resumes 4 bytes on, past the signature just found. Signature bytes that
        // happen to occur inside packed data are filtered out by the name check.
        for (qsizetype at = zip.indexOf(header.signature); at >= 0;
             at = zip.indexOf(header.signature, at + 4)) {
            if (zip.mid(at + header.nameAt, name.size()) != name)
                continue;
            if (field == Field::Size)
                putLittleEndian(zip, at + header.sizeAt, value, 4);
            else
                putLittleEndian(zip, at + header.methodAt, value, 2);
        }
    }
    return zip;
}

constexpr char kMain[] = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr char kRelationships[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr char kPackageRelationships[] = "http://schemas.openxmlformats.org/package/2006/relationships";

// Builds a Relationship element whose Type is the officeDocument relationships namespace plus "/"
// plus type.
QByteArray relationship(const QByteArray &id, const QByteArray &type, const QByteArray &target)
{
    return "<Relationship Id=\"" + id + "\" Type=\"" + kRelationships + "/" + type + "\" Target=\"" + target +
           "\"/>";
}

// The parts of a .xlsx as Excel lays them out, with one worksheet.
Entries xlsxParts(const QByteArray &sheetData, const QByteArray &strings = {}, const QByteArray &styles = {},
                  const QByteArray &workbookProperties = {})
{
    // The XML declaration every part here starts with.
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    // The package rels, workbook and workbook rels link the one worksheet as rId1. Shared strings
    // and styles are linked even when those parts are left out. The styles target is absolute and
    // the others relative. The worksheet declares the whole sheet as its dimension, whatever
    // sheetData holds.
    Entries parts = {
        {u"[Content_Types].xml"_s,
         head + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/"
                "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/></Types>"},
        {u"_rels/.rels"_s, head + "<Relationships xmlns=\"" + kPackageRelationships + "\">" +
                               relationship("rId1", "officeDocument", "xl/workbook.xml") +
                               "</Relationships>"},
        {u"xl/workbook.xml"_s, head + "<workbook xmlns=\"" + kMain + "\" xmlns:r=\"" + kRelationships +
                                   "\">" + workbookProperties +
                                   "<sheets><sheet name=\"Foglio1\" sheetId=\"1\" r:id=\"rId1\"/></sheets>"
                                   "</workbook>"},
        {u"xl/_rels/workbook.xml.rels"_s, head + "<Relationships xmlns=\"" + kPackageRelationships + "\">" +
                                              relationship("rId1", "worksheet", "worksheets/sheet1.xml") +
                                              relationship("rId2", "sharedStrings", "sharedStrings.xml") +
                                              relationship("rId3", "styles", "/xl/styles.xml") +
                                              "</Relationships>"},
        {u"xl/worksheets/sheet1.xml"_s,
         head + "<worksheet xmlns=\"" + kMain + "\" xmlns:r=\"" + kRelationships +
             "\"><dimension ref=\"A1:XFD1048576\"/><sheetData>" + sheetData + "</sheetData></worksheet>"},
    };
    // A null array leaves the part out. An empty but non-null array would add a part with an empty
    // root.
    if (!strings.isNull())
        parts.append(
            {u"xl/sharedStrings.xml"_s, head + "<sst xmlns=\"" + kMain + "\">" + strings + "</sst>"});
    if (!styles.isNull())
        parts.append(
            {u"xl/styles.xml"_s, head + "<styleSheet xmlns=\"" + kMain + "\">" + styles + "</styleSheet>"});
    return parts;
}

// The same parts zipped, for the tests that need no change to them.
QByteArray xlsx(const QByteArray &sheetData, const QByteArray &strings = {}, const QByteArray &styles = {},
                const QByteArray &workbookProperties = {})
{
    return zipOf(xlsxParts(sheetData, strings, styles, workbookProperties));
}

// The parts of an .ods as Calc lays them out; table is the first table's
// content, a second table follows it.
Entries odsParts(const QByteArray &table)
{
    // The mimetype entry comes first and is stored unpacked. A second table always follows the one
    // under test, and no expected row ever holds its text, so only the first table is read.
    return {
        {u"mimetype"_s, "application/vnd.oasis.opendocument.spreadsheet", true},
        {u"content.xml"_s,
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
         "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
         "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
         "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
         "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" office:version=\"1.3\">"
         "<office:automatic-styles/><office:body><office:spreadsheet>"
         "<table:table table:name=\"Foglio1\"><table:table-column table:number-columns-repeated=\"16384\"/>" +
             table +
             "</table:table><table:table table:name=\"Foglio2\"><table:table-row><table:table-cell "
             "office:value-type=\"string\"><text:p>secondo "
             "foglio</text:p></table:table-cell></table:table-row>"
             "</table:table></office:spreadsheet></office:body></office:document-content>"},
        {u"META-INF/manifest.xml"_s,
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
         "manifest:version=\"1.3\"><manifest:file-entry manifest:full-path=\"/\" "
         "manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>"
         "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
         "</manifest:manifest>"},
    };
}

// The same parts zipped, for tests that change nothing but the first table.
QByteArray ods(const QByteArray &table)
{
    return zipOf(odsParts(table));
}

// Attributes are spliced in after the value type, so they must begin with a space, as every caller
// writes them.
QByteArray cell(const QByteArray &text, const QByteArray &attributes = {})
{
    return "<table:table-cell office:value-type=\"string\"" + attributes + "><text:p>" + text +
           "</text:p></table:table-cell>";
}

// Attributes must begin with a space, as in cell().
QByteArray row(const QByteArray &cells, const QByteArray &attributes = {})
{
    return "<table:table-row" + attributes + ">" + cells + "</table:table-row>";
}

// An inline-string cell with an explicit reference, such as A1.
QByteArray inlineCell(const QByteArray &reference, const QByteArray &text)
{
    return "<c r=\"" + reference + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
}

// A row of n cells holding value, as "line:value|value…".
QString repeatedRow(qint64 line, const QString &value, int n)
{
    // For example, repeatedRow(1, "x", 3) gives "1:x|x|x".
    return u"%1:%2"_s.arg(line).arg(QStringList(n, value).join(u'|'));
}

QString problem(qint64 line, int column, const QString &why)
{
    // The same shape collect gives each problem it receives.
    return u"%1:%2: %3"_s.arg(line).arg(column).arg(why);
}

QString fileProblem(const QString &why)
{
    return problem(0, 0, why);
}

// Entities that double ten times over, to a thousand million "lol"s.
const QByteArray kLaughs =
    "<!DOCTYPE lolz [<!ENTITY lol \"lol\">"
    "<!ENTITY lol1 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">"
    "<!ENTITY lol2 \"&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;\">"
    "<!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">"
    "<!ENTITY lol4 \"&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;\">"
    "<!ENTITY lol5 \"&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;\">"
    "<!ENTITY lol6 \"&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;\">"
    "<!ENTITY lol7 \"&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;\">"
    "<!ENTITY lol8 \"&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;\">"
    "<!ENTITY lol9 \"&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;\">]>";

// The parts with entry put in place of the part of its name (or added).
Entries replaced(Entries parts, const Entry &entry)
{
    // Only the first part with the name is replaced. The parts are taken by value, so the caller's
    // list is unchanged.
    for (Entry &part : parts) {
        if (part.name == entry.name) {
            part = entry;
            return parts;
        }
    }
    // No part had the name, so the entry is added at the end, as firstWorksheet does with
    // sheet2.xml.
    parts.append(entry);
    return parts;
}

// The parts with the part name's bytes put in place of what it held, or
// without the part for a null array.
Entries replaced(Entries parts, const QString &name, const QByteArray &bytes)
{
    // removeIf drops every part with the name. The relationships that point at it stay, which is
    // what "the worksheet missing" relies on.
    if (bytes.isNull()) {
        parts.removeIf([&name](const Entry &part) { return part.name == name; });
        return parts;
    }
    // The entry gets Entry's defaults: deflated at level 1.
    return replaced(parts, Entry{name, bytes});
}

// An Office compound file with its signature and a directory naming the
// given streams (UTF-16LE, as it writes them).
QByteArray compoundFile(const QStringList &streams)
{
    // The signature is 8 bytes, and 504 zero bytes bring the header to 512. Each stream name then
    // fills the start of its own 128-byte entry, padded with zeros. hostileFiles expects these
    // names alone to tell a password-protected .xlsx, an old Excel workbook and another compound
    // file apart.
    QByteArray bytes("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    bytes.append(QByteArray(504, '\0'));
    for (const QString &stream : streams) {
        QByteArray entry(128, '\0');
        // Two bytes per UTF-16 code unit, taken straight from the string's storage.
        const QByteArray name(reinterpret_cast<const char *>(stream.utf16()), stream.size() * 2);
        entry.replace(0, name.size(), name);
        bytes.append(entry);
    }
    return bytes;
}

} // namespace

// QtTest runs these slots in declaration order, so initTestCase writes the CSV before calcFiles
// and calcOldExcel convert it.
class TestWorkbookReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void calcFiles_data();
    void calcFiles();
    void calcOldExcel();
    void xlsxCells_data();
    void xlsxCells();
    void firstWorksheet();
    void odsCells_data();
    void odsCells();
    void hostileFiles_data();
    void hostileFiles();
    void unreadableFile();

private:
    // The file soffice writes from source with filter ("xlsx", "ods"), or
    // an empty path (the test failed).
    QString convertedByCalc(const QString &source, const QString &filter);

    // Full path of soffice as found on the executable search path.
    QString m_soffice;
    // Passed as the first argument to CalcCsv::convertArguments, so conversions use a directory
    // that is removed with the test.
    QTemporaryDir m_profile;
    // Holds the CSV and, under one subfolder per filter, the files Calc writes from it.
    QTemporaryDir m_files;
    // Path of the CSV written from kEmployees.
    QString m_source;
};

// Employees as an office writes them: accented names of places, a date, a
// number, a cell left empty between others, a line break and quotes within
// a cell, blanks that count, a long note, a blank row between employees.
const QStringList kEmployees[] = {
    {u"Dipendente"_s, u"Città"_s, u"DataNasc"_s, u"Cap"_s, u"Qualifica"_s, u"Note"_s},
    {u"Ferretti Giulia"_s, u"Forlì"_s, u"05/03/1980"_s, u"47121"_s, u"Impiegata"_s,
     u"Società \"Alfa\" S.r.l.\nseconda riga"_s},
    {},
    {u"Bianchi Anna"_s, QString(), u"12/11/2001"_s, u"40100"_s, u"Operaia"_s,
     u"Nota lunga: "_s + QString(u"àèéìòù perché così è già più "_s).repeated(8)},
    {u"Rossi  Mario"_s, u"Città di Castello"_s, u"29/02/1984"_s, u"52037"_s, QString(), u"  spazi  doppi "_s},
};

void TestWorkbookReader::initTestCase()
{
    // An empty result fails the whole test case, since calcFiles and calcOldExcel cannot run
    // without it.
    m_soffice = QStandardPaths::findExecutable(u"soffice"_s);
    QVERIFY2(!m_soffice.isEmpty(),
             "LibreOffice Calc (libreoffice-calc-nogui, scripts/setup) is not installed");
    QVERIFY(m_profile.isValid());
    QVERIFY(m_files.isValid());
    // Each value is quoted with inner quotes doubled, and empty values are left bare. Bianchi's
    // empty city becomes ",," and the empty row becomes an empty line. Quoting keeps the Note's
    // line break inside its cell.
    QString csv;
    for (const QStringList &cells : kEmployees) {
        QStringList quoted;
        for (const QString &value : cells)
            quoted.append(value.isEmpty() ? QString()
                                          : u'"' + QString(value).replace(u"\""_s, u"\"\""_s) + u'"');
        csv += quoted.join(u',') + u'\n';
    }
    // The file name decides the name of every converted file, dipendenti.<filter>.
    m_source = m_files.filePath(u"dipendenti.csv"_s);
    QFile file(m_source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Written as UTF-8, which the input filter on soffice's command line reads it as.
    QVERIFY(file.write(csv.toUtf8()) > 0);
}

QString TestWorkbookReader::convertedByCalc(const QString &source, const QString &filter)
{
    // For example, filter "xlsx" writes into m_files/xlsx.
    const QString outDir = m_files.filePath(filter);
    // soffice names its output after the source's base name, so this is where the file will
    // appear.
    const QString written = QDir(outDir).filePath(QFileInfo(source).completeBaseName() + u'.' + filter);
    // A file already converted for this filter is reused rather than converted again.
    if (QFileInfo::exists(written))
        return written;
    // The CSV read as Italian: comma, double quotes, UTF-8, dates day first.
    QStringList arguments = CalcCsv::convertArguments(m_profile.path(), outDir, source, filter);
    // Prepended so the input filter comes before the arguments convertArguments built.
    arguments.prepend(u"--infilter=CSV:44,34,76,1,,1040"_s);
    QProcess calc;
    // Merged channels let the warning below show everything soffice printed, errors included.
    calc.setProcessChannelMode(QProcess::MergedChannels);
    calc.start(m_soffice, arguments);
    // On timeout the process is killed and awaited so it does not outlive the test. The empty path
    // then fails the caller's QVERIFY.
    if (!calc.waitForFinished(kCalcTimeout)) {
        calc.kill();
        calc.waitForFinished();
        qWarning("soffice did not finish");
        return {};
    }
    // soffice can exit without writing the file, so its existence is the real check.
    if (!QFileInfo::exists(written)) {
        qWarning("soffice wrote no %s: %s", qPrintable(filter), calc.readAll().constData());
        return {};
    }
    return written;
}

// One row per format Calc writes, with the Kind each must be recognised as.
void TestWorkbookReader::calcFiles_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<Kind>("kind");
    QTest::newRow("xlsx") << u"xlsx"_s << Kind::Xlsx;
    QTest::newRow("ods") << u"ods"_s << Kind::Ods;
}

void TestWorkbookReader::calcFiles()
{
    QFETCH(QString, filter);
    QFETCH(Kind, kind);
    // The CSV converted by Calc into the format under test.
    const QString file = convertedByCalc(m_source, filter);
    QVERIFY(!file.isEmpty());
    // The kind is judged from the file alone, before any read.
    QCOMPARE(WorkbookReader::kindOf(file), kind);

    QStringList expected;
    for (qsizetype i = 0; i < qsizetype(std::size(kEmployees)); ++i) {
        if (!kEmployees[i].isEmpty()) {
            QStringList cells = kEmployees[i];
            // Safe to loop because empty lists were excluded above and a non-empty row here always
            // ends at some value.
            while (cells.last().isEmpty())
                cells.removeLast();
            expected.append(u"%1:%2"_s.arg(i + 1).arg(cells.join(u'|')));
        }
    }
    const Result read = readPath(file);
    QCOMPARE(read.problems, QStringList());
    QCOMPARE(read.kind, kind);
    QCOMPARE(read.rows, expected);
    // Five lines, because the blank row is still handed on as a line.
    QCOMPARE(read.lines, qint64(std::size(kEmployees)));
    QVERIFY(read.inOrder);
    QVERIFY(read.trimmed);

    // The same bytes in memory.
    QFile bytes(file);
    QVERIFY(bytes.open(QIODevice::ReadOnly));
    // The kind is not compared here; rows and problems must match the file route.
    const Result fromBytes = readBytes(bytes.readAll());
    QCOMPARE(fromBytes.rows, expected);
    QCOMPARE(fromBytes.problems, QStringList());
}

void TestWorkbookReader::calcOldExcel()
{
    // Calc's xls output gives an old Excel workbook, which the reader recognises but refuses.
    const QString file = convertedByCalc(m_source, u"xls"_s);
    QVERIFY(!file.isEmpty());
    QCOMPARE(WorkbookReader::kindOf(file), Kind::OldExcel);
    const Result read = readPath(file);
    QCOMPARE(read.kind, Kind::OldExcel);
    // One problem for the whole file and no row at all.
    QCOMPARE(read.problems, QStringList{fileProblem(WorkbookTexts::oldExcel())});
    QCOMPARE(read.lines, 0);
}

void TestWorkbookReader::xlsxCells_data()
{
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QByteArray>("strings");
    QTest::addColumn<QByteArray>("styles");
    QTest::addColumn<QByteArray>("workbookProperties");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<qint64>("lines");
    QTest::addColumn<QStringList>("problems");

    // A null array, so xlsxParts leaves that part out.
    const QByteArray none;
    // C1 after A1 leaves an empty B1, and B4 alone gives "4:|7". Lines ends at 4 because rows 2
    // and 3 must come as blank rows for inOrder to hold.
    QTest::newRow("references with gaps")
        << QByteArray("<row r=\"1\">" + inlineCell("A1", "Nome") + inlineCell("C1", "Città") +
                      "</row><row r=\"4\"><c r=\"B4\"><v>7</v></c></row>")
        << none << none << none << QStringList{u"1:Nome||Città"_s, u"4:|7"_s} << qint64(4) << QStringList();
    // Without references each cell takes the next column and each row the next line; the empty
    // <c/> is an empty first cell.
    QTest::newRow("no references")
        << QByteArray("<row><c t=\"inlineStr\"><is><t>a</t></is></c><c t=\"inlineStr\"><is><t>b</t></is></c>"
                      "</row><row><c/><c><v>1</v></c></row>")
        << none << none << none << QStringList{u"1:a|b"_s, u"2:|1"_s} << qint64(2) << QStringList();
    // Index 0 is used twice. A string made of runs joins their texts, keeping the preserved
    // trailing space, and the phonetic reading is dropped. The escapes leave "riga\nsotto\tfine":
    // _x000D_ before the line feed yields a single \n and _x0009_ becomes a tab.
    QTest::newRow("shared strings, runs, phonetic readings, escapes")
        << QByteArray("<row r=\"2\"><c r=\"A2\" t=\"s\"><v>0</v></c><c r=\"B2\" t=\"s\"><v>1</v></c>"
                      "<c r=\"C2\" t=\"s\"><v>2</v></c><c r=\"D2\" t=\"s\"><v>0</v></c></row>")
        << QByteArray("<si><t>Forlì</t></si><si><r><rPr><b/></rPr><t>Soc</t></r><r><t xml:space=\"preserve\">"
                      "ietà </t></r><rPh sb=\"0\" eb=\"1\"><t>ソ</t></rPh><phoneticPr fontId=\"1\"/></si>"
                      "<si><t>riga_x000D_\nsotto_x0009_fine</t></si>")
        << none << none << QStringList{u"2:Forlì|Società |riga\nsotto\tfine|Forlì"_s} << qint64(2)
        << QStringList();
    // A styled empty cell, an empty shared string and an empty inline string all count as empty.
    // Row 1 is trimmed to "a", and row 2 holds only an empty cell, so it is blank.
    QTest::newRow("empty cells at the end of a row")
        << QByteArray(
               "<row r=\"1\">" + inlineCell("A1", "a") +
               "<c r=\"B1\" s=\"1\"/><c r=\"C1\" t=\"s\"><v>0</v></c><c r=\"D1\" t=\"inlineStr\"><is/></c>"
               "</row><row r=\"2\"><c r=\"A2\" s=\"1\"/></row><row r=\"3\">" +
               inlineCell("A3", "b") + "</row>")
        << QByteArray("<si><t/></si>") << none << none << QStringList{u"1:a"_s, u"3:b"_s} << qint64(3)
        << QStringList();
    // Booleans read as VERO and FALSO, the error and the formula's cached text as written, the ISO
    // date as day/month/year, and decimals with a comma. 1E+20 stays as it is. K1 has a formula
    // but no value, so it is an empty trailing cell and trimmed.
    QTest::newRow("kinds of value")
        << QByteArray(
               "<row r=\"1\"><c r=\"A1\" t=\"b\"><v>1</v></c><c r=\"B1\" t=\"b\"><v>0</v></c>"
               "<c r=\"C1\" t=\"e\"><v>#DIV/0!</v></c><c r=\"D1\" t=\"str\"><f>A1&amp;B1</f><v>ab</v></c>"
               "<c r=\"E1\" t=\"d\"><v>2024-03-05T00:00:00</v></c><c r=\"F1\"><v>1500.5</v></c>"
               "<c r=\"G1\" t=\"n\"><v>0.1</v></c><c r=\"H1\"><v>1E+20</v></c><c r=\"I1\"><v>47121</v></c>"
               "<c r=\"J1\"><v>-3</v></c><c r=\"K1\"><f>1/0</f></c></row>")
        << none << none << none
        << QStringList{u"1:VERO|FALSO|#DIV/0!|ab|05/03/2024|1500,5|0,1|1E+20|47121|-3"_s} << qint64(1)
        << QStringList();
    // A cell's s attribute indexes cellXfs, whose numFmtId picks either a custom format declared
    // above (164 to 170) or a built-in one (14, 22, 49).
    const QByteArray styles =
        "<numFmts count=\"6\"><numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy\"/>"
        "<numFmt numFmtId=\"165\" formatCode=\"[$-410]d\\ mmmm\\ yyyy;@\"/>"
        "<numFmt numFmtId=\"166\" formatCode=\"00000000000\"/>"
        "<numFmt numFmtId=\"167\" formatCode=\"#,##0.00\\ [$€-410];[Red]\\-#,##0.00\\ [$€-410]\"/>"
        "<numFmt numFmtId=\"168\" formatCode=\"0.0%\"/><numFmt numFmtId=\"169\" formatCode=\"hh:mm\"/>"
        "<numFmt numFmtId=\"170\" formatCode=\"&quot;giorno &quot;0\"/></numFmts>"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"14\"/></cellStyleXfs>"
        "<cellXfs count=\"11\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/>"
        "<xf numFmtId=\"165\"/><xf numFmtId=\"166\"/><xf numFmtId=\"167\"/><xf numFmtId=\"168\"/>"
        "<xf numFmtId=\"169\"/><xf numFmtId=\"22\"/><xf numFmtId=\"49\"/><xf numFmtId=\"170\"/></cellXfs>"
        "<dxfs count=\"0\"/>";
    // Row 1 shows that formats decide only whether a number reads as a date, a time, a percentage,
    // padding or grouping: serial 29285 is 05/03/1980 under each date format, with the .75 time
    // dropped. The 11-zero format pads 1234567890 to 01234567890, and the literal "giorno " prefix
    // is not applied. s=99 is beyond cellXfs, so 8 reads plainly. 45000.99999999 is 15/03/2023
    // plus almost a day and reads as 16/03/2023. In row 2, serial 60 is the 29/02/1900 that the
    // 1900 calendar counts. -1 and 3000000 lie outside dates and read as numbers.
    QTest::newRow("number formats")
        << QByteArray(
               "<row r=\"1\"><c s=\"1\"><v>29285</v></c><c s=\"2\"><v>29285</v></c>"
               "<c s=\"3\"><v>29285.75</v></c><c s=\"4\"><v>1234567890</v></c><c s=\"5\"><v>1234.5</v></c>"
               "<c s=\"5\"><v>-0.001</v></c><c s=\"6\"><v>0.125</v></c><c s=\"7\"><v>0.5</v></c>"
               "<c s=\"8\"><v>45000.99999999</v></c><c s=\"9\"><v>42</v></c><c s=\"10\"><v>7</v></c>"
               "<c s=\"99\"><v>8</v></c></row>"
               "<row r=\"2\"><c s=\"1\"><v>59</v></c><c s=\"1\"><v>60</v></c><c s=\"1\"><v>61</v></c>"
               "<c s=\"1\"><v>-1</v></c><c s=\"1\"><v>3000000</v></c></row>")
        << none << styles << none
        << QStringList{u"1:05/03/1980|05/03/1980|05/03/1980|01234567890|1.234,50|0,00|12,5%|12:00|16/03/2023|"
                       u"42|7|8"_s,
                       u"2:28/02/1900|29/02/1900|01/03/1900|-1|3000000"_s}
        << qint64(2) << QStringList();
    // With date1904, serial 1 is 02/01/1904, and 29285 falls four years and a day later than under
    // the 1900 calendar, on 06/03/1984.
    QTest::newRow("calendar from 1904")
        << QByteArray("<row r=\"1\"><c s=\"1\"><v>1</v></c><c s=\"1\"><v>29285</v></c></row>") << none
        << styles << QByteArray("<workbookPr date1904=\"1\"/>") << QStringList{u"1:02/01/1904|06/03/1984"_s}
        << qint64(1) << QStringList();
    // Index 1 is past the single string and "x" is no index. Each leaves an empty cell and a
    // problem at its column, so the row reads "|uno".
    QTest::newRow("shared string missing")
        << QByteArray(
               "<row r=\"1\"><c t=\"s\"><v>1</v></c><c t=\"s\"><v>0</v></c><c t=\"s\"><v>x</v></c></row>")
        << QByteArray("<si><t>uno</t></si>") << none << none << QStringList{u"1:|uno"_s} << qint64(1)
        << QStringList{problem(1, 1, WorkbookTexts::missingSharedString(u"1"_s)),
                       problem(1, 3, WorkbookTexts::missingSharedString(u"x"_s))};
    // A2 after B2 and the second B2 are each refused at their own column, and only the first B2
    // value stays. The repeated row 2 and the row "x" are refused as file problems and skipped
    // whole. In row 3, the malformed references 1A and AAAA3 are refused with column 0, while C3
    // still lands in column 3.
    QTest::newRow("cells and rows out of order")
        << QByteArray(
               "<row r=\"2\"><c r=\"B2\"><v>1</v></c><c r=\"A2\"><v>2</v></c><c r=\"B2\"><v>3</v></c></row>"
               "<row r=\"2\"><c r=\"A2\"><v>4</v></c></row><row r=\"x\"><c><v>5</v></c></row>"
               "<row r=\"3\"><c r=\"1A\"><v>6</v></c><c r=\"AAAA3\"><v>6</v></c><c r=\"C3\"><v>7</v></c>"
               "</row>")
        << none << none << none << QStringList{u"2:|1"_s, u"3:||7"_s} << qint64(3)
        << QStringList{problem(2, 1, WorkbookTexts::cellOutOfOrder()),
                       problem(2, 2, WorkbookTexts::cellOutOfOrder()),
                       fileProblem(WorkbookTexts::rowOutOfOrder(2, 2)),
                       fileProblem(WorkbookTexts::badRowReference(u"x"_s)),
                       problem(3, 0, WorkbookTexts::badCellReference(u"1A"_s)),
                       problem(3, 0, WorkbookTexts::badCellReference(u"AAAA3"_s))};
    // ALL is column 1000 (1·676 + 12·26 + 12), so row 1 holds 1000 cells. ALM is column 1001: it
    // is reported once and it and every later cell of the row are dropped, so XFD2 raises no
    // second problem.
    QTest::newRow("values beyond the columns of a sheet of employees")
        << QByteArray(
               "<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"ALL1\"><v>2</v></c></row>"
               "<row r=\"2\"><c r=\"A2\"><v>1</v></c><c r=\"ALM2\"><v>2</v></c><c r=\"XFD2\"><v>3</v></c>"
               "</row>")
        << none << none << none << QStringList{u"1:1"_s + QString(998, u'|') + u"|2"_s, u"2:1"_s} << qint64(2)
        << QStringList{problem(2, 1001, WorkbookTexts::tooManyColumns(WorkbookReader::kMostColumns))};
    QTest::newRow("the last row of a sheet")
        << QByteArray("<row r=\"1\"><c><v>1</v></c></row><row r=\"1048576\"><c r=\"XFD1048576\"><v>2</v></c>"
                      "<c r=\"A1048576\"><v>3</v></c></row>")
        << none << none << none << QStringList{u"1:1"_s} << qint64(1048576)
        << QStringList{problem(1048576, 16384, WorkbookTexts::tooManyColumns(WorkbookReader::kMostColumns)),
                       problem(1048576, 1, WorkbookTexts::cellOutOfOrder())};
    // The first row past the last line stops the read with one file problem. Row 1048578 raises no
    // further problem, and lines stays 1.
    QTest::newRow("beyond the last row")
        << QByteArray("<row r=\"1\"><c><v>1</v></c></row><row r=\"1048577\"><c><v>2</v></c></row>"
                      "<row r=\"1048578\"><c><v>3</v></c></row>")
        << none << none << none << QStringList{u"1:1"_s} << qint64(1)
        << QStringList{fileProblem(WorkbookTexts::beyondLastRow(WorkbookReader::kLastRow))};
    // Ten characters over the limit. The shared, inline and formula-string cells are each cut to
    // kLongestCell, with a problem at each column.
    const QByteArray longText(WorkbookReader::kLongestCell + 10, 'x');
    QTest::newRow("a cell longer than a cell can be")
        << QByteArray("<row r=\"1\"><c t=\"s\"><v>0</v></c>" + inlineCell("B1", longText) +
                      "<c t=\"str\"><v>" + longText + "</v></c></row>")
        << QByteArray("<si><t>" + longText + "</t></si>") << none << none
        << QStringList{repeatedRow(1, QString(WorkbookReader::kLongestCell, u'x'), 3)} << qint64(1)
        << QStringList{problem(1, 1, WorkbookTexts::cellTooLong(WorkbookReader::kLongestCell)),
                       problem(1, 2, WorkbookTexts::cellTooLong(WorkbookReader::kLongestCell)),
                       problem(1, 3, WorkbookTexts::cellTooLong(WorkbookReader::kLongestCell))};
}

void TestWorkbookReader::xlsxCells()
{
    QFETCH(QByteArray, sheet);
    QFETCH(QByteArray, strings);
    QFETCH(QByteArray, styles);
    QFETCH(QByteArray, workbookProperties);
    QFETCH(QStringList, rows);
    QFETCH(qint64, lines);
    QFETCH(QStringList, problems);

    // Each row's parts are zipped and read from memory.
    const Result read = readBytes(xlsx(sheet, strings, styles, workbookProperties));
    QCOMPARE(read.kind, Kind::Xlsx);
    QCOMPARE(read.problems, problems);
    QCOMPARE(read.rows, rows);
    QCOMPARE(read.lines, lines);
    QVERIFY(read.inOrder);
    QVERIFY(read.trimmed);
}

// The workbook lists a chartsheet first, then "Primo" through rId7, then "Secondo" through rId1.
// The reader must skip the chart and take "Primo", whose target resolves to
// xl/worksheets/sheet2.xml.
void TestWorkbookReader::firstWorksheet()
{
    // The workbook's order decides, not the parts' names; a chart is no
    // worksheet.
    Entries parts = xlsxParts("<row><c><v>2</v></c></row>");
    // parts[4] is the worksheet entry in xlsxParts' order, and sheet2.xml is added with its value
    // changed to 1.
    parts = replaced(parts, u"xl/worksheets/sheet2.xml"_s, parts[4].bytes.replace(">2<", ">1<"));
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // Replaces the workbook with one listing three sheets whose order differs from both their
    // sheetIds and their part names.
    parts = replaced(parts, u"xl/workbook.xml"_s,
                     head + "<workbook xmlns=\"" + kMain + "\" xmlns:r=\"" + kRelationships +
                         "\"><sheets><sheet name=\"Grafico\" sheetId=\"3\" r:id=\"rId9\"/>"
                         "<sheet name=\"Primo\" sheetId=\"2\" r:id=\"rId7\"/>"
                         "<sheet name=\"Secondo\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
    // rId7's target has "./" and "../" segments that must resolve to worksheets/sheet2.xml. The
    // shared strings and styles relationships are dropped here.
    parts = replaced(parts, u"xl/_rels/workbook.xml.rels"_s,
                     head + "<Relationships xmlns=\"" + kPackageRelationships + "\">" +
                         relationship("rId1", "worksheet", "worksheets/sheet1.xml") +
                         relationship("rId9", "chartsheet", "chartsheets/sheet1.xml") +
                         relationship("rId7", "worksheet", "./worksheets/../worksheets/sheet2.xml") +
                         "</Relationships>");
    // The reader must pick the worksheet from the workbook's order, report no problem, and hand on
    // only the row holding 1.
    const Result read = readBytes(zipOf(parts));
    QCOMPARE(read.problems, QStringList());
    QCOMPARE(read.rows, QStringList{u"1:1"_s});
}

// Each case sets the first table's content. odsParts appends a second table whose text must never
// show up.
void TestWorkbookReader::odsCells_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<qint64>("lines");
    QTest::addColumn<QStringList>("problems");

    // What Calc writes after the last value: the rest of the row and of
    // the sheet as repeated empty cells and rows.
    const QByteArray restOfRow = "<table:table-cell table:number-columns-repeated=\"16379\"/>";
    // With the rows before it, the table comes to 1048575 rows, within the sheet.
    const QByteArray restOfSheet =
        "<table:table-row table:number-rows-repeated=\"1048570\"><table:table-cell "
        "table:number-columns-repeated=\"16384\"/></table:table-row>";
    QTest::newRow("repeated cells and rows")
        << QByteArray(row(cell("a") + "<table:table-cell table:number-columns-repeated=\"2\"/>" +
                          cell("b", " table:number-columns-repeated=\"2\"") + restOfRow) +
                      row("<table:table-cell table:number-columns-repeated=\"16384\"/>",
                          " table:number-rows-repeated=\"2\"") +
                      row(cell("c"), " table:number-rows-repeated=\"2\"") + restOfSheet)
        << QStringList{u"1:a|||b|b"_s, u"4:c"_s, u"5:c"_s} << qint64(5) << QStringList();
    // text:s with c="2" gives two spaces and bare text:s one. Paragraphs and text:line-break
    // become line feeds, text:tab a tab, and spans and links keep only their text. The annotation
    // and the text box are left out. The loose whitespace collapses to "uno due ", and the empty
    // last cell is trimmed away.
    QTest::newRow("text as Calc lays it down")
        << QByteArray(
               row(cell("<text:s text:c=\"2\"/>due <text:s/>spazi<text:s/>") +
                   cell("prima riga</text:p><text:p>seconda<text:line-break/>terza") +
                   cell("a<text:tab/>b <text:span text:style-name=\"T1\">in <text:a "
                        "xlink:href=\"http://x\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">grassetto"
                        "</text:a></text:span>") +
                   "<table:table-cell office:value-type=\"string\"><office:annotation><dc:creator>Io"
                   "</dc:creator><text:p>nota</text:p></office:annotation><text:p>con nota</text:p>"
                   "<draw:frame><draw:text-box><text:p>riquadro</text:p></draw:text-box></draw:frame>"
                   "</table:table-cell>" +
                   cell("\n   uno \t  due\n  ") + cell("")))
        << QStringList{u"1:  due  spazi |prima riga\nseconda\nterza|a\tb in grassetto|con nota|uno due "_s}
        << qint64(1) << QStringList();
    // A date reads from its date-value as day/month/year, with the time dropped, whatever its text
    // says. Other values read as their text when there is one ("1.500,50 €", "FALSE"). Without
    // text, the value is formatted: 1500,5, VERO, 12,5%.
    QTest::newRow("values")
        << QByteArray(
               row("<table:table-cell office:value-type=\"date\" office:date-value=\"1980-03-05\">"
                   "<text:p>03/05/80</text:p></table:table-cell>"
                   "<table:table-cell office:value-type=\"date\" office:date-value=\"2001-11-12T10:30:00\">"
                   "<text:p>12 nov 2001</text:p></table:table-cell>"
                   "<table:table-cell office:value-type=\"float\" office:value=\"1500.5\"><text:p>1.500,50 €"
                   "</text:p></table:table-cell>"
                   "<table:table-cell office:value-type=\"float\" office:value=\"1500.5\"/>"
                   "<table:table-cell office:value-type=\"boolean\" office:boolean-value=\"true\"/>"
                   "<table:table-cell office:value-type=\"percentage\" office:value=\"0.125\"/>"
                   "<table:table-cell office:value-type=\"boolean\" office:boolean-value=\"false\">"
                   "<text:p>FALSE</text:p></table:table-cell>"))
        << QStringList{u"1:05/03/1980|12/11/2001|1.500,50 €|1500,5|VERO|12,5%|FALSE"_s} << qint64(1)
        << QStringList();
    // The cell a span covers reads empty, whatever text it holds, and three covered cells are
    // three empty columns. A trailing empty row repeated more times than a qint64 holds adds no
    // line and no problem.
    QTest::newRow("merged cells")
        << QByteArray(row(cell("x", " table:number-columns-spanned=\"2\"") +
                          "<table:covered-table-cell><text:p>nascosto</text:p></table:covered-table-cell>" +
                          cell("y")) +
                      row("<table:covered-table-cell table:number-columns-repeated=\"3\"/>" + cell("z")) +
                      row("", " table:number-rows-repeated=\"99999999999999999999\""))
        << QStringList{u"1:x||y"_s, u"2:|||z"_s} << qint64(2) << QStringList();
    QTest::newRow("rows in groups and headers, then the next table")
        << QByteArray("<table:table-header-rows>" + row(cell("intestazione")) +
                      "</table:table-header-rows><table:table-row-group>" + row(cell("uno")) +
                      "<table:table-row-group>" + row(cell("due")) + "</table:table-row-group>" + row("") +
                      "</table:table-row-group>" + row(cell("tre"), " table:visibility=\"collapse\""))
        << QStringList{u"1:intestazione"_s, u"2:uno"_s, u"3:due"_s, u"5:tre"_s} << qint64(5) << QStringList();
    // Of a million x's the first 1000 are kept and the 1001st is reported. A million empties push
    // y to column 1000001, so row 2 is reported and left blank. 999 z's and w make exactly 1000
    // cells and pass.
    QTest::newRow("a value repeated beyond the columns of a sheet of employees")
        << QByteArray(row(cell("x", " table:number-columns-repeated=\"1000000\"")) +
                      row("<table:table-cell table:number-columns-repeated=\"1000000\"/>" + cell("y")) +
                      row(cell("z", " table:number-columns-repeated=\"999\"") + cell("w")))
        << QStringList{repeatedRow(1, u"x"_s, 1000), u"3:"_s + QStringList(999, u"z"_s).join(u'|') + u"|w"_s}
        << qint64(3)
        << QStringList{problem(1, 1001, WorkbookTexts::tooManyColumns(WorkbookReader::kMostColumns)),
                       problem(2, 1000001, WorkbookTexts::tooManyColumns(WorkbookReader::kMostColumns))};
    // b repeated 1048576 times reaches the last line, then one file problem stops the read and c
    // is never read. Only kRowsKept rows are stored for comparison.
    QTest::newRow("a value repeated to the last row and beyond")
        << QByteArray(row(cell("a")) + row(cell("b"), " table:number-rows-repeated=\"1048576\"") +
                      row(cell("c")))
        <<
        [] {
            QStringList rows{u"1:a"_s};
            for (int line = 2; line <= kRowsKept; ++line)
                rows.append(u"%1:b"_s.arg(line));
            return rows;
        }()
        << qint64(WorkbookReader::kLastRow)
        << QStringList{fileProblem(WorkbookTexts::beyondLastRow(WorkbookReader::kLastRow))};
    QTest::newRow("a value after the empty rows to the end of the sheet")
        << QByteArray(row(cell("a")) + row("", " table:number-rows-repeated=\"1048575\"") + row(cell("b")))
        << QStringList{u"1:a"_s} << qint64(1)
        << QStringList{fileProblem(WorkbookTexts::beyondLastRow(WorkbookReader::kLastRow))};
    // Two thousand million spaces are cut at kLongestCell: "a" plus kLongestCell − 1 spaces. b is
    // lost, and c in the next cell still reads.
    QTest::newRow("blanks beyond the length of a cell")
        << QByteArray(row(cell("a<text:s text:c=\"2000000000\"/>b") + cell("c")))
        << QStringList{u"1:a"_s + QString(WorkbookReader::kLongestCell - 1, u' ') + u"|c"_s} << qint64(1)
        << QStringList{problem(1, 1, WorkbookTexts::cellTooLong(WorkbookReader::kLongestCell))};
}

void TestWorkbookReader::odsCells()
{
    QFETCH(QByteArray, table);
    QFETCH(QStringList, rows);
    QFETCH(qint64, lines);
    QFETCH(QStringList, problems);

    // The table is zipped into an .ods and read from memory.
    const Result read = readBytes(ods(table));
    QCOMPARE(read.kind, Kind::Ods);
    QCOMPARE(read.problems, problems);
    QCOMPARE(read.rows, rows);
    QCOMPARE(read.lines, lines);
    QVERIFY(read.inOrder);
    QVERIFY(read.trimmed);
}

void TestWorkbookReader::hostileFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Kind>("kind");
    // The problems of the whole file; one ending in "…" is the start of
    // the problem, which goes on in Qt's words.
    QTest::addColumn<QStringList>("problems");

    // The expected list for a file that is a workbook but cannot be read, with why as the reason.
    const auto unreadable = [](const QString &why) {
        return QStringList{fileProblem(WorkbookTexts::unreadable(why))};
    };
    const QString sheet = u"xl/worksheets/sheet1.xml"_s;
    const QByteArray oneRow = "<row><c><v>1</v></c></row>";
    // A workbook with shared strings, so the cases below can change or remove that part.
    const Entries parts = xlsxParts(oneRow, "<si><t>a</t></si>");
    // The intact workbook, which the cut, garbled and patched cases start from.
    const QByteArray workbook = zipOf(parts);
    const Entries odsPieces = odsParts(row(cell("a")));

    // No bytes at all are neither a zip nor a compound file.
    QTest::newRow("empty file") << QByteArray("") << Kind::Other
                                << QStringList{fileProblem(WorkbookTexts::notWorkbook())};
    QTest::newRow("text") << QByteArray("Dipendente,Città\nRossi,Forlì\n") << Kind::Other
                          << QStringList{fileProblem(WorkbookTexts::notWorkbook())};
    // A zip without workbook parts is Kind::Zip, not Other.
    QTest::newRow("a zip of something else") << zipOf({{u"leggimi.txt"_s, "ciao"}}) << Kind::Zip
                                             << QStringList{fileProblem(WorkbookTexts::zipNotWorkbook())};
    // An .ods whose mimetype names an OpenDocument text is also just a zip.
    QTest::newRow("an OpenDocument text")
        << zipOf(replaced(odsPieces, u"mimetype"_s, "application/vnd.oasis.opendocument.text")) << Kind::Zip
        << QStringList{fileProblem(WorkbookTexts::zipNotWorkbook())};
    // Only the first half of the bytes: libzip can no longer open it as a zip.
    QTest::newRow("a zip cut short") << workbook.first(workbook.size() / 2) << Kind::Zip
                                     << unreadable(CareTexts::zipNotZip());
    // XORs 50 bytes starting 40 past the end of the first place the worksheet's name appears,
    // damaging that part's packed bytes.
    QByteArray garbled = workbook;
    const qsizetype sheetAt = garbled.indexOf(sheet.toUtf8()) + sheet.size();
    for (qsizetype at = sheetAt + 40; at < sheetAt + 90; ++at)
        garbled[at] = char(garbled[at] ^ 0x5A);
    // The message built with an empty detail, less its last character, is the part that must
    // match. "…" marks it as a prefix for hostileFiles.
    QTest::newRow("a part's packed bytes damaged")
        << garbled << Kind::Xlsx
        << QStringList{fileProblem(WorkbookTexts::unreadable(WorkbookTexts::partDamaged(sheet, QString())))
                           .chopped(1) +
                       u"…"_s};
    // The part is removed while the relationships still point at it.
    QTest::newRow("the worksheet missing")
        << zipOf(replaced(parts, sheet, {})) << Kind::Xlsx << unreadable(WorkbookTexts::partMissing(sheet));
    // A workbook with an empty sheets list has no worksheet to read.
    QTest::newRow("the workbook lists no sheet")
        << zipOf(replaced(parts, u"xl/workbook.xml"_s,
                          "<workbook xmlns=\"" + QByteArray(kMain) + "\"><sheets/></workbook>"))
        << Kind::Xlsx << unreadable(WorkbookTexts::noWorksheet());
    // The .ods with its content.xml removed.
    QTest::newRow("content.xml missing") << zipOf(replaced(odsPieces, u"content.xml"_s, {})) << Kind::Ods
                                         << unreadable(WorkbookTexts::partMissing(u"content.xml"_s));
    // The DOCTYPE alone makes the part refused, before any entity could expand.
    QTest::newRow("entities that expand a thousand million times, .xlsx")
        << zipOf(replaced(parts, sheet,
                          "<?xml version=\"1.0\"?>" + kLaughs + "<worksheet xmlns=\"" + kMain +
                              "\"><sheetData><row><c t=\"inlineStr\"><is><t>&lol9;</t></is></c></row>"
                              "</sheetData></worksheet>"))
        << Kind::Xlsx << unreadable(WorkbookTexts::partWithDoctype(sheet));
    // The same refusal for content.xml.
    QTest::newRow("entities that expand a thousand million times, .ods")
        << zipOf(replaced(odsPieces, u"content.xml"_s,
                          "<?xml version=\"1.0\"?>" + kLaughs +
                              "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:"
                              "office:1.0\"><office:body><office:spreadsheet>&lol9;</office:spreadsheet>"
                              "</office:body></office:document-content>"))
        << Kind::Ods << unreadable(WorkbookTexts::partWithDoctype(u"content.xml"_s));
    QTest::newRow("the shared strings with an undeclared entity")
        << zipOf(replaced(parts, u"xl/sharedStrings.xml"_s,
                          "<sst xmlns=\"" + QByteArray(kMain) + "\"><si><t>&lol;</t></si></sst>"))
        << Kind::Xlsx
        << QStringList{fileProblem(WorkbookTexts::unreadable(
                                       WorkbookTexts::partNotXml(u"xl/sharedStrings.xml"_s, 1, QString())))
                           .chopped(1) +
                       u"…"_s};
    // Deflate packs one byte value at most about 1,030 to one.
    QTest::newRow("a zip bomb") << zipOf(replaced(parts, {sheet, QByteArray(64 << 20, ' '), false, 9}))
                                << Kind::Xlsx << unreadable(WorkbookTexts::partPackedBeyondData(sheet));
    // A stated size of almost 4 GiB, far beyond what the packed bytes can hold, is refused like
    // the bomb.
    QTest::newRow("an entry stating a size far beyond its bytes")
        << patched(workbook, sheet.toUtf8(), Field::Size, 0xFFFFFFF0) << Kind::Xlsx
        << unreadable(WorkbookTexts::partPackedBeyondData(sheet));
    // A stated size of 100 bytes when the sheet inflates to more: the damage shows while
    // unpacking.
    QTest::newRow("an entry larger than it states")
        << patched(workbook, sheet.toUtf8(), Field::Size, 100) << Kind::Xlsx
        << unreadable(WorkbookTexts::partDamaged(sheet, CareTexts::zipLargerThanStated()));
    // Method 12 is not one the reader unpacks, so the part is refused.
    QTest::newRow("an entry packed in an unknown way")
        << patched(workbook, sheet.toUtf8(), Field::Method, 12) << Kind::Xlsx
        << unreadable(WorkbookTexts::partUnknownPacking(sheet));
    // Names that compress no better than names do.
    QByteArray strings;
    // Strings are added until they pass the limit. Multiplying n and writing it in base 36
    // scatters the digits, so the packed part stays large.
    for (int n = 0; strings.size() <= WorkbookReader::kLargestSharedStrings; ++n)
        strings += "<si><t>Dipendente " + QByteArray::number(quint32(n) * 2654435761u, 36) + "</t></si>";
    // The limit appears in the message in MiB, hence the shift by 20.
    QTest::newRow("shared strings beyond their limit")
        << zipOf(replaced(parts, u"xl/sharedStrings.xml"_s, "<sst>" + strings + "</sst>")) << Kind::Xlsx
        << unreadable(WorkbookTexts::partTooLarge(u"xl/sharedStrings.xml"_s,
                                                  WorkbookReader::kLargestSharedStrings >> 20));
    // A comment the reader would hold whole, of letters that do not pack.
    QByteArray letters(17 << 20, Qt::Uninitialized);
    // A linear congruential step per byte, so the 17 MiB of letters do not repeat and do not pack
    // well.
    quint32 seed = 7;
    for (char &letter : letters) {
        seed = seed * 1103515245u + 12345u;
        // Bits from 16 up, taken modulo 26, give a lower-case letter.
        letter = char('a' + (seed >> 16) % 26);
    }
    // The 17 MiB comment exceeds the 16 MiB the message states as the longest piece.
    QTest::newRow("a comment longer than any cell")
        << zipOf(replaced(parts, sheet,
                          "<worksheet xmlns=\"" + QByteArray(kMain) + "\"><!--" + letters +
                              "--><sheetData/></worksheet>"))
        << Kind::Xlsx << unreadable(WorkbookTexts::partPieceTooLong(sheet, 16));
    // Stream names alone mark an encrypted Office package as Protected.
    QTest::newRow("a .xlsx with a password")
        << compoundFile({u"Root Entry"_s, u"EncryptionInfo"_s, u"EncryptedPackage"_s}) << Kind::Protected
        << QStringList{fileProblem(WorkbookTexts::protectedByPassword())};
    // Encryption data in the manifest marks an .ods as Protected too.
    QTest::newRow("an .ods with a password")
        << zipOf(replaced(
               odsPieces, u"META-INF/manifest.xml"_s,
               "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\">"
               "<manifest:file-entry manifest:full-path=\"content.xml\"><manifest:encryption-data/>"
               "</manifest:file-entry></manifest:manifest>"))
        << Kind::Protected << QStringList{fileProblem(WorkbookTexts::protectedByPassword())};
    // A stream named Workbook is an Excel 97-2003 file.
    QTest::newRow("an Excel 97-2003 workbook")
        << compoundFile({u"Root Entry"_s, u"Workbook"_s}) << Kind::OldExcel
        << QStringList{fileProblem(WorkbookTexts::oldExcel())};
    // A compound file with neither encryption nor a Workbook stream is some other compound
    // document.
    QTest::newRow("a Word 97-2003 document")
        << compoundFile({u"Root Entry"_s, u"WordDocument"_s}) << Kind::Compound
        << QStringList{fileProblem(WorkbookTexts::otherCompound())};
}

// Each case is read from memory and from a file, and both must give the same kind and problems.
void TestWorkbookReader::hostileFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Kind, kind);
    QFETCH(QStringList, problems);
    // A null array means zipOf failed, which would otherwise look like an empty file.
    QVERIFY(!bytes.isNull());

    QTemporaryDir dir;
    // The file name has no extension, so the kind must come from the bytes.
    const QString path = dir.filePath(u"foglio"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    const Result fromBytes = readBytes(bytes);
    const Result fromPath = readPath(path);
    for (const Result &read : {fromBytes, fromPath}) {
        QCOMPARE(read.kind, kind);
        QCOMPARE(read.problems.size(), problems.size());
        for (qsizetype i = 0; i < problems.size(); ++i) {
            // Messages ending in "…" are compared as prefixes, since Qt or libzip wording follows.
            if (problems[i].endsWith(u'…'))
                QVERIFY2(read.problems[i].startsWith(problems[i].chopped(1)), qPrintable(read.problems[i]));
            else
                QCOMPARE(read.problems[i], problems[i]);
        }
        // No line is handed on for any refused file.
        QCOMPARE(read.lines, 0);
    }
    // The kind functions must agree with what the reads returned.
    QCOMPARE(WorkbookReader::kindOfBytes(bytes), kind);
    QCOMPARE(WorkbookReader::kindOf(path), kind);
}

void TestWorkbookReader::unreadableFile()
{
    // A folder where the file should be, and no file at all.
    QTemporaryDir dir;
    // A folder cannot be read as a file, so it gives one problem naming the read failure. The
    // system's reason follows the prefix.
    const Result folder = readPath(dir.path());
    QCOMPARE(folder.lines, 0);
    QCOMPARE(folder.problems.size(), 1);
    QVERIFY2(
        folder.problems.first().startsWith(fileProblem(CareTexts::importCannotRead(QString())).chopped(1)),
        qPrintable(folder.problems.first()));
    // A path that does not exist is also one problem, but not the folder's message.
    const Result missing = readPath(dir.filePath(u"manca.xlsx"_s));
    QCOMPARE(missing.problems.size(), 1);
    QVERIFY(missing.problems.first() != folder.problems.first());
    // A folder is of no workbook kind.
    QCOMPARE(WorkbookReader::kindOf(dir.path()), Kind::Other);
}

// Runs the tests without a GUI application, which soffice and the reader do not need.
QTEST_GUILESS_MAIN(TestWorkbookReader)

#include "tst_workbookreader.moc"
