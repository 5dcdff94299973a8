// Reading the first sheet of a workbook of 1,000,000 employees, as LibreOffice
// Calc writes a .xlsx and an .ods (shared texts, a date format, numbers,
// notes with line breaks, the empty rows to the end of the sheet), against
// the same rows read as CSV by SheetReader in the same run.
// - Time, against the CSV's: a workbook holds 5 to 11 times the CSV's bytes
//   as XML (470 MB for the .xlsx, 980 MB for the .ods) and QXmlStreamReader
//   reads some 25 to 50 MB of it a second (unpacking them alone takes 1.5
//   to 3 times the CSV's time): the goals are what that allows, with room
//   for a busy machine, well beyond twice the CSV's time.
// - With --peak-memory, the peak resident memory of a fresh process reading
//   each file, beyond what the process held before: under 128 MiB for each
//   workbook (the CSV's shown beside them). The file is read as a stream,
//   one row at a time; what stays is the .xlsx's table of shared texts.
#include "BenchPeakMemory.h"
#include "BenchRatio.h"

#include "care/SheetReader.h"
#include "care/WorkbookReader.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// One million data rows; every reader also hands on the header row, so a full read counts kRows +
// 1 rows, as BM_Read and peakMemory check.
constexpr int kRows = 1'000'000;
// 128 MiB in KiB (131,072). Only the workbooks are held to it; the CSV's growth is just shown
// beside them.
constexpr long kPeakLimitKiB = 128 * 1024;

// Two of the cities carry accented letters, so UTF-8 text goes through all three formats and must
// come back the same.
constexpr const char *kCities[] = {"Forlì",  "Città di Castello", "Bologna", "Cesena", "Faenza",
                                   "Rimini", "Sansepolcro",       "Ravenna", "Imola",  "Lugo"};
constexpr const char *kRoles[] = {"Impiegata", "Operaio", "Capo reparto", "Magazziniere", "Contabile"};
constexpr const char *kDepartments[] = {"Produzione", "Amministrazione", "Logistica", "Qualità"};

// The employee of row n (from 1): a name of its own, a place, a birth
// date, a postcode, a role, a department, a telephone and, on every tenth
// row, a note of two lines.
struct Employee
{
    QString name, city, born, role, department, phone, note;
    int postcode;
    QDate birth;
};

// Every field comes from n by a remainder, so the three writers get the same row for the same n.
// For n = 23: city kCities[3] "Cesena", birth 24/01/1950, postcode 40023, role "Magazziniere",
// department "Qualità", phone "0543 100023", and no note, since 23 % 10 is 3.
Employee employee(int n)
{
    Employee e;
    e.name = u"Ferretti Giulia %1"_s.arg(n);
    e.city = QString::fromUtf8(kCities[n % std::size(kCities)]);
    // The remainder keeps births within 18,000 days (about 49 years) of 1 January 1950.
    e.birth = QDate(1950, 1, 1).addDays(n % 18000);
    e.born = e.birth.toString(u"dd/MM/yyyy");
    e.postcode = 40000 + n % 9000;
    e.role = QString::fromUtf8(kRoles[n % std::size(kRoles)]);
    e.department = QString::fromUtf8(kDepartments[n % std::size(kDepartments)]);
    e.phone = u"0543 %1"_s.arg(100000 + n % 1000);
    // The note holds a double quote and a line break, so each format's quoting and multi-line
    // cells are exercised. For n = 10 it reads Società "Alfa" n. 10, then sede di Forlì on a
    // second line.
    if (n % 10 == 0)
        e.note = u"Società \"Alfa\" n. %1\nsede di Forlì"_s.arg(n % 50);
    return e;
}

// The same eight headers open every file, so the header row adds the same cells and characters to
// each tally.
const QStringList kHeaders = {u"Dipendente"_s, u"Citta"_s,   u"DataNasc"_s, u"Cap"_s,
                              u"Qualifica"_s,  u"Reparto"_s, u"Tel"_s,      u"Note"_s};

// '&' is replaced first. Otherwise the '&' of the "&lt;" and "&quot;" just written would be
// escaped a second time.
QString escaped(QString text)
{
    return text.replace(u'&', u"&amp;"_s).replace(u'<', u"&lt;"_s).replace(u'"', u"&quot;"_s);
}

