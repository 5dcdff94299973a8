/*
 * Draws a PDF's first page with pdftoppm and finds rectangles of one colour by counting matching
 * pixels. Rows whose count reaches the minimum width form runs. Between the top and bottom runs,
 * columns are counted the same way against the minimum height. The outermost runs give the sides,
 * converted from pixels to millimetres.
 */
#include "support/PdfPicture.h"

#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace PdfPicture {

namespace {

bool near(QRgb pixel, const QColor &colour)
{
    // Each channel may differ by up to 60 on its own, so anti-aliased or slightly shaded lines
    // still count.
    return std::abs(qRed(pixel) - colour.red()) <= 60 && std::abs(qGreen(pixel) - colour.green()) <= 60 &&
           std::abs(qBlue(pixel) - colour.blue()) <= 60;
}

// The runs of lines at least minimum long, as [start, end) in pixels.
QList<QPair<int, int>> runs(const QList<int> &counts, int minimum)
{
    QList<QPair<int, int>> found;
    for (int i = 0; i < counts.size(); ++i) {
        if (counts[i] < minimum)
            continue;
        // An index just after the last run extends it, and any gap starts a new run. For counts
        // 0,5,5,0,5 with minimum 5, the runs are [1,3) and [4,5).
        if (!found.isEmpty() && found.last().second == i)
            found.last().second = i + 1;
        else
            found.append({i, i + 1});
    }
    return found;
}

QList<int> counted(const QImage &page, const QColor &colour, int fromRow, int toRow, bool perRow)
{
    // The list is sized for rows or for columns, but only rows in [fromRow, toRow) are scanned, so
    // column counts see only that band.
    QList<int> counts(perRow ? page.height() : page.width(), 0);
    for (int y = fromRow; y < toRow; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            if (near(line[x], colour))
                ++counts[perRow ? y : x];
        }
    }
    return counts;
}

double toMm(double pixels, int dpi)
{
    return pixels / dpi * 25.4;
}

} // namespace

bool available()
{
    return !QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty();
}

QImage firstPage(const QString &pdfPath, int dpi)
{
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return {};
    const QString stem = scratch.filePath(u"page"_s);
    QProcess process;
    process.start(u"pdftoppm"_s, {u"-r"_s, QString::number(dpi), u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-png"_s,
                                  u"-singlefile"_s, pdfPath, stem});
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    // Conversion to RGB32 gives the 32-bit scan lines that counted() reads as QRgb. A missing
    // output file gives a null image.
    return QImage(stem + u".png"_s).convertToFormat(QImage::Format_RGB32);
}

QSizeF paperMm(const QImage &page, int dpi)
{
    return QSizeF(toMm(page.width(), dpi), toMm(page.height(), dpi));
}

std::optional<QRectF> rectangleMm(const QImage &page, int dpi, const QColor &colour, QSizeF minimumMm,
                                  Measure measure)
{
    if (page.isNull())
        return std::nullopt;
    const auto across =
        runs(counted(page, colour, 0, page.height(), true), int(minimumMm.width() / 25.4 * dpi));
    if (across.isEmpty())
        return std::nullopt;
    // An outline spans from its top line to its bottom line; a bar is the
    // first run of long rows alone.
    const QPair<int, int> top = across.first();
    const QPair<int, int> bottom = measure == Measure::Outline ? across.last() : across.first();
    const auto down =
        runs(counted(page, colour, top.first, bottom.second, false), int(minimumMm.height() / 25.4 * dpi));
    if (down.isEmpty())
        return std::nullopt;
    if (measure == Measure::Outline) {
        // Outline sides are placed at the middle of each line's run, so line thickness does not
        // widen the rectangle. A run [10,14) sits at 12 pixels.
        const auto middle = [](QPair<int, int> run) { return (run.first + run.second) / 2.0; };
        return QRectF(QPointF(toMm(middle(down.first()), dpi), toMm(middle(top), dpi)),
                      QPointF(toMm(middle(down.last()), dpi), toMm(middle(bottom), dpi)));
    }
    return QRectF(QPointF(toMm(down.first().first, dpi), toMm(top.first, dpi)),
                  QPointF(toMm(down.last().second, dpi), toMm(top.second, dpi)));
}

std::optional<QRectF> rectangleNearMm(const QImage &page, int dpi, const QColor &colour,
                                      const QRectF &expectedMm, double slackMm, Measure measure)
{
    const QRectF around = expectedMm.adjusted(-slackMm, -slackMm, slackMm, slackMm);
    const auto pixel = [dpi](double mm) { return int(std::lround(mm / 25.4 * dpi)); };
    const QRect crop = QRect(QPoint(pixel(around.left()), pixel(around.top())),
                             QPoint(pixel(around.right()), pixel(around.bottom())))
                           .intersected(page.rect());
    // The search runs on the crop with three quarters of the expected size as its minimum. The
    // result is then moved back by the crop's offset into page millimetres.
    const auto found = rectangleMm(page.copy(crop), dpi, colour, expectedMm.size() * 0.75, measure);
    if (!found)
        return std::nullopt;
    return found->translated(toMm(crop.left(), dpi), toMm(crop.top(), dpi));
}

} // namespace PdfPicture
