#include "care/WorkbookReader.h"

#include "archive/SystemError.h"
#include "care/CareTexts.h"
#include "care/WorkbookTexts.h"
#include "care/ZipReason.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace WorkbookReader {

namespace {

using SheetReader::Problem;
using SheetReader::ProblemVisit;
using SheetReader::RowVisit;

constexpr QByteArrayView kZipSignature = "PK\x03\x04";
constexpr QByteArrayView kEmptyZipSignature = "PK\x05\x06";
constexpr QByteArrayView kCompoundSignature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

// The names of streams of an Office compound file, as it writes them
// (UTF-16LE): an encrypted .xlsx is an EncryptedPackage beside its
// EncryptionInfo; an .xls is a Workbook (Excel 5 and 95: a Book).
constexpr QByteArrayView kEncryptedPackage =
    QByteArrayView("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32);
constexpr QByteArrayView kWorkbookStream = QByteArrayView("W\0o\0r\0k\0b\0o\0o\0k\0", 16);
constexpr QByteArrayView kBookStream = QByteArrayView("B\0o\0o\0k\0\0\0", 10);

// Deflate packs at most about 1,030 bytes into one, and only bytes that
// repeat one value; the XML of a sheet packs far less. Beyond this an entry
// is no data but a trap.
constexpr qint64 kMostPacked = 1000;
constexpr qint64 kPackedCheckedFrom = qint64(1) << 20;
// The parts that describe the workbook (its list of sheets, their links,
// the number formats, the list of an .ods's files) are small; a sheet has
// no limit but its compression and its last row.
constexpr qint64 kLargestPart = qint64(64) << 20;
constexpr qint64 kUnlimited = std::numeric_limits<qint64>::max();
// An .ods's list of its files names a few dozen.
constexpr qint64 kLargestManifest = qint64(4) << 20;
// What the XML reader may take in for one token: a cell holds at most
// 32,767 characters, a few hundred kilobytes as XML. A text, comment or tag
// beyond this is no sheet but a way to make the reader hold it whole.
constexpr qint64 kLongestStep = qint64(16) << 20;
// A DOCTYPE is refused outright; this only bounds what an entity could
// still expand into.
constexpr int kEntityExpansionLimit = 1024;

constexpr QLatin1StringView kTableNs = QLatin1StringView("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
constexpr QLatin1StringView kTextNs = QLatin1StringView("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
constexpr QLatin1StringView kOfficeNs = QLatin1StringView("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
constexpr QByteArrayView kOdsMimeType = "application/vnd.oasis.opendocument.spreadsheet";

// What libzip reports; an entry encrypted is no damage but a password.
QString zipReason(const zip_error_t *error)
{
    switch (zip_error_code_zip(error)) {
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD:
    case ZIP_ER_ENCRNOTSUPP:
        return WorkbookTexts::protectedByPassword();
    default:
        return ZipReason::of(error);
    }
}

// A zip open for reading, from a file or from bytes in memory.
class Zip
{
public:
    bool open(const QString &path)
    {
        int code = 0;
        m_zip.reset(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
        if (!m_zip)
            m_error = ZipReason::ofCode(code);
        return bool(m_zip);
    }

    bool open(QByteArrayView bytes)
    {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t *source = zip_source_buffer_create(bytes.data(), zip_uint64_t(bytes.size()), 0, &error);
        if (source)
            m_zip.reset(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
        if (!m_zip) {
            m_error = zipReason(&error);
            if (source)
                zip_source_free(source);
        }
        zip_error_fini(&error);
        return bool(m_zip);
    }

    zip_t *handle() const { return m_zip.get(); }
    const QString &error() const { return m_error; }

    // The entry of name, letter case aside (Office's names of parts ignore
    // it).
    std::optional<zip_uint64_t> locate(const QString &name) const
    {
        const zip_int64_t index = zip_name_locate(m_zip.get(), name.toUtf8().constData(), ZIP_FL_NOCASE);
        return index < 0 ? std::nullopt : std::optional(zip_uint64_t(index));
    }

private:
    struct Closer
    {
        void operator()(zip_t *zip) const { zip_discard(zip); }
    };
    std::unique_ptr<zip_t, Closer> m_zip;
    QString m_error;
};

// One entry of a zip as a stream of bytes, never beyond the size the zip
// states for it nor beyond a limit: what would go further is an error.
class EntryDevice : public QIODevice
{
public:
    EntryDevice(const Zip &zip, zip_uint64_t index, const QString &name, qint64 limit)
        : m_zip(zip), m_index(index), m_name(name), m_limit(limit)
    {
    }
    ~EntryDevice() override
    {
        if (m_file)
            zip_fclose(m_file);
    }

    // False with error() set when the entry cannot be read.
    bool start()
    {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(m_zip.handle(), m_index, 0, &stat) != 0)
            return fail(zipReason(zip_get_error(m_zip.handle())));
        if (!(stat.valid & ZIP_STAT_SIZE) || !(stat.valid & ZIP_STAT_COMP_SIZE) ||
            !(stat.valid & ZIP_STAT_COMP_METHOD))
            return fail(CareTexts::zipInconsistent());
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
            return fail(WorkbookTexts::protectedByPassword());
        if (stat.comp_method != ZIP_CM_STORE && stat.comp_method != ZIP_CM_DEFLATE)
            return refuse(WorkbookTexts::partUnknownPacking(m_name));
        m_size = qint64(std::min<zip_uint64_t>(stat.size, zip_uint64_t(1) << 62));
        if (m_size >= kPackedCheckedFrom && m_size / kMostPacked > qint64(stat.comp_size))
            return refuse(WorkbookTexts::partPackedBeyondData(m_name));
        if (m_size > m_limit)
            return refuse(WorkbookTexts::partTooLarge(m_name, m_limit >> 20));
        m_file = zip_fopen_index(m_zip.handle(), m_index, 0);
        if (!m_file)
            return fail(zipReason(zip_get_error(m_zip.handle())));
        return QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    const QString &name() const { return m_name; }
    // The XML reader goes on to its next token: what it reads from here on
    // is one step, kLongestStep at most.
    void startStep() { m_stepStart = m_read; }
    // Why the entry could not be read to its end; empty when it could.
    const QString &error() const { return m_error; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (!m_error.isEmpty() || !m_file)
            return -1;
        // One byte more than the entry should still hold tells it holds
        // more than it states.
        const qint64 wanted = std::min(maxSize, m_size - m_read + 1);
        if (wanted <= 0)
            return 0;
        const zip_int64_t got = zip_fread(m_file, data, zip_uint64_t(wanted));
        if (got < 0) {
            fail(zipReason(zip_file_get_error(m_file)));
            return -1;
        }
        if (m_read + got > m_size) {
            fail(CareTexts::zipLargerThanStated());
            return -1;
        }
        m_read += got;
        if (m_read - m_stepStart > kLongestStep) {
            refuse(WorkbookTexts::partPieceTooLong(m_name, kLongestStep >> 20));
            return -1;
        }
        if (got == 0 && m_read != m_size) {
            fail(CareTexts::zipTruncated());
            return -1;
        }
        return got;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    // What is wrong with the zip around the entry.
    bool fail(const QString &reason)
    {
        // An entry encrypted is no damage: the workbook has a password.
        return refuse(reason == WorkbookTexts::protectedByPassword()
                          ? reason
                          : WorkbookTexts::partDamaged(m_name, reason));
    }
    // What the entry is, that it cannot be read as.
    bool refuse(const QString &why)
    {
        if (m_error.isEmpty())
            m_error = why;
        return false;
    }

    const Zip &m_zip;
    zip_uint64_t m_index;
    QString m_name;
    qint64 m_limit;
    qint64 m_size = 0;
    qint64 m_read = 0;
    qint64 m_stepStart = 0;
    zip_file_t *m_file = nullptr;
    QString m_error;
};

// An XML part of the workbook read token by token. A DOCTYPE is refused:
// no part of a workbook has one, and it is the only way to entities that
// expand.
class Part
{
public:
    Part(const Zip &zip, zip_uint64_t index, const QString &name, qint64 limit)
        : m_device(zip, index, name, limit)
    {
    }

    bool open()
    {
        if (!m_device.start())
            return false;
        m_xml.setDevice(&m_device);
        m_xml.setEntityExpansionLimit(kEntityExpansionLimit);
        return true;
    }

    QXmlStreamReader &xml() { return m_xml; }

    // The next token; false at the end of the part or at an error.
    bool next()
    {
        m_device.startStep();
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        if (token == QXmlStreamReader::DTD) {
            m_doctype = true;
            m_xml.raiseError();
            return false;
        }
        return token != QXmlStreamReader::Invalid && token != QXmlStreamReader::EndDocument;
    }

    // Why the part could not be read whole; empty when it could.
    QString failure() const
    {
        if (!m_device.error().isEmpty())
            return m_device.error();
        if (m_doctype)
            return WorkbookTexts::partWithDoctype(m_device.name());
        if (m_xml.hasError())
            return WorkbookTexts::partNotXml(m_device.name(), m_xml.lineNumber(), m_xml.errorString());
        return {};
    }

private:
    EntryDevice m_device;
    QXmlStreamReader m_xml;
    bool m_doctype = false;
};

// A cell's text, never longer than a cell can be: what goes beyond is
// dropped and noted.
class CellText
{
public:
    void clear()
    {
        m_text.clear();
        m_cut = false;
    }
    void append(QStringView text)
    {
        const qsizetype room = kLongestCell - m_text.size();
        if (text.size() > room) {
            m_cut = true;
            text = text.first(std::max<qsizetype>(room, 0));
        }
        m_text += text;
    }
    void append(QChar c, qint64 count = 1)
    {
        const qsizetype room = kLongestCell - m_text.size();
        if (count > room)
            m_cut = true;
        m_text += QString(qsizetype(std::clamp<qint64>(count, 0, room)), c);
    }
    QString &text() { return m_text; }
    bool cut() const { return m_cut; }

private:
    QString m_text;
    bool m_cut = false;
};

// The rows of a sheet as they are found, handed on one at a time: empty
// cells and rows are counted and only made when a value comes after them.
class RowSink
{
public:
    RowSink(const RowVisit &row, const ProblemVisit &problem) : m_visit(row), m_problem(problem) {}

    void begin(qint64 line)
    {
        m_line = line;
        m_next = 1;
        m_cells.clear();
        m_problems.clear();
        m_beyond = false;
    }

    qint64 line() const { return m_line; }
    // The column the next cell goes to, from 1.
    qint64 nextColumn() const { return m_next; }
    void skipTo(qint64 column) { m_next = std::max(m_next, column); }

    // text in the next count cells.
    void add(const QString &text, qint64 count = 1)
    {
        if (text.isEmpty() || count <= 0) {
            m_next = std::min(m_next + std::max<qint64>(count, 0), kEndless);
            return;
        }
        if (m_next > kMostColumns) {
            tooMany(m_next);
            m_next = std::min(m_next + count, kEndless);
            return;
        }
        while (m_cells.size() < m_next - 1)
            m_cells.append(QString());
        const qint64 fits = std::min<qint64>(count, kMostColumns - m_next + 1);
        for (qint64 i = 0; i < fits; ++i)
            m_cells.append(text);
        if (fits < count)
            tooMany(kMostColumns + 1);
        m_next = std::min(m_next + count, kEndless);
    }

    void problem(qint64 column, const QString &why) { m_problems.push_back({m_line, int(column), why}); }

    // Hands on the row count times (a repeated row), after the blank rows
    // before it; an empty row without problems is only counted. False when
    // the sheet's last row is passed.
    bool end(qint64 count = 1)
    {
        if (m_cells.isEmpty() && m_problems.empty())
            return true;
        if (m_line > kLastRow) {
            beyondLastRow();
            return false;
        }
        for (qint64 blank = m_delivered + 1; blank < m_line; ++blank) {
            QList<QString> cells{QString()};
            m_visit(blank, cells);
        }
        for (const Problem &problem : m_problems)
            m_problem(problem);
        if (m_cells.isEmpty())
            m_cells.append(QString());
        const qint64 last = std::min(m_line + count - 1, kLastRow);
        for (qint64 line = m_line; line <= last; ++line) {
            QList<QString> cells = m_cells;
            m_visit(line, cells);
        }
        m_delivered = last;
        if (m_line + count - 1 > kLastRow) {
            beyondLastRow();
            return false;
        }
        return true;
    }

    void beyondLastRow() { m_problem({0, 0, WorkbookTexts::beyondLastRow(kLastRow)}); }

private:
    static constexpr qint64 kEndless = qint64(1) << 40;

    void tooMany(qint64 column)
    {
        if (!m_beyond)
            problem(std::min<qint64>(column, std::numeric_limits<int>::max()),
                    WorkbookTexts::tooManyColumns(kMostColumns));
        m_beyond = true;
    }

    const RowVisit &m_visit;
    const ProblemVisit &m_problem;
    qint64 m_line = 0;
    qint64 m_delivered = 0;
    qint64 m_next = 1;
    bool m_beyond = false;
    QList<QString> m_cells;
    std::vector<Problem> m_problems;
};

QString dateText(const QDate &date)
{
    return date.isValid() ? date.toString(u"dd/MM/yyyy") : QString();
}

// The day of an ISO 8601 date ("1980-03-05", "1980-03-05T00:00:00"), as the
// archive writes it; empty when it is none.
QString isoDateText(QStringView text)
{
    if (text.size() < 10 || (text.size() > 10 && text[10] != u'T'))
        return {};
    return dateText(QDate::fromString(text.first(10).toString(), Qt::ISODate));
}

// A number as a spreadsheet shows it in Italian: decimal comma, points
// between thousands.
QString fixedText(double value, int decimals, int digits, bool grouping)
{
    QString text = QString::number(std::fabs(value), 'f', std::clamp(decimals, 0, 30));
    qsizetype point = text.indexOf(u'.');
    if (point < 0)
        point = text.size();
    else
        text[point] = u',';
    QString whole = text.first(point);
    if (whole == u"0"_s && digits == 0 && point < text.size())
        whole.clear();
    if (whole.size() < digits)
        whole.prepend(QString(std::min(digits, 64) - whole.size(), u'0'));
    if (grouping) {
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, u'.');
    }
    text = whole + text.sliced(point);
    const bool zero =
        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == u'0' || !c.isDigit(); });
    return value < 0 && !zero ? u'-' + text : text;
}

QString generalText(double value)
{
    if (std::fabs(value) < 1e15 && value == std::trunc(value))
        return QString::number(qint64(value));
    QString text = QString::number(value, 'g', 15).toUpper();
    text.replace(u'.', u',');
    return text;
}

// How a .xlsx shows the numbers of a style.
struct NumberFormat
{
    enum class Kind
    {
        General,
        Fixed,
        Percent,
        Date,
        Time,
    };
    Kind kind = Kind::General;
    int decimals = 0;
    int digits = 1; // at least, before the decimal comma
    bool grouping = false;
    bool seconds = false;
    bool elapsed = false; // hours beyond a day ([h])
};

NumberFormat fixedFormat(int decimals, bool grouping)
{
    NumberFormat format;
    format.kind = NumberFormat::Kind::Fixed;
    format.decimals = decimals;
    format.grouping = grouping;
    return format;
}

NumberFormat timeFormat(bool seconds, bool elapsed = false)
{
    NumberFormat format;
    format.kind = NumberFormat::Kind::Time;
    format.seconds = seconds;
    format.elapsed = elapsed;
    return format;
}

// The formats Excel numbers without writing them out.
NumberFormat builtInFormat(int id)
{
    using Kind = NumberFormat::Kind;
    switch (id) {
    case 1:
        return fixedFormat(0, false);
    case 2:
        return fixedFormat(2, false);
    case 3:
    case 37:
    case 38:
        return fixedFormat(0, true);
    case 4:
    case 39:
    case 40:
        return fixedFormat(2, true);
    case 9:
    case 10: {
        NumberFormat format = fixedFormat(id == 9 ? 0 : 2, false);
        format.kind = Kind::Percent;
        return format;
    }
    case 18:
    case 20:
        return timeFormat(false);
    case 19:
    case 21:
    case 45:
    case 47:
        return timeFormat(true);
    case 46:
        return timeFormat(true, true);
    default:
        break;
    }
    if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
        return {Kind::Date};
    return {};
}

// What a format code of a .xlsx shows: its first section, literal texts,
// colours and conditions aside.
NumberFormat customFormat(QStringView code)
{
    using Kind = NumberFormat::Kind;
    QString plain;
    bool elapsed = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u';')
            break;
        if (c == u'"') {
            const qsizetype end = code.indexOf(u'"', i + 1);
            i = end < 0 ? code.size() : end;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;
        } else if (c == u'[') {
            const qsizetype end = code.indexOf(u']', i + 1);
            const QString inside =
                code.sliced(i + 1, (end < 0 ? code.size() : end) - i - 1).toString().toLower();
            if (!inside.isEmpty() && (inside.count(inside[0]) == inside.size()) &&
                (inside[0] == u'h' || inside[0] == u'm' || inside[0] == u's')) {
                plain += inside[0];
                elapsed = true;
            }
            i = end < 0 ? code.size() : end;
        } else {
            plain += c.toLower();
        }
    }
    plain.remove(u"general"_s);
    const bool date = plain.contains(u'd') || plain.contains(u'y');
    const bool time = plain.contains(u'h') || plain.contains(u's');
    if (date || (plain.contains(u'm') && !time && !plain.contains(u'0') && !plain.contains(u'#')))
        return {Kind::Date};
    if (time)
        return timeFormat(plain.contains(u's'), elapsed);
    if (plain.contains(u'@') || plain.contains(u'e'))
        return {};
    const qsizetype point = plain.indexOf(u'.');
    const QStringView whole = QStringView(plain).first(point < 0 ? plain.size() : point);
    if (!whole.contains(u'0') && !whole.contains(u'#') && !whole.contains(u'?') && point < 0)
        return {};
    NumberFormat format;
    format.kind = plain.contains(u'%') ? Kind::Percent : Kind::Fixed;
    format.digits = int(std::min<qsizetype>(whole.count(u'0'), 64));
    format.grouping = whole.contains(u',');
    if (point >= 0) {
        for (qsizetype i = point + 1;
             i < plain.size() && (plain[i] == u'0' || plain[i] == u'#' || plain[i] == u'?'); ++i)
            ++format.decimals;
    }
    return format;
}

// A serial number of a .xlsx as a day: days since 30/12/1899, with the
// 29/02/1900 that Excel counts though it never was; since 01/01/1904 in a
// workbook that says so.
QString serialDateText(double serial, bool from1904)
{
    if (!(serial >= 1) || serial >= 2958466)
        return {};
    // Rounded to the second, as a time is shown.
    const qint64 days = qint64(std::floor(serial + 0.5 / 86400));
    if (from1904)
        return dateText(QDate(1904, 1, 1).addDays(days));
    if (days == 60)
        return u"29/02/1900"_s;
    return dateText(QDate(1899, 12, days < 60 ? 31 : 30).addDays(days));
}

QString timeText(double serial, const NumberFormat &format)
{
    if (!(serial >= 0) || serial >= 2958466)
        return {};
    qint64 seconds = qint64(std::llround(serial * 86400));
    if (!format.elapsed)
        seconds %= 86400;
    QString text = u"%1:%2"_s.arg(seconds / 3600).arg(seconds / 60 % 60, 2, 10, QChar(u'0'));
    if (format.seconds)
        text += u":%1"_s.arg(seconds % 60, 2, 10, QChar(u'0'));
    return text;
}

QString numberText(double value, const NumberFormat &format, bool from1904)
{
    using Kind = NumberFormat::Kind;
    QString text;
    switch (format.kind) {
    case Kind::General:
        break;
    case Kind::Fixed:
        text = fixedText(value, format.decimals, format.digits, format.grouping);
        break;
    case Kind::Percent:
        text = fixedText(value * 100, format.decimals, format.digits, format.grouping) + u'%';
        break;
    case Kind::Date:
        text = serialDateText(value, from1904);
        break;
    case Kind::Time:
        text = timeText(value, format);
        break;
    }
    if (text.isEmpty() || !std::isfinite(value))
        text = generalText(value);
    return text;
}

// An OOXML string's escapes of characters XML cannot hold ("_x000D_"); a
// carriage return before a line feed is Windows' line break, one in a cell.
QString unescapeOoxml(QString text)
{
    if (!text.contains(u"_x"_s))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            bool ok = false;
            const uint code = QStringView(text).sliced(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                out += QChar(char16_t(code));
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    out.replace(u"\r\n"_s, u"\n"_s);
    return out;
}

// A number of a repeat attribute: at least 1, at most a little beyond the
// sheet.
qint64 repeatOf(QStringView value)
{
    if (value.isEmpty())
        return 1;
    bool ok = false;
    const qint64 count = value.toLongLong(&ok);
    if (!ok)
        return value.size() > 0 &&
                       std::all_of(value.begin(), value.end(), [](QChar c) { return c.isDigit(); })
                   ? kLastRow + 1
                   : 1;
    return std::clamp<qint64>(count, 1, kLastRow + 1);
}

// The bytes of an entry, at most limit of them; empty when it cannot be
// read.
QByteArray entryBytes(const Zip &zip, const QString &name, qint64 limit)
{
    const std::optional<zip_uint64_t> index = zip.locate(name);
    if (!index)
        return {};
    EntryDevice device(zip, *index, name, limit);
    if (!device.start())
        return {};
    QByteArray bytes = device.readAll();
    return device.error().isEmpty() ? bytes : QByteArray();
}

Kind zipKind(const Zip &zip)
{
    if (zip.locate(u"xl/workbook.xml"_s))
        return Kind::Xlsx;
    const QByteArray mimeType = entryBytes(zip, u"mimetype"_s, 256);
    if (!mimeType.startsWith(kOdsMimeType))
        return Kind::Zip;
    // Each part of a workbook saved with a password is encrypted, and its
    // list of parts says how.
    if (entryBytes(zip, u"META-INF/manifest.xml"_s, kLargestManifest).contains("encryption-data"))
        return Kind::Protected;
    return Kind::Ods;
}

// What an Office compound file holds, by the names of its streams.
Kind compoundKind(QByteArrayView bytes, bool *encrypted, bool *workbook)
{
    *encrypted = *encrypted || bytes.indexOf(kEncryptedPackage) >= 0;
    *workbook = *workbook || bytes.indexOf(kWorkbookStream) >= 0 || bytes.indexOf(kBookStream) >= 0;
    return *encrypted ? Kind::Protected : *workbook ? Kind::OldExcel : Kind::Compound;
}

// The kind by the first bytes, before a zip is opened: Other, Zip or one of
// the compound kinds.
Kind signatureKind(QByteArrayView head)
{
    if (head.startsWith(kZipSignature) || head.startsWith(kEmptyZipSignature))
        return Kind::Zip;
    if (head.startsWith(kCompoundSignature))
        return Kind::Compound;
    return Kind::Other;
}

// A compound file's kind, reading it in pieces.
Kind compoundKind(QFile &file)
{
    constexpr qint64 kPiece = 1 << 16;
    const qint64 overlap = kEncryptedPackage.size();
    bool encrypted = false;
    bool workbook = false;
    Kind kind = Kind::Compound;
    QByteArray piece;
    file.seek(0);
    for (;;) {
        const QByteArray more = file.read(kPiece);
        if (more.isEmpty())
            return kind;
        piece = piece.right(overlap) + more;
        kind = compoundKind(piece, &encrypted, &workbook);
        if (encrypted)
            return kind;
    }
}

// The text of a .xlsx's string (a shared one, or a cell's inline one):
// each <t>, in runs or not, phonetic readings aside. The reader stands on
// the string's start and ends on its end.
void readOoxmlString(Part &part, CellText &text)
{
    QXmlStreamReader &xml = part.xml();
    int depth = 1;
    bool inText = false;
    while (depth > 0 && part.next()) {
        switch (xml.tokenType()) {
        case QXmlStreamReader::StartElement:
            if (xml.name() == u"rPh" || xml.name() == u"phoneticPr") {
                xml.skipCurrentElement();
            } else {
                ++depth;
                inText = xml.name() == u"t";
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            inText = false;
            break;
        case QXmlStreamReader::Characters:
            if (inText)
                text.append(xml.text());
            break;
        default:
            break;
        }
    }
    text.text() = unescapeOoxml(std::move(text.text()));
}

// The text of the element the reader stands on, to its end.
void readElementText(Part &part, CellText &text)
{
    QXmlStreamReader &xml = part.xml();
    int depth = 1;
    while (depth > 0 && part.next()) {
        if (xml.isStartElement())
            ++depth;
        else if (xml.isEndElement())
            --depth;
        else if (xml.isCharacters())
            text.append(xml.text());
    }
}

// The texts of a .xlsx's shared strings, one after the other in UTF-8 (a
// fraction of what one QString each would take).
class SharedStrings
{
public:
    qsizetype size() const { return qsizetype(m_ends.size()); }
    QString at(qsizetype index) const
    {
        const quint32 start = index == 0 ? 0 : m_ends[size_t(index) - 1];
        return QString::fromUtf8(m_text.constData() + start, m_ends[size_t(index)] - start);
    }
    void append(const QString &text)
    {
        m_text += text.toUtf8();
        m_ends.push_back(quint32(std::min<qsizetype>(m_text.size(), std::numeric_limits<quint32>::max())));
    }

private:
    QByteArray m_text;
    std::vector<quint32> m_ends;
};

// A relationship of a part of a .xlsx to another: its type and the other
// part's name in the zip.
struct Relationship
{
    QString type;
    QString target;
};

// The name in the zip of target, given relative to the folder of the part
// base (or to the package, for one starting with "/").
QString resolve(const QString &base, const QString &target)
{
    const QString decoded = QUrl::fromPercentEncoding(target.toUtf8());
    const QString folder = base.left(base.lastIndexOf(u'/') + 1);
    const QString path = decoded.startsWith(u'/') ? decoded.mid(1) : folder + decoded;
    QStringList parts;
    for (const QString &piece : path.split(u'/')) {
        if (piece == u".."_s) {
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (!piece.isEmpty() && piece != u"."_s) {
            parts.append(piece);
        }
    }
    return parts.join(u'/');
}

// What keeps the workbook from being read, as a problem of the whole file.
QString fileReason(const QString &why)
{
    return why == WorkbookTexts::protectedByPassword() ? why : WorkbookTexts::unreadable(why);
}

// Reads the rows of the first worksheet of a .xlsx.
class XlsxReader
{
public:
    XlsxReader(const Zip &zip, const RowVisit &row, const ProblemVisit &problem)
        : m_zip(zip), m_problem(problem), m_rows(row, problem)
    {
    }

    void read()
    {
        QString workbook = u"xl/workbook.xml"_s;
        for (const auto &[id, link] : relationshipsById(QString())) {
            if (link.type.endsWith(u"/officeDocument"_s))
                workbook = link.target;
        }
        QStringList sheetIds;
        if (!readWorkbook(workbook, &sheetIds))
            return;
        QString sharedStrings;
        QString styles;
        QHash<QString, QString> worksheets;
        for (const auto &[id, link] : relationshipsById(workbook)) {
            if (link.type.endsWith(u"/sharedStrings"_s))
                sharedStrings = link.target;
            else if (link.type.endsWith(u"/styles"_s))
                styles = link.target;
            else if (link.type.endsWith(u"/worksheet"_s))
                worksheets.insert(id, link.target);
        }
        // The first of the workbook's sheets that is a worksheet (not a
        // chart, say).
        QString sheet;
        for (const QString &id : std::as_const(sheetIds)) {
            sheet = worksheets.value(id);
            if (!sheet.isEmpty())
                break;
        }
        if (sheet.isEmpty())
            return fileProblem(WorkbookTexts::noWorksheet());
        if (!styles.isEmpty() && !readStyles(styles))
            return;
        if (!sharedStrings.isEmpty() && !readSharedStrings(sharedStrings))
            return;
        readSheet(sheet);
    }

private:
    void fileProblem(const QString &why) { m_problem({0, 0, fileReason(why)}); }

    // The part of name opened, or a problem and nothing: a missing part
    // when missing is true, else nothing at all.
    std::unique_ptr<Part> open(const QString &name, qint64 limit, bool missing = true)
    {
        const std::optional<zip_uint64_t> index = m_zip.locate(name);
        if (!index) {
            if (missing)
                fileProblem(WorkbookTexts::partMissing(name));
            return {};
        }
        auto part = std::make_unique<Part>(m_zip, *index, name, limit);
        if (!part->open()) {
            fileProblem(part->failure());
            return {};
        }
        return part;
    }

    // Reports why the part could not be read; true when it could.
    bool finish(const Part &part)
    {
        const QString failure = part.failure();
        if (!failure.isEmpty())
            fileProblem(failure);
        return failure.isEmpty();
    }

    // The relationships of the part source ("" for the package), by id in
    // their order; none when it has none or they cannot be read.
    QList<std::pair<QString, Relationship>> relationshipsById(const QString &source)
    {
        const qsizetype slash = source.lastIndexOf(u'/') + 1;
        const QString name = source.left(slash) + u"_rels/"_s + source.mid(slash) + u".rels"_s;
        QList<std::pair<QString, Relationship>> links;
        const std::unique_ptr<Part> part = open(name, kLargestPart, false);
        if (!part)
            return links;
        QXmlStreamReader &xml = part->xml();
        while (part->next()) {
            if (!xml.isStartElement() || xml.name() != u"Relationship")
                continue;
            const QXmlStreamAttributes attributes = xml.attributes();
            if (attributes.value("TargetMode"_L1) == u"External")
                continue;
            links.append({attributes.value("Id"_L1).toString(),
                          {attributes.value("Type"_L1).toString(),
                           resolve(source, attributes.value("Target"_L1).toString())}});
        }
        if (!finish(*part))
            links.clear();
        return links;
    }

    // The ids of the sheets the workbook lists, in its order, and its
    // calendar.
    bool readWorkbook(const QString &name, QStringList *sheetIds)
    {
        const std::unique_ptr<Part> part = open(name, kLargestPart);
        if (!part)
            return false;
        QXmlStreamReader &xml = part->xml();
        while (part->next()) {
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"workbookPr") {
                const QStringView date1904 = xml.attributes().value("date1904"_L1);
                m_from1904 = date1904 == u"1" || date1904 == u"true";
            } else if (xml.name() == u"sheet") {
                // r:id, in the relationships' namespace of either dialect.
                for (const QXmlStreamAttribute &attribute : xml.attributes()) {
                    if (attribute.name() == u"id" && !attribute.namespaceUri().isEmpty())
                        sheetIds->append(attribute.value().toString());
                }
            }
        }
        if (!finish(*part))
            return false;
        if (sheetIds->isEmpty()) {
            fileProblem(WorkbookTexts::noWorksheet());
            return false;
        }
        return true;
    }

    // How each style shows numbers.
    bool readStyles(const QString &name)
    {
        const std::unique_ptr<Part> part = open(name, kLargestPart, false);
        if (!part)
            return !m_zip.locate(name);
        QXmlStreamReader &xml = part->xml();
        QHash<int, NumberFormat> custom;
        bool inCellFormats = false;
        while (part->next()) {
            if (xml.isEndElement() && xml.name() == u"cellXfs")
                inCellFormats = false;
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"numFmt") {
                const QXmlStreamAttributes attributes = xml.attributes();
                custom.insert(attributes.value("numFmtId"_L1).toInt(),
                              customFormat(attributes.value("formatCode"_L1)));
            } else if (xml.name() == u"cellXfs") {
                inCellFormats = true;
            } else if (xml.name() == u"xf" && inCellFormats) {
                const int id = xml.attributes().value("numFmtId"_L1).toInt();
                m_formats.push_back(custom.contains(id) ? custom.value(id) : builtInFormat(id));
            }
        }
        return finish(*part);
    }

    bool readSharedStrings(const QString &name)
    {
        const std::unique_ptr<Part> part = open(name, kLargestSharedStrings, false);
        if (!part)
            return !m_zip.locate(name);
        QXmlStreamReader &xml = part->xml();
        CellText text;
        while (part->next()) {
            if (xml.isStartElement() && xml.name() == u"si") {
                text.clear();
                readOoxmlString(*part, text);
                // One character beyond a cell's longest tells the cell to
                // report it.
                if (text.cut())
                    text.text() += u' ';
                m_strings.append(text.text());
            }
        }
        return finish(*part);
    }

    void readSheet(const QString &name)
    {
        const std::unique_ptr<Part> part = open(name, kUnlimited);
        if (!part)
            return;
        QXmlStreamReader &xml = part->xml();
        bool inData = false;
        bool inRow = false;
        qint64 line = 0;
        while (part->next()) {
            if (xml.isStartElement()) {
                if (xml.name() == u"sheetData") {
                    inData = true;
                } else if (inData && xml.name() == u"row") {
                    const QStringView r = xml.attributes().value("r"_L1);
                    bool ok = true;
                    const qint64 number = r.isEmpty() ? line + 1 : r.toLongLong(&ok);
                    if (!ok || number < 1) {
                        m_problem({0, 0, WorkbookTexts::badRowReference(r.left(40).toString())});
                        xml.skipCurrentElement();
                    } else if (number <= line) {
                        m_problem({0, 0, WorkbookTexts::rowOutOfOrder(number, line)});
                        xml.skipCurrentElement();
                    } else if (number > kLastRow) {
                        m_rows.beyondLastRow();
                        return;
                    } else {
                        line = number;
                        m_rows.begin(line);
                        inRow = true;
                    }
                } else if (inRow && xml.name() == u"c") {
                    readCell(*part);
                } else if (inData) {
                    xml.skipCurrentElement();
                }
            } else if (xml.isEndElement()) {
                if (xml.name() == u"row" && inRow) {
                    inRow = false;
                    if (!m_rows.end())
                        return;
                } else if (xml.name() == u"sheetData") {
                    break;
                }
            }
        }
        finish(*part);
    }

    // The column of a cell reference ("B3"), or 0 when it names none.
    static qint64 columnOf(QStringView reference)
    {
        qint64 column = 0;
        qsizetype i = 0;
        for (; i < reference.size() && i < 3; ++i) {
            const char16_t c = reference[i].unicode() & ~char16_t(0x20);
            if (c < u'A' || c > u'Z')
                break;
            column = column * 26 + (c - u'A' + 1);
        }
        if (i == 0 || column > 16384 || i == reference.size())
            return 0;
        for (qsizetype d = i; d < reference.size(); ++d) {
            if (!reference[d].isDigit())
                return 0;
        }
        return column;
    }

    void readCell(Part &part)
    {
        QXmlStreamReader &xml = part.xml();
        const QXmlStreamAttributes attributes = xml.attributes();
        const QStringView reference = attributes.value("r"_L1);
        const QStringView type = attributes.value("t"_L1);
        const QStringView style = attributes.value("s"_L1);
        qint64 column = m_rows.nextColumn();
        if (!reference.isEmpty()) {
            column = columnOf(reference);
            if (column == 0) {
                m_rows.problem(0, WorkbookTexts::badCellReference(reference.left(40).toString()));
                xml.skipCurrentElement();
                return;
            }
            if (column < m_rows.nextColumn()) {
                m_rows.problem(column, WorkbookTexts::cellOutOfOrder());
                xml.skipCurrentElement();
                return;
            }
        }
        const int styleIndex = style.isEmpty() ? 0 : style.toInt();
        const bool inlineString = type == u"inlineStr";
        m_value.clear();
        bool haveValue = false;
        while (part.next()) {
            if (xml.isEndElement())
                break;
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"v" && !inlineString) {
                readElementText(part, m_value);
                haveValue = true;
            } else if (xml.name() == u"is" && inlineString) {
                readOoxmlString(part, m_value);
                haveValue = true;
            } else {
                xml.skipCurrentElement();
            }
        }
        m_rows.skipTo(column);
        QString text = haveValue ? cellText(type, styleIndex, column) : QString();
        if (text.size() > kLongestCell || m_value.cut()) {
            m_rows.problem(column, WorkbookTexts::cellTooLong(kLongestCell));
            text.truncate(kLongestCell);
        }
        m_rows.add(text);
    }

    // The text of the value just read, by the cell's type and style.
    QString cellText(QStringView type, int style, qint64 column)
    {
        QString &value = m_value.text();
        if (type == u"s") {
            bool ok = false;
            const qint64 index = value.trimmed().toLongLong(&ok);
            if (!ok || index < 0 || index >= m_strings.size()) {
                m_rows.problem(column, WorkbookTexts::missingSharedString(value.trimmed().left(20)));
                return {};
            }
            return m_strings.at(qsizetype(index));
        }
        if (type == u"inlineStr" || type == u"e")
            return value;
        if (type == u"str")
            return unescapeOoxml(value);
        if (type == u"b") {
            if (value.isEmpty())
                return {};
            return value.trimmed() == u"0"_s ? WorkbookTexts::falseValue() : WorkbookTexts::trueValue();
        }
        if (type == u"d") {
            const QString date = isoDateText(QStringView(value).trimmed());
            return date.isEmpty() ? value : date;
        }
        bool ok = false;
        const double number = QStringView(value).trimmed().toDouble(&ok);
        if (!ok)
            return value;
        const NumberFormat format =
            style >= 0 && size_t(style) < m_formats.size() ? m_formats[size_t(style)] : NumberFormat();
        return numberText(number, format, m_from1904);
    }

    const Zip &m_zip;
    const ProblemVisit &m_problem;
    RowSink m_rows;
    bool m_from1904 = false;
    std::vector<NumberFormat> m_formats;
    SharedStrings m_strings;
    CellText m_value;
};

// Reads the rows of the first table of an .ods.
class OdsReader
{
public:
    OdsReader(const Zip &zip, const RowVisit &row, const ProblemVisit &problem)
        : m_zip(zip), m_problem(problem), m_rows(row, problem)
    {
    }

    void read()
    {
        const QString name = u"content.xml"_s;
        const std::optional<zip_uint64_t> index = m_zip.locate(name);
        if (!index)
            return fileProblem(WorkbookTexts::partMissing(name));
        Part part(m_zip, *index, name, kUnlimited);
        if (!part.open())
            return fileProblem(part.failure());
        QXmlStreamReader &xml = part.xml();
        bool inSpreadsheet = false;
        bool found = false;
        while (part.next()) {
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"spreadsheet" && xml.namespaceUri() == kOfficeNs) {
                inSpreadsheet = true;
            } else if (inSpreadsheet && xml.name() == u"table" && xml.namespaceUri() == kTableNs) {
                found = true;
                if (!readTable(part))
                    return;
                break;
            }
        }
        const QString failure = part.failure();
        if (!failure.isEmpty())
            fileProblem(failure);
        else if (!found)
            fileProblem(WorkbookTexts::noWorksheet());
    }

private:
    void fileProblem(const QString &why) { m_problem({0, 0, fileReason(why)}); }

    // The rows of the table the reader stands on; false when the sheet
    // ends before the table does (beyond its last row).
    bool readTable(Part &part)
    {
        QXmlStreamReader &xml = part.xml();
        qint64 line = 1;
        while (part.next()) {
            if (xml.isEndElement()) {
                if (xml.name() == u"table" && xml.namespaceUri() == kTableNs)
                    return true;
                continue;
            }
            if (!xml.isStartElement())
                continue;
            if (xml.namespaceUri() != kTableNs) {
                xml.skipCurrentElement();
            } else if (xml.name() == u"table-row") {
                const qint64 count = repeatOf(xml.attributes().value(kTableNs, "number-rows-repeated"_L1));
                m_rows.begin(line);
                readRow(part);
                if (!m_rows.end(count))
                    return false;
                line += count;
            } else if (xml.name() != u"table-header-rows" && xml.name() != u"table-rows" &&
                       xml.name() != u"table-row-group") {
                xml.skipCurrentElement();
            }
        }
        return true;
    }

    // The cells of the row the reader stands on, to its end.
    void readRow(Part &part)
    {
        QXmlStreamReader &xml = part.xml();
        while (part.next()) {
            if (xml.isEndElement())
                return;
            if (!xml.isStartElement())
                continue;
            const bool cell = xml.namespaceUri() == kTableNs && xml.name() == u"table-cell";
            const bool covered = xml.namespaceUri() == kTableNs && xml.name() == u"covered-table-cell";
            if (!cell && !covered) {
                xml.skipCurrentElement();
                continue;
            }
            const QXmlStreamAttributes attributes = xml.attributes();
            const qint64 count = repeatOf(attributes.value(kTableNs, "number-columns-repeated"_L1));
            if (covered) {
                // What a merged cell covers is not shown.
                xml.skipCurrentElement();
                m_rows.add(QString(), count);
                continue;
            }
            const qint64 column = m_rows.nextColumn();
            m_text.clear();
            const int paragraphs = readCellText(part);
            QString text = m_text.text();
            const QStringView type = attributes.value(kOfficeNs, "value-type"_L1);
            if (type == u"date") {
                const QString date = isoDateText(attributes.value(kOfficeNs, "date-value"_L1));
                if (!date.isEmpty())
                    text = date;
            } else if (paragraphs == 0 && type == u"boolean") {
                const QStringView value = attributes.value(kOfficeNs, "boolean-value"_L1);
                text = value == u"true" ? WorkbookTexts::trueValue() : WorkbookTexts::falseValue();
            } else if (paragraphs == 0 &&
                       (type == u"float" || type == u"percentage" || type == u"currency")) {
                bool ok = false;
                const double value = attributes.value(kOfficeNs, "value"_L1).toDouble(&ok);
                if (ok)
                    text = generalText(type == u"percentage" ? value * 100 : value) +
                           (type == u"percentage" ? u"%"_s : QString());
            }
            if (m_text.cut())
                m_rows.problem(column, WorkbookTexts::cellTooLong(kLongestCell));
            m_rows.add(text, count);
        }
    }

    // The text of the cell the reader stands on, as Calc shows it: its
    // paragraphs one to a line, white space as OpenDocument lays it down
    // (a run of it is one blank, none at a paragraph's start; Calc writes
    // more blanks as <text:s>), notes and pictures left out. Returns the
    // number of paragraphs.
    int readCellText(Part &part)
    {
        QXmlStreamReader &xml = part.xml();
        int depth = 1;
        int paragraphs = 0;
        int inParagraph = 0;
        m_blank = Blank::None;
        while (depth > 0 && part.next()) {
            switch (xml.tokenType()) {
            case QXmlStreamReader::StartElement: {
                const QStringView name = xml.name();
                if (xml.namespaceUri() != kTextNs || name == u"note" || name == u"ruby-text") {
                    xml.skipCurrentElement();
                    break;
                }
                ++depth;
                if (name == u"p" || name == u"h") {
                    if (inParagraph++ == 0) {
                        if (paragraphs++ > 0)
                            m_text.append(u'\n');
                        m_blank = Blank::None;
                    }
                } else if (name == u"s") {
                    flushBlank();
                    m_text.append(u' ', repeatOf(xml.attributes().value(kTextNs, "c"_L1)));
                } else if (name == u"tab") {
                    flushBlank();
                    m_text.append(u'\t');
                } else if (name == u"line-break") {
                    flushBlank();
                    m_text.append(u'\n');
                    m_blank = Blank::None;
                }
                break;
            }
            case QXmlStreamReader::EndElement:
                --depth;
                if (xml.name() == u"p" || xml.name() == u"h") {
                    // A run of white space at the end stays one blank, as
                    // Calc reads it (and writes a blank there itself).
                    if (--inParagraph == 0)
                        flushBlank();
                }
                break;
            case QXmlStreamReader::Characters:
                if (inParagraph > 0)
                    appendCollapsed(xml.text());
                break;
            default:
                break;
            }
        }
        return paragraphs;
    }

    // Character data of a paragraph, each run of white space one blank,
    // written when anything follows it, none at the paragraph's start.
    void appendCollapsed(QStringView text)
    {
        const auto white = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; };
        qsizetype at = 0;
        while (at < text.size()) {
            qsizetype end = at;
            while (end < text.size() && !white(text[end]))
                ++end;
            if (end > at) {
                flushBlank();
                m_text.append(text.sliced(at, end - at));
                m_blank = Blank::Text;
            }
            while (end < text.size() && white(text[end]))
                ++end;
            if (end > at && white(text[end - 1]) && m_blank == Blank::Text)
                m_blank = Blank::Pending;
            at = end;
        }
    }

    void flushBlank()
    {
        if (m_blank == Blank::Pending)
            m_text.append(u' ');
        m_blank = Blank::Text;
    }

    // Where the paragraph's text stands: at its start (or after a line
    // break), after text, or after text and white space not yet written.
    enum class Blank
    {
        None,
        Text,
        Pending,
    };

    const Zip &m_zip;
    const ProblemVisit &m_problem;
    RowSink m_rows;
    CellText m_text;
    Blank m_blank = Blank::None;
};

Kind readZip(const Zip &zip, const RowVisit &row, const ProblemVisit &problem)
{
    const Kind kind = zipKind(zip);
    switch (kind) {
    case Kind::Xlsx:
        XlsxReader(zip, row, problem).read();
        break;
    case Kind::Ods:
        OdsReader(zip, row, problem).read();
        break;
    case Kind::Protected:
        problem({0, 0, WorkbookTexts::protectedByPassword()});
        break;
    default:
        problem({0, 0, WorkbookTexts::zipNotWorkbook()});
        break;
    }
    return kind;
}

void reportOther(Kind kind, const ProblemVisit &problem)
{
    switch (kind) {
    case Kind::Protected:
        return problem({0, 0, WorkbookTexts::protectedByPassword()});
    case Kind::OldExcel:
        return problem({0, 0, WorkbookTexts::oldExcel()});
    case Kind::Compound:
        return problem({0, 0, WorkbookTexts::otherCompound()});
    default:
        return problem({0, 0, WorkbookTexts::notWorkbook()});
    }
}

} // namespace

