/*
 * Draws prepared pages with QPainter onto any device at a given scale, and drives that drawing for
 * paged devices such as printers, for PDF files and for images. paintPage walks a page's items in
 * order and hands each to the shape, text or picture painter, with a FontCache that resolves each
 * text style once per page. render asks a PageSource for one page at a time, sets each page's
 * margin-free layout from pageLayout, and changes that layout only where the paper changes. The
 * renderToPdf and renderToImage functions set up a device and call render or paintPage; failures
 * return false with the reason written through an optional QString pointer.
 */
#include "reports/ReportRenderer.h"

#include "archive/ArchiveTexts.h"
#include "archive/SaveFile.h"
#include "platform/Fonts.h"
#include "reports/ReportTexts.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <cmath>

using namespace Qt::StringLiterals;

namespace Report {

namespace {

// Scales position and size alike, turning units into device pixels.
QRectF scaled(const QRectF &r, double scale)
{
    return QRectF(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale);
}

// A font of the style's pixel height, as the painter's device measures it.
struct ResolvedFont
{
    QFont font;
    QFontMetricsF metrics;
    double baseline; // from the top of a line's cell, in units
};

// Lives for one paintPage call, so its entries are never used with another device or scale than
// the ones they were measured for; lookup is a linear search on the four fields that change a
// resolved font.
class FontCache
{
public:
    FontCache(QPaintDevice *device, double scale) : m_device(device), m_scale(scale) {}

