/*
 * Runs the render verb, which writes a PDF of one employee's sheet, the list of all records, one
 * badge, sheets of badges or a calibration page. Each form reads its inputs, fills a
 * Report::Template and hands it to write, which prepares it with today's date and draws it either
 * straight into a PDF or through PrinterPages. Only the badges sheet skips write and goes to
 * PrinterPages itself. The badge forms first take --top, --left and --landscape out of the words,
 * so the count checks that follow see only positional words. Every failure is one line on err and
 * the exit code Failure.
 */
#include "commandline/RenderCommands.h"

#include "commandline/ToolCommands.h"

#include "archive/ArchiveTexts.h"
#include "archive/EmployeeRecord.h"
#include "archive/PictureFile.h"
#include "archive/ProgramDir.h"
#include "badges/BadgeContent.h"
#include "badges/BadgeExpiry.h"
#include "badges/BadgeSettings.h"
#include "badges/BadgeSheet.h"
#include "badges/BadgeTemplate.h"
#include "reports/EmployeeSheet.h"
#include "reports/PrinterPages.h"
#include "reports/ReportLayout.h"
#include "reports/ReportRenderer.h"
#include "reports/SummaryList.h"
#include "search/EmployeeList.h"

#include <QDate>
#include <QFileInfo>

#include <cmath>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace Tool {

namespace {

// Returns Failure so that callers can write "return fail(...)".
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
    // prepare lays the report out for today's date and, when it fails, leaves the reason in error.
    QString error;
    const auto prepared = Report::prepare(report, QDate::currentDate(), &error);
    if (!prepared)
        return fail(err, error);
    // The badge and calibration forms go through the printer path, so their pages are set up as
    // for a real printer; the sheet and list are drawn straight into the PDF.
    const bool written = through == Through::Printer ? PrinterPages::toPdf(*prepared, path, &error)
                                                     : Report::renderToPdf(*prepared, path, &error);
    if (!written)
        return fail(err, error);
    // The page count comes from the prepared report, with "page" for exactly one.
    out << path << ": " << prepared->pages.size() << (prepared->pages.size() == 1 ? " page" : " pages")
        << '\n';
    return Ok;
}

// Record number of the archive into record; false once the reason is told.
bool readRecord(const QString &archive, const QString &numberText, qint64 &number, EmployeeRecord &record,
                QTextStream &err)
{
    bool ok = false;
    // Non-numbers and numbers below 1 are refused before the archive is opened.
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
    // Records are numbered from 1 to count. Asking for 15 in an archive of 12 records gives "no
    // record 15 (12 records)".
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
    // absolutePath is the folder holding the archive file, where its photos and attached files are
    // looked up.
    return QFileInfo(archive).absolutePath();
}

// A photo of the installation; null, with a warning when it is there but
// cannot be read.
QImage storedPhoto(const QString &path, QTextStream &err)
{
    // A missing photo is silent, while one that is present but unreadable is warned about. Either
    // way the image is null and the sheet is printed without a photo.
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
    // The photo's path follows from the record number and the archive's folder.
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
    // Options and their values are removed from arguments in place, leaving only positional words.
    // After a removal, i is not advanced because the next word has moved into position i. A
    // repeated --top or --left keeps the last value.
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
        if (i + 1 >= arguments.size()) {
            fail(err, u"%1: a margin in millimetres is missing"_s.arg(word));
            return false;
        }
        QString text = arguments[i + 1];
        // The value is a copy, so replacing "." with "," accepts "2.5" and "2,5" alike, while the
        // message below still shows the word as given.
        const auto millimetres = PrintSettings::printedMargin(text.replace(u'.', u','));
        // Infinite or not-a-number values, and margins beyond 1000 mm either way, are refused.
        if (!millimetres || !std::isfinite(*millimetres) || std::abs(*millimetres) > 1000) {
            fail(err, u"%1 %2: not a margin in millimetres"_s.arg(word, arguments[i + 1]));
            return false;
        }
        (word == u"--top"_s ? options.top : options.left) = *millimetres;
        arguments.remove(i, 2);
    }
    return true;
}

