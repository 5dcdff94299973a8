#include "export/Spreadsheet.h"

#include "export/ExportGrid.h"
#include "export/ExportTexts.h"

#include "archive/SystemError.h"
#include "archive/TextRules.h"
#include "archive/Windows1252.h"

#include <QFile>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

using namespace Qt::StringLiterals;

namespace Spreadsheet {

namespace {

constexpr QByteArrayView kCellStart = "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">";
constexpr QByteArrayView kCellEnd = "</td>";
constexpr qsizetype kChunk = 1 << 20;

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isControl(char c)
{
    return static_cast<unsigned char>(c) < 32;
}

// Whether the character at i would not reach the spreadsheet as itself.
// HTML readers take "<" as markup when a letter, "/", "!" or "?" follows (a
// tag, an end tag, a comment or declaration, a processing instruction: all
// dropped up to the next ">", even one that ends the cell) and, in Calc, when
// "%" follows (a server-page block, dropped up to the next "%>", rows further
// on); "&" when a letter or "#" follows (a reference, or "?" for a "#" that
// starts none). Blanks after a blank, tab or line break run together into
// one; control characters are dropped or turned into blanks.
bool needsReference(QByteArrayView value, qsizetype i)
{
    const char c = value[i];
    const char next = i + 1 < value.size() ? value[i + 1] : '\0';
    switch (c) {
    case '<':
        return isAsciiLetter(next) || next == '/' || next == '!' || next == '?' || next == '%';
    case '&':
        return isAsciiLetter(next) || next == '#';
    case ' ':
        return i > 0 && static_cast<unsigned char>(value[i - 1]) <= 32;
    default:
        return isControl(c);
    }
}

// The bytes needsReference() may hold back: all others go as they are.
constexpr std::array<bool, 256> kMaybeReference = [] {
    std::array<bool, 256> maybe{};
    for (int c = 0; c <= 32; ++c)
        maybe[size_t(c)] = true;
    maybe['<'] = maybe['&'] = true;
    return maybe;
}();

// Writes the reference for c at p; returns the end of what it wrote.
char *writeReference(char *p, char c)
{
    const auto put = [&p](std::string_view text) {
        std::memcpy(p, text.data(), text.size());
        p += text.size();
    };
    if (c == '<') {
        put("&lt;");
    } else if (c == '&') {
        put("&amp;");
    } else {
        const int code = static_cast<unsigned char>(c);
        put("&#");
        if (code >= 10)
            *p++ = char('0' + code / 10);
        *p++ = char('0' + code % 10);
        *p++ = ';';
    }
    return p;
}

// The most one cell can take: every character written as a reference of
// five bytes at most.
qsizetype cellRoom(qsizetype valueSize)
{
    return kCellStart.size() + 5 * valueSize + kCellEnd.size();
}

// Writes one cell at p, which has cellRoom() bytes free; returns the end.
char *writeCell(char *p, QByteArrayView value)
{
    std::memcpy(p, kCellStart.data(), size_t(kCellStart.size()));
    p += kCellStart.size();
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (kMaybeReference[static_cast<unsigned char>(c)] && needsReference(value, i))
            p = writeReference(p, c);
        else
            *p++ = c;
    }
    std::memcpy(p, kCellEnd.data(), size_t(kCellEnd.size()));
    return p + kCellEnd.size();
}

} // namespace

QByteArray startPieces()
{
    QByteArray out =
        "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
        "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" xmlns=\"http://www.w3.org/TR/REC-html40\">"
        "<head>"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
        "<!--[if gte mso 9]><xml>"
        "<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
        "<x:Name>Archivio Dipendenti</x:Name>"
        "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane>"
        "<x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow>"
        "</x:Pane></x:Panes>"
        "<x:ProtectContents>False</x:ProtectContents>"
        "<x:ProtectObjects>False</x:ProtectObjects>"
        "<x:ProtectScenarios>False</x:ProtectScenarios>"
        "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"
        "</xml><![endif]-->"
        "</head><body><table x:str><tr>";
    for (int column = 1; column < ExportGrid::ColumnCount; ++column) {
        out.append("<td style=\"text-align: left; font-weight: bold;\" width=")
            .append(QByteArray::number(ExportGrid::kColumns[size_t(column)].fileWidth))
            .append('>')
            .append(Windows1252::fromUnicode(ExportTexts::columnHeader(column)))
            .append("</td>");
    }
    out.append("</tr>");
    return out;
}

QByteArray endPieces()
{
    return "</table></body></html>";
}

void appendCell(QByteArray &out, QByteArrayView value)
{
    const qsizetype start = out.size();
    out.resize(start + cellRoom(value.size()));
    out.resize(writeCell(out.data() + start, value) - out.constData());
}

bool write(const QString &path, const ExportGrid &grid, QString *error)
{
    // The new file is made beside the old one and takes its place once
    // complete; where no file can be made there, the file itself is
    // rewritten. Not synced to disk: it is a copy, made again at will.
    QFile beside(path + u".part"_s);
    QFile inPlace(path);
    const bool replacing = beside.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QFile &file = replacing ? beside : inPlace;
    const auto failed = [&](const QString &reason) {
        if (error)
            *error = reason;
        if (replacing)
            beside.remove();
        return false;
    };
    if (!replacing && !inPlace.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return failed(SystemError::reasonOf(inPlace));

    QByteArray chunk = startPieces();
    chunk.reserve(kChunk + 64 * 1024);
    const int rows = grid.rowCount();
    std::array<QByteArrayView, ExportGrid::ColumnCount - 1> cells;
    std::array<QByteArray, ExportGrid::ColumnCount - 1> scratch;
    constexpr std::string_view rowStart = "<tr>";
    constexpr std::string_view rowEnd = "</tr>";
    for (int row = 0; row < rows; ++row) {
        qsizetype room = qsizetype(rowStart.size() + rowEnd.size());
        for (size_t c = 0; c < cells.size(); ++c) {
            cells[c] = grid.fileBytes(row, int(c) + 1, scratch[c]);
            room += cellRoom(cells[c].size());
        }
        const qsizetype start = chunk.size();
        chunk.resize(start + room);
        char *p = chunk.data() + start;
        std::memcpy(p, rowStart.data(), rowStart.size());
        p += rowStart.size();
        for (const QByteArrayView cell : cells)
            p = writeCell(p, cell);
        std::memcpy(p, rowEnd.data(), rowEnd.size());
        p += rowEnd.size();
        chunk.resize(p - chunk.constData());
        if (chunk.size() >= kChunk) {
            if (file.write(chunk) != chunk.size())
                return failed(SystemError::reasonOf(file));
            chunk.resize(0);
        }
    }
    chunk.append(endPieces());
    if (file.write(chunk) != chunk.size() || !file.flush())
        return failed(SystemError::reasonOf(file));
    file.close();
    if (replacing && std::rename(QFile::encodeName(beside.fileName()).constData(),
                                 QFile::encodeName(path).constData()) != 0)
        return failed(SystemError::reason(errno));
    return true;
}

QByteArray content(const EmployeeRecord &record)
{
    QByteArray out = startPieces();
    out.append("<tr>");
    for (int column = 1; column < ExportGrid::ColumnCount; ++column)
        appendCell(out, Windows1252::fromUnicode(
                            TextRules::trimmedView(record[ExportGrid::kColumns[size_t(column)].field])));
    out.append("</tr>").append(endPieces());
    return out;
}

} // namespace Spreadsheet