Kind kindOfBytes(QByteArrayView bytes)
{
    Kind kind = signatureKind(bytes);
    if (kind == Kind::Compound) {
        bool encrypted = false;
        bool workbook = false;
        return compoundKind(bytes, &encrypted, &workbook);
    }
    if (kind != Kind::Zip)
        return kind;
    Zip zip;
    return zip.open(bytes) ? zipKind(zip) : Kind::Zip;
}

Kind kindOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Kind::Other;
    const Kind kind = signatureKind(file.read(kCompoundSignature.size()));
    if (kind == Kind::Compound)
        return compoundKind(file);
    if (kind != Kind::Zip)
        return kind;
    file.close();
    Zip zip;
    return zip.open(path) ? zipKind(zip) : Kind::Zip;
}

Kind readBytes(QByteArrayView bytes, const RowVisit &row, const ProblemVisit &problem)
{
    if (signatureKind(bytes) != Kind::Zip) {
        const Kind kind = kindOfBytes(bytes);
        reportOther(kind, problem);
        return kind;
    }
    Zip zip;
    if (!zip.open(bytes)) {
        problem({0, 0, fileReason(zip.error())});
        return Kind::Zip;
    }
    return readZip(zip, row, problem);
}

Kind read(const QString &path, const RowVisit &row, const ProblemVisit &problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem({0, 0, CareTexts::importCannotRead(SystemError::reasonOf(file))});
        return Kind::Other;
    }
    const QByteArray head = file.read(kCompoundSignature.size());
    if (file.error() != QFileDevice::NoError) {
        problem({0, 0, CareTexts::importCannotRead(SystemError::reasonOf(file))});
        return Kind::Other;
    }
    Kind kind = signatureKind(head);
    if (kind != Kind::Zip) {
        if (kind == Kind::Compound)
            kind = compoundKind(file);
        reportOther(kind, problem);
        return kind;
    }
    file.close();
    Zip zip;
    if (!zip.open(path)) {
        problem({0, 0, fileReason(zip.error())});
        return Kind::Zip;
    }
    return readZip(zip, row, problem);
}

} // namespace WorkbookReader
