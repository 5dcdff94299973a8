/*
 * Converts between Windows-1252 bytes and UTF-16. Decoding widens each byte to the character of
 * the same code, using SSE2 blocks where available, and takes bytes 0x80–0x9F from the single-byte
 * toUnicode. Encoding maps each code point to a byte directly, through the kExtraFits
 * replacements, or by following Unicode decompositions, and writes '?' when none of these fit.
 */
#include "archive/Windows1252.h"

#include <QChar>

#include <algorithm>
#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Windows1252 {

namespace {

using detail::kHighControls;

// One replacement: a code point and the single ASCII byte written for it.
struct Fit
{
    char32_t from;
    char to;
};

// Replacements that Unicode decomposition does not give, sorted by code point.
constexpr Fit kExtraFits[] = {
    {0x0110, 'D'}, {0x0111, 'd'}, {0x0126, 'H'},  {0x0127, 'h'},  {0x0131, 'i'},  {0x0138, 'k'},
    {0x013F, 'L'}, {0x0140, 'l'}, {0x0141, 'L'},  {0x0142, 'l'},  {0x0149, 'n'},  {0x0166, 'T'},
    {0x0167, 't'}, {0x017F, 's'}, {0x0180, 'b'},  {0x0197, 'I'},  {0x01B5, 'Z'},  {0x01B6, 'z'},
    {0x01E4, 'G'}, {0x01E5, 'g'}, {0x02B9, '\''}, {0x02BA, '"'},  {0x02BC, '\''}, {0x02C8, '\''},
    {0x02CB, '`'}, {0x02CD, '_'}, {0x02D0, ':'},  {0x2010, '-'},  {0x2011, '-'},  {0x2012, '-'},
    {0x2015, '-'}, {0x2016, '|'}, {0x2017, '_'},  {0x201B, '\''}, {0x201F, '"'},  {0x2023, '>'},
    {0x2024, '.'}, {0x2027, '-'}, {0x2032, '\''}, {0x2033, '"'},  {0x2035, '`'},  {0x2043, '-'},
    {0x2044, '/'}, {0x204E, '*'}, {0x2212, '-'},  {0x2215, '/'},  {0x2216, '\\'}, {0x2217, '*'},
    {0x2223, '|'}, {0x2236, ':'}, {0x223C, '~'},  {0x2264, '<'},  {0x2265, '>'},  {0x2500, '-'},
    {0x2502, '|'}, {0x3000, ' '},
};
// extraFit's lower_bound needs the table ordered by from, so an entry added out of order stops the
// build.
static_assert(std::is_sorted(std::begin(kExtraFits), std::end(kExtraFits),
                             [](const Fit &a, const Fit &b) { return a.from < b.from; }));

int extraFit(char32_t c)
{
    const auto it = std::lower_bound(std::begin(kExtraFits), std::end(kExtraFits), c,
                                     [](const Fit &f, char32_t v) { return f.from < v; });
    return (it != std::end(kExtraFits) && it->from == c) ? it->to : -1;
}

// These are the decomposition kinds that may be followed. Any other kind, such as a fraction or a
// circled form, ends the search.
bool singleCharacterTag(QChar::Decomposition tag)
{
    switch (tag) {
    case QChar::Canonical:
    case QChar::Font:
    case QChar::NoBreak:
    case QChar::Initial:
    case QChar::Medial:
    case QChar::Final:
    case QChar::Isolated:
    case QChar::Wide:
    case QChar::Narrow:
    case QChar::Small:
    case QChar::Compat:
        return true;
    default:
        return false;
    }
}

char32_t firstCodePoint(const QString &s)
{
    if (s.isEmpty())
        return 0;
    if (s.size() >= 2 && s[0].isHighSurrogate() && s[1].isLowSurrogate())
        return QChar::surrogateToUcs4(s[0], s[1]);
    return s[0].unicode();
}

} // namespace

QString toUnicode(const char *data, qsizetype size)
{
    QString result(size, Qt::Uninitialized);
    toUnicode(data, size, reinterpret_cast<char16_t *>(result.data()));
    return result;
}

#if defined(__SSE2__)
namespace {

// The code page's own characters among the bytes just widened at out: the
// bytes 0x80–0x9F, one bit each in own.
inline void fixOwn(const char *data, char16_t *out, unsigned own)
{
    while (own != 0) {
        // ctz gives the index of the lowest set bit, and own &= own - 1 then clears that bit, so
        // each marked byte is fixed once.
        const int at = __builtin_ctz(own);
        out[at] = toUnicode(static_cast<unsigned char>(data[at]));
        own &= own - 1;
    }
}

inline unsigned ownBytes(__m128i bytes)
{
    // Keeping the top three bits and comparing them with 0x80 selects exactly the bytes 0x80–0x9F.
    // movemask then gives one bit per byte, with the lowest bit first.
    const __m128i top3 = _mm_and_si128(bytes, _mm_set1_epi8(char(0xE0)));
    return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(top3, _mm_set1_epi8(char(0x80)))));
}

