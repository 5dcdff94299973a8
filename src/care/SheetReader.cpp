#include "care/SheetReader.h"

#include "archive/DumpText.h"
#include "archive/EmployeeRecord.h"
#include "archive/Windows1252.h"
#include "care/CareTexts.h"

#include <QBuffer>
#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <iterator>

using namespace Qt::StringLiterals;

namespace SheetReader {

namespace {

bool isHtmlSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool isAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// The value of a digit of a reference, or -1.
int digitValue(char16_t c, bool hex)
{
    if (isAsciiDigit(c))
        return c - u'0';
    const char16_t lower = char16_t(c | 0x20);
    return hex && lower >= u'a' && lower <= u'f' ? lower - u'a' + 10 : -1;
}

// The charset an HTML file declares in its first bytes, lower case; empty
// when it declares none.
QByteArray declaredCharset(QByteArrayView bytes)
{
    const QByteArray head = bytes.first(std::min<qsizetype>(bytes.size(), 4096)).toByteArray().toLower();
    qsizetype at = head.indexOf("charset");
    if (at < 0)
        return {};
    at += 7;
    while (at < head.size() && (head[at] == ' ' || head[at] == '='))
        ++at;
    while (at < head.size() && (head[at] == '"' || head[at] == '\''))
        ++at;
    qsizetype end = at;
    while (end < head.size() && (std::isalnum(static_cast<unsigned char>(head[end])) || head[end] == '-' ||
                                 head[end] == '_' || head[end] == '.' || head[end] == ':'))
        ++end;
    return head.mid(at, end - at);
}

bool isWindows1252(const QByteArray &charset)
{
    static const QByteArray names[] = {"windows-1252", "cp1252",     "x-cp1252", "iso-8859-1",
                                       "iso8859-1",    "iso_8859-1", "latin1",   "us-ascii"};
    return std::find(std::begin(names), std::end(names), charset) != std::end(names);
}

// The named references of HTML 4 that a spreadsheet program writes or a
// person types: the Latin-1 letters and signs, the markup's own, and the
// typographic ones of Windows-1252.
struct Named
{
    const char16_t *name;
    char16_t character;
};

constexpr const char16_t *kLatin1Names[] = {
    u"nbsp",   u"iexcl",  u"cent",   u"pound",  u"curren", u"yen",    u"brvbar", u"sect",   u"uml",
    u"copy",   u"ordf",   u"laquo",  u"not",    u"shy",    u"reg",    u"macr",   u"deg",    u"plusmn",
    u"sup2",   u"sup3",   u"acute",  u"micro",  u"para",   u"middot", u"cedil",  u"sup1",   u"ordm",
    u"raquo",  u"frac14", u"frac12", u"frac34", u"iquest", u"Agrave", u"Aacute", u"Acirc",  u"Atilde",
    u"Auml",   u"Aring",  u"AElig",  u"Ccedil", u"Egrave", u"Eacute", u"Ecirc",  u"Euml",   u"Igrave",
    u"Iacute", u"Icirc",  u"Iuml",   u"ETH",    u"Ntilde", u"Ograve", u"Oacute", u"Ocirc",  u"Otilde",
    u"Ouml",   u"times",  u"Oslash", u"Ugrave", u"Uacute", u"Ucirc",  u"Uuml",   u"Yacute", u"THORN",
    u"szlig",  u"agrave", u"aacute", u"acirc",  u"atilde", u"auml",   u"aring",  u"aelig",  u"ccedil",
    u"egrave", u"eacute", u"ecirc",  u"euml",   u"igrave", u"iacute", u"icirc",  u"iuml",   u"eth",
    u"ntilde", u"ograve", u"oacute", u"ocirc",  u"otilde", u"ouml",   u"divide", u"oslash", u"ugrave",
    u"uacute", u"ucirc",  u"uuml",   u"yacute", u"thorn",  u"yuml",
};
static_assert(std::size(kLatin1Names) == 96);

constexpr Named kOtherNames[] = {
    {u"quot", 34},     {u"amp", 38},      {u"apos", 39},     {u"lt", 60},       {u"gt", 62},
    {u"OElig", 338},   {u"oelig", 339},   {u"Scaron", 352},  {u"scaron", 353},  {u"Yuml", 376},
    {u"fnof", 402},    {u"circ", 710},    {u"tilde", 732},   {u"ensp", 8194},   {u"emsp", 8195},
    {u"thinsp", 8201}, {u"zwnj", 8204},   {u"zwj", 8205},    {u"lrm", 8206},    {u"rlm", 8207},
    {u"ndash", 8211},  {u"mdash", 8212},  {u"lsquo", 8216},  {u"rsquo", 8217},  {u"sbquo", 8218},
    {u"ldquo", 8220},  {u"rdquo", 8221},  {u"bdquo", 8222},  {u"dagger", 8224}, {u"Dagger", 8225},
    {u"bull", 8226},   {u"hellip", 8230}, {u"permil", 8240}, {u"prime", 8242},  {u"Prime", 8243},
    {u"lsaquo", 8249}, {u"rsaquo", 8250}, {u"oline", 8254},  {u"frasl", 8260},  {u"euro", 8364},
    {u"trade", 8482},
};

// The character of a named reference, or 0 when the name is none of them.
char16_t namedCharacter(QStringView name)
{
    for (size_t i = 0; i < std::size(kLatin1Names); ++i) {
        if (name == QStringView(kLatin1Names[i]))
            return char16_t(160 + i);
    }
    for (const Named &named : kOtherNames) {
        if (name == QStringView(named.name))
            return named.character;
    }
    return 0;
}

// Bytes read from the file at a time.
constexpr qint64 kPiece = 1 << 20;
// What a sheet of employees can mean: beyond these a row or a cell is no
// data but a file made to fill the memory, and what lies beyond is left out
// with a problem.
constexpr int kMostCells = 1000;
constexpr qsizetype kLongestCell = 1 << 12;
// The longest line of a dump: every field at its longest, escaped.
constexpr qsizetype kLongestLine = 1 << 16;
// A tag longer than this is no markup but text.
constexpr qsizetype kLongestTag = 1 << 16;
// Stands in the text for a byte that is no part of valid UTF-8 in a file
// that is UTF-8 elsewhere: a noncharacter, which no sheet holds.
constexpr char16_t kInvalid = 0xFFFF;

enum class Encoding
{
    Utf8,
    Utf16LE,
    Utf16BE,
    Windows1252,
};

// UTF-8 taken apart: each character, or each byte that is no part of one,
// to the visitor, as the bytes come in pieces. A character cut by the end
// of a piece waits for the next one.
class Utf8Walker
{
public:
    // visit(code) for a character, visit(-1) for a byte that is none.
    template <class Visit> void walk(QByteArrayView bytes, bool last, Visit &&visit)
    {
        QByteArray joined;
        if (!m_carry.isEmpty()) {
            joined = std::exchange(m_carry, {}) + bytes.toByteArray();
            bytes = joined;
        }
        const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
        const qsizetype size = bytes.size();
        qsizetype at = 0;
        while (at < size) {
            const unsigned char lead = data[at];
            if (lead < 0x80) {
                visit(char32_t(lead));
                ++at;
                continue;
            }
            const int length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
            if (length == 0) {
                visit(char32_t(-1));
                ++at;
                continue;
            }
            if (at + length > size && !last) {
                // Perhaps a character the next piece ends.
                bool valid = true;
                for (qsizetype i = at + 1; i < size; ++i)
                    valid = valid && continues(lead, i - at, data[i]);
                if (valid) {
                    m_carry = QByteArray(reinterpret_cast<const char *>(data + at), size - at);
                    return;
                }
            }
            bool valid = at + length <= size;
            for (qsizetype i = at + 1; valid && i < at + length; ++i)
                valid = continues(lead, i - at, data[i]);
            if (!valid) {
                visit(char32_t(-1));
                ++at;
                continue;
            }
            char32_t code = lead & (0x7F >> length);
            for (qsizetype i = at + 1; i < at + length; ++i)
                code = (code << 6) | (data[i] & 0x3F);
            visit(code);
            at += length;
        }
    }

private:
    // Whether byte may stand at position (from 1) of a character led by lead.
    static bool continues(unsigned char lead, qsizetype position, unsigned char byte)
    {
        if (byte < 0x80 || byte > 0xBF)
            return false;
        if (position != 1)
            return true;
        switch (lead) {
        case 0xE0:
            return byte >= 0xA0; // no shorter form of a character
        case 0xED:
            return byte <= 0x9F; // no surrogate
        case 0xF0:
            return byte >= 0x90;
        case 0xF4:
            return byte <= 0x8F; // nothing beyond U+10FFFF
        default:
            return true;
        }
    }

