/*
 * Walks File01, File02 and File03 in that order, trims each name, skips empty ones and repeats
 * (the first keeps its place), and marks as in the folder only a name holding no slash or
 * backslash that isn't "." or "..".
 */
#include "privacy/RecordAttachments.h"

#include "archive/EmployeeRecord.h"
#include "archive/TextRules.h"

using namespace Qt::StringLiterals;

namespace RecordAttachments {

std::vector<Named> of(const EmployeeRecord &record)
{
    std::vector<Named> named;
    for (const EmployeeField field : {EmployeeField::File01, EmployeeField::File02, EmployeeField::File03}) {
        const QString name = TextRules::trimmed(record[field]);
        if (name.isEmpty() || std::any_of(named.cbegin(), named.cend(),
                                          [&name](const Named &seen) { return seen.name == name; }))
            continue;
        // A name such as "doc/a.pdf" or ".." is still listed, with inFolder false.
        const bool elsewhere =
            name.contains(u'/') || name.contains(u'\\') || name == u"."_s || name == u".."_s;
        named.push_back({name, !elsewhere});
    }
    return named;
}

} // namespace RecordAttachments
