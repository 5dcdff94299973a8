// Drawing prepared pages with QPainter, at the paper's real size, on any
// device: a printer, a PDF file, an image, a preview widget.
#pragma once

#include "reports/PageSource.h"
#include "reports/ReportLayout.h"

#include <QImage>
#include <QString>

#include <functional>

class QIODevice;
class QPageLayout;
class QPagedPaintDevice;
class QPainter;

namespace Report {

// Paints one page with the paper's top-left corner at the painter's origin
// and scale device pixels per report unit (a 600 dpi printer: 6.25). The
// page's background is left as it is.
void paintPage(QPainter &painter, const PreparedPage &page, double scale);

// The paper of a page as a device takes it: its size (A4 by name), its
// orientation, no margins, drawn from the paper's corner.
QPageLayout pageLayout(const PreparedPage &page);

// Every page on a printer or PDF writer, each with its own paper size and
// orientation. Positions are kept from the paper's corner whether or not the
// device reserves unprintable margins. False, with a reason in error, when
// the device cannot be painted on or refuses a page.
bool render(const PreparedReport &report, QPagedPaintDevice &device, QString *error = nullptr);

// Pages first to last (0-based; last -1 for the end) of a source.
struct PageRange
{
    int first = 0;
    int last = -1;
};
// The same from a source, each page built only when its turn comes and let
// go once drawn. A page the source cannot build ends the output with the
// source's reason; abandon, when given, is called first, while the pages
// drawn so far can still be withdrawn (a printer's job).
bool render(const PageSource &pages, QPagedPaintDevice &device, QString *error = nullptr,
            PageRange range = {}, const std::function<void()> &abandon = {});
// The source's pages as a PDF file written as they are drawn, replacing the
// file at path only once complete.
bool renderToPdf(const PageSource &pages, const QString &path, QString *error = nullptr);

// The report as a PDF document, written whole or not at all.
bool renderToPdf(const PreparedReport &report, const QString &path, QString *error = nullptr);
bool renderToPdf(const PreparedReport &report, QIODevice &output, QString *error = nullptr);

// One page on white at the given resolution; null when the image cannot be
// allocated.
QImage renderToImage(const PreparedPage &page, double dpi);

} // namespace Report