// Writes pieces of text to a file, a megabyte at a time.
class Writer
{
public:
    // A file that cannot be opened ends the run, since no benchmark can use a half-written
    // workbook.
    explicit Writer(const QString &path) : m_file(path)
    {
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
    }
    // The destructor writes what is left. So the temporary Writers below have written their whole
    // file once their statement ends.
    ~Writer() { flush(); }
    // The text goes in as UTF-8. Only these pieces trigger a write, once the buffer reaches 1 MiB
    // (1,048,576 bytes).
    Writer &operator<<(const QString &text)
    {
        m_buffer += text.toUtf8();
        if (m_buffer.size() >= (1 << 20))
            flush();
        return *this;
    }
    // Plain C strings are only buffered. They reach the file with the next full buffer or the
    // destructor.
    Writer &operator<<(const char *text)
    {
        m_buffer += text;
        return *this;
    }

private:
    void flush()
    {
        // A short write aborts, as a failed open does.
        if (m_file.write(m_buffer) != m_buffer.size())
            std::abort();
        m_buffer.clear();
    }
    QFile m_file;
    QByteArray m_buffer;
};

// Runs zip once for each non-empty list, adding to the same target: first the stored names at
// level 0, then the packed ones at level 6. So the .ods's mimetype is the archive's first entry,
// uncompressed; the .xlsx has no stored list, and that step is skipped.
void zip(const QString &folder, const QString &target, const QStringList &stored, const QStringList &packed)
{
    for (const auto &[names, level] : {std::pair(stored, u"-0"_s), std::pair(packed, u"-6"_s)}) {
        if (names.isEmpty())
            continue;
        QProcess process;
        process.setWorkingDirectory(folder);
        process.start(u"zip"_s, QStringList{u"-q"_s, u"-X"_s, u"-r"_s, level, target} + names);
        // -1 waits with no time limit. A crash, or any exit code but 0, aborts.
        if (!process.waitForFinished(-1) || process.exitCode() != 0)
            std::abort();
    }
}

// Only the note is quoted, with its inner quotes doubled. A row without a note has seven fields,
// just as the workbook rows leave out their empty eighth cell, so the cell counts match across
// formats.
void writeCsv(const QString &path)
{
    Writer out(path);
    out << kHeaders.join(u',') << "\n";
    for (int n = 1; n <= kRows; ++n) {
        const Employee e = employee(n);
        QString line = e.name + u',' + e.city + u',' + e.born + u',' + QString::number(e.postcode) + u',' +
                       e.role + u',' + e.department + u',' + e.phone;
        if (!e.note.isEmpty())
            line += u",\""_s + QString(e.note).replace(u"\""_s, u"\"\""_s) + u'"';
        out << line << "\n";
    }
}

