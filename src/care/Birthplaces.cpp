#include "care/Birthplaces.h"

#include "archive/TextRules.h"
#include "care/BirthplaceData.h"

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

class NoBirthplaces final : public BirthplaceTable
{
public:
    QStringList names(QStringView) const override { return {}; }
};

class OfficialBirthplaces final : public BirthplaceTable
{
public:
    QStringList names(QStringView code) const override
    {
        QStringList names;
        if (code.size() != 4)
            return names;
        char key[5] = {};
        for (qsizetype i = 0; i < 4; ++i) {
            const char16_t c = TextRules::toUpperAscii(code[i].unicode());
            if (c >= 0x80)
                return names;
            key[i] = char(c);
        }
        const auto byCode = [](const BirthplaceData::Place &place, const char *wanted) {
            return std::strncmp(place.code, wanted, 4) < 0;
        };
        const auto &places = BirthplaceData::places;
        for (auto it = std::lower_bound(places.begin(), places.end(), key, byCode);
             it != places.end() && std::strncmp(it->code, key, 4) == 0; ++it)
            names.append(QString::fromUtf8(it->name));
        return names;
    }
};

} // namespace

const BirthplaceTable &BirthplaceTable::none()
{
    static const NoBirthplaces table;
    return table;
}

const BirthplaceTable &BirthplaceTable::official()
{
    static const OfficialBirthplaces table;
    return table;
}

namespace {

// The letters U+00C0 to U+00FF without their accents, as their canonical
// decompositions begin (looked up here: the check compares a birthplace in
// every record, and the decomposition makes a string each time); the
// letters that have none, and the two signs, stay as they are.
constexpr char16_t kLatin1Letters[64] = {
    u'A', u'A', u'A', u'A', u'A', u'A', 0xC6, u'C', u'E', u'E', u'E', u'E', u'I', u'I', u'I', u'I',
    0xD0, u'N', u'O', u'O', u'O', u'O', u'O', 0xD7, 0xD8, u'U', u'U', u'U', u'U', u'Y', 0xDE, 0xDF,
    u'a', u'a', u'a', u'a', u'a', u'a', 0xE6, u'c', u'e', u'e', u'e', u'e', u'i', u'i', u'i', u'i',
    0xF0, u'n', u'o', u'o', u'o', u'o', u'o', 0xF7, 0xF8, u'u', u'u', u'u', u'u', u'y', 0xFE, u'y',
};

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
        if (u >= 0xC0 && u <= 0xFF)
            u = kLatin1Letters[u - 0xC0];
        else if (u >= 0x100 && c.decompositionTag() == QChar::Canonical)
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

QString loosePlaceName(QStringView comparableName)
{
    static const QStringList small = {
        u"A"_s,    u"AD"_s,    u"AI"_s,    u"AL"_s,    u"ALL"_s,   u"ALLA"_s,  u"ALLE"_s,  u"ALLO"_s,
        u"AGLI"_s, u"D"_s,     u"DA"_s,    u"DAL"_s,   u"DALLA"_s, u"DE"_s,    u"DEI"_s,   u"DEL"_s,
        u"DELL"_s, u"DELLA"_s, u"DELLE"_s, u"DELLO"_s, u"DEGLI"_s, u"DI"_s,    u"E"_s,     u"ED"_s,
        u"GLI"_s,  u"I"_s,     u"IL"_s,    u"IN"_s,    u"L"_s,     u"LA"_s,    u"LE"_s,    u"LO"_s,
        u"NE"_s,   u"NEI"_s,   u"NEL"_s,   u"NELL"_s,  u"NELLA"_s, u"NELLE"_s, u"NELLO"_s, u"NEGLI"_s,
        u"SU"_s,   u"SUI"_s,   u"SUL"_s,   u"SULL"_s,  u"SULLA"_s, u"SULLE"_s, u"SULLO"_s, u"SUGLI"_s,
    };
    QString out;
    for (const QStringView word : comparableName.tokenize(u' ', Qt::SkipEmptyParts)) {
        if (small.contains(word))
            continue;
        if (!out.isEmpty())
            out.append(u' ');
        if (word == u"S" || word == u"SAN" || word == u"SANT" || word == u"SANTA" || word == u"SANTO")
            out.append(u'S');
        else
            out.append(word);
    }
    return out;
}
