#include "commandline/AppendCommands.h"

#include "archive/ChangeRegister.h"
#include "archive/DataLock.h"
#include "archive/DumpText.h"
#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "archive/RecordAppend.h"
#include "archive/RecordFile.h"
#include "archive/SaveFile.h"
#include "archive/SystemError.h"
#include "commandline/ToolCommands.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QList>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <algorithm>
#include <utility>
#include <vector>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace Tool {

namespace {

// The lines of a dump, one after the other: the header, then the rows, each
// checked against the layout; values() holds the last row's values.
class DumpParser
{
public:
    explicit DumpParser(const RecordLayout &layout) : m_layout(layout) {}

    // The next line, without its line feed (a carriage return before it is
    // dropped here).
    bool line(QByteArrayView line)
    {
        ++m_line;
        if (line.endsWith('\r'))
            line.chop(1);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8.decode(line);
        if (utf8.hasError())
            return fail(u"not UTF-8 text"_s);
        return m_line == 1 ? header(decoded) : row(decoded);
    }
    // After the last line: an input without a single line has no header.
    bool end() { return m_line > 0 || (++m_line, fail(u"no header line"_s)); }

    bool isRow() const { return m_line > 1; }
    // The fields the header names, in the layout's order.
    QStringList columnNames() const
    {
        std::vector<int> fields = m_columns;
        std::sort(fields.begin(), fields.end());
        QStringList names;
        for (const int field : fields)
            names.append(QString::fromLatin1(m_layout.field(field).name));
        return names;
    }
    const QList<QString> &values() const { return m_values; }
    qint64 lineNumber() const { return m_line; }
    const QString &error() const { return m_error; }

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
        m_values.resize(m_layout.fieldCount());
        return true;
    }

    bool row(QStringView line)
    {
        for (QString &value : m_values)
            value.clear();
        qsizetype column = 0;
        for (const QStringView text : line.tokenize(u'\t')) {
            if (column == qsizetype(m_columns.size()))
                return fail(u"more values than the %1 columns of the header"_s.arg(m_columns.size()));
            const int field = m_columns[std::size_t(column++)];
            if (!unescape(text, m_values[field], field) || !fits(m_values[field], field))
                return false;
        }
        if (column != qsizetype(m_columns.size()))
            return fail(u"%1 values for the %2 columns of the header"_s.arg(column).arg(m_columns.size()));
        return true;
    }

private:
    bool fail(const QString &why)
    {
        m_error = u"line %1: %2"_s.arg(m_line).arg(why);
        return false;
    }

    bool failField(int field, const QString &why)
    {
        return fail(u"%1: %2"_s.arg(QLatin1StringView(m_layout.field(field).name), why));
    }

    bool unescape(QStringView text, QString &value, int field)
    {
        qsizetype at = 0;
        if (DumpText::unescape(text, value, &at))
            return true;
        if (at + 1 == text.size())
            return failField(field, u"a backslash ends the value"_s);
        return failField(field, u"unknown escape \\%1"_s.arg(text[at + 1]));
    }

    // The value as stored: trimmed, one byte per character, within the width.
    bool fits(const QString &value, int field)
    {
        const StoredFit fit = StoredFit::of(value, m_layout.width(field));
        if (fit.kind == StoredFit::NoByte)
            return failField(field,
                             u"character U+%1 has no Windows-1252 byte"_s.arg(
                                 QString::number(uint(fit.character), 16).toUpper().rightJustified(4, u'0')));
        if (fit.kind == StoredFit::TooLong)
            return failField(
                field, u"%1 characters, the field holds %2"_s.arg(fit.length).arg(m_layout.width(field)));
        return true;
    }

    const RecordLayout &m_layout;
    std::vector<int> m_columns;
    QList<QString> m_values;
    qint64 m_line = 0;
    QString m_error;
};

