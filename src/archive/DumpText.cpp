/*
 * Turns field values into the dump's one-line text and back, and builds the header line from a
 * layout. The escaping and unescaping both rest on two parallel tables, where a character's
 * position in one gives its partner in the other, so a new escape must go into both at the same
 * place.
 */
#include "archive/DumpText.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace DumpText {

namespace {

// The letters after a backslash and what each stands for.
constexpr char16_t kEscaped[] = {u't', u'n', u'r', u'\\'};
constexpr char16_t kMeant[] = {u'\t', u'\n', u'\r', u'\\'};

} // namespace

QString header(const RecordLayout &layout)
{
    QStringList names;
    for (int i = 0; i < layout.fieldCount(); ++i)
        names << QString::fromLatin1(layout.field(i).name);
    return names.join(u'\t');
}

QString escaped(QStringView value)
{
    QString result;
    result.reserve(value.size());
    for (const QChar c : value) {
        // A character found in kMeant is written as a backslash and the letter at the same index:
        // a tab, at index 0, becomes \t.
        const char16_t *meant = std::find(std::begin(kMeant), std::end(kMeant), c.unicode());
        if (meant == std::end(kMeant)) {
            result += c;
        } else {
            result += u'\\';
            result += QChar(kEscaped[meant - std::begin(kMeant)]);
        }
    }
    return result;
}

bool unescape(QStringView text, QString &value, qsizetype *badAt)
{
    value.clear();
    value.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\') {
            value += text[i];
            continue;
        }
        // A backslash that is the last character has no letter after it and is treated like an
        // unknown escape such as \x; both fail with badAt at the backslash.
        const char16_t *known =
            i + 1 < text.size() ? std::find(std::begin(kEscaped), std::end(kEscaped), text[i + 1].unicode())
                                : std::end(kEscaped);
        if (known == std::end(kEscaped)) {
            if (badAt)
                *badAt = i;
            return false;
        }
        value += QChar(kMeant[known - std::begin(kEscaped)]);
        // Skips the letter just used, so a doubled backslash followed by n gives one backslash and
        // a plain n, not a line feed.
        ++i;
    }
    return true;
}

} // namespace DumpText
