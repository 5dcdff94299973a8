/*
 * Reads and edits INI text as a list of decoded lines. An edit touches only the lines it must, and
 * the rest are written back with the file's own encoding, byte order mark, line break and final
 * break. Every operation starts with IniText::parse and finds its place through locate or
 * sectionName; when it changes anything, it rebuilds the bytes with serialize. The member
 * functions add the file: they read under a shared DataLock and change under an exclusive one,
 * held from the read of the old content to SaveFile's write of the new.
 */
#include "archive/IniFile.h"

#include "archive/ArchiveTexts.h"
#include "archive/DataLock.h"
#include "archive/SaveFile.h"
#include "archive/SystemError.h"
#include "archive/TextRules.h"
#include "archive/Windows1252.h"

#include <QFile>
#include <QStringConverter>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

// The decoded lines of a file and how to write them back the same way.
struct IniText
{
    QStringList lines;
    bool utf8 = true;
    bool bom = false;
    // CRLF unless the file used only LF; a new or empty file gets CRLF.
    QString newline = u"\r\n"_s;
    bool finalNewline = true;

    // For the bytes a=1 CRLF b=2 CRLF, newline stays CRLF, and the split on LF gives "a=1\r",
    // "b=2\r" and an empty last piece. That piece is dropped because finalNewline is set, and the
    // '\r's are chopped, leaving two lines. Empty content gives no lines.
    static IniText parse(const QByteArray &content)
    {
        IniText text;
        QByteArrayView bytes(content);
        text.bom = bytes.startsWith(QByteArrayView(kUtf8Bom, 3));
        if (text.bom)
            bytes = bytes.sliced(3);
        QString decoded;
        if (!content.isEmpty()) {
            // Files written here are UTF-8; a file from elsewhere in the
            // 8-bit code page is read as such and kept so when rewritten.
            QStringDecoder utf8(QStringDecoder::Utf8);
            decoded = utf8.decode(bytes);
            // A byte order mark settles UTF-8 even where decoding reported errors; without one,
            // any error means the bytes are read in the 8-bit code page.
            text.utf8 = text.bom || !utf8.hasError();
            if (!text.utf8)
                decoded = Windows1252::toUnicode(bytes.data(), bytes.size());
            // A single CRLF anywhere keeps CRLF for every line written back.
            if (!decoded.contains(u"\r\n"_s) && decoded.contains(u'\n'))
                text.newline = u"\n"_s;
        }
        text.finalNewline = decoded.isEmpty() || decoded.endsWith(u'\n');
        text.lines = decoded.split(u'\n');
        if (text.finalNewline)
            text.lines.removeLast();
        for (QString &line : text.lines) {
            if (line.endsWith(u'\r'))
                line.chop(1);
        }
        return text;
    }

    QByteArray serialize() const
    {
        QString joined = lines.join(newline);
        if (finalNewline && !lines.isEmpty())
            joined += newline;
        QByteArray out;
        if (bom)
            out.append(kUtf8Bom, 3);
        out.append(utf8 ? joined.toUtf8() : Windows1252::fromUnicode(joined));
        return out;
    }
};

// The name of a "[Section]" line, or a null string for any other line.
QString sectionName(QStringView line)
{
    const QStringView t = TextRules::trimmedView(line);
    if (!t.startsWith(u'['))
        return QString();
    const qsizetype close = t.indexOf(u']');
    // Without a ']' the rest of the line is the name: '[ A b' and '[ A b ] ; x' both give 'A b'.
    const QStringView name = close < 0 ? t.sliced(1) : t.sliced(1, close - 1);
    QString result = TextRules::trimmed(name);
    // '[]' must still differ from a line that is no header, whose result is null, so an empty name
    // is made non-null.
    if (result.isNull())
        result = u""_s;
    return result;
}

// For a "Key=Value" line, the key and the position of the '='.
bool splitKey(QStringView line, QStringView &key, qsizetype &equals)
{
    const QStringView t = TextRules::trimmedView(line);
    if (t.isEmpty() || t.startsWith(u';') || t.startsWith(u'['))
        return false;
    // equals is a position in the untrimmed line, the same place findIn slices from. The key is
    // all before the first '=', trimmed, and is empty for '=x'.
    equals = line.indexOf(u'=');
    if (equals < 0)
        return false;
    key = TextRules::trimmedView(line.first(equals));
    return true;
}

struct Location
{
    qsizetype section = -1;   // line of the section header
    qsizetype key = -1;       // line of the key
    qsizetype lastEntry = -1; // last non-blank line of the section
};

Location locate(const QStringList &lines, const QString &section, const QString &key)
{
    Location loc;
    bool inside = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString name = sectionName(lines[i]);
        if (!name.isNull()) {
            if (inside)
                break; // only the first section of that name counts
            inside = TextRules::equalsCaseFolded(name, TextRules::trimmedView(section));
            if (inside)
                loc.section = loc.lastEntry = i;
            continue;
        }
        if (!inside)
            continue;
        // Blank lines do not move lastEntry: in [A], x=1, a blank, [B], a new key for A lands at
        // index 2, before the blank.
        if (!TextRules::isBlank(lines[i]))
            loc.lastEntry = i;
        QStringView k;
        qsizetype equals = 0;
        // Only the first matching key line counts; later duplicates are neither read nor changed.
        if (loc.key < 0 && splitKey(lines[i], k, equals) &&
            TextRules::equalsCaseFolded(k, TextRules::trimmedView(key)))
            loc.key = i;
    }
    return loc;
}

