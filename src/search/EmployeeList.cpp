#include "search/EmployeeList.h"

#include "archive/TextRules.h"

#include <algorithm>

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

bool mayGive(const char *record, QStringView line, Scratch &scratch)
{
    const RecordLayout &layout = EmployeeRecord::layout();
    const int field = int(kPieces[0].field);
    RecordLayout::decodeField(record + layout.offset(field), layout.width(field), scratch.values[0]);
    const QStringView name = TextRules::trimmedView(scratch.values[0]).left(kPieces[0].width);
    // Without a name the record's line starts with the blanks of an empty
    // name piece, which trimming takes away: only the whole line can tell.
    if (name.isEmpty())
        return true;
    // With one, its line starts with the name piece, trimmed or not.
    const QStringView piece = line.left(kPieces[0].width);
    return piece.size() == kPieces[0].width && piece.startsWith(name) &&
           std::all_of(piece.begin() + name.size(), piece.end(), [](QChar c) { return c == u' '; });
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

} // namespace EmployeeList