    QByteArray m_carry;
};

// How the file is written, from its bytes: a byte-order mark tells; else
// UTF-8 when the file holds UTF-8 (every byte above 127 part of a UTF-8
// character, or some of them, the others then being faults the rows
// report); else Windows-1252. An HTML file's declared Windows-1252 or
// ISO-8859-1 is taken at its word. The whole file is read once for this,
// in pieces, and the device goes back to its start.
struct Detected
{
    Encoding encoding = Encoding::Utf8;
    qint64 skip = 0;          // the byte-order mark
    bool markInvalid = false; // UTF-8 with faults: each bad byte marked
};

Detected detect(QIODevice &device)
{
    const QByteArray head = device.peek(4096);
    if (head.startsWith("\xEF\xBB\xBF"))
        return {Encoding::Utf8, 3, false};
    if (head.startsWith("\xFF\xFE"))
        return {Encoding::Utf16LE, 2, false};
    if (head.startsWith("\xFE\xFF"))
        return {Encoding::Utf16BE, 2, false};
    const qsizetype first = head.indexOf('<');
    const bool html = first >= 0 && std::all_of(head.cbegin(), head.cbegin() + first, [](char c) {
                          return isHtmlSpace(char16_t(static_cast<unsigned char>(c)));
                      });
    if (html && isWindows1252(declaredCharset(head)))
        return {Encoding::Windows1252, 0, false};
    Utf8Walker walker;
    qint64 invalid = 0;
    qint64 characters = 0; // of more than one byte
    QByteArray piece;
    for (;;) {
        piece = device.read(kPiece);
        const bool last = piece.isEmpty();
        walker.walk(piece, last, [&](char32_t code) {
            if (code == char32_t(-1))
                ++invalid;
            else if (code >= 0x80)
                ++characters;
        });
        if (last)
            break;
    }
    device.seek(0);
    if (invalid == 0)
        return {Encoding::Utf8, 0, false};
    if (characters > 0)
        return {Encoding::Utf8, 0, true};
    return {Encoding::Windows1252, 0, false};
}

// The file's text, decoded piece by piece as the readers ask for it. It
// holds what lies from the position last released on: a reader releases
// what it has done with, so that any file takes memory for its longest row
// only. Positions are from the start of the text. Views into the text last
// until the next call that may read (has, skipTo).
class Text
{
public:
    Text(QIODevice &device, const Detected &detected)
        : m_device(device), m_encoding(detected.encoding), m_mark(detected.markInvalid)
    {
        if (detected.skip > 0)
            m_device.read(detected.skip);
        if (m_encoding == Encoding::Utf16LE)
            m_decoder = QStringDecoder(QStringDecoder::Utf16LE);
        else if (m_encoding == Encoding::Utf16BE)
            m_decoder = QStringDecoder(QStringDecoder::Utf16BE);
        else
            m_decoder = QStringDecoder(QStringDecoder::Utf8);
    }

