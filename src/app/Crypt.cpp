/*
 * Turns a password into hexadecimal text and back. Each character's low byte is XORed with the
 * high byte of a 16-bit key and written as two digits. The key is then advanced from that
 * scrambled byte, so Unscramble, which reads the same bytes, keeps its key in step.
 */
#include "app/Crypt.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstdint>

namespace Crypt {

namespace {

constexpr std::uint16_t kStartKey = 6851;
constexpr std::uint16_t kMultiplier = 39017;
constexpr std::uint16_t kAddend = 28093;

constexpr std::uint16_t nextKey(std::uint16_t key, std::uint8_t scrambled)
{
    // The sum wraps to 16 bits and the product is taken in 32 bits, where 65535 × 39017 plus the
    // addend still fits; the mask brings the result back to 16 bits.
    return std::uint16_t((std::uint16_t(scrambled + key) * std::uint32_t(kMultiplier) + kAddend) & 0xFFFF);
}

int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

} // namespace

QString Scramble(QStringView plain)
{
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    QString result;
    result.reserve(plain.size() * 2);
    std::uint16_t key = kStartKey;
    for (const QChar ch : plain) {
        // First character: the key's high byte is 6851 >> 8 = 26 (0x1A), so 'A' (0x41) becomes
        // 0x5B and is written "5B".
        const auto c = std::uint8_t((ch.unicode() & 0xFF) ^ (key >> 8));
        result.append(QChar(kHex[c >> 4]));
        result.append(QChar(kHex[c & 0xF]));
        key = nextKey(key, c);
    }
    return result;
}

std::optional<QString> Unscramble(QStringView scrambled)
{
    const qsizetype pairs = scrambled.size() / 2;
    // Up to 256 bytes stay inline; longer input grows the array. Empty or one-digit input gives an
    // empty string.
    QVarLengthArray<std::uint8_t, 256> bytes(pairs);
    for (qsizetype i = 0; i < pairs; ++i) {
        const int high = hexDigit(scrambled[2 * i].unicode());
        const int low = hexDigit(scrambled[2 * i + 1].unicode());
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes[i] = std::uint8_t(high * 16 + low);
    }
    QString result(pairs, Qt::Uninitialized);
    std::uint16_t key = kStartKey;
    for (qsizetype i = 0; i < pairs; ++i) {
        result[i] = QChar(char16_t(bytes[i] ^ (key >> 8)));
        key = nextKey(key, bytes[i]);
    }
    return result;
}

bool canStore(QStringView plain)
{
    // Code 0 and codes above 255 are refused; Scramble keeps only the low byte, so U+0101 would
    // come back as U+0001.
    return plain.size() <= kMaxLength && std::all_of(plain.begin(), plain.end(), [](QChar c) {
               return c.unicode() >= 1 && c.unicode() <= 255;
           });
}

} // namespace Crypt