// The lines of a device read in pieces of bounded size, so that an input of
// any length takes no more memory than its longest line; each piece read is
// also copied to copy when there is one.
class LineReader
{
public:
    explicit LineReader(QIODevice &in, QFileDevice *copy = nullptr) : m_in(in), m_copy(copy) {}

    // The next line without its line feed; false at the end of the input or
    // when reading (or copying) failed: failed() tells.
    bool next(QByteArrayView &line)
    {
        for (;;) {
            const qsizetype feed = m_buffer.indexOf('\n', m_start);
            if (feed >= 0) {
                line = QByteArrayView(m_buffer).sliced(m_start, feed - m_start);
                m_start = feed + 1;
                return true;
            }
            if (m_ended) {
                // The last line, when the input does not end in a line feed.
                line = QByteArrayView(m_buffer).sliced(m_start);
                m_start = m_buffer.size();
                return !line.isEmpty();
            }
            readPiece();
        }
    }
    bool failed() const { return m_failed; }
    bool copyFailed() const { return m_copyFailed; }

private:
    void readPiece()
    {
        m_buffer.remove(0, m_start);
        m_start = 0;
        const qsizetype had = m_buffer.size();
        m_buffer.resize(had + kPiece);
        const qint64 got = m_in.read(m_buffer.data() + had, kPiece);
        m_buffer.resize(had + std::max<qint64>(got, 0));
        if (got <= 0) {
            m_failed = got < 0;
            m_ended = true;
        } else if (m_copy && !SaveFile::writeAll(*m_copy, QByteArrayView(m_buffer).sliced(had))) {
            m_failed = m_copyFailed = m_ended = true;
        }
    }

    static constexpr qsizetype kPiece = qsizetype(1) << 20;
    QIODevice &m_in;
    QFileDevice *m_copy;
    QByteArray m_buffer;
    qsizetype m_start = 0;
    bool m_ended = false;
    bool m_failed = false;
    bool m_copyFailed = false;
};

// The records of the checked copy of the input appended to file, open.
// Returns the first new record's number, or 0 when nothing was appended:
// then error says why when the copy failed, else file.errorString() does.
qint64 appendCopy(const RecordLayout &layout, QFileDevice &copy, RecordFile &file, QString &error)
{
    PiecewiseAppend append(file);
    if (!copy.seek(0) || !append.begin())
        return 0;
    DumpParser parser(layout);
    LineReader lines(copy);
    QByteArrayView line;
    bool fits = true;
    while (fits && lines.next(line)) {
        fits = parser.line(line); // false only if the copy changed meanwhile
        if (fits && parser.isRow() && !append.add(parser.values()))
            return 0;
    }
    if (lines.failed() || !fits) {
        error = file.path() + u": nothing appended: cannot read the copy of the input ("_s +
                (lines.failed() ? SystemError::reasonOf(copy) : parser.error()) + u')';
        append.cancel();
        return 0;
    }
    return append.finish();
}

} // namespace

ParsedDump parseDump(const RecordLayout &layout, QByteArrayView text)
{
    ParsedDump result;
    DumpParser parser(layout);
    bool fits = true;
    while (fits && !text.isEmpty()) {
        const qsizetype feed = text.indexOf('\n');
        fits = parser.line(feed < 0 ? text : text.first(feed));
        text = feed < 0 ? QByteArrayView() : text.sliced(feed + 1);
        if (fits && parser.isRow()) {
            result.records += layout.encode(parser.values());
            ++result.count;
        }
    }
    if (!fits || !parser.end()) {
        result.errorLine = parser.lineNumber();
        result.error = parser.error();
        result.records.clear();
        result.count = 0;
    }
    return result;
}