int renderBadge(QStringList arguments, QTextStream &out, QTextStream &err)
{
    BadgeOptions options;
    if (!readBadgeOptions(arguments, options, err))
        return Failure;
    // After the options are gone, exactly archive, number and output must remain: "A 3 --top 5
    // out.pdf" leaves three words.
    if (arguments.size() != 3)
        return NotUnderstood;
    const QString &archive = arguments[0];
    qint64 number = 0;
    EmployeeRecord record;
    if (!readRecord(archive, arguments[1], number, record, err))
        return Failure;

    QStringList unreadable;
    // Pictures that could not be read are collected and named on err, and their placeholders are
    // printed instead.
    const BadgeTemplate::Content content =
        BadgeContent::stored(installationOf(archive), record, number, &unreadable);
    for (const QString &picture : unreadable)
        err << picture << "; its placeholder is printed\n";

    Report::Template badge = BadgeTemplate::printTemplate();
    // Margins not given stay 0; without --landscape the badge is portrait.
    badge.page.setOrientation(options.landscape ? Report::Orientation::Landscape
                                                : Report::Orientation::Portrait);
    badge.page.setTopMargin(options.top);
    badge.page.setLeftMargin(options.left);
    BadgeTemplate::fill(badge, content);

    // On a printer writing PDF, as the badge goes to a real one.
    return write(badge, arguments[2], out, err, Through::Printer);
}

// The numbers of --records: N,M,… whole numbers from 1; none for anything
// else.
std::optional<std::vector<qint64>> recordList(const QString &text)
{
    std::vector<qint64> numbers;
    // A word that is not a whole number from 1 makes the whole list invalid, including an empty
    // word from "1,,2" or a trailing comma; repeated numbers are kept as given.
    for (const QString &word : text.split(u',')) {
        bool ok = false;
        const qint64 number = word.toLongLong(&ok);
        if (!ok || number < 1)
            return std::nullopt;
        numbers.push_back(number);
    }
    return numbers;
}

// The records of every badge of the archive, or of those expiring within
// the days given, or of the list given; false once the reason is told.
bool chooseBadges(const QString &archive, QStringList &arguments, std::vector<qint64> &numbers,
                  QTextStream &err)
{
    // indexOf finds only the first occurrence. A repeated option stays among the words with its
    // value, and the caller's count check then refuses them.
    const qsizetype expiring = arguments.indexOf(u"--expiring"_s);
    const qsizetype records = arguments.indexOf(u"--records"_s);
    if (expiring >= 0 && records >= 0) {
        fail(err, u"--expiring and --records: one or the other"_s);
        return false;
    }
    // At most one of the two is found here, so qMax gives its position, or -1 when neither is.
    const qsizetype at = qMax(expiring, records);
    // The option must not be the last word, since its value follows it.
    if (at >= 0 && at + 1 >= arguments.size()) {
        fail(err, u"%1: its value is missing"_s.arg(arguments[at]));
        return false;
    }
    const QString value = at >= 0 ? arguments[at + 1] : QString();
    if (at >= 0)
        arguments.remove(at, 2);

    QString error;
    // The record count is read for every form, so an unreadable archive is reported before the
    // list or the days are looked at; a negative count means failure.
    const qint64 count = BadgeSheet::recordCount(archive, &error);
    if (count < 0) {
        fail(err, error);
        return false;
    }

    if (records >= 0) {
        const auto list = recordList(value);
        if (!list) {
            fail(err, u"--records %1: not a list of record numbers N,M,..."_s.arg(value));
            return false;
        }
        numbers = *list;
        // Every listed number must be present in the archive, or the reason from BadgeSheet is
        // told.
        if (!BadgeSheet::recordsPresent(archive, numbers, &error)) {
            fail(err, error);
            return false;
        }
        return true;
    }
    if (expiring >= 0) {
        bool ok = false;
        const int days = value.toInt(&ok);
        // Any number of days from 0 is accepted here, unlike the deadlines verb.
        if (!ok || days < 0) {
            fail(err, u"--expiring %1: not a number of days"_s.arg(value));
            return false;
        }
        const ExpiryList list = BadgeExpiry::list(archive, QDate::currentDate(), days);
        if (list.failure) {
            fail(err, u"%1: %2"_s.arg(archive, list.failure.text));
            return false;
        }
        // A badge whose expiry date cannot be read is warned about and left out, rather than
        // stopping the sheet.
        for (const ExpiringBadge &badge : list.badges) {
            if (badge.expiry)
                numbers.push_back(badge.number);
            else
                err << archive << ": record " << badge.number << ": expiry date '" << badge.expiryText
                    << "' cannot be read; its badge is left out\n";
        }
        if (numbers.empty()) {
            fail(err, u"%1: no badge expires within %2 days"_s.arg(archive).arg(days));
            return false;
        }
        return true;
    }
    // Without either option, every record from 1 to count gets a badge; an empty archive is a
    // failure.
    for (qint64 number = 1; number <= count; ++number)
        numbers.push_back(number);
    if (numbers.empty()) {
        fail(err, u"%1: no records"_s.arg(archive));
        return false;
    }
    return true;
}

