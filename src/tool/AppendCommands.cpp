/*
 * Turns a tab-separated UTF-8 dump, a header line of column names followed by one line per record,
 * into encoded records of a RecordLayout, and appends them to a record file. parseDump walks the
 * text line by line and feeds DumpParser: the header fixes which field each column fills, and each
 * later line is unescaped, checked against the field's width and encoded. The first error stops
 * parsing and empties the result, so a dump is appended whole or not at all. appendRecords reads
 * the input, parses it, appends, closes the file and reports on out or err.
 */
#include "tool/AppendCommands.h"

#include "archive/RecordFile.h"
#include "archive/SystemError.h"
#include "archive/TextRules.h"
#include "archive/Windows1252.h"
#include "tool/ToolCommands.h"

#include <QFileDevice>
#include <QList>
#include <QStringDecoder>

#include <algorithm>
#include <iterator>
#include <vector>

using namespace Qt::StringLiterals;

namespace Tool {

namespace {

// The letters after a backslash and what each stands for, as escaped() writes them.
constexpr char16_t kEscaped[] = {u't', u'n', u'r', u'\\'};
// Paired by index with kEscaped: "\n" gives a newline and "\\" a single backslash.
constexpr char16_t kMeant[] = {u'\t', u'\n', u'\r', u'\\'};

// Keeps the field order fixed by the header and one reusable buffer of values; every result and
// error goes into the caller's ParsedDump.
class DumpParser
{
public:
    DumpParser(const RecordLayout &layout, ParsedDump &result) : m_layout(layout), m_result(result) {}

    // Each column name must be a field of the layout and may appear only once, e.g. a header
    // "CodFisc\tNote" makes every row fill just those two fields, in that order.
    bool header(QStringView line)
    {
        std::vector<bool> named(std::size_t(m_layout.fieldCount()), false);
        for (const QStringView name : line.tokenize(u'\t')) {
            const int field = m_layout.indexOf(name);
            if (field < 0)
                return fail(u"unknown column \"%1\""_s.arg(name));
            if (named[std::size_t(field)])
                return fail(u"column %1 named twice"_s.arg(name));
            named[std::size_t(field)] = true;
            m_columns.push_back(field);
        }
        // Sized to all fields, so row can index values by field number; fields the header leaves
        // out stay empty strings for encode.
        m_values.resize(m_layout.fieldCount());
        return true;
    }

    bool row(QStringView line)
    {
        // Cleared on every row because a header naming fewer fields than the layout leaves the
        // other values untouched.
        for (QString &value : m_values)
            value.clear();
        qsizetype column = 0;
        for (const QStringView text : line.tokenize(u'\t')) {
            // Checked before taking a value, so with two columns "a\tb\tc" fails on the third
            // value; empty parts are kept, so "a\t" counts as two values.
            if (column == qsizetype(m_columns.size()))
                return fail(u"more values than the %1 columns of the header"_s.arg(m_columns.size()));
            const int field = m_columns[std::size_t(column++)];
            if (!unescape(text, m_values[field], field) || !fits(m_values[field], field))
                return false;
        }
        // Too few values fail too, e.g. "a" under two columns gives "1 values for the 2 columns of
        // the header".
        if (column != qsizetype(m_columns.size()))
            return fail(u"%1 values for the %2 columns of the header"_s.arg(column).arg(m_columns.size()));
        // Rows are encoded as soon as they pass, and count tracks them; parseDump empties both if
        // a later line fails.
        m_result.records += m_layout.encode(m_values);
        ++m_result.count;
        return true;
    }

    void setLine(qint64 line) { m_line = line; }

    // Returns false so callers can write return fail(...) and stop at once.
    bool fail(const QString &why)
    {
        m_result.errorLine = m_line;
        m_result.error = u"line %1: %2"_s.arg(m_line).arg(why);
        return false;
    }

private:
    bool failField(int field, const QString &why)
    {
        return fail(u"%1: %2"_s.arg(QLatin1StringView(m_layout.field(field).name), why));
    }

