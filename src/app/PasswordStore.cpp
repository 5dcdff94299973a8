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
    const std::optional<QString> stored = IniFile(DataFiles::passwordStore()).find(kSection, kKey);
    // A digit short of whole pairs is a store cut short, not a shorter
    // password.
    if (!stored || stored->size() % 2 != 0)
        return std::nullopt;
    const std::optional<QString> plain = Crypt::Unscramble(*stored);
    // Only what a change could have written: a password nobody could type
    // (blank, or with a character the store never takes) is a damaged store.
    if (!plain || !Crypt::canStore(*plain))
        return std::nullopt;
    const QString password = TextRules::trimmed(*plain);
    if (password.isEmpty())
        return std::nullopt;
    return password;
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