inline void widen16(const char *data, char16_t *out)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data));
    const __m128i zero = _mm_setzero_si128();
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_unpacklo_epi8(bytes, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 8), _mm_unpackhi_epi8(bytes, zero));
    fixOwn(data, out, ownBytes(bytes));
}

inline void widen8(const char *data, char16_t *out)
{
    const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(data));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_unpacklo_epi8(bytes, _mm_setzero_si128()));
    // Only the low 8 mask bits are kept, because the upper half of the register is zero after the
    // 64-bit load.
    fixOwn(data, out, ownBytes(bytes) & 0xFFu);
}

} // namespace
#endif

void toUnicode(const char *data, qsizetype size, char16_t *out)
{
#if defined(__SSE2__)
    // Every byte outside 0x80–0x9F is the character of the same code, so a
    // block of bytes is widened whole and the code page's own characters
    // are then taken from the table. Blocks may overlap at the end: they
    // write the same characters again.
    if (size >= 16) {
        // The condition i + 16 < size leaves the final block to the overlapping call below. For
        // size 20, bytes 0–15 are widened here and bytes 4–19 after the loop.
        for (qsizetype i = 0; i + 16 < size; i += 16)
            widen16(data + i, out + i);
        widen16(data + size - 16, out + size - 16);
        return;
    }
    if (size >= 8) {
        // Sizes 8 to 15 use two 8-byte blocks, one at the start and one ending at the end. For
        // size 12 they cover bytes 0–7 and 4–11.
        widen8(data, out);
        widen8(data + size - 8, out + size - 8);
        return;
    }
#endif
    for (qsizetype i = 0; i < size; ++i)
        out[i] = toUnicode(static_cast<unsigned char>(data[i]));
}

int toByte(char32_t c)
{
    // Codes below 0x80 and codes from 0xA0 to 0xFF are their own byte, so 0xE9 gives 0xE9.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    if (c > 0xFFFF)
        return -1;
    const auto it = std::find(kHighControls.begin(), kHighControls.end(), char16_t(c));
    // A match at index k of kHighControls gives the byte 0x80 + k. Anything else, including every
    // code point above 0xFFFF, gives -1.
    return it == kHighControls.end() ? -1 : int(0x80 + (it - kHighControls.begin()));
}

char bestFit(char32_t c)
{
    // Decompose step by step (é̃ → é → e) until a character of the code page
    // appears; compatibility forms count only when they stand for a single
    // character (full-width A, mathematical bold A), never for a sequence.
    for (int depth = 0; depth < 8; ++depth) {
        if (const int b = toByte(c); b >= 0)
            return char(b);
        if (const int fit = extraFit(c); fit >= 0)
            return char(fit);
        // Every Unicode space in this range becomes a plain space, so 0x2003 gives ' '.
        if (c >= 0x2000 && c <= 0x200A)
            return ' ';
        const QChar::Decomposition tag = QChar::decompositionTag(c);
        if (tag == QChar::NoDecomposition || !singleCharacterTag(tag))
            break;
        const QString d = QChar::decomposition(c);
        const char32_t first = firstCodePoint(d);
        // A canonical mapping may be a base character plus combining marks, and only its first
        // code point is kept. Other kinds must map to exactly one code point, with a surrogate
        // pair counting as one.
        const bool single = d.size() == (first > 0xFFFF ? 2 : 1);
        if (first == 0 || (tag != QChar::Canonical && !single))
            break;
        c = first;
    }
    return '?';
}

QByteArray fromUnicode(QStringView text, qsizetype maxBytes)
{
    // maxBytes < 0 means no limit. Each code point yields one byte, so text.size() bounds the
    // output in either case.
    const qsizetype limit = maxBytes < 0 ? text.size() : std::min(maxBytes, text.size());
    QByteArray result;
    result.reserve(limit);
    for (qsizetype i = 0; i < text.size() && result.size() < limit; ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            result.append(char(u));
            continue;
        }
        char32_t c = u;
        // A valid surrogate pair is joined and consumes two units for one byte. A lone surrogate
        // is treated as U+FFFD.
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(u, text[++i].unicode());
        else if (QChar::isSurrogate(u))
            c = 0xFFFD;
        result.append(bestFit(c));
    }
    return result;
}

} // namespace Windows1252
