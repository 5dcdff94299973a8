#include "export/Spreadsheet.h"

#include "export/ExportGrid.h"
#include "export/ExportTexts.h"

#include "archive/Windows1252.h"

#include <QFile>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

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
bool needsReference(QByteArrayView value, qsizetype i)
{
    const char c = value[i];
    const char next = i + 1 < value.size() ? value[i + 1] : '\0';
    switch (c) {
    case '<':
        return isAsciiLetter(next) || next == '/' || next == '!' || next == '?';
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

void appendReference(QByteArray &out, char c)
{
    if (c == '<')
        out.append("&lt;");
    else if (c == '&')
        out.append("&amp;");
    else
        out.append("&#").append(QByteArray::number(static_cast<unsigned char>(c))).append(';');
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
    out.append(kCellStart);
    qsizetype plain = 0; // start of the characters not yet written
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (!kMaybeReference[static_cast<unsigned char>(value[i])] || !needsReference(value, i))
            continue;
        out.append(value.sliced(plain, i - plain));
        appendReference(out, value[i]);
        plain = i + 1;
    }
    out.append(value.sliced(plain));
    out.append(kCellEnd);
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
        return failed(inPlace.errorString());

    QByteArray chunk = startPieces();
    chunk.reserve(kChunk + 64 * 1024);
    QByteArray scratch;
    const int rows = grid.rowCount();
    for (int row = 0; row < rows; ++row) {
        chunk.append("<tr>");
        for (int column = 1; column < ExportGrid::ColumnCount; ++column)
            appendCell(chunk, grid.fileBytes(row, column, scratch));
        chunk.append("</tr>");
        if (chunk.size() >= kChunk) {
            if (file.write(chunk) != chunk.size())
                return failed(file.errorString());
            chunk.resize(0);
        }
    }
    chunk.append(endPieces());
    if (file.write(chunk) != chunk.size() || !file.flush())
        return failed(file.errorString());
    file.close();
    if (replacing && std::rename(QFile::encodeName(beside.fileName()).constData(),
                                 QFile::encodeName(path).constData()) != 0)
        return failed(QString::fromLocal8Bit(std::strerror(errno)));
    return true;
}

} // namespace Spreadsheet