void writeXlsx(const QString &dir)
{
    QDir(dir).mkpath(u"_rels"_s);
    QDir(dir).mkpath(u"xl/_rels"_s);
    QDir(dir).mkpath(u"xl/worksheets"_s);
    const char *head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    const char *rels = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    // Each temporary Writer is destroyed at the end of its statement, which flushes the small part
    // file in full.
    Writer(dir + u"/[Content_Types].xml"_s)
        << head << "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>";
    Writer(dir + u"/_rels/.rels"_s)
        << head << "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        << "<Relationship Id=\"rId1\" Type=\"" << rels
        << "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
    Writer(dir + u"/xl/workbook.xml"_s)
        << head << "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" xmlns:r=\""
        << rels << "\"><sheets><sheet name=\"Foglio1\" sheetId=\"1\" state=\"visible\" r:id=\"rId2\"/>"
        << "</sheets></workbook>";
    Writer(dir + u"/xl/_rels/workbook.xml.rels"_s)
        << head << "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        << "<Relationship Id=\"rId1\" Type=\"" << rels << "/styles\" Target=\"styles.xml\"/>"
        << "<Relationship Id=\"rId2\" Type=\"" << rels << "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
        << "<Relationship Id=\"rId3\" Type=\"" << rels << "/sharedStrings\" Target=\"sharedStrings.xml\"/>"
        << "</Relationships>";
    Writer(dir + u"/xl/styles.xml"_s)
        << head << "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        << "<numFmts count=\"2\"><numFmt numFmtId=\"164\" formatCode=\"General\"/>"
        << "<numFmt numFmtId=\"165\" formatCode=\"dd/mm/yyyy\"/></numFmts><cellXfs count=\"3\">"
        << "<xf numFmtId=\"164\"/><xf numFmtId=\"165\" applyNumberFormat=\"true\"/><xf numFmtId=\"164\">"
        << "<alignment wrapText=\"true\"/></xf></cellXfs></styleSheet>";

    // Calc's shared texts, each once, in the order they first come; only
    // those that repeat need remembering (each name comes once).
    Writer sst(dir + u"/xl/sharedStrings.xml"_s);
    sst << head << "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    // Names starting with "Ferretti" are left out of the map. It then holds at most 1,077 texts: 8
    // headers, 10 cities, 5 roles, 4 departments, 1,000 phones and 50 notes.
    QHash<QString, int> repeated;
    int count = 0;
    // A known text gets its earlier index. A new one is written to the table and takes the next
    // index, so indices follow the order of first appearance.
    const auto nextIndex = [&](const QString &text) {
        const int known = repeated.value(text, -1);
        if (known >= 0)
            return known;
        sst << "<si><t xml:space=\"preserve\">" << escaped(text) << "</t></si>";
        if (!text.startsWith(u"Ferretti"_s))
            repeated.insert(text, count);
        return count++;
    };
    Writer sheet(dir + u"/xl/worksheets/sheet1.xml"_s);
    // The dimension is fixed for 8 columns and 1,000,001 rows, the header plus kRows.
    sheet << head
          << "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" xmlns:r=\""
          << rels << "\"><dimension ref=\"A1:H1000001\"/><sheetData>";
    const char *letters = "ABCDEFGH";
    // Each cell's reference joins its column letter to the row number; the third cell of row 5
    // becomes "C5". The letters end at H, so a row holds eight cells at most.
    const auto row = [&](int line, const QList<std::pair<QString, QString>> &cells) {
        QString text =
            u"<row r=\"%1\" customFormat=\"false\" ht=\"12.8\" hidden=\"false\" customHeight=\"false\" "
            u"outlineLevel=\"0\" collapsed=\"false\">"_s.arg(line);
        for (qsizetype c = 0; c < cells.size(); ++c) {
            if (!cells[c].second.isEmpty())
                text += u"<c r=\"%1%2\" %3</c>"_s.arg(QLatin1Char(letters[c])).arg(line).arg(cells[c].second);
        }
        sheet << text << "</row>";
    };
    // Pairs the plain text with the cell's markup, which refers to the shared-text index in style
    // 0.
    const auto text = [&](const QString &value) {
        return std::pair(value, u"s=\"0\" t=\"s\"><v>%1</v>"_s.arg(nextIndex(value)));
    };
    QList<std::pair<QString, QString>> header;
    for (const QString &name : kHeaders)
        header.append(text(name));
    row(1, header);
    for (int n = 1; n <= kRows; ++n) {
        const Employee e = employee(n);
        QList<std::pair<QString, QString>> cells = {
            text(e.name),
            text(e.city),
            {e.born, u"s=\"1\" t=\"n\"><v>%1</v>"_s.arg(QDate(1899, 12, 30).daysTo(e.birth))},
            {QString(), u"s=\"0\" t=\"n\"><v>%1</v>"_s.arg(e.postcode)},
            text(e.role),
            text(e.department),
            text(e.phone),
        };
        if (!e.note.isEmpty()) {
            cells.append(text(e.note));
            // Notes take style 2, the format with wrapText, as a multi-line cell does.
            cells.last().second.replace(u"s=\"0\""_s, u"s=\"2\""_s);
        }
        // Row 1 is the header, so employee n goes on sheet row n + 1.
        row(n + 1, cells);
    }
    sheet << "</sheetData></worksheet>";
    sst << "</sst>";
}

