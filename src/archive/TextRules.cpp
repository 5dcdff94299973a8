/*
 * Implements the shared ASCII-only text rules over QStringView: trimming by codes 0–32, case
 * mapping one unit at a time, and case-folded compare and search built on std::search and
 * std::equal with a folding predicate.
 */
#include "archive/TextRules.h"

#include <algorithm>

namespace TextRules {

QStringView trimmedView(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmable(text[begin].unicode()))
        ++begin;
    while (end > begin && isTrimmable(text[end - 1].unicode()))
        --end;
    // The result views text's own storage, so it must not outlive text. Input that is entirely
    // trimmable gives an empty view.
    return text.mid(begin, end - begin);
}

QString trimmed(QStringView text)
{
    return trimmedView(text).toString();
}

bool isBlank(QStringView text)
{
    return trimmedView(text).isEmpty();
}

QString toUpperAscii(QStringView text)
{
    QString result(text.size(), Qt::Uninitialized);
    std::transform(text.begin(), text.end(), result.begin(),
                   [](QChar c) { return QChar(toUpperAscii(c.unicode())); });
    return result;
}

QString toLowerAscii(QStringView text)
{
    QString result(text.size(), Qt::Uninitialized);
    std::transform(text.begin(), text.end(), result.begin(),
                   [](QChar c) { return QChar(toLowerAscii(c.unicode())); });
    return result;
}

static bool foldedEqual(QChar a, QChar b)
{
    return toUpperAscii(a.unicode()) == toUpperAscii(b.unicode());
}

bool containsCaseFolded(QStringView haystack, QStringView needle)
{
    // The empty needle is handled here because std::search would return haystack.begin() for it,
    // which equals end() when the haystack is empty, and the function would then report false.
    if (needle.isEmpty())
        return true;
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(), foldedEqual) !=
           haystack.end();
}

bool equalsCaseFolded(QStringView a, QStringView b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), foldedEqual);
}

} // namespace TextRules