namespace {

// The employee a work-log file is of, by its name (Lavori_Dipendente_N.pro);
// 0 for any other file.
qint64 workLogEmployee(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const QString pattern = QFileInfo(DataFiles::workLog(0, QString())).fileName();
    const qsizetype at = pattern.indexOf(u'0');
    if (!name.startsWith(pattern.left(at)) || !name.endsWith(pattern.mid(at + 1)))
        return 0;
    bool ok = false;
    const qint64 number = name.mid(at, name.size() - pattern.size() + 1).toLongLong(&ok);
    return ok && number > 0 ? number : 0;
}

} // namespace

// The input is read twice. First every line is checked, without the lock,
// while a copy of the input goes to a temporary file beside the file (a
// pipe cannot be read again): a slow input never keeps other programs from
// the shared files, and a line that does not fit is found before anything
// is written. Then, under the lock, the copy is read again and its records
// are written in pieces of bounded size as one append that stays all or
// none whatever happens to the program (RecordFile::beginAppend).
int appendRecords(const RecordLayout &layout, const QString &path, QIODevice &in, QTextStream &out,
                  QTextStream &err)
{
    // Beside the file where there is room for it, else in the temporary
    // folder (a folder where no file may be made).
    QTemporaryFile copy(QFileInfo(path).absolutePath() + u"/.vallora-append-XXXXXX"_s);
    if (!copy.open())
        copy.setFileTemplate(QDir::temp().filePath(u"vallora-append-XXXXXX"_s));
    if (!copy.isOpen() && !copy.open()) {
        err << path << u": nothing appended: cannot keep a copy of the input beside the file ("_s
            << SystemError::reasonOf(copy) << ")\n";
        return Failure;
    }
    // Gone with the program, however it ends.
    ::unlink(QFile::encodeName(copy.fileName()).constData());

    qint64 count = 0;
    QStringList columns;
    {
        DumpParser parser(layout);
        LineReader lines(in, &copy);
        QByteArrayView line;
        bool fits = true;
        while (fits && lines.next(line))
            fits = parser.line(line);
        if (lines.failed()) {
            const auto *input = qobject_cast<const QFileDevice *>(&in);
            const QString reason = lines.copyFailed() ? SystemError::reasonOf(copy)
                                   : input            ? SystemError::reasonOf(*input)
                                                      : in.errorString();
            err << path
                << (lines.copyFailed()
                        ? u": nothing appended: cannot keep a copy of the input beside the file ("_s
                        : u": nothing appended: cannot read the input ("_s)
                << reason << ")\n";
            return Failure;
        }
        if (!fits || !parser.end()) {
            err << path << u": nothing appended: "_s << parser.error() << '\n';
            return Failure;
        }
        count = parser.lineNumber() - 1;
        columns = parser.columnNames();
    }

    RecordFile file(path, layout);
    if (!file.open()) {
        err << file.errorString() << '\n';
        return Failure;
    }
    QString copyError;
    const qint64 first = count > 0 ? appendCopy(layout, copy, file, copyError) : file.count() + 1;
    const QString kept = file.keptTail();
    const bool closed = file.close();
    if (first == 0 || !closed) {
        err << (copyError.isEmpty() ? file.errorString() : copyError) << '\n';
        return Failure;
    }
    if (!kept.isEmpty())
        err << path << u": the damaged end of the file was kept in "_s << kept << '\n';
    if (count == 0) {
        out << "no records appended\n";
        return Ok;
    }
    out << u"%1 records appended, numbers %2 to %3"_s.arg(count).arg(first).arg(first + count - 1) << '\n';
    // One line in the register of the file's installation for the whole
    // append: the fields its dump gave, under the first new record's number
    // for the archive (the employee's for a work log named so, else none).
    const ::Failure told = ChangeRegister::append(
        DataLock::folderOf(path),
        {u"vallora-tool append (record %1-%2)"_s.arg(first).arg(first + count - 1),
         &layout == &EmployeeRecord::layout() ? first : workLogEmployee(path), columns});
    if (told)
        err << told.detail << u": the records are appended, the register of changes does not tell it"_s
            << '\n';
    return Ok;
}

} // namespace Tool