    // Whether the text reaches position at, reading on as needed.
    bool has(qsizetype at)
    {
        while (at - m_base >= m_text.size()) {
            if (!more())
                return false;
        }
        return true;
    }
    // The character at a position has() found.
    char16_t code(qsizetype at) const { return m_text[at - m_base].unicode(); }
    QStringView view(qsizetype from, qsizetype to) const
    {
        return QStringView(m_text).sliced(from - m_base, to - from);
    }
    // Where needle is first found from position from on, or -1 when it is
    // not before the end of the text. The text it passes over is released:
    // a reader skipping to it has done with it.
    qsizetype skipTo(QStringView needle, qsizetype from)
    {
        for (;;) {
            const qsizetype found = m_text.indexOf(needle, std::max<qsizetype>(from - m_base, 0));
            if (found >= 0)
                return found + m_base;
            // All but the last characters, in which the needle may start.
            from = std::max(from, m_base + m_text.size() - needle.size() + 1);
            release(from);
            if (!more())
                return -1;
        }
    }
    // Nothing before position at will be asked for again.
    void release(qsizetype at)
    {
        const qsizetype done = at - m_base;
        if (done > 0 && (done >= m_text.size() / 2 || done >= kPiece)) {
            m_text.remove(0, std::min(done, m_text.size()));
            m_base += done;
        }
    }

private:
    bool more()
    {
        const QByteArray piece = m_device.read(kPiece);
        if (piece.isEmpty() && m_ended)
            return false;
        m_ended = piece.isEmpty();
        const qsizetype before = m_text.size();
        if (m_encoding == Encoding::Windows1252) {
            m_text.resize(before + piece.size());
            Windows1252::toUnicode(piece.constData(), piece.size(),
                                   reinterpret_cast<char16_t *>(m_text.data()) + before);
        } else if (m_mark) {
            m_walker.walk(piece, m_ended, [this](char32_t code) {
                if (code == char32_t(-1))
                    m_text += QChar(kInvalid);
                else if (code > 0xFFFF)
                    m_text += QString::fromUcs4(&code, 1);
                else
                    m_text += QChar(char16_t(code));
            });
        } else {
            m_text += m_decoder.decode(piece);
        }
        return m_text.size() > before || !m_ended;
    }

