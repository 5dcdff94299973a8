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

QString comparablePlaceName(QStringView name)
{
    QString text = TextRules::trimmed(name);
    // "Roma (RM)": the province is not part of the name.
    if (text.endsWith(u')')) {
        const qsizetype open = text.lastIndexOf(u'(');
        if (open > 0)
            text.truncate(open);
    }
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    bool gap = false;
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        const char16_t u = TextRules::toUpperAscii(c.unicode());
        if ((u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')) {
            if (gap && !out.isEmpty())
                out.append(u' ');
            out.append(QChar(u));
            gap = false;
        } else {
            gap = true;
        }
    }
    return out;
}

bool placeMatches(QStringView typed, const QStringList &names)
{
    const QString wanted = comparablePlaceName(typed);
    for (const QString &name : names) {
        if (comparablePlaceName(name) == wanted)
            return true;
    }
    return false;
}

bool isForeignPlaceCode(QStringView code)
{
    return code.startsWith(u'Z');
}
