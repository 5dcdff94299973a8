#include "care/SheetReader.h"

#include "archive/DumpText.h"
#include "archive/EmployeeRecord.h"
#include "archive/Windows1252.h"
#include "care/CareTexts.h"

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

bool startsAsHtml(QStringView text)
{
    for (const QChar c : text) {
        if (!isHtmlSpace(c.unicode()) && c != QChar(0xFEFF))
            return c == u'<';
    }
    return false;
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

// The first table of an HTML text, row by row.
class HtmlTable
{
public:
    HtmlTable(QStringView text, const RowVisit &row) : m_text(text), m_visit(row) {}

    // False when the text holds no table.
    bool read()
    {
        while (m_at < m_text.size() && !m_done) {
            const char16_t c = m_text[m_at].unicode();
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
            while (!m_cell.isEmpty() && m_cell.back() == u' ' && m_rawBlanks > 0) {
                m_cell.chop(1);
                --m_rawBlanks;
            }
            while (m_at < m_text.size() && isHtmlSpace(m_text[m_at].unicode()))
                ++m_at;
            m_cell += u' ';
            m_rawBlanks = 0;
            return;
        }
        m_cell += QChar(c);
        m_rawBlanks = c == u' ' ? m_rawBlanks + 1 : 0;
    }

    void append(QStringView text)
    {
        if (inCell())
            m_cell += text;
        m_rawBlanks = 0;
    }

    void reference()
    {
        const qsizetype start = m_at;
        qsizetype i = m_at + 1;
        if (i < m_text.size() && m_text[i] == u'#') {
            ++i;
            const bool hex = i < m_text.size() && (m_text[i] == u'x' || m_text[i] == u'X');
            if (hex)
                ++i;
            const qsizetype digitsAt = i;
            char32_t code = 0;
            for (int digit; i < m_text.size() && (digit = digitValue(m_text[i].unicode(), hex)) >= 0; ++i)
                code = std::min<char32_t>(code * (hex ? 16 : 10) + char32_t(digit), 0x110000);
            if (i > digitsAt) {
                if (i < m_text.size() && m_text[i] == u';')
                    ++i;
                m_at = i;
                appendCode(code);
                return;
            }
        } else {
            while (i < m_text.size() &&
                   (isAsciiLetter(m_text[i].unicode()) || isAsciiDigit(m_text[i].unicode())))
                ++i;
            if (i < m_text.size() && m_text[i] == u';') {
                if (const char16_t c = namedCharacter(m_text.sliced(start + 1, i - start - 1))) {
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
        const qsizetype found = m_text.indexOf(end, m_at);
        m_at = found < 0 ? m_text.size() : found + end.size();
    }

    void markup()
    {
        const QStringView rest = m_text.sliced(m_at);
        if (rest.startsWith(u"<!--")) {
            m_at += 4;
            skipPast(u"-->");
            return;
        }
        if (rest.size() < 2 ||
            !(isAsciiLetter(rest[1].unicode()) || rest[1] == u'/' || rest[1] == u'!' || rest[1] == u'?')) {
            ++m_at;
            append(u"<");
            return;
        }
        if (rest[1] == u'!' || rest[1] == u'?') {
            skipPast(u">");
            return;
        }
        const bool closing = rest[1] == u'/';
        qsizetype i = closing ? 2 : 1;
        const qsizetype nameAt = i;
        while (i < rest.size() && (isAsciiLetter(rest[i].unicode()) || isAsciiDigit(rest[i].unicode()) ||
                                   rest[i] == u':' || rest[i] == u'-'))
            ++i;
        const QString name = rest.sliced(nameAt, i - nameAt).toString().toLower();
        // The attributes, up to the ">" outside quotes.
        const qsizetype attributesAt = i;
        char16_t quote = 0;
        while (i < rest.size() && (quote || rest[i] != u'>')) {
            if (quote && rest[i] == quote)
                quote = 0;
            else if (!quote && (rest[i] == u'"' || rest[i] == u'\''))
                quote = rest[i].unicode();
            ++i;
        }
        const QStringView attributes = rest.sliced(attributesAt, i - attributesAt);
        m_at += std::min(i + 1, rest.size());
        tag(name, closing, attributes);
    }

    void tag(const QString &name, bool closing, QStringView attributes)
    {
        if (!closing &&
            (name == u"script"_s || name == u"style"_s || name == u"title"_s || name == u"xml"_s)) {
            skipPast(u"</"_s + name);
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
                m_span = std::clamp(spanOf(attributes), 1, 1000);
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
        while (end < attributes.size() && isAsciiDigit(attributes[end].unicode()))
            ++end;
        bool ok = false;
        const int span = attributes.sliced(i, end - i).toInt(&ok);
        return ok ? span : 1;
    }

    void endCell()
    {
        if (!m_inCell)
            return;
        m_cells.append(m_cell);
        for (int i = 1; i < m_span; ++i)
            m_cells.append(QString());
        m_cell.clear();
        m_rawBlanks = 0;
        m_inCell = false;
    }

    void endRow()
    {
        endCell();
        if (!m_inRow)
            return;
        ++m_line;
        if (m_cells.isEmpty())
            m_cells.append(QString());
        m_visit(m_line, m_cells);
        m_cells.clear();
        m_inRow = false;
    }

    void endTable()
    {
        endRow();
        m_depth = 0;
        m_done = true;
    }

    QStringView m_text;
    const RowVisit &m_visit;
    qsizetype m_at = 0;
    int m_depth = 0;
    bool m_found = false;
    bool m_done = false;
    bool m_inRow = false;
    bool m_inCell = false;
    int m_span = 1;
    int m_rawBlanks = 0; // blanks at the end of m_cell that stood in the text
    qint64 m_line = 0;
    QString m_cell;
    QList<QString> m_cells;
};

// The separator the first row that is not empty uses most, outside
// quotes: tab, semicolon or comma, in that order when as many of each.
char16_t separatorOf(QStringView text)
{
    std::array<qsizetype, 3> counts{};
    constexpr std::array<char16_t, 3> kSeparators = {u'\t', u';', u','};
    qsizetype first = 0;
    while (first < text.size() && (text[first] == u'\n' || text[first] == u'\r'))
        ++first;
    bool quoted = false;
    for (const QChar c : text.sliced(first)) {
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
void readDelimited(QStringView text, char16_t separator, const RowVisit &visit, const ProblemVisit &problem)
{
    QList<QString> cells;
    QString cell;
    qint64 line = 1;
    qsizetype at = 0;
    const qsizetype size = text.size();
    while (at < size) {
        const char16_t c = text[at].unicode();
        if (c == u'"' && cell.isEmpty()) {
            // A quoted field, to its closing quote.
            ++at;
            bool closed = false;
            while (at < size) {
                if (text[at] == u'"') {
                    if (at + 1 < size && text[at + 1] == u'"') {
                        cell += u'"';
                        at += 2;
                        continue;
                    }
                    ++at;
                    closed = true;
                    break;
                }
                cell += text[at++];
            }
            if (!closed) {
                problem({line, int(cells.size()) + 1, CareTexts::importUnclosedQuote()});
                cells.append(cell);
                visit(line, cells);
                return;
            }
            continue;
        }
        ++at;
        if (c == separator) {
            cells.append(std::exchange(cell, QString()));
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && at < size && text[at] == u'\n')
                ++at;
            cells.append(std::exchange(cell, QString()));
            visit(line++, cells);
            cells.clear();
        } else {
            cell += QChar(c);
        }
    }
    if (!cells.isEmpty() || !cell.isEmpty()) {
        cells.append(cell);
        visit(line, cells);
    }
}

// vallora-tool dump's text: one line per row, tabs, backslash escapes.
void readDump(QStringView text, const RowVisit &visit, const ProblemVisit &problem)
{
    QList<QString> cells;
    qint64 line = 0;
    if (text.endsWith(u'\n'))
        text.chop(1);
    for (QStringView rowText : text.tokenize(u'\n')) {
        ++line;
        if (rowText.endsWith(u'\r'))
            rowText.chop(1);
        cells.clear();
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
            cells.append(value);
        }
        visit(line, cells);
    }
}

} // namespace

QString decode(QByteArrayView bytes, bool *utf8)
{
    const auto decodeWith = [&](QStringDecoder::Encoding encoding, qsizetype skip) {
        if (utf8)
            *utf8 = encoding == QStringDecoder::Utf8;
        QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
        return QString(decoder.decode(bytes.sliced(skip)));
    };
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return decodeWith(QStringDecoder::Utf8, 3);
    if (bytes.startsWith("\xFF\xFE"))
        return decodeWith(QStringDecoder::Utf16LE, 2);
    if (bytes.startsWith("\xFE\xFF"))
        return decodeWith(QStringDecoder::Utf16BE, 2);
    const auto asWindows1252 = [&] {
        if (utf8)
            *utf8 = false;
        return Windows1252::toUnicode(bytes.data(), bytes.size());
    };
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return asWindows1252();
    if (startsAsHtml(text) && isWindows1252(declaredCharset(bytes)))
        return asWindows1252();
    if (utf8)
        *utf8 = true;
    return text;
}

Sheet read(QByteArrayView bytes, const RowVisit &row, const ProblemVisit &problem)
{
    Sheet sheet;
    const QString text = decode(bytes, &sheet.utf8);
    if (startsAsHtml(text)) {
        sheet.format = Format::Html;
        HtmlTable table(text, row);
        if (!table.read())
            problem({0, 0, CareTexts::importNoTable()});
        return sheet;
    }
    const QString dumpHeader = DumpText::header(EmployeeRecord::layout());
    const qsizetype firstEnd = text.indexOf(u'\n');
    QStringView first = QStringView(text).first(firstEnd < 0 ? text.size() : firstEnd);
    if (first.endsWith(u'\r'))
        first.chop(1);
    if (first == dumpHeader) {
        sheet.format = Format::Dump;
        sheet.separator = u'\t';
        readDump(text, row, problem);
        return sheet;
    }
    sheet.format = Format::Delimited;
    sheet.separator = separatorOf(text);
    readDelimited(text, sheet.separator, row, problem);
    return sheet;
}

} // namespace SheetReader