    QIODevice &m_device;
    Encoding m_encoding;
    bool m_mark;
    bool m_ended = false;
    QStringDecoder m_decoder;
    Utf8Walker m_walker;
    QString m_text;
    qsizetype m_base = 0; // the position of m_text's first character
};

bool startsAsHtml(Text &text)
{
    for (qsizetype at = 0; text.has(at); ++at) {
        const char16_t c = text.code(at);
        if (!isHtmlSpace(c) && c != 0xFEFF)
            return c == u'<';
    }
    return false;
}

// A row's cells as a reader gathers them, within the bounds of a sheet of
// employees: the cells past the most a row can mean, and the characters
// past the longest a cell can hold, are left out, each with a problem.
class RowCells
{
public:
    RowCells(const ProblemVisit &problem) : m_problem(problem) {}

    QString &cell() { return m_cell; }
    void add(char16_t c)
    {
        if (m_cell.size() < kLongestCell)
            m_cell += QChar(c);
        else
            m_cut = true;
    }
    void add(QStringView text)
    {
        const qsizetype room = kLongestCell - m_cell.size();
        if (text.size() > room)
            m_cut = true;
        m_cell += text.first(std::min(room, text.size()));
    }
    bool cellEmpty() const { return m_cell.isEmpty(); }
    // The cell gathered ends; it takes the cells after it as well.
    void endCell(qint64 line, int spanned = 1)
    {
        if (m_cut)
            m_problem({line, int(m_cells.size()) + 1, CareTexts::importCellTooLong(kLongestCell)});
        m_cut = false;
        if (m_cells.size() >= kMostCells) {
            if (!m_tooMany)
                m_problem({line, kMostCells + 1, CareTexts::importTooManyColumns(kMostCells)});
            m_tooMany = true;
            m_cell.clear();
            return;
        }
        m_cells.append(std::exchange(m_cell, QString()));
        for (int i = 1; i < spanned && m_cells.size() < kMostCells; ++i)
            m_cells.append(QString());
    }
    bool any() const { return !m_cells.isEmpty(); }
    // The row to its visitor, its cells emptied for the next one.
    void deliver(qint64 line, const RowVisit &visit)
    {
        visit(line, m_cells);
        m_cells.clear();
        m_tooMany = false;
    }

private:
    const ProblemVisit &m_problem;
    QList<QString> m_cells;
    QString m_cell;
    bool m_cut = false;
    bool m_tooMany = false;
};

// The first table of an HTML text, row by row.
class HtmlTable
{
public:
    HtmlTable(Text &text, const RowVisit &row, const ProblemVisit &problem)
        : m_text(text), m_visit(row), m_row(problem)
    {
    }

