// The text rules every window and file shares: trimming of control characters
// and blanks, ASCII-only letter case, and ASCII case-folded search.
// QString::trimmed() and toUpper() follow Unicode and must not be used where
// these rules apply.
#pragma once

#include <QString>
#include <QStringView>

namespace TextRules {

// True for the characters that trimming removes: codes 0 to 32.
constexpr bool isTrimmable(char16_t c)
{
    return c <= 32;
}

QString trimmed(QStringView text);
QStringView trimmedView(QStringView text);
bool isBlank(QStringView text);

// Only a–z and A–Z change; accented letters and everything else stay as they are.
QString toUpperAscii(QStringView text);
QString toLowerAscii(QStringView text);
constexpr char16_t toUpperAscii(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
}
constexpr char16_t toLowerAscii(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
}

// Substring search and equality that ignore the case of a–z only.
bool containsCaseFolded(QStringView haystack, QStringView needle);
bool equalsCaseFolded(QStringView a, QStringView b);

} // namespace TextRules
