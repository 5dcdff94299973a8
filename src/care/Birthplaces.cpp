#include "care/Birthplaces.h"

#include "archive/TextRules.h"

namespace {

class NoBirthplaces final : public BirthplaceTable
{
public:
    QStringList names(QStringView) const override { return {}; }
};

} // namespace

const BirthplaceTable &BirthplaceTable::none()
{
    static const NoBirthplaces table;
    return table;
}

namespace {

// Hands each character of a place's name as it is compared to emit: letters
// and digits upper-cased, an accented letter as its letter ("ì" as "I"),
// every run of other signs as one blank between words; a trailing "(RM)"
// is left out. Stops when emit answers false; answers whether it went on.
template <class Emit> bool walkPlaceName(QStringView name, Emit emit)
{
    QStringView text = TextRules::trimmedView(name);
    if (text.endsWith(u')')) {
        const qsizetype open = text.lastIndexOf(u'(');
        if (open > 0)
            text.truncate(open);
    }
    bool started = false;
    bool gap = false;
    for (const QChar c : text) {
        char16_t u = c.unicode();
        if (u >= 0x80 && c.decompositionTag() == QChar::Canonical)
            u = c.decomposition().at(0).unicode();
        u = TextRules::toUpperAscii(u);
        if ((u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')) {
            if (gap && started && !emit(u' '))
                return false;
            if (!emit(u))
                return false;
            started = true;
            gap = false;
        } else {
            gap = true;
        }
    }
    return true;
}

} // namespace

QString comparablePlaceName(QStringView name)
{
    QString out;
    out.reserve(name.size());
    walkPlaceName(name, [&](char16_t c) {
        out.append(QChar(c));
        return true;
    });
    return out;
}

bool samePlace(QStringView typed, QStringView comparableName)
{
    qsizetype at = 0;
    const bool whole = walkPlaceName(
        typed, [&](char16_t c) { return at < comparableName.size() && comparableName[at++] == QChar(c); });
    return whole && at == comparableName.size();
}

bool isForeignPlaceCode(QStringView code)
{
    return code.startsWith(u'Z');
}