void writeOds(const QString &dir)
{
    QDir(dir).mkpath(u"META-INF"_s);
    // The mimetype part is written with no line break after it, since the Writer adds nothing to C
    // strings.
    Writer(dir + u"/mimetype"_s) << "application/vnd.oasis.opendocument.spreadsheet";
    Writer(dir + u"/META-INF/manifest.xml"_s)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest:manifest "
           "xmlns:manifest=\"urn:oasis:names:tc:"
        << "opendocument:xmlns:manifest:1.0\" manifest:version=\"1.3\"><manifest:file-entry "
           "manifest:full-path="
        << "\"/\" "
           "manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/><manifest:file-entry "
        << "manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/></manifest:manifest>";
    Writer content(dir + u"/content.xml"_s);
    content << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content "
            << "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
            << "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
            << "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
            << "xmlns:calcext=\"urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0\" "
            << "office:version=\"1.3\"><office:body><office:spreadsheet><table:table table:name=\"Foglio1\" "
            << "table:style-name=\"ta1\"><table:table-column table:style-name=\"co1\" "
            << "table:number-columns-repeated=\"8\" table:default-cell-style-name=\"Default\"/>";
    // Each line break starts a new text:p paragraph. So the two-line note becomes two paragraphs
    // in one cell.
    const auto text = [](const QString &value) {
        QString paragraphs = escaped(value);
        paragraphs.replace(u'\n', u"</text:p><text:p>"_s);
        return u"<table:table-cell office:value-type=\"string\" calcext:value-type=\"string\"><text:p>"_s +
               paragraphs + u"</text:p></table:table-cell>"_s;
    };
    QString header = u"<table:table-row table:style-name=\"ro1\">"_s;
    for (const QString &name : kHeaders)
        header += text(name);
    content << header << "</table:table-row>";
    for (int n = 1; n <= kRows; ++n) {
        const Employee e = employee(n);
        QString row =
            u"<table:table-row table:style-name=\"ro1\">"_s + text(e.name) + text(e.city) +
            u"<table:table-cell table:style-name=\"ce1\" office:value-type=\"date\" "
            u"office:date-value=\"%1\" calcext:value-type=\"date\"><text:p>%2</text:p>"
            u"</table:table-cell>"_s.arg(e.birth.toString(Qt::ISODate), e.born) +
            u"<table:table-cell office:value-type=\"float\" office:value=\"%1\" "
            u"calcext:value-type=\"float\"><text:p>%1</text:p></table:table-cell>"_s.arg(e.postcode) +
            text(e.role) + text(e.department) + text(e.phone);
        if (!e.note.isEmpty())
            row += text(e.note);
        content << row << "</table:table-row>";
    }
    // What Calc writes for the rest of the sheet.
    content
        << "<table:table-row table:style-name=\"ro1\" table:number-rows-repeated=\"48575\"><table:table-cell "
        << "table:number-columns-repeated=\"16384\"/></table:table-row></table:table></office:spreadsheet>"
        << "</office:body></office:document-content>";
}

// The temporary directory owns the three finished files. It and they go when the static Files is
// destroyed at process exit.
struct Files
{
    QTemporaryDir dir;
    QString csv, xlsx, ods;
};

const Files &files()
{
    // All three files are written on the first call only. The peak-memory child reads the path it
    // is given and never calls this, so it does not build them again.
    static Files made;
    static const bool written = [] {
        made.csv = made.dir.filePath(u"dipendenti.csv"_s);
        made.xlsx = made.dir.filePath(u"dipendenti.xlsx"_s);
        made.ods = made.dir.filePath(u"dipendenti.ods"_s);
        writeCsv(made.csv);
        {
            // Each set of unpacked parts lives in its own scoped directory. It is removed once
            // zipped, before the next workbook is written.
            QTemporaryDir parts;
            writeXlsx(parts.path());
            zip(parts.path(), made.xlsx, {}, {u"[Content_Types].xml"_s, u"_rels"_s, u"xl"_s});
        }
        {
            QTemporaryDir parts;
            writeOds(parts.path());
            zip(parts.path(), made.ods, {u"mimetype"_s}, {u"content.xml"_s, u"META-INF"_s});
        }
        return true;
    }();
    // The flag exists only to run the writing lambda once.
    Q_UNUSED(written);
    return made;
}

// What a read handed on: rows, cells, characters and problems, compared
// between the formats.
struct Tally
{
    qint64 rows = 0;
    qint64 cells = 0;
    qint64 characters = 0;
    qint64 problems = 0;
    // The defaulted comparison checks all four counts, so a workbook read matches only if its
    // rows, cells, characters and problems all equal the CSV's.
    bool operator==(const Tally &) const = default;
};

Tally readFile(const QString &path)
{
    Tally tally;
    // The row number is ignored. Characters are counted as QString::size, in UTF-16 units.
    const SheetReader::RowVisit row = [&tally](qint64, QList<QString> &cells) {
        ++tally.rows;
        tally.cells += cells.size();
        for (const QString &cell : cells)
            tally.characters += cell.size();
    };
    const SheetReader::ProblemVisit problem = [&tally](const SheetReader::Problem &) { ++tally.problems; };
    // The extension picks the reader: the CSV is opened here and passed to SheetReader, while
    // workbooks go to WorkbookReader by path.
    if (path.endsWith(u".csv"_s)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            std::abort();
        SheetReader::read(file, row, problem);
    } else {
        WorkbookReader::read(path, row, problem);
    }
    return tally;
}