// Line breaks cannot be stored in a value: they would start new lines.
QString singleLine(const QString &value)
{
    QString v = value;
    v.replace(u"\r\n"_s, u" "_s);
    v.replace(u'\r', u' ');
    v.replace(u'\n', u' ');
    // Trimmed as findIn trims what it reads, so a value written reads back the same.
    return TextRules::trimmed(v);
}

} // namespace

QString IniFile::valueIn(const QByteArray &content, const QString &section, const QString &key)
{
    return findIn(content, section, key).value_or(QString());
}

std::optional<QString> IniFile::findIn(const QByteArray &content, const QString &section, const QString &key)
{
    const IniText text = IniText::parse(content);
    const Location loc = locate(text.lines, section, key);
    if (loc.key < 0)
        return std::nullopt;
    const QString &line = text.lines[loc.key];
    // Further '=' signs belong to the value: 'a=b=c' gives 'b=c'.
    return TextRules::trimmed(QStringView(line).sliced(line.indexOf(u'=') + 1));
}

QByteArray IniFile::withValue(const QByteArray &content, const QString &section, const QString &key,
                              const QString &value)
{
    IniText text = IniText::parse(content);
    const QString entry = TextRules::trimmed(key) + u'=' + singleLine(value);
    const Location loc = locate(text.lines, section, key);
    if (loc.key >= 0) {
        text.lines[loc.key] = entry;
    } else if (loc.section >= 0) {
        text.lines.insert(loc.lastEntry + 1, entry);
    } else {
        // A new section goes at the end, after one blank line unless the file is empty or already
        // ends blank.
        if (!text.lines.isEmpty() && !TextRules::isBlank(text.lines.last()))
            text.lines.append(QString());
        text.lines.append(u'[' + TextRules::trimmed(section) + u']');
        text.lines.append(entry);
    }
    text.finalNewline = true;
    return text.serialize();
}

QStringList IniFile::sectionsIn(const QByteArray &content)
{
    QStringList names;
    for (const QString &line : IniText::parse(content).lines) {
        const QString name = sectionName(line);
        if (name.isNull())
            continue;
        // Compared case-folded, keeping the first spelling: [A] then [a] gives only 'A'.
        const bool known = std::any_of(names.cbegin(), names.cend(), [&](const QString &n) {
            return TextRules::equalsCaseFolded(n, name);
        });
        if (!known)
            names.append(name);
    }
    return names;
}

QByteArray IniFile::withoutSection(const QByteArray &content, const QString &section)
{
    IniText text = IniText::parse(content);
    QStringList kept;
    bool inside = false;
    for (const QString &line : std::as_const(text.lines)) {
        const QString name = sectionName(line);
        // Each header sets inside anew, so every section of that name is dropped, not only the
        // first one that reading uses.
        if (!name.isNull())
            inside = TextRules::equalsCaseFolded(name, TextRules::trimmedView(section));
        if (!inside)
            kept.append(line);
    }
    // Blank lines left at the end, such as the one before a removed last section, go too.
    while (!kept.isEmpty() && TextRules::isBlank(kept.last()))
        kept.removeLast();
    text.lines = kept;
    text.finalNewline = true;
    return text.serialize();
}

QString IniFile::value(const QString &section, const QString &key) const
{
    return valueIn(content(), section, key);
}

std::optional<QString> IniFile::find(const QString &section, const QString &key) const
{
    bool whole = false;
    // whole is false both for a file that would not open and for one read only in part.
    const QByteArray bytes = read(&whole);
    if (!whole)
        return std::nullopt;
    return findIn(bytes, section, key);
}

QByteArray IniFile::content() const
{
    return read(nullptr);
}

QByteArray IniFile::read(bool *whole) const
{
    // Never a half-written file: a change in place by another program
    // finishes first. A lock that cannot be had leaves the read as it is.
    const DataLock lock(m_path, DataLock::Kind::Shared);
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (whole)
            *whole = false;
        return {};
    }
    QByteArray bytes = file.readAll();
    if (whole)
        *whole = file.error() == QFileDevice::NoError;
    return bytes;
}

bool IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    return setValues({{section, key, value}});
}

bool IniFile::setValues(const QList<Entry> &entries)
{
    return change([&](const QByteArray &old) {
        QByteArray content = old;
        // Each entry works on the result of the one before, so a later entry for the same key
        // wins.
        for (const Entry &entry : entries)
            content = withValue(content, entry.section, entry.key, entry.value);
        return content;
    });
}

bool IniFile::change(const std::function<QByteArray(const QByteArray &)> &edit)
{
    m_error.clear();
    // From reading the old content to writing the new one, no other program
    // changes the file: both programs' keys are kept.
    const DataLock lock(m_path, DataLock::Kind::Exclusive);
    if (!lock.held()) {
        m_error = ArchiveTexts::fileReason(m_path, lock.errorString());
        return false;
    }
    QByteArray content;
    QFile existing(m_path);
    // A missing file hands edit empty content, and the file is then created.
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly)) {
            m_error = SystemError::onFile(existing);
            return false;
        }
        content = existing.readAll();
        // Keys written over a file read only in part would lose the rest.
        if (existing.error() != QFileDevice::NoError) {
            m_error = SystemError::onFile(existing);
            return false;
        }
        existing.close();
    }
    content = edit(content);
    QString reason;
    if (!SaveFile::write(m_path, content, &reason)) {
        m_error = ArchiveTexts::fileReason(m_path, reason);
        return false;
    }
    return true;
}