    // False when the text holds no table.
    bool read()
    {
        while (!m_done && m_text.has(m_at)) {
            const char16_t c = m_text.code(m_at);
            if (c == u'<')
                markup();
            else if (c == u'&')
                reference();
            else
                character(c);
        }
        if (m_depth > 0)
            endTable();
        return m_found;
    }

private:
    // A nested table's text goes into the cell that holds it.
    bool inCell() const { return m_depth >= 1 && m_inCell; }

    void character(char16_t c)
    {
        ++m_at;
        if (!inCell())
            return;
        // Blanks are kept as they stand (Calc writes a run of them so); a
        // run of white space with a line break or tab in it is markup's
        // layout, one blank as a browser shows it.
        if (c == u'\n' || c == u'\r' || c == u'\t' || c == u'\f') {
            QString &cell = m_row.cell();
            while (!cell.isEmpty() && cell.back() == u' ' && m_rawBlanks > 0) {
                cell.chop(1);
                --m_rawBlanks;
            }
            while (m_text.has(m_at) && isHtmlSpace(m_text.code(m_at)))
                ++m_at;
            m_row.add(u' ');
            m_rawBlanks = 0;
            return;
        }
        m_row.add(c);
        m_rawBlanks = c == u' ' ? m_rawBlanks + 1 : 0;
    }

    void append(QStringView text)
    {
        if (inCell())
            m_row.add(text);
        m_rawBlanks = 0;
    }

    bool isAt(qsizetype at, char16_t c) { return m_text.has(at) && m_text.code(at) == c; }

    void reference()
    {
        const qsizetype start = m_at;
        qsizetype i = m_at + 1;
        if (isAt(i, u'#')) {
            ++i;
            const bool hex = isAt(i, u'x') || isAt(i, u'X');
            if (hex)
                ++i;
            const qsizetype digitsAt = i;
            char32_t code = 0;
            for (int digit; m_text.has(i) && (digit = digitValue(m_text.code(i), hex)) >= 0; ++i)
                code = std::min<char32_t>(code * (hex ? 16 : 10) + char32_t(digit), 0x110000);
            if (i > digitsAt) {
                if (isAt(i, u';'))
                    ++i;
                m_at = i;
                appendCode(code);
                return;
            }
        } else {
            // Names are short: a long run of letters is no reference.
            while (i - start < 16 && m_text.has(i) &&
                   (isAsciiLetter(m_text.code(i)) || isAsciiDigit(m_text.code(i))))
                ++i;
            if (isAt(i, u';')) {
                if (const char16_t c = namedCharacter(m_text.view(start + 1, i))) {
                    m_at = i + 1;
                    append(QStringView(&c, 1));
                    return;
                }
            }
        }
        // No reference: the ampersand is itself.
        m_at = start + 1;
        append(u"&");
    }

