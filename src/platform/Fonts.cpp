/*
 * Maps four font names to the families used in their place, both in Qt's substitution table and
 * directly for the fonts built here. install registers each pair once per process through
 * std::call_once. familyFor and the four builders read the same table and do not need install to
 * have run first.
 */
#include "platform/Fonts.h"

#include <mutex>

using namespace Qt::StringLiterals;

namespace Fonts {

namespace {

struct Mapping
{
    QString name;
    QString family;
};

const Mapping &mapping(int index)
{
    static const Mapping mappings[] = {
        {u"Verdana"_s, u"DejaVu Sans"_s},
        {u"Tahoma"_s, u"DejaVu Sans"_s},
        {u"Arial"_s, u"Liberation Sans"_s},
        {u"Courier New"_s, u"Liberation Mono"_s},
    };
    return mappings[index];
}

// Must equal the number of entries in mappings, because mapping(i) indexes the array without a
// check.
constexpr int mappingCount = 4;

QFont font(const QString &family, int pointSize, bool bold)
{
    return QFont(family, pointSize, bold ? QFont::Bold : QFont::Normal);
}

} // namespace

void install()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int i = 0; i < mappingCount; ++i)
            QFont::insertSubstitution(mapping(i).name, mapping(i).family);
    });
}

QString familyFor(const QString &name)
{
    for (int i = 0; i < mappingCount; ++i) {
        // Case is ignored, so "verdana" also gives DejaVu Sans; a name not in the table comes back
        // unchanged.
        if (mapping(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return mapping(i).family;
    }
    return name;
}

QFont verdana(int pointSize, bool bold)
{
    return font(familyFor(u"Verdana"_s), pointSize, bold);
}

QFont tahoma(int pointSize, bool bold)
{
    return font(familyFor(u"Tahoma"_s), pointSize, bold);
}

QFont arial(int pointSize, bool bold)
{
    return font(familyFor(u"Arial"_s), pointSize, bold);
}

QFont courierNew(int pointSize, bool bold)
{
    return font(familyFor(u"Courier New"_s), pointSize, bold);
}

} // namespace Fonts