int renderBadges(QStringList arguments, QTextStream &out, QTextStream &err)
{
    BadgeOptions options;
    if (!readBadgeOptions(arguments, options, err))
        return Failure;
    // Sheets are always portrait, so --landscape is refused with Failure rather than ignored.
    if (options.landscape)
        return fail(err, u"--landscape: sheets of badges are always portrait"_s);
    // At least the archive and the output must be present before the chooser looks for its option.
    if (arguments.size() < 2)
        return NotUnderstood;
    const QString archive = arguments.takeFirst();
    std::vector<qint64> numbers;
    if (!chooseBadges(archive, arguments, numbers, err))
        return Failure;
    // With the archive taken and the chooser's option removed, only the output path may remain.
    if (arguments.size() != 1)
        return NotUnderstood;
    const QString &path = arguments[0];
    // This form does not go through write, so it repeats the check that only a regular file, or no
    // file at all, is replaced.
    if (const QFileInfo target(path); target.exists() && !target.isFile())
        return fail(err, ArchiveTexts::fileReason(path, u"not a regular file, left as it is"_s));

    // The count is taken before numbers is moved into the sheet.
    const qint64 badges = qint64(numbers.size());
    const BadgeSheet::Pages pages =
        BadgeSheet::storedSheet(archive, std::move(numbers), {options.top, options.left});
    QString error;
    // On a printer writing PDF, as the sheets go to a real one.
    if (!PrinterPages::toPdf(pages, path, &error))
        return fail(err, error);
    // Badges and pages are counted separately, e.g. "7 badges, 1 page".
    out << path << ": " << badges << (badges == 1 ? " badge, " : " badges, ") << pages.count()
        << (pages.count() == 1 ? " page" : " pages") << '\n';
    return Ok;
}

int renderCalibration(QStringList arguments, QTextStream &out, QTextStream &err)
{
    BadgeOptions options;
    if (!readBadgeOptions(arguments, options, err))
        return Failure;
    if (arguments.size() != 1)
        return NotUnderstood;
    // The calibration page uses the same margins and orientation as a badge, so a test print shows
    // where they fall.
    const Report::Template page =
        BadgeSheet::calibrationTemplate({options.top, options.left}, options.landscape);
    return write(page, arguments[0], out, err, Through::Printer);
}

int renderList(const QString &archive, const QString &path, QTextStream &out, QTextStream &err)
{
    ArchiveFile file(archive);
    if (!file.open(RecordFile::Mode::ReadOnly))
        return fail(err, file.errorString());
    QStringList lines;
    EmployeeRecord record;
    // readNext stops at the end or at an error; only a non-empty error string tells the two apart.
    while (file.readNext(record))
        lines.append(EmployeeList::line(record));
    if (!file.errorString().isEmpty())
        return fail(err, file.errorString());
    // The archive is closed before sorting and rendering, which need only the collected lines.
    file.close();
    EmployeeList::sort(lines);
    Report::Template list = SummaryList::listTemplate();
    SummaryList::fill(list, u"Riepilogo schede dipendenti in archivio"_s, lines);
    return write(list, path, out, err);
}

} // namespace

int render(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    // The forms are told apart by their first word and how many words follow. Badge, badges and
    // calibration take "at least" counts because margin options may be among the words.
    if (arguments.size() == 4 && arguments[0] == u"sheet"_s)
        return renderSheet(arguments[1], arguments[2], arguments[3], out, err);
    if (arguments.size() == 3 && arguments[0] == u"list"_s)
        return renderList(arguments[1], arguments[2], out, err);
    if (arguments.size() >= 4 && arguments[0] == u"badge"_s)
        return renderBadge(arguments.mid(1), out, err);
    if (arguments.size() >= 3 && arguments[0] == u"badges"_s)
        return renderBadges(arguments.mid(1), out, err);
    if (arguments.size() >= 2 && arguments[0] == u"calibration"_s)
        return renderCalibration(arguments.mid(1), out, err);
    return NotUnderstood;
}

} // namespace Tool
