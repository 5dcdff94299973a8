#include "app/PasswordStore.h"

#include "app/Crypt.h"
#include "archive/IniFile.h"
#include "archive/ProgramDir.h"
#include "archive/TextRules.h"

using namespace Qt::StringLiterals;

namespace {

const QString kSection = u"Accesso"_s;
const QString kKey = u"Valore"_s;

} // namespace

namespace PasswordStore {

std::optional<QString> read()
{
    const IniFile store(DataFiles::passwordStore());
    const std::optional<QString> plain = Crypt::Unscramble(store.value(kSection, kKey));
    if (!plain)
        return std::nullopt;
    return TextRules::trimmed(*plain);
}

bool write(QStringView password)
{
    IniFile store(DataFiles::passwordStore());
    return store.setValue(kSection, kKey, Crypt::Scramble(password));
}

QString normalized(QStringView typed)
{
    return TextRules::trimmed(TextRules::toUpperAscii(typed));
}

} // namespace PasswordStore
