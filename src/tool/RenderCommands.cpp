/*
 * Runs the "render" verbs: the sheet of one record, the badge of one record and the summary list
 * of a whole archive, each filled into a report template and handed to write, which prepares the
 * pages and produces the PDF. readRecord checks the record number and reads the record, and the
 * sheet's photo and the badge's pictures come from the archive's own folder. For a badge,
 * readBadgeOptions first removes the margin and orientation options from the arguments, so the
 * positional words are counted without them.
 */
#include "tool/RenderCommands.h"

#include "tool/ToolCommands.h"

#include "archive/ArchiveTexts.h"
#include "archive/EmployeeRecord.h"
#include "archive/PictureFile.h"
#include "archive/ProgramDir.h"
#include "badges/BadgeContent.h"
#include "badges/BadgeSettings.h"
#include "badges/BadgeTemplate.h"
#include "reports/EmployeeSheet.h"
#include "reports/ReportLayout.h"
#include "reports/ReportOutput.h"
#include "reports/ReportRenderer.h"
#include "reports/SummaryList.h"
#include "search/EmployeeList.h"

#include <QDate>
#include <QFileInfo>

#include <cmath>

using namespace Qt::StringLiterals;

namespace Tool {

namespace {

// Prints the message and returns Failure, so a caller can do both in one return.
int fail(QTextStream &err, const QString &message)
{
    err << message << '\n';
    return Failure;
}

// How a report becomes a PDF: drawn straight into one, or on a printer
// writing PDF, set up as for a real one.
enum class Through
{
    PdfWriter,
    // Only the badge takes this path; sheets and lists are drawn straight into the PDF.
    Printer
};

// Prepares and writes the report; reports the pages written.
int write(const Report::Template &report, const QString &path, QTextStream &out, QTextStream &err,
          Through through = Through::PdfWriter)
{
    // A device, a FIFO or a folder named as the output is never replaced by
    // a file.
    if (const QFileInfo target(path); target.exists() && !target.isFile())
        return fail(err, ArchiveTexts::fileReason(path, u"not a regular file, left as it is"_s));
    QString error;
    // Preparation receives today's date and fills error when it fails.
    const auto prepared = Report::prepare(report, QDate::currentDate(), &error);
    if (!prepared)
        return fail(err, error);
    const bool written = through == Through::Printer ? QtReportOutput::printToPdf(*prepared, path, &error)
                                                     : Report::renderToPdf(*prepared, path, &error);
    if (!written)
        return fail(err, error);
    // The count is the number of prepared pages, e.g. "out.pdf: 1 page" or "out.pdf: 3 pages".
    out << path << ": " << prepared->pages.size() << (prepared->pages.size() == 1 ? " page" : " pages")
        << '\n';
    return Ok;
}

// Record number of the archive into record; false once the reason is told.
bool readRecord(const QString &archive, const QString &numberText, qint64 &number, EmployeeRecord &record,
                QTextStream &err)
{
    bool ok = false;
    // Records are numbered from 1: text that is not a number, and 0 or a negative number, are
    // refused alike.
    number = numberText.toLongLong(&ok);
    if (!ok || number < 1) {
        fail(err, u"%1: not a record number"_s.arg(numberText));
        return false;
    }
    ArchiveFile file(archive);
    if (!file.open(RecordFile::Mode::ReadOnly)) {
        fail(err, file.errorString());
        return false;
    }
    const qint64 count = file.count();
    // A number past the end names the archive's size, e.g. asking for record 12 of 10 prints
    // "ARCHIVE: no record 12 (10 records)".
    if (number > count) {
        fail(err, u"%1: no record %2 (%3 records)"_s.arg(archive).arg(number).arg(count));
        return false;
    }
    if (!file.read(number, record)) {
        fail(err, file.errorString());
        return false;
    }
    return true;
}

// The folder of the archive, which holds the rest of its installation.
QString installationOf(const QString &archive)
{
    // The absolute directory that contains the archive file, even when the archive was named with
    // a relative path.
    return QFileInfo(archive).absolutePath();
}

// A photo of the installation; null, with a warning when it is there but
// cannot be read.
QImage storedPhoto(const QString &path, QTextStream &err)
{
    // A missing photo is not a problem: the sheet is made without one and nothing is said.
    if (!QFileInfo::exists(path))
        return {};
    QString error;
    QImage picture = PictureFile::read(path, &error);
    if (picture.isNull())
        err << path << ": " << error << "; the sheet has no photo\n";
    return picture;
}

int renderSheet(const QString &archive, const QString &numberText, const QString &path, QTextStream &out,
                QTextStream &err)
{
    qint64 number = 0;
    EmployeeRecord record;
    if (!readRecord(archive, numberText, number, record, err))
        return Failure;
    // The photo file is named from the record number inside the archive's folder.
    const QImage photo = storedPhoto(DataFiles::photo(number, installationOf(archive)), err);
    Report::Template sheet = EmployeeSheet::sheetTemplate();
    EmployeeSheet::fill(sheet, record, photo);
    return write(sheet, path, out, err);
}

// The badge's options: the margins in millimetres, with "," or "." for
// decimals, and the orientation.
struct BadgeOptions
{
    double top = 0;
    double left = 0;
    bool landscape = false;
};

bool readBadgeOptions(QStringList &arguments, BadgeOptions &options, QTextStream &err)
{
    // i moves on only past words that stay; after a removal the same index already holds the next
    // word.
    for (qsizetype i = 0; i < arguments.size();) {
        const QString word = arguments[i];
        if (word == u"--landscape"_s) {
            options.landscape = true;
            arguments.removeAt(i);
            continue;
        }
        if (word != u"--top"_s && word != u"--left"_s) {
            ++i;
            continue;
        }
        // A margin flag given as the last word has no value to read.
        if (i + 1 >= arguments.size()) {
            fail(err, u"%1: a margin in millimetres is missing"_s.arg(word));
            return false;
        }
        QString text = arguments[i + 1];
        // text is a copy, so turning dots into commas lets "2.5" and "2,5" both parse while the
        // message below still shows the word as it was typed.
        const auto millimetres = PrintSettings::printedMargin(text.replace(u'.', u','));
        // Refuses text that does not parse, infinities and NaN, and any margin beyond 1000 mm
        // either way.
        if (!millimetres || !std::isfinite(*millimetres) || std::abs(*millimetres) > 1000) {
            fail(err, u"%1 %2: not a margin in millimetres"_s.arg(word, arguments[i + 1]));
            return false;
        }
        (word == u"--top"_s ? options.top : options.left) = *millimetres;
        // The flag and its value go together; a later repetition of the same flag overwrites the
        // earlier one.
        arguments.remove(i, 2);
    }
    return true;
}

int renderBadge(QStringList arguments, QTextStream &out, QTextStream &err)
{
    BadgeOptions options;
    if (!readBadgeOptions(arguments, options, err))
        return Failure;
    // Once the options are removed, exactly ARCHIVE, N and OUT.pdf must remain, so the options may
    // stand anywhere among them.
    if (arguments.size() != 3) {
        err << u"usage:"_s << renderUsage().mid(6);
        return Failure;
    }
    const QString &archive = arguments[0];
    qint64 number = 0;
    EmployeeRecord record;
    if (!readRecord(archive, arguments[1], number, record, err))
        return Failure;

    QStringList unreadable;
    const BadgeTemplate::Content content =
        BadgeContent::stored(installationOf(archive), record, number, &unreadable);
    for (const QString &picture : unreadable)
        err << picture << "; its placeholder is printed\n";

    Report::Template badge = BadgeTemplate::printTemplate();
    badge.page.setOrientation(options.landscape ? Report::Orientation::Landscape
                                                : Report::Orientation::Portrait);
    badge.page.setTopMargin(options.top);
    badge.page.setLeftMargin(options.left);
    BadgeTemplate::fill(badge, content);

    // On a printer writing PDF, as the badge goes to a real one.
    return write(badge, arguments[2], out, err, Through::Printer);
}

int renderList(const QString &archive, const QString &path, QTextStream &out, QTextStream &err)
{
    ArchiveFile file(archive);
    if (!file.open(RecordFile::Mode::ReadOnly))
        return fail(err, file.errorString());
    QStringList lines;
    EmployeeRecord record;
    while (file.readNext(record))
        lines.append(EmployeeList::line(record));
    if (!file.errorString().isEmpty())
        return fail(err, file.errorString());
    // The archive is closed once every line is read, before sorting and writing the PDF.
    file.close();
    // The lines are sorted as a whole, so the order of the records in the archive does not matter.
    EmployeeList::sort(lines);
    Report::Template list = SummaryList::listTemplate();
    SummaryList::fill(list, u"Riepilogo schede dipendenti in archivio"_s, lines);
    return write(list, path, out, err);
}

} // namespace

QString renderUsage()
{
    return u"       vallora-tool render sheet ARCHIVE N OUT.pdf\n"
           "       vallora-tool render list ARCHIVE OUT.pdf\n"
           "       vallora-tool render badge ARCHIVE N OUT.pdf [--top MM] [--left MM] [--landscape]\n"_s;
}

int render(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    // The verb word is matched together with the word count; badge accepts four words or more
    // because its options follow the positional words.
    if (arguments.size() == 4 && arguments[0] == u"sheet"_s)
        return renderSheet(arguments[1], arguments[2], arguments[3], out, err);
    if (arguments.size() == 3 && arguments[0] == u"list"_s)
        return renderList(arguments[1], arguments[2], out, err);
    if (arguments.size() >= 4 && arguments[0] == u"badge"_s)
        return renderBadge(arguments.mid(1), out, err);
    err << u"usage:"_s << renderUsage().mid(6);
    return Failure;
}

} // namespace Tool
