#include "search/EmployeeSearch.h"

#include "archive/TextRules.h"
#include "archive/Windows1252.h"
#include "search/EmployeeList.h"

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

Result search(const QString &archivePath, const Filters &filters)
{
    Result result;
    result.given = givenCount(filters);
    const std::vector<ByteFilter> tests = byteFilters(filters);
    const int needed = result.given;
    const int available = int(tests.size());

    ArchiveFile file(archivePath);
    EmployeeList::Scratch scratch;
    const bool read = file.open() && scanRaw(file, [&](qint64, const char *record) {
                          int matched = 0;
                          for (int i = 0; i < available && matched < needed; ++i) {
                              if (matched + (available - i) < needed)
                                  return;
                              if (tests[std::size_t(i)].matches(record))
                                  ++matched;
                          }
                          if (matched >= needed)
                              result.lines.append(EmployeeList::line(record, scratch));
                      });
    if (!read || !file.close()) {
        result.error = file.errorString();
        result.busy = file.isBusy();
        result.lines.clear();
        return result;
    }
    EmployeeList::sort(result.lines);
    result.ok = true;
    return result;
}

Choice choose(const QString &archivePath, const QString &line)
{
    Choice choice;
    const QStringView wanted = TextRules::trimmedView(line);
    ArchiveFile file(archivePath);
    EmployeeList::Scratch scratch;
    const EmployeeList::NameKey key(wanted);
    const bool read =
        file.open() && scanRaw(file, [&](qint64 number, const char *record) {
            if (!key.mayGive(record) || TextRules::trimmedView(EmployeeList::line(record, scratch)) != wanted)
                return;
            choice.number = number;
            EmployeeRecord::layout().decode(record, choice.record.values);
        });
    choice.ok = read && file.close();
    if (!choice.ok) {
        choice.error = file.errorString();
        choice.busy = file.isBusy();
    }
    return choice;
}

} // namespace EmployeeSearch