    // A numeric reference as a browser reads it: 128 to 159 are the
    // Windows-1252 characters of those bytes.
    void appendCode(char32_t code)
    {
        if (code >= 0x80 && code <= 0x9F)
            code = Windows1252::toUnicode(static_cast<unsigned char>(code));
        if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            code = 0xFFFD;
        const char32_t one[] = {code};
        append(QString::fromUcs4(one, 1));
    }

    // Skips past the first end after m_at; to the end of the text when
    // there is none.
    void skipPast(QStringView end)
    {
        const qsizetype found = m_text.skipTo(end, m_at);
        if (found < 0)
            m_done = true;
        else
            m_at = found + end.size();
    }

    bool startsWith(qsizetype at, QStringView text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (!isAt(at + i, text[i].unicode()))
                return false;
        }
        return true;
    }

    void markup()
    {
        if (startsWith(m_at, u"<!--")) {
            m_at += 4;
            skipPast(u"-->");
            return;
        }
        const bool named =
            m_text.has(m_at + 1) && (isAsciiLetter(m_text.code(m_at + 1)) || m_text.code(m_at + 1) == u'/' ||
                                     m_text.code(m_at + 1) == u'!' || m_text.code(m_at + 1) == u'?');
        if (!named) {
            ++m_at;
            append(u"<");
            return;
        }
        if (m_text.code(m_at + 1) == u'!' || m_text.code(m_at + 1) == u'?') {
            skipPast(u">");
            return;
        }
        const bool closing = m_text.code(m_at + 1) == u'/';
        qsizetype i = m_at + (closing ? 2 : 1);
        const qsizetype nameAt = i;
        while (i - m_at < kLongestTag && m_text.has(i) &&
               (isAsciiLetter(m_text.code(i)) || isAsciiDigit(m_text.code(i)) || m_text.code(i) == u':' ||
                m_text.code(i) == u'-'))
            ++i;
        const qsizetype nameEnd = i;
        // The attributes, up to the ">" outside quotes.
        char16_t quote = 0;
        while (i - m_at < kLongestTag && m_text.has(i) && (quote || m_text.code(i) != u'>')) {
            const char16_t c = m_text.code(i);
            if (quote && c == quote)
                quote = 0;
            else if (!quote && (c == u'"' || c == u'\''))
                quote = c;
            ++i;
        }
        if (i - m_at >= kLongestTag) {
            // No tag ends here: the sign is text.
            ++m_at;
            append(u"<");
            return;
        }
        const QString name = m_text.view(nameAt, nameEnd).toString().toLower();
        const QString attributes = m_text.view(nameEnd, i).toString();
        m_at = m_text.has(i) ? i + 1 : i;
        tag(name, closing, attributes);
    }

    void tag(const QString &name, bool closing, QStringView attributes)
    {
        if (!closing &&
            (name == u"script"_s || name == u"style"_s || name == u"title"_s || name == u"xml"_s)) {
            skipPast(u"</"_s + name);
            if (!m_done)
                skipPast(u">");
            return;
        }
        if (name == u"table"_s) {
            if (closing) {
                if (m_depth == 1)
                    endTable();
                else if (m_depth > 1)
                    --m_depth;
            } else {
                ++m_depth;
                m_found = true;
            }
            return;
        }
        if (m_depth != 1) {
            if (name == u"br"_s)
                append(u"\n");
            return;
        }
        if (name == u"tr"_s) {
            endRow();
            if (!closing)
                m_inRow = true;
        } else if (name == u"td"_s || name == u"th"_s) {
            endCell();
            if (!closing) {
                m_inRow = true;
                m_inCell = true;
                m_span = std::clamp(spanOf(attributes), 1, kMostCells);
            }
        } else if (name == u"br"_s) {
            append(u"\n");
        }
    }

