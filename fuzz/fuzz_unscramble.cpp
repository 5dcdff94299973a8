// Unscrambles arbitrary text: either a clean refusal, or a text that
// scrambles back to the input's digits.
#include "FuzzCheck.h"
#include "app/Crypt.h"
#include "archive/TextRules.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString scrambled = QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<QString> plain = Crypt::Unscramble(scrambled);
    if (plain) {
        const QString digits = TextRules::toUpperAscii(scrambled.left(scrambled.size() / 2 * 2));
        check(Crypt::Scramble(*plain) == digits);
    }
    return 0;
}
