#include "search/EmployeeSearch.h"

#include "archive/TextRules.h"
#include "archive/Windows1252.h"
#include "search/EmployeeList.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace EmployeeSearch {

namespace {

constexpr unsigned char folded(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c;
}

// A filter ready for the raw records: its text in the archive's code page
// with A–Z taken as a–z, and where its field lies in a record.
struct ByteFilter
{
    QByteArray text;
    int offset = 0;
    int width = 0;

    bool matches(const char *record) const
    {
        const auto *field = reinterpret_cast<const unsigned char *>(record + offset);
        const qsizetype length = std::min<int>(field[0], width);
        const qsizetype n = text.size();
        if (n > length)
            return false;
        const auto *value = field + 1;
        const auto *needle = reinterpret_cast<const unsigned char *>(text.constData());
        const unsigned char first = needle[0];
        for (qsizetype i = 0; i + n <= length; ++i) {
            if (folded(value[i]) != first)
                continue;
            qsizetype j = 1;
            while (j < n && folded(value[i + j]) == needle[j])
                ++j;
            if (j == n)
                return true;
        }
        return false;
    }
};

std::vector<ByteFilter> byteFilters(const Filters &filters)
{
    const RecordLayout &layout = EmployeeRecord::layout();
    std::vector<ByteFilter> result;
    for (std::size_t i = 0; i < filters.size(); ++i) {
        if (filters[i].isEmpty())
            continue;
        ByteFilter f;
        f.text = Windows1252::fromUnicode(filters[i]);
        for (char &c : f.text)
            c = char(folded(static_cast<unsigned char>(c)));
        const int field = int(kFilterFields[i]);
        f.offset = layout.offset(field);
        f.width = layout.width(field);
        result.push_back(std::move(f));
    }
    return result;
}

// Reads every whole record of the open archive from the first, raw, in one
// buffered pass; false when reading failed part of the way.
template <class Visit> bool scanRaw(ArchiveFile &file, Visit &&visit)
{
    if (!file.seek(1))
        return false;
    while (const char *record = file.readNextRaw())
        visit(file.position(), record);
    return file.position() == file.count();
}

} // namespace

int givenCount(const Filters &filters)
{
    return int(std::count_if(filters.begin(), filters.end(),
                             [](const QString &f) { return !TextRules::isBlank(f); }));
}

namespace {

// For each listed record, the last record of the archive whose line equals
// its line, from the line keys of every record (by number, from 1).
QList<qint64> lastGiving(const std::vector<qint64> &listed, const std::vector<quint64> &keys)
{
    QHash<quint64, qint64> last;
    last.reserve(qsizetype(listed.size()));
    for (const qint64 number : listed)
        last.insert(keys[std::size_t(number - 1)], number);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (const auto it = last.find(keys[i]); it != last.end())
            *it = qint64(i) + 1;
    }
    QList<qint64> numbers;
    numbers.reserve(qsizetype(listed.size()));
    for (const qint64 number : listed)
        numbers.append(last.value(keys[std::size_t(number - 1)]));
    return numbers;
}

} // namespace

Result search(const QString &archivePath, const Filters &filters)
{
    Result result;
    result.given = givenCount(filters);
    const std::vector<ByteFilter> tests = byteFilters(filters);
    const int needed = result.given;
    const int available = int(tests.size());

    ArchiveFile file(archivePath);
    EmployeeList::Scratch scratch;
    std::vector<quint64> keys;
    std::vector<qint64> listed;
    const bool read = file.open() && scanRaw(file, [&](qint64 number, const char *record) {
                          keys.push_back(EmployeeList::lineKey(record));
                          int matched = 0;
                          for (int i = 0; i < available && matched < needed; ++i) {
                              if (matched + (available - i) < needed)
                                  return;
                              if (tests[std::size_t(i)].matches(record))
                                  ++matched;
                          }
                          if (matched >= needed) {
                              result.lines.append(EmployeeList::line(record, scratch));
                              listed.push_back(number);
                          }
                      });
    // Taken while the archive is still held: nobody has written since the
    // scan.
    result.stamp = read ? file.stamp() : FileStamp();
    if (!read || !file.close()) {
        result.failure = Failure::onFile(file);
        result.lines.clear();
        result.stamp = {};
        return result;
    }
    result.numbers = lastGiving(listed, keys);
    EmployeeList::sort(result.lines, result.numbers);
    return result;
}

namespace {

// The record at the hint when the archive open as file is still as the
// search read it and that record still gives the line; false otherwise.
bool readHinted(ArchiveFile &file, QStringView wanted, const Hint &hint, Choice &choice)
{
    if (hint.number < 1 || hint.number > file.count() || !file.stamp().sameAs(hint.stamp))
        return false;
    const QByteArray record = file.readRaw(hint.number);
    EmployeeList::Scratch scratch;
    if (record.isEmpty() || TextRules::trimmedView(EmployeeList::line(record.constData(), scratch)) != wanted)
        return false;
    choice.number = hint.number;
    EmployeeRecord::layout().decode(record.constData(), choice.record.values);
    choice.direct = true;
    return true;
}

} // namespace

Choice choose(const QString &archivePath, const QString &line, const Hint &hint)
{
    Choice choice;
    const QStringView wanted = TextRules::trimmedView(line);
    ArchiveFile file(archivePath);
    EmployeeList::Scratch scratch;
    const EmployeeList::NameKey key(wanted);
    const bool read =
        file.open() &&
        (readHinted(file, wanted, hint, choice) || scanRaw(file, [&](qint64 number, const char *record) {
             if (!key.mayGive(record) ||
                 TextRules::trimmedView(EmployeeList::line(record, scratch)) != wanted)
                 return;
             choice.number = number;
             EmployeeRecord::layout().decode(record, choice.record.values);
         }));
    if (!read || !file.close())
        choice.failure = Failure::onFile(file);
    return choice;
}

} // namespace EmployeeSearch
