#include "reports/PrinterPages.h"

#include "archive/SystemError.h"
#include "reports/ReportRenderer.h"
#include "reports/ReportTexts.h"

#include <QFile>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cerrno>

using namespace Qt::StringLiterals;
using namespace Report;

namespace PrinterPages {

namespace {

bool failed(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

void setUp(QPrinter &printer, const PageSource &pages)
{
    printer.setFullPage(true);
    if (pages.count() > 0)
        printer.setPageLayout(pageLayout(pages.blank(0)));
}

void setUp(QPrinter &printer, const PreparedReport &report)
{
    setUp(printer, PreparedPages(report));
}

bool toPdf(const PreparedReport &report, const QString &path, QString *error)
{
    return toPdf(PreparedPages(report), path, error);
}

bool toPdf(const PageSource &pages, const QString &path, QString *error)
{
    // Drawn into a file of its own first, then copied piece by piece into a
    // new file beside the one asked for, which takes its place once
    // complete: the file is written whole or not at all, and a sheet of
    // many badges never sits in memory whole.
    errno = 0;
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return failed(error, ReportTexts::Printing::noScratchFolder(SystemError::reason(errno)));
    const QString drawn = scratch.filePath(u"report.pdf"_s);
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(drawn);
        printer.setDocName(pages.title());
        printer.setCreator(u"Vallora"_s);
        setUp(printer, pages);
        if (!render(pages, printer, error))
            return false;
    }
    QFile file(drawn);
    if (!file.open(QIODevice::ReadOnly))
        return failed(error, SystemError::onFile(file));
    QSaveFile target(path);
    target.setDirectWriteFallback(false);
    if (!target.open(QIODevice::WriteOnly))
        return failed(error, SystemError::onFile(target));
    while (!file.atEnd()) {
        const QByteArray piece = file.read(1 << 20);
        if (piece.isEmpty() && file.error() != QFile::NoError)
            return failed(error, SystemError::onFile(file));
        if (target.write(piece) != piece.size())
            return failed(error, SystemError::onFile(target));
    }
    if (!target.commit())
        return failed(error, SystemError::onFile(target));
    return true;
}

} // namespace PrinterPages
