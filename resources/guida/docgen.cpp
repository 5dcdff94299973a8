// vallora-docgen: writes the user guide Guida.pdf (A4, page numbers in the
// footer) from the hand-written guida/Guida.html. The program's pictures are
// reached from the HTML as "qrc:/images/...".
//
//     vallora-docgen <Guida.html> <Guida.pdf>

#include "Resources.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextStream>
#include <QTextTable>
#include <QUrl>
#include <QVariant>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The document is laid out in units of 1/96 inch, as the pictures' pixels.
constexpr qreal kLayoutDpi = 96.0;
constexpr qreal kMm = kLayoutDpi / 25.4;

// A4 with room for the footer.
constexpr qreal kPageWidth = 210.0 * kMm;
constexpr qreal kPageHeight = 297.0 * kMm;
constexpr qreal kMarginLeft = 22.0 * kMm;
constexpr qreal kMarginRight = 22.0 * kMm;
constexpr qreal kMarginTop = 20.0 * kMm;
constexpr qreal kMarginBottom = 24.0 * kMm;
constexpr qreal kFooterLine = 297.0 * kMm - 16.0 * kMm;

const QColor kRule(0xCD, 0xDF, 0xEE);
const QColor kFooterText(0x5A, 0x74, 0x8C);

// Serves the program's pictures to the document: "qrc:/images/x.png" is the
// resource ":/images/x.png", "schermate/x.png" the screenshot beside the
// HTML. A picture that does not load is remembered, so a wrong name in the
// HTML fails the build instead of leaving a hole.
class GuideDocument : public QTextDocument
{
public:
    QStringList missing;

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        // The screenshots lie beside the HTML, reached by a relative name.
        if (type == QTextDocument::ImageResource && (name.scheme() == u"qrc"_s || name.isLocalFile())) {
            QImage image(name.isLocalFile() ? name.toLocalFile() : u':' + name.path());
            if (image.isNull())
                missing.append(name.toString());
            return image;
        }
        return QTextDocument::loadResource(type, name);
    }
};

// A heading needs this much room under it on its page (three lines of text).
constexpr qreal kRoomUnderHeading = 56.0;

int pageOf(qreal y, qreal pageHeight)
{
    return int(std::floor(y / pageHeight));
}

void breakBefore(QTextBlock block)
{
    QTextBlockFormat format;
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(block).mergeBlockFormat(format);
}

// Moves the first table that a page break would cut (the boxes, the tables
// of a picture beside its text) to the next page, unless it is too tall to
// fit on any page. True when something moved.
bool moveCutTable(QTextFrame *frame, const QAbstractTextDocumentLayout *layout, qreal pageHeight)
{
    for (QTextFrame *child : frame->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(child)) {
            QTextTableFormat format = table->format();
            const QRectF rect = layout->frameBoundingRect(table);
            if (!(format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) &&
                rect.height() < pageHeight / 2 &&
                pageOf(rect.top(), pageHeight) != pageOf(rect.bottom() - 1, pageHeight)) {
                // A heading just above the table, perhaps with a line or two
                // of text, goes with it.
                QTextBlock heading = table->document()->findBlock(table->firstPosition()).previous();
                for (int i = 0; i < 3 && heading.isValid() && heading.blockFormat().headingLevel() == 0; ++i)
                    heading = heading.previous();
                if (heading.isValid() && heading.blockFormat().headingLevel() > 0 &&
                    rect.top() - layout->blockBoundingRect(heading).top() < kRoomUnderHeading * 2.5) {
                    breakBefore(heading);
                } else {
                    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                    table->setFormat(format);
                }
                return true;
            }
            continue; // tables inside tables move with their parent
        }
        if (moveCutTable(child, layout, pageHeight))
            return true;
    }
    return false;
}

