#include "search/EmployeeList.h"

#include "archive/TextRules.h"
#include "archive/Windows1252.h"

#include <QHashFunctions>

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace EmployeeList {

namespace {

// The listed fields in line order, each with the caption before it and its
// width (-1: neither padded nor cut).
struct Piece
{
    EmployeeField field;
    QStringView caption;
    qsizetype width;
};
constexpr Piece kPieces[6] = {
    {EmployeeField::Dipendente, u"", 30},        {EmployeeField::CodFisc, u"  CF: ", 16},
    {EmployeeField::Qualifica, u"  Qual. ", 24}, {EmployeeField::Reparto, u"  Rep. ", 24},
    {EmployeeField::DataAss, u"  Ass. ", 10},    {EmployeeField::Cel, u"  Cel. ", -1},
};
constexpr qsizetype kFixedWidth = 139;

// value(i) gives the trimmed value of piece i.
template <class Value> QString build(Value value)
{
    QString line;
    line.reserve(kFixedWidth + value(5).size());
    for (int i = 0; i < 6; ++i) {
        const Piece &piece = kPieces[i];
        const QStringView v = value(i);
        line.append(piece.caption);
        if (piece.width < 0) {
            line.append(v);
        } else {
            line.append(v.left(piece.width));
            if (v.size() < piece.width)
                line.resize(line.size() + piece.width - v.size(), u' ');
        }
    }
    return line;
}

} // namespace

QString line(const EmployeeRecord &record)
{
    return build([&](int i) { return TextRules::trimmedView(record[kPieces[i].field]); });
}

QString line(const char *record, Scratch &scratch)
{
    const RecordLayout &layout = EmployeeRecord::layout();
    for (int i = 0; i < 6; ++i) {
        const int field = int(kPieces[i].field);
        RecordLayout::decodeField(record + layout.offset(field), layout.width(field), scratch.values[i]);
    }
    return build([&](int i) { return QStringView(scratch.values[i]); });
}

namespace {

// Blanks only: what pads a piece, and what a cut name may end in.
template <class It> It withoutTrailingBlanks(It begin, It end)
{
    while (end != begin && *(end - 1) == ' ')
        --end;
    return end;
}

} // namespace

NameKey::NameKey(QStringView line)
{
    const qsizetype width = kPieces[0].width;
    // A line whose first character is blank has no name piece in front (an
    // empty name, trimmed away): every record may give it.
    if (line.size() < width || line.front() <= u' ')
        return;
    QStringView piece = line.left(width);
    while (piece.endsWith(u' '))
        piece.chop(1);
    m_name = Windows1252::fromUnicode(piece, int(piece.size()));
    // A character the archive cannot hold: leave the judgement to the lines.
    m_usable = m_name.size() == piece.size() && Windows1252::toUnicode(m_name) == piece;
}

bool NameKey::mayGive(const char *record) const
{
    if (!m_usable)
        return true;
    const RecordLayout &layout = EmployeeRecord::layout();
    const char *field = record + layout.offset(int(kPieces[0].field));
    auto [begin, end] = RecordLayout::trimmedBytes(field, layout.width(int(kPieces[0].field)));
    // A record without a name gives a line without the name piece in front.
    if (begin == end)
        return true;
    end = withoutTrailingBlanks(begin, std::min(end, begin + kPieces[0].width));
    return end - begin == m_name.size() && std::equal(begin, end, m_name.constData());
}

quint64 lineKey(const char *record)
{
    // Each piece as the line holds it: trimmed, cut to its width and
    // without the blanks that padding would add back, its length first so
    // that pieces cannot run into one another.
    const RecordLayout &layout = EmployeeRecord::layout();
    char pieces[6 * (1 + 255)];
    char *p = pieces;
    for (const Piece &piece : kPieces) {
        const int field = int(piece.field);
        auto [begin, end] = RecordLayout::trimmedBytes(record + layout.offset(field), layout.width(field));
        if (piece.width >= 0)
            end = withoutTrailingBlanks(begin, std::min(end, begin + piece.width));
        *p++ = char(end - begin);
        p = std::copy(begin, end, p);
    }
    return quint64(qHashBits(pieces, std::size_t(p - pieces), 0));
}

bool lessThan(QStringView a, QStringView b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](QChar x, QChar y) {
        return TextRules::toUpperAscii(x.unicode()) < TextRules::toUpperAscii(y.unicode());
    });
}

void sort(QStringList &lines)
{
    std::stable_sort(lines.begin(), lines.end(),
                     [](const QString &a, const QString &b) { return lessThan(a, b); });
}

void sort(QStringList &lines, QList<qint64> &numbers)
{
    Q_ASSERT(lines.size() == numbers.size());
    std::vector<std::pair<QString, qint64>> both;
    both.reserve(std::size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        both.emplace_back(std::move(lines[i]), numbers[i]);
    std::stable_sort(both.begin(), both.end(),
                     [](const auto &a, const auto &b) { return lessThan(a.first, b.first); });
    for (qsizetype i = 0; i < lines.size(); ++i) {
        lines[i] = std::move(both[std::size_t(i)].first);
        numbers[i] = both[std::size_t(i)].second;
    }
}

} // namespace EmployeeList