    // The colspan of a cell's attributes, 1 when none.
    static int spanOf(QStringView attributes)
    {
        const qsizetype at = attributes.indexOf(u"colspan", 0, Qt::CaseInsensitive);
        if (at < 0)
            return 1;
        qsizetype i = at + 7;
        while (i < attributes.size() && (isHtmlSpace(attributes[i].unicode()) || attributes[i] == u'=' ||
                                         attributes[i] == u'"' || attributes[i] == u'\''))
            ++i;
        qsizetype end = i;
        while (end < attributes.size() && end - i < 9 && isAsciiDigit(attributes[end].unicode()))
            ++end;
        bool ok = false;
        const int span = attributes.sliced(i, end - i).toInt(&ok);
        return ok ? span : 1;
    }

    void endCell()
    {
        if (!m_inCell)
            return;
        m_row.endCell(m_line + 1, m_span);
        m_rawBlanks = 0;
        m_inCell = false;
    }

    void endRow()
    {
        endCell();
        if (!m_inRow)
            return;
        ++m_line;
        if (!m_row.any())
            m_row.endCell(m_line);
        m_row.deliver(m_line, m_visit);
        m_inRow = false;
        m_text.release(m_at);
    }

    void endTable()
    {
        endRow();
        m_depth = 0;
        m_done = true;
    }

    Text &m_text;
    const RowVisit &m_visit;
    RowCells m_row;
    qsizetype m_at = 0;
    int m_depth = 0;
    bool m_found = false;
    bool m_done = false;
    bool m_inRow = false;
    bool m_inCell = false;
    int m_span = 1;
    int m_rawBlanks = 0; // blanks at the end of the cell that stood in the text
    qint64 m_line = 0;
};

// The separator the first row that is not empty uses most, outside
// quotes: tab, semicolon or comma, in that order when as many of each.
char16_t separatorOf(Text &text)
{
    std::array<qsizetype, 3> counts{};
    constexpr std::array<char16_t, 3> kSeparators = {u'\t', u';', u','};
    qsizetype at = 0;
    while (text.has(at) && (text.code(at) == u'\n' || text.code(at) == u'\r'))
        ++at;
    bool quoted = false;
    // A first row of a sheet of employees is far shorter.
    for (const qsizetype end = at + kMostCells * kLongestCell; at < end && text.has(at); ++at) {
        const char16_t c = text.code(at);
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\n' || c == u'\r'))
            break;
        else if (!quoted)
            for (size_t i = 0; i < kSeparators.size(); ++i)
                counts[i] += c == kSeparators[i] ? 1 : 0;
    }
    const auto most = std::max_element(counts.cbegin(), counts.cend());
    return *most == 0 ? u',' : kSeparators[size_t(most - counts.cbegin())];
}

// Delimited text, fields quoted as spreadsheet programs quote them. A
// quote opens a quoted field only at its start; in it a doubled quote is a
// quote; after the closing quote the field goes on as written.
void readDelimited(Text &text, char16_t separator, const RowVisit &visit, const ProblemVisit &problem)
{
    RowCells row(problem);
    qint64 line = 1;
    qsizetype at = 0;
    while (text.has(at)) {
        const char16_t c = text.code(at);
        if (c == u'"' && row.cellEmpty()) {
            // A quoted field, to its closing quote.
            ++at;
            bool closed = false;
            while (text.has(at)) {
                const char16_t inside = text.code(at);
                if (inside == u'"') {
                    if (text.has(at + 1) && text.code(at + 1) == u'"') {
                        row.add(u'"');
                        at += 2;
                        continue;
                    }
                    ++at;
                    closed = true;
                    break;
                }
                row.add(inside);
                ++at;
                if ((at & 0xFFFF) == 0)
                    text.release(at); // a field of many lines
            }
            if (!closed) {
                problem({line, int(row.any() ? 2 : 1), CareTexts::importUnclosedQuote()});
                row.endCell(line);
                row.deliver(line, visit);
                return;
            }
            continue;
        }
        ++at;
        if (c == separator) {
            row.endCell(line);
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && text.has(at) && text.code(at) == u'\n')
                ++at;
            row.endCell(line);
            row.deliver(line++, visit);
            text.release(at);
        } else {
            row.add(c);
        }
    }
    if (row.any() || !row.cellEmpty()) {
        row.endCell(line);
        row.deliver(line, visit);
    }
}