// The member pointer picks which file to time. The CSV's tally is taken once, before the timed
// loop, as the reference; for BM_Csv that comparison is with itself, so only the problem and row
// checks can fail.
void BM_Read(benchmark::State &state, QString Files::*file)
{
    const Files &f = files();
    const Tally csv = readFile(f.csv);
    for (auto _ : state) {
        const Tally tally = readFile(f.*file);
        if (tally != csv || tally.problems != 0 || tally.rows != kRows + 1)
            state.SkipWithError("the rows differ from the CSV's");
    }
    // Items count only the kRows employee rows, not the header.
    state.SetItemsProcessed(state.iterations() * kRows);
    // The file's size, in decimal megabytes.
    state.counters["MB"] = double(QFileInfo(f.*file).size()) / 1e6;
}

void BM_Csv(benchmark::State &state)
{
    BM_Read(state, &Files::csv);
}
void BM_Xlsx(benchmark::State &state)
{
    BM_Read(state, &Files::xlsx);
}
void BM_Ods(benchmark::State &state)
{
    BM_Read(state, &Files::ods);
}

// In the fresh process (argv: --peak-memory-child FILE): the file read, then
// the growth of the peak resident memory in KiB on a line of its own.
int peakMemoryChild(int argc, char **argv)
{
    // The application is created before the first reading, so its own start-up does not count as
    // growth.
    QCoreApplication app(argc, argv);
    const long before = BenchPeakMemory::peakKiB();
    const Tally tally = readFile(QString::fromLocal8Bit(argv[2]));
    // Two lines: the rows read, then the growth in KiB. peakMemory expects exactly these.
    std::printf("%lld\n%ld\n", static_cast<long long>(tally.rows), BenchPeakMemory::peakKiB() - before);
    return 0;
}

// Each file is read by a fresh copy of this program, started with --peak-memory-child. The result
// is 1 if any read failed or any workbook went over the limit, 0 otherwise.
int peakMemory(char **argv)
{
    const Files &f = files();
    int missed = 0;
    std::printf("%-44s %8s %10s %10s\n", "read in a fresh process", "seconds", "peak MiB", "limit MiB");
    for (const auto &[name, path, limited] :
         {std::tuple("CSV (SheetReader)", f.csv, false), std::tuple(".xlsx", f.xlsx, true),
          std::tuple(".ods", f.ods, true)}) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer timer;
        timer.start();
        child.start(QString::fromLocal8Bit(argv[0]), {u"--peak-memory-child"_s, path});
        // A child gets at most 600,000 ms, ten minutes; a timeout or a non-zero exit counts as a
        // failed read.
        const bool finished = child.waitForFinished(600'000) && child.exitCode() == 0;
        const double seconds = timer.elapsed() / 1000.0;
        // After trimming, the output must split into exactly two lines, and the first must be
        // kRows + 1; anything else is reported as a failed read.
        const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
        if (!finished || lines.size() != 2 || lines.first().toLongLong() != kRows + 1) {
            std::fprintf(stderr, "reading %s failed\n", name);
            missed = 1;
            continue;
        }
        const long kib = lines.last().toLong();
        // The CSV is not limited, so it always passes.
        const bool ok = !limited || kib <= kPeakLimitKiB;
        missed |= ok ? 0 : 1;
        // The size is shown in whole decimal megabytes, rounded down by integer division.
        const std::string what = std::string(name) + ", " + std::to_string(kRows) + " rows, " +
                                 std::to_string(QFileInfo(path).size() / 1'000'000) + " MB";
        std::printf("%-44s %8.2f %10.1f %10s %s\n", what.c_str(), seconds, kib / 1024.0,
                    limited ? std::to_string(kPeakLimitKiB / 1024).c_str() : "-", ok ? "ok" : "MISSED");
    }
    return missed;
}

} // namespace

// Two iterations each, since every iteration reads a million rows.
BENCHMARK(BM_Csv)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Xlsx)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Ods)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char **argv)
{
    // Each workbook benchmark is paired with BM_Csv at 35.0. The last two arguments are the child
    // side and the parent side of --peak-memory.
    return BenchPeakMemory::main(argc, argv, {{"BM_Xlsx", "BM_Csv", 35.0}, {"BM_Ods", "BM_Csv", 35.0}}, 3,
                                 peakMemoryChild, peakMemory);
}
