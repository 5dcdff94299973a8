/*
 * Turns a template into prepared pages. prepare makes a PreparedItem from every object through
 * itemFor, which evaluates expressions, places centred text and fits and reduces pictures. It then
 * feeds a Paginator: the page's own objects go onto the first page, shifted by the margins, and
 * the bands, sorted by kind, are stacked below one another by placeBand. placeBand uses cutAbove
 * and placePiece to split a band across pages. The Paginator appends to the report it refers to
 * and keeps the running height in m_y, so newPage must run before anything is placed, because
 * placing writes to pages.last().
 */
#include "reports/ReportLayout.h"

#include "archive/TextRules.h"
#include "platform/Formats.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Report {

namespace {

// Tolerance for comparing positions, so that rounding does not push a band that fits exactly onto
// another page or let a line count as cut when it only touches the cut.
constexpr double kEpsilon = 1e-6;

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// The picture reduced to kPictureDpi at the size it is printed; larger
// pictures only, small ones are enlarged when drawn.
QImage reducedPicture(const QImage &picture, const QRectF &printed)
{
    // Units are 1/96 inch, so this factor turns printed units into pixels at kPictureDpi: a box 96
    // units wide wants 300 pixels.
    const double factor = kPictureDpi / 96.0;
    const QSize wanted(qMax(1, int(std::ceil(printed.width() * factor))),
                       qMax(1, int(std::ceil(printed.height() * factor))));
    // Up to a quarter more than wanted is kept unchanged. With 300 × 300 wanted, 375 × 375 is kept
    // and 376 wide is scaled down, keeping the proportions, to fit inside 300 × 300.
    if (picture.width() <= wanted.width() * 5 / 4 && picture.height() <= wanted.height() * 5 / 4)
        return picture;
    return picture.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// An object made ready to draw, in the coordinates of its page or band.
std::optional<PreparedItem> itemFor(const Object &o, const QDate &today, QString *error)
{
    PreparedItem item;
    item.name = o.name;
    item.box = o.box;
    // The clip starts as the whole box; placePiece narrows it when a band is split.
    item.clip = o.box;
    switch (o.kind) {
    case Object::Kind::Shape:
        item.kind = PreparedItem::Kind::Shape;
        item.fill = o.fill;
        item.outline = o.outline;
        break;
    case Object::Kind::Text: {
        item.kind = PreparedItem::Kind::Text;
        item.style = o.style;
        // Expressions are evaluated only when the object asks for it; otherwise the lines are
        // copied as written.
        if (o.expressions) {
            item.lines.reserve(o.lines.size());
            for (const QString &line : o.lines)
                item.lines.append(evaluateExpressions(line, today));
        } else {
            item.lines = o.lines;
        }
        const double top = o.box.top() + kTextInsetY;
        // Centring example: 2 lines of 10.67 in a box 40 high give a block of 23.34, so the first
        // line starts 1 + (40 − 2 − 23.34) / 2 = 8.33 below the box top. A block taller than the
        // box starts above it. No lines give a block of 0.
        if (o.style.vAlign == VAlign::Centre) {
            const qsizetype n = item.lines.size();
            const double block = n > 0 ? n * o.style.pixelHeight + (n - 1) * kLineSpacing : 0;
            item.firstLineTop = top + (o.box.height() - 2 * kTextInsetY - block) / 2;
        } else {
            item.firstLineTop = top;
        }
        break;
    }
    case Object::Kind::Picture:
        item.kind = PreparedItem::Kind::Picture;
        // A picture object with no image or an empty box is still kept, with no image and an empty
        // pictureRect.
        if (o.picture.isNull() || o.box.isEmpty())
            break;
        item.pictureRect = fittedRect(o.picture.size(), o.box);
        item.picture = reducedPicture(o.picture, item.pictureRect);
        if (item.picture.isNull()) {
            setError(error, u"the picture of %1 (%2 × %3 pixels) cannot be laid out"_s.arg(o.name)
                                .arg(o.picture.width())
                                .arg(o.picture.height()));
            return std::nullopt;
        }
        break;
    }
    return item;
}

// Every position field moves together; lineTop depends on firstLineTop, so its lines move with the
// box.
PreparedItem translated(const PreparedItem &item, double dx, double dy)
{
    PreparedItem moved = item;
    moved.box.translate(dx, dy);
    moved.clip.translate(dx, dy);
    moved.firstLineTop += dy;
    moved.pictureRect.translate(dx, dy);
    return moved;
}

// The lines whose cells reach into [from, to).
std::pair<qsizetype, qsizetype> linesWithin(const PreparedItem &text, double from, double to)
{
    const qsizetype n = text.lines.size();
    if (n == 0)
        return {0, 0};
    const double pitch = text.style.linePitch();
    const double em = text.style.pixelHeight;
    const double first = std::floor((from - em - text.firstLineTop) / pitch + kEpsilon) + 1;
    const double last = std::ceil((to - text.firstLineTop) / pitch - kEpsilon) - 1;
    const qsizetype begin = qsizetype(std::clamp(first, 0.0, double(n)));
    const qsizetype end = qsizetype(std::clamp(last + 1, 0.0, double(n)));
    return {begin, qMax(begin, end)};
}

// The band pointer points into the template's page, so it is valid only while prepare runs.
struct BandItems
{
    const Band *band;
    QList<PreparedItem> items; // in band coordinates
};

class Paginator
{
public:
    // Margins are converted from millimetres to units. m_height is the room for bands on each
    // page.
    Paginator(const Page &page, PreparedReport &out) : m_page(page), m_out(out)
    {
        m_originX = mm(page.leftMargin);
        m_originY = mm(page.topMargin);
        m_height = page.printableHeight();
    }

    void newPage()
    {
        PreparedPage p;
        p.paper = QSizeF(m_page.paperWidth, m_page.paperHeight);
        p.sizeCode = m_page.sizeCode;
        m_out.pages.append(p);
        m_y = 0;
    }

    // Free objects do not advance m_y, so bands stack from the printable top over them, and free
    // objects appear on the current page only.
    void placeFree(const PreparedItem &item)
    {
        m_out.pages.last().items.append(translated(item, m_originX, m_originY));
    }

    // Stacks the band below what is already on the page, splitting it over
    // further pages where it may and must.
    void placeBand(const BandItems &b)
    {
        // A negative height counts as 0.
        const double height = qMax(0.0, b.band->height);
        double offset = 0;
        for (;;) {
            const double room = m_height - m_y;
            if (height - offset <= room + kEpsilon) {
                placePiece(b, offset, height);
                m_y += height - offset;
                return;
            }
            // A band that may not split goes whole onto a fresh page when the current page already
            // holds something. Offset is still 0 on this path, since only splitting moves it.
            if (!b.band->allowSplit) {
                if (m_y > kEpsilon && offset == 0) {
                    newPage();
                    continue;
                }
                // Taller than a whole page: what does not fit is cut off.
                placePiece(b, offset, offset + room);
                m_y = m_height;
                return;
            }
            // The cut at the page end is moved up above any straddling line. When that leaves
            // nothing to place, a used page is given up for a fresh one. On an empty page the cut
            // is forced to the page end so that the loop always advances.
            double cut = cutAbove(b, offset + room);
            if (cut <= offset + kEpsilon) {
                if (m_y > kEpsilon) {
                    newPage();
                    continue;
                }
                cut = offset + room; // a single line taller than a page
            }
            placePiece(b, offset, cut);
            newPage();
            offset = cut;
        }
    }

private:
    // Moves a cut up so that no line of text is cut through.
    static double cutAbove(const BandItems &b, double cut)
    {
        // The scan repeats until the cut stops moving, because lowering it for one text can make
        // it cut through a line of another. Each move strictly lowers the cut, so the loop ends.
        for (bool moved = true; moved;) {
            moved = false;
            for (const PreparedItem &item : b.items) {
                if (item.kind != PreparedItem::Kind::Text || item.lines.isEmpty())
                    continue;
                const double pitch = item.style.linePitch();
                // i is the line whose pitch slot holds the cut. A cut that falls in the spacing
                // below a line's glyphs does not straddle it.
                const double i = std::floor((cut - item.firstLineTop) / pitch);
                if (i < 0 || i >= double(item.lines.size()))
                    continue;
                const double top = item.firstLineTop + i * pitch;
                const bool straddles = top < cut - kEpsilon && top + item.style.pixelHeight > cut + kEpsilon;
                // Only lines that start inside the box matter; lines below the box are clipped
                // anyway.
                if (straddles && top < item.box.bottom()) {
                    cut = top;
                    moved = true;
                }
            }
        }
        return cut;
    }

    // The part [from, to) of the band at the current position.
    void placePiece(const BandItems &b, double from, double to)
    {
        PreparedPage &page = m_out.pages.last();
        // dy maps band position from to the current height on the page, so the piece starts at
        // m_y.
        const double dy = m_originY + m_y - from;
        for (const PreparedItem &item : b.items) {
            const double top = qMax(item.box.top(), from);
            const double bottom = qMin(item.box.bottom(), to);
            if (bottom <= top)
                continue;
            // A text piece keeps only the lines that reach into the range, each at its original
            // top, so nothing shifts between pages. The clip is set in band coordinates before
            // translating, because translated moves the clip too.
            if (item.kind == PreparedItem::Kind::Text) {
                const auto [begin, end] = linesWithin(item, from, to);
                PreparedItem piece = item;
                piece.lines = item.lines.mid(begin, end - begin);
                piece.firstLineTop = item.lineTop(begin);
                piece.clip = QRectF(item.box.left(), top, item.box.width(), bottom - top);
                page.items.append(translated(piece, m_originX, dy));
            } else {
                // Shapes and pictures keep their whole geometry, translated; only the clip, set in
                // page coordinates, limits them to this piece.
                PreparedItem piece = translated(item, m_originX, dy);
                piece.clip =
                    QRectF(item.box.left(), top, item.box.width(), bottom - top).translated(m_originX, dy);
                page.items.append(piece);
            }
        }
    }

    const Page &m_page;
    PreparedReport &m_out;
    double m_originX = 0;
    double m_originY = 0;
    double m_height = 0;
    double m_y = 0; // below the printable top of the current page
};

} // namespace

// Several items can share a name on one page, for example when a data band is printed many times.
QList<const PreparedItem *> PreparedPage::itemsNamed(QStringView name) const
{
    QList<const PreparedItem *> found;
    for (const PreparedItem &i : items) {
        if (TextRules::equalsCaseFolded(i.name, name))
            found.append(&i);
    }
    return found;
}

// This is the first match in drawing order.
const PreparedItem *PreparedPage::item(QStringView name) const
{
    for (const PreparedItem &i : items) {
        if (TextRules::equalsCaseFolded(i.name, name))
            return &i;
    }
    return nullptr;
}

// Only bracket pairs whose content, trimmed and case-folded, is DATE are replaced. Unmatched
// brackets and other content are copied by the final append. "Due [ date ] [x]" gives "Due " + the
// date + " [x]". In "[[DATE]" the pair found is "[[DATE]", so it stays as written.
QString evaluateExpressions(const QString &text, const QDate &today)
{
    qsizetype open = text.indexOf(u'[');
    if (open < 0)
        return text;
    QString result;
    qsizetype done = 0;
    while (open >= 0) {
        const qsizetype close = text.indexOf(u']', open + 1);
        if (close < 0)
            break;
        const QStringView inside = QStringView(text).mid(open + 1, close - open - 1);
        if (TextRules::equalsCaseFolded(TextRules::trimmedView(inside), u"DATE")) {
            result += QStringView(text).mid(done, open - done);
            result += Formats::shortDate(today);
            done = close + 1;
        }
        open = text.indexOf(u'[', close + 1);
    }
    result += QStringView(text).mid(done);
    return result;
}

// Empty inputs give a zero-size rectangle at the box centre. A 400 × 200 picture in a 100 × 100
// box scales by 0.25 to 100 × 50, which starts 25 below the box top.
QRectF fittedRect(const QSizeF &picture, const QRectF &box)
{
    if (picture.isEmpty() || box.isEmpty())
        return QRectF(box.center(), QSizeF(0, 0));
    const double scale = qMin(box.width() / picture.width(), box.height() / picture.height());
    QRectF fitted(QPointF(0, 0), picture * scale);
    fitted.moveCenter(box.center());
    return fitted;
}

std::optional<PreparedReport> prepare(const Template &report, const QDate &today, QString *error)
{
    const Page &page = report.page;
    PreparedReport out;
    out.title = report.name;

    // Any object that cannot be prepared fails the whole report.
    QList<PreparedItem> free;
    for (const Object &o : page.objects) {
        auto item = itemFor(o, today, error);
        if (!item)
            return std::nullopt;
        free.append(*item);
    }
    QList<BandItems> stacked;
    // Looping over kinds stacks title, data and footer in that order; bands of the same kind keep
    // their order in the page.
    for (const Band::Kind kind : {Band::Kind::ReportTitle, Band::Kind::MasterData, Band::Kind::Footer}) {
        for (const Band &band : page.bands) {
            if (band.kind != kind)
                continue;
            BandItems b{&band, {}};
            for (const Object &o : band.objects) {
                auto item = itemFor(o, today, error);
                if (!item)
                    return std::nullopt;
                b.items.append(*item);
            }
            stacked.append(b);
        }
    }
    // With no printable height, room never grows and a splittable band could never advance, so
    // banded pages are refused.
    if (!stacked.isEmpty() && page.printableHeight() <= kEpsilon) {
        setError(error, u"the margins leave no room on the page"_s);
        return std::nullopt;
    }

    Paginator paginator(page, out);
    // One page always exists, even when there is nothing to place.
    paginator.newPage();
    for (const PreparedItem &item : free)
        paginator.placeFree(item);
    for (const BandItems &b : stacked) {
        // A data band is repeated rowCount times, and a negative count prints none; every other
        // band prints once.
        const int rows = b.band->kind == Band::Kind::MasterData ? qMax(0, b.band->rowCount) : 1;
        for (int row = 0; row < rows; ++row)
            paginator.placeBand(b);
    }
    return out;
}

} // namespace Report