// vallora-tool dump's text: one line per row, tabs, backslash escapes.
void readDump(Text &text, const RowVisit &visit, const ProblemVisit &problem)
{
    RowCells row(problem);
    qint64 line = 0;
    qsizetype at = 0;
    while (text.has(at)) {
        qsizetype end = at;
        while (end - at < kLongestLine && text.has(end) && text.code(end) != u'\n')
            ++end;
        ++line;
        if (end - at >= kLongestLine) {
            problem({line, 0, CareTexts::importLineTooLong(kLongestLine)});
            while (text.has(end) && text.code(end) != u'\n') {
                if ((++end & 0xFFFF) == 0)
                    text.release(end);
            }
            at = end + 1;
            text.release(at);
            continue;
        }
        const bool last = !text.has(end);
        QStringView rowText = text.view(at, end);
        if (rowText.endsWith(u'\r'))
            rowText.chop(1);
        int column = 0;
        for (const QStringView field : rowText.tokenize(u'\t')) {
            ++column;
            QString value;
            qsizetype badAt = 0;
            if (line > 1 && !DumpText::unescape(field, value, &badAt)) {
                problem({line, column,
                         badAt + 1 < field.size()
                             ? CareTexts::importUnknownEscape(field.mid(badAt, 2).toString())
                             : CareTexts::importBackslashAtEnd()});
                value = field.toString();
            } else if (line == 1) {
                value = field.toString();
            }
            row.add(value);
            row.endCell(line);
        }
        row.deliver(line, visit);
        at = end + 1;
        text.release(at);
        if (last)
            break;
    }
}

// The row's cells to visit, each byte that is no part of the file's UTF-8
// a problem of its cell first.
RowVisit markingInvalid(const RowVisit &visit, const ProblemVisit &problem)
{
    return [&visit, &problem](qint64 line, QList<QString> &cells) {
        for (qsizetype i = 0; i < cells.size(); ++i) {
            if (cells[i].contains(QChar(kInvalid)))
                problem({line, int(i) + 1, CareTexts::importInvalidUtf8()});
        }
        visit(line, cells);
    };
}

} // namespace

Sheet read(QIODevice &device, const RowVisit &row, const ProblemVisit &problem)
{
    Sheet sheet;
    const Detected detected = detect(device);
    sheet.utf8 = detected.encoding == Encoding::Utf8;
    Text text(device, detected);
    const RowVisit visit = detected.markInvalid ? markingInvalid(row, problem) : row;
    if (startsAsHtml(text)) {
        sheet.format = Format::Html;
        HtmlTable table(text, visit, problem);
        if (!table.read())
            problem({0, 0, CareTexts::importNoTable()});
        return sheet;
    }
    const QString dumpHeader = DumpText::header(EmployeeRecord::layout());
    qsizetype firstEnd = 0;
    while (firstEnd <= dumpHeader.size() + 1 && text.has(firstEnd) && text.code(firstEnd) != u'\n')
        ++firstEnd;
    QStringView first = text.has(0) ? text.view(0, firstEnd) : QStringView();
    if (first.endsWith(u'\r'))
        first.chop(1);
    if (first == dumpHeader) {
        sheet.format = Format::Dump;
        sheet.separator = u'\t';
        readDump(text, visit, problem);
        return sheet;
    }
    sheet.format = Format::Delimited;
    sheet.separator = separatorOf(text);
    readDelimited(text, sheet.separator, visit, problem);
    return sheet;
}

Sheet read(QByteArrayView bytes, const RowVisit &row, const ProblemVisit &problem)
{
    QByteArray data = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return read(buffer, row, problem);
}

} // namespace SheetReader