// Moves the first heading that would end a page (too little room under it, or
// its text already on the next page) to the next page. True when it moved one.
bool moveLastHeading(QTextDocument &doc, qreal pageHeight)
{
    const QAbstractTextDocumentLayout *layout = doc.documentLayout();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        if (format.headingLevel() == 0 || (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
            continue;
        const QRectF rect = layout->blockBoundingRect(block);
        const int page = pageOf(rect.top(), pageHeight);
        const bool cramped = (page + 1) * pageHeight - rect.bottom() < kRoomUnderHeading;
        const QTextBlock next = block.next();
        const bool alone = next.isValid() && pageOf(layout->blockBoundingRect(next).top(), pageHeight) > page;
        if (cramped || alone) {
            breakBefore(block);
            return true;
        }
    }
    return false;
}

// Page breaks that keep tables whole and headings with their text. Each move
// can push what follows, so the checks run again from the start after every
// move; nothing moves twice, so this ends.
void paginate(QTextDocument &doc, qreal pageHeight)
{
    for (;;) {
        // The layout runs lazily; asking for the page count completes it.
        doc.pageCount();
        if (!moveCutTable(doc.rootFrame(), doc.documentLayout(), pageHeight) &&
            !moveLastHeading(doc, pageHeight))
            break;
    }
}

int fail(const QString &message)
{
    QTextStream(stderr) << "vallora-docgen: " << message << '\n';
    return 1;
}

void drawFooter(QPainter &p, int page, int pages)
{
    const qreal left = kMarginLeft;
    const qreal right = kPageWidth - kMarginRight;
    p.setPen(QPen(kRule, 1.0));
    p.drawLine(QPointF(left, kFooterLine), QPointF(right, kFooterLine));
    // The painter is scaled to layout units: sizes in pixels of 1/96 inch.
    QFont f(u"DejaVu Sans"_s);
    f.setPixelSize(10);
    p.setFont(f);
    p.setPen(kFooterText);
    const QRectF band(left, kFooterLine + 2.0 * kMm, right - left, 6.0 * kMm);
    p.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, u"Vallora \u00B7 Guida all'utilizzo"_s);
    p.drawText(band, Qt::AlignRight | Qt::AlignVCenter, u"Pagina %1 di %2"_s.arg(page).arg(pages));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3)
        return fail(u"usage: vallora-docgen <Guida.html> <Guida.pdf>"_s);
    Resources::init();

    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);
    QFile html(source);
    if (!html.open(QIODevice::ReadOnly))
        return fail(u"cannot read %1: %2"_s.arg(source, html.errorString()));
    const QString text = QString::fromUtf8(html.readAll());

    // Font metrics at exactly 96 dpi, whatever screen the platform reports.
    QImage metrics(1, 1, QImage::Format_ARGB32_Premultiplied);
    metrics.setDotsPerMeterX(qRound(kLayoutDpi / 0.0254));
    metrics.setDotsPerMeterY(qRound(kLayoutDpi / 0.0254));

    GuideDocument doc;
    doc.documentLayout()->setPaintDevice(&metrics);
    QFont base(u"DejaVu Sans"_s);
    base.setPointSizeF(9.5);
    doc.setDefaultFont(base);
    doc.setDocumentMargin(0);
    doc.setBaseUrl(QUrl::fromLocalFile(QFileInfo(source).absolutePath() + u'/'));
    doc.setHtml(text);
    const QSizeF body(kPageWidth - kMarginLeft - kMarginRight, kFooterLine - 4.0 * kMm - kMarginTop);
    doc.setPageSize(body);
    paginate(doc, body.height());
    const int pages = doc.pageCount();
    if (!doc.missing.isEmpty())
        return fail(u"pictures not found: %1"_s.arg(doc.missing.join(u", "_s)));

    QPdfWriter writer(target);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    writer.setResolution(600);
    writer.setTitle(u"Vallora - Guida all'utilizzo"_s);
    writer.setCreator(u"Vallora Software"_s);

    QPainter p;
    if (!p.begin(&writer))
        return fail(u"cannot write %1"_s.arg(target));
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal scale = writer.resolution() / kLayoutDpi;
    p.scale(scale, scale);

    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        const QRectF view(0, page * body.height(), body.width(), body.height());
        p.save();
        p.translate(kMarginLeft, kMarginTop - view.top());
        // A line moved to the next page may start a fraction of a pixel
        // above it: the page's last pixel row is left out.
        p.setClipRect(view.adjusted(0, 0, 0, -1));
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        doc.documentLayout()->draw(&p, context);
        p.restore();
        drawFooter(p, page + 1, pages);
    }
    if (!p.end())
        return fail(u"cannot finish %1"_s.arg(target));
    return 0;
}