    // "a\tb" written with a backslash and t gives a, a tab and b; a lone backslash at the end or
    // one before any other letter fails.
    bool unescape(QStringView text, QString &value, int field)
    {
        value.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] != u'\\') {
                value += text[i];
                continue;
            }
            if (++i == text.size())
                return failField(field, u"a backslash ends the value"_s);
            const char16_t *known = std::find(std::begin(kEscaped), std::end(kEscaped), text[i].unicode());
            if (known == std::end(kEscaped))
                return failField(field, u"unknown escape \\%1"_s.arg(text[i]));
            value += QChar(kMeant[known - std::begin(kEscaped)]);
        }
        return true;
    }

    // The value as stored: trimmed, one byte per character, within the width.
    bool fits(const QString &value, int field)
    {
        // Measured after trimming, as the value is stored, so "  Rossi " counts 5 characters.
        const QStringView kept = TextRules::trimmedView(value);
        qsizetype bytes = 0;
        // Counting by code point makes a surrogate pair one character, so a character outside the
        // code page is reported once with its own code.
        for (const char32_t c : kept.toUcs4()) {
            if (Windows1252::toByte(c) < 0)
                return failField(field, u"character U+%1 has no Windows-1252 byte"_s.arg(
                                            QString::number(uint(c), 16).toUpper().rightJustified(4, u'0')));
            ++bytes;
        }
        if (bytes > m_layout.width(field))
            return failField(field,
                             u"%1 characters, the field holds %2"_s.arg(bytes).arg(m_layout.width(field)));
        return true;
    }

    const RecordLayout &m_layout;
    ParsedDump &m_result;
    std::vector<int> m_columns;
    QList<QString> m_values;
    qint64 m_line = 1;
};

} // namespace

// Splits on line feeds and drops a trailing carriage return, so both kinds of line ending work; a
// final line feed adds no empty row, because the loop stops once the text is used up.
ParsedDump parseDump(const RecordLayout &layout, QByteArrayView text)
{
    ParsedDump result;
    DumpParser parser(layout, result);
    if (text.isEmpty()) {
        parser.fail(u"no header line"_s);
        return result;
    }
    qint64 number = 0;
    while (!text.isEmpty()) {
        const qsizetype feed = text.indexOf('\n');
        QByteArrayView line = feed < 0 ? text : text.first(feed);
        text = feed < 0 ? QByteArrayView() : text.sliced(feed + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        parser.setLine(++number);
        // Each line is decoded on its own, so the error reported always names the line with bad
        // bytes.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8.decode(line);
        if (utf8.hasError()) {
            parser.fail(u"not UTF-8 text"_s);
            break;
        }
        if (!(number == 1 ? parser.header(decoded) : parser.row(decoded)))
            break;
    }
    // Any failure empties the records and zeroes the count, so appendRecords never appends part of
    // a dump.
    if (!result.ok()) {
        result.records.clear();
        result.count = 0;
    }
    return result;
}

int appendRecords(const RecordLayout &layout, const QString &path, QIODevice &in, QTextStream &out,
                  QTextStream &err)
{
    const QByteArray text = in.readAll();
    const auto *input = qobject_cast<const QFileDevice *>(&in);
    const QString reason = input ? SystemError::reasonOf(*input) : in.errorString(); // told only on failure
    // Input not at its end after readAll is taken as a failed read, and nothing is parsed.
    if (!in.atEnd()) {
        err << path << u": nothing appended: cannot read the input ("_s << reason << ")\n";
        return Failure;
    }
    const ParsedDump dump = parseDump(layout, text);
    if (!dump.ok()) {
        err << path << u": nothing appended: "_s << dump.error << '\n';
        return Failure;
    }
    RecordFile file(path, layout);
    if (!file.open()) {
        err << file.errorString() << '\n';
        return Failure;
    }
    // appendEncoded gives the number of the first appended record, with 0 taken as failure; the
    // file is closed even then, and keptTail is read before closing.
    const qint64 first = file.appendEncoded(dump.records);
    const QString kept = file.keptTail();
    const bool closed = file.close();
    if (first == 0 || !closed) {
        err << file.errorString() << '\n';
        return Failure;
    }
    if (!kept.isEmpty())
        err << path << u": the damaged end of the file was kept in "_s << kept << '\n';
    // A dump with only a header still succeeds; three records appended from number 41 report "3
    // records appended, numbers 41 to 43".
    if (dump.count == 0)
        out << "no records appended\n";
    else
        out << u"%1 records appended, numbers %2 to %3"_s.arg(dump.count)
                   .arg(first)
                   .arg(first + dump.count - 1)
            << '\n';
    return Ok;
}

} // namespace Tool
