/*
 * Lays out a table as landscape A4 pages for printing. Pages keeps the Table and the print date.
 * count splits the rows into pages of kRowsPerPage, and pageTemplate builds one page's objects:
 * the title, the count line, a heading and one multi-line text object per column, the two rules,
 * the date and the page number. page runs prepare on that template and accepts only a result of
 * exactly one page.
 */
#include "tools/ListReport.h"

#include "platform/Formats.h"
#include "tools/ToolsTexts.h"

#include <numeric>

using namespace Qt::StringLiterals;
using namespace Report;

namespace ListReport {

namespace {

// The offsets added below are in the units mm() returns.
constexpr double kMargin = 10; // mm on every side
constexpr double kLeft = mm(kMargin);
constexpr double kWidth = mm(297 - 2 * kMargin);
constexpr double kTitleTop = mm(kMargin);
constexpr double kCountTop = kTitleTop + 30;
constexpr double kHeadingTop = kCountTop + 26;
constexpr double kRowsTop = kHeadingTop + 20;
// The footer text is 16 high, so its top sits that far above the bottom margin of the 210 mm
// sheet.
constexpr double kFooterTop = mm(210 - kMargin) - 16;

TextStyle style(double pt, bool bold = false)
{
    TextStyle s;
    s.pixelHeight = points(pt);
    s.bold = bold;
    return s;
}

} // namespace

Pages::Pages(Table table, QDate today) : m_table(std::move(table)), m_today(today)
{
    // Both checks are asserts, so they only hold in debug builds.
    Q_ASSERT(qsizetype(m_table.widths.size()) == m_table.headings.size());
    // The columns fill the printable width, no more.
    Q_ASSERT(qAbs(std::accumulate(m_table.widths.begin(), m_table.widths.end(), 0.0) - kWidth) < 1);
}

QString Pages::title() const
{
    return m_table.title;
}

int Pages::count() const
{
    // An empty list still prints its heading.
    return std::max(1, int((m_table.rows + kRowsPerPage - 1) / kRowsPerPage));
}

QSizeF Pages::paper(int) const
{
    // Every page is the same 297 × 210 mm sheet, whatever the index.
    return QSizeF(297, 210);
}

Template Pages::pageTemplate(int index) const
{
    Template sheet;
    sheet.name = title();
    // The objects lie where the paper has them, the margins around them.
    sheet.page = a4Page(Orientation::Landscape, 0);
    auto &o = sheet.page.objects;
    o.push_back(textObject(u"txtTitolo"_s, QRectF(kLeft, kTitleTop, kWidth, 26), style(14, true), title()));
    o.push_back(
        textObject(u"txtConteggio"_s, QRectF(kLeft, kCountTop, kWidth, 20), style(10), m_table.countLine));

    const qsizetype columns = m_table.headings.size();
    const qsizetype first = qsizetype(index) * kRowsPerPage;
    // The last page takes what remains, and an index past the end takes no rows.
    const qsizetype rows = std::clamp<qsizetype>(m_table.rows - first, 0, kRowsPerPage);
    // Rows are turned into one list of lines per column; a row with fewer cells gets empty text
    // from value(c).
    std::vector<QStringList> cells(static_cast<size_t>(columns));
    for (qsizetype r = first; r < first + rows; ++r) {
        const QStringList texts = m_table.cells(r);
        for (qsizetype c = 0; c < columns; ++c)
            cells[size_t(c)].append(texts.value(c));
    }
    const TextStyle headingStyle = style(8, true);
    const TextStyle rowStyle = style(8);
    // Each column box is tall enough for a full page of lines plus the text inset above and below,
    // so kRowsPerPage rows fit in one page.
    const double rowsHeight = double(kRowsPerPage) * rowStyle.linePitch() + 2 * kTextInsetY;
    double x = kLeft;
    // The columns sit side by side from the left margin; the constructor's assert makes their
    // widths add up to kWidth.
    for (qsizetype c = 0; c < columns; ++c) {
        const double width = m_table.widths[size_t(c)];
        o.push_back(textObject(u"txtTitoloColonna%1"_s.arg(c + 1), QRectF(x, kHeadingTop, width, 16),
                               headingStyle, m_table.headings.at(c)));
        Object column =
            textObject(u"txtColonna%1"_s.arg(c + 1), QRectF(x, kRowsTop, width, rowsHeight), rowStyle);
        column.lines = std::move(cells[size_t(c)]);
        o.push_back(std::move(column));
        x += width;
    }
    // Zero-height shapes are drawn as horizontal rules, 2 above the rows and 2 above the footer.
    o.push_back(shapeObject(u"linTitoli"_s, QRectF(kLeft, kRowsTop - 2, kWidth, 0), QColor()));
    o.push_back(shapeObject(u"linPiede"_s, QRectF(kLeft, kFooterTop - 2, kWidth, 0), QColor()));
    o.push_back(textObject(u"txtData"_s, QRectF(kLeft, kFooterTop, kWidth / 2, 16), style(8),
                           ToolsTexts::printDate(Formats::shortDate(m_today))));
    TextStyle pageStyle = style(8);
    pageStyle.hAlign = HAlign::Centre;
    o.push_back(textObject(u"txtPagina"_s, QRectF(kLeft, kFooterTop, kWidth, 16), pageStyle,
                           ToolsTexts::printPage(index + 1, count())));
    return sheet;
}

std::optional<PreparedPage> Pages::page(int index, QString *error) const
{
    auto prepared = prepare(pageTemplate(index), m_today, error);
    // A template that flows onto more than one page means the rows did not fit. The message is set
    // only when prepare succeeded and an error string was given; otherwise prepare's own error is
    // kept.
    if (!prepared || prepared->pages.size() != 1) {
        if (prepared && error)
            *error = u"page %1 of the list laid out on %2 pages"_s.arg(index + 1).arg(prepared->pages.size());
        return std::nullopt;
    }
    return std::move(prepared->pages.first());
}

} // namespace ListReport