    const ResolvedFont &get(const TextStyle &style)
    {
        for (const auto &entry : m_entries) {
            if (entry.first.fontName == style.fontName && entry.first.pixelHeight == style.pixelHeight &&
                entry.first.bold == style.bold && entry.first.vAlign == style.vAlign)
                return entry.second;
        }
        QFont font(Fonts::familyFor(style.fontName));
        // Without a device the size is worked out for 96 dpi.
        const int dpi = m_device ? m_device->logicalDpiY() : 96;
        // The same text keeps its point size on every device: 12 units at scale 1 and 96 dpi give
        // 9 pt, and at scale 3.125 and 300 dpi give 12 × 3.125 × 72 / 300 = 9 pt as well.
        font.setPointSizeF(style.pixelHeight * m_scale * 72.0 / dpi);
        font.setBold(style.bold);
        font.setKerning(false);
        const QFontMetricsF metrics(font, m_device);
        // Lines follow each other at the pitch of the templates (the pixel
        // height plus the spacing), but each stands on the font's own
        // baseline, as a line of the face would; centred text is centred by
        // its full height.
        const double ascent = metrics.ascent() / m_scale;
        const double descent = metrics.descent() / m_scale;
        // Example: ascent 10, descent 3 and a pixel height of 12 put a centred line's baseline at
        // (10-3+12)/2 = 9.5 units below the cell's top.
        const double baseline =
            style.vAlign == VAlign::Centre ? (ascent - descent + style.pixelHeight) / 2 : ascent;
        m_entries.push_back({style, ResolvedFont{font, metrics, baseline}});
        return m_entries.back().second;
    }

private:
    QPaintDevice *m_device;
    double m_scale;
    std::vector<std::pair<TextStyle, ResolvedFont>> m_entries;
};

void paintText(QPainter &painter, const PreparedItem &item, double scale, FontCache &fonts)
{
    const TextStyle &style = item.style;
    // The background covers the item's clip rectangle, even when the item has no lines.
    if (style.background.isValid())
        painter.fillRect(scaled(item.clip, scale), style.background);
    if (item.lines.isEmpty())
        return;
    const ResolvedFont &resolved = fonts.get(style);
    painter.setFont(resolved.font);
    painter.setPen(style.colour);
    painter.setClipRect(scaled(item.clip, scale));
    const double left = item.box.left() + kTextInsetX;
    const double width = item.box.width() - 2 * kTextInsetX;
    for (qsizetype i = 0; i < item.lines.size(); ++i) {
        const QString &line = item.lines[i];
        if (line.isEmpty())
            continue;
        // Only centred text is shifted: 100 units at scale 2 give 200 pixels, and a 120 pixel line
        // starts 40 pixels in; any other alignment starts at the left inset.
        double x = left * scale;
        if (style.hAlign == HAlign::Centre)
            x += (width * scale - resolved.metrics.horizontalAdvance(line)) / 2;
        painter.drawText(QPointF(x, (item.lineTop(i) + resolved.baseline) * scale), line);
    }
    // Clipping is switched off so the next item is not cut by this item's rectangle.
    painter.setClipping(false);
}

void paintShape(QPainter &painter, const PreparedItem &item, double scale)
{
    // Clipping is set only when the box reaches outside the clip rectangle.
    const bool cut = !item.clip.contains(item.box);
    if (cut)
        painter.setClipRect(scaled(item.clip, scale));
    // The pen is one unit wide at any scale, black when no outline colour is set.
    QPen pen(item.outline.isValid() ? item.outline : QColor(Qt::black), scale);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // Without a fill colour the rectangle is drawn hollow.
    painter.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
    painter.drawRect(scaled(item.box, scale));
    if (cut)
        painter.setClipping(false);
}

void paintPicture(QPainter &painter, const PreparedItem &item, double scale)
{
    // An item with no picture or an empty target rectangle draws nothing.
    if (item.picture.isNull() || item.pictureRect.isEmpty())
        return;
    const bool cut = !item.clip.contains(item.pictureRect);
    if (cut)
        painter.setClipRect(scaled(item.clip, scale));
    painter.drawImage(scaled(item.pictureRect, scale), item.picture);
    if (cut)
        painter.setClipping(false);
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

QPageLayout pageLayout(const PreparedPage &page)
{
    // The paper is turned short side first, so the orientation alone decides which way round it
    // prints.
    const QSizeF portrait(qMin(page.paper.width(), page.paper.height()),
                          qMax(page.paper.width(), page.paper.height()));
    const QPageSize size =
        page.sizeCode == kPaperA4 ? QPageSize(QPageSize::A4) : QPageSize(portrait, QPageSize::Millimeter);
    const auto orientation =
        page.orientation() == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    QPageLayout layout(size, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    // Full page mode makes the paint rectangle the whole sheet, with no margins.
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

void paintPage(QPainter &painter, const PreparedPage &page, double scale)
{
    // Saved and restored so the render hints, pen, brush and font set here do not reach the
    // caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    FontCache fonts(painter.device(), scale);
    for (const PreparedItem &item : page.items) {
        switch (item.kind) {
        case PreparedItem::Kind::Shape:
            paintShape(painter, item, scale);
            break;
        case PreparedItem::Kind::Text:
            paintText(painter, item, scale, fonts);
            break;
        case PreparedItem::Kind::Picture:
            paintPicture(painter, item, scale);
            break;
        }
    }
    painter.restore();
}

bool render(const PreparedReport &report, QPagedPaintDevice &device, QString *error)
{
    // Renders every page of the report by wrapping it as a page source.
    return render(PreparedPages(report), device, error);
}

bool render(const PageSource &pages, QPagedPaintDevice &device, QString *error, PageRange range,
            const std::function<void()> &abandon)
{
    // A negative last means through the end, and a last past the end is cut to it. With 5 pages,
    // {2, 10} renders pages 2 to 4; an empty source or a first past the end fails with noPages.
    const int last = range.last < 0 ? pages.count() - 1 : qMin(range.last, pages.count() - 1);
    const int first = qMax(0, range.first);
    if (first > last) {
        setError(error, ReportTexts::Printing::noPages());
        return false;
    }
    // The first page is built before painting starts because the device must have its layout
    // before begin.
    std::optional<PreparedPage> page = pages.page(first, error);
    if (!page)
        return false;
    QPageLayout current = pageLayout(*page);
    device.setPageLayout(current);
    QPainter painter;
    if (!painter.begin(&device)) {
        setError(error, ReportTexts::Printing::outputNotOpened());
        return false;
    }
    for (int i = first; i <= last; ++i) {
        if (i > first) {
            // Built only now, and the one before let go: a source of many
            // pages never has more than one in memory.
            page.reset();
            page = pages.page(i, error);
            if (!page) {
                // When given, abandon runs before the painter is ended.
                if (abandon)
                    abandon();
                painter.end();
                return false;
            }
            // Printers that are not PDF based refuse a new layout while
            // printing: change it only where the paper really changes.
            if (const QPageLayout next = pageLayout(*page); !next.isEquivalentTo(current)) {
                device.setPageLayout(next);
                current = next;
            }
            if (!device.newPage()) {
                setError(error, ReportTexts::Printing::pageRefused(i + 1));
                painter.end();
                return false;
            }
        }
        // A device that keeps unprintable margins draws from their corner:
        // move back to the paper's.
        const double dpi = device.logicalDpiX();
        const QPageLayout layout = device.pageLayout();
        const QRect paint = layout.paintRectPixels(int(dpi));
        painter.resetTransform();
        painter.translate(-paint.topLeft());
        // dpi / 96 is the scale because one unit is a pixel at 96 dpi.
        paintPage(painter, *page, dpi / 96.0);
    }
    if (!painter.end()) {
        setError(error, ReportTexts::Printing::outputNotCompleted());
        return false;
    }
    return true;
}

bool renderToPdf(const PageSource &pages, const QString &path, QString *error)
{
    // Written straight into a new file beside the one asked for, which takes
    // its place only once complete: a long sheet never sits in memory whole.
    QSaveFile file(path);
    // Without the direct-write fallback, a file that cannot be replaced through a temporary copy
    // fails to open rather than being written over in place.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(error, ArchiveTexts::fileReason(path, file.errorString()));
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setTitle(pages.title());
        writer.setCreator(u"Vallora"_s);
        if (!render(pages, writer, error))
            return false;
    }
    if (!file.commit()) {
        setError(error, ArchiveTexts::fileReason(path, file.errorString()));
        return false;
    }
    return true;
}

bool renderToPdf(const PreparedReport &report, QIODevice &output, QString *error)
{
    // Writes to any open device given, such as the buffer of the overload below.
    QPdfWriter writer(&output);
    writer.setTitle(report.title);
    writer.setCreator(u"Vallora"_s);
    return render(report, writer, error);
}

bool renderToPdf(const PreparedReport &report, const QString &path, QString *error)
{
    // The whole PDF is built in memory, then handed to SaveFile::writeOutput; nothing is written
    // when rendering fails.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    if (!renderToPdf(report, buffer, error))
        return false;
    QString reason;
    if (!SaveFile::writeOutput(path, pdf, &reason)) {
        setError(error, ArchiveTexts::fileReason(path, reason));
        return false;
    }
    return true;
}

QImage renderToImage(const PreparedPage &page, double dpi)
{
    // Paper in millimetres becomes pixels at dpi: 210 mm at 300 dpi is 2480 pixels wide.
    const QSize size(qMax(1, int(std::lround(page.paper.width() / 25.4 * dpi))),
                     qMax(1, int(std::lround(page.paper.height() / 25.4 * dpi))));
    QImage image(size, QImage::Format_RGB32);
    // A null image, when the size cannot be allocated, is returned as it is.
    if (image.isNull())
        return image;
    // Stores the resolution in the image: 300 dpi is about 11811 dots per metre.
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, page, dpi / 96.0);
    painter.end();
    return image;
}

} // namespace Report
