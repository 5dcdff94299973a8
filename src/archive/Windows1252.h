// Conversion between Unicode and the 8-bit code page the data files are
// written in (Windows-1252, as on the Italian systems the files come from).
#pragma once

#include <QByteArray>

#include <QString>
#include <QStringView>
#include <array>

namespace Windows1252 {

// Every byte has exactly one character: 0x00–0x7F and 0xA0–0xFF are the
// Latin-1 codes, 0x80–0x9F are the code page's own (€, ‘, ’, “, ”, –, —, Š, …);
// the five unassigned positions (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1
// control of the same code, so any byte sequence converts back unchanged.
namespace detail {
inline constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
inline constexpr std::array<char16_t, 256> kToUnicode = [] {
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[std::size_t(b)] = (b >= 0x80 && b <= 0x9F) ? kHighControls[std::size_t(b - 0x80)] : char16_t(b);
    return table;
}();
} // namespace detail

inline char16_t toUnicode(unsigned char byte)
{
    return detail::kToUnicode[byte];
}
QString toUnicode(const char *data, qsizetype size);
// The same into out, which has room for size characters. Runs of bytes
// outside 0x80–0x9F (plain and accented Latin letters) are widened sixteen
// at a time.
void toUnicode(const char *data, qsizetype size, char16_t *out);
inline QString toUnicode(const QByteArray &bytes)
{
    return toUnicode(bytes.constData(), bytes.size());
}

// The byte for a character, or -1 when the code page has none.
int toByte(char32_t codePoint);

// The byte written for a character: its own byte, otherwise a best fit (a
// letter with another accent becomes its base letter, typographic dashes,
// quotes and blanks their plain forms), otherwise '?'.
char bestFit(char32_t codePoint);

// Converts text, one byte per character (a surrogate pair is one character),
// stopping once maxBytes bytes are produced when maxBytes >= 0.
QByteArray fromUnicode(QStringView text, qsizetype maxBytes = -1);

} // namespace Windows1252
