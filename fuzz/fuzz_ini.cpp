// Parses arbitrary INI content and writes one key into it: reading never
// fails, and the key then reads back as written.
#include "FuzzCheck.h"
#include "archive/IniFile.h"

#include <cstdint>

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)IniFile::valueIn(content, u"Accesso"_s, u"Valore"_s);
    (void)IniFile::valueIn(content, u"Margini Stampa"_s, u"Superiore"_s);
    const QString value = u"4C2F0840CFB03B"_s;
    const QByteArray updated = IniFile::withValue(content, u"Margini Stampa"_s, u"Superiore"_s, value);
    check(IniFile::valueIn(updated, u"Margini Stampa"_s, u"Superiore"_s) == value);
    return 0;
}
