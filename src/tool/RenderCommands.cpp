#include "tool/RenderCommands.h"

#include "tool/ToolCommands.h"

#include "archive/ArchiveTexts.h"
#include "archive/EmployeeRecord.h"
#include "archive/PictureFile.h"
#include "archive/TextRules.h"
#include "badges/BadgeSettings.h"
#include "badges/BadgeTemplate.h"
#include "badges/BadgeTexts.h"
#include "reports/EmployeeSheet.h"
#include "reports/ReportLayout.h"
#include "reports/ReportOutput.h"
#include "reports/ReportRenderer.h"
#include "reports/SummaryList.h"
#include "resources/Resources.h"
#include "search/EmployeeList.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Tool {

namespace {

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
    QString error;
    const auto prepared = Report::prepare(report, QDate::currentDate(), &error);
    if (!prepared)
        return fail(err, error);
    const bool written = through == Through::Printer ? QtReportOutput::printToPdf(*prepared, path, &error)
                                                     : Report::renderToPdf(*prepared, path, &error);
    if (!written)
        return fail(err, error);
    out << path << ": " << prepared->pages.size() << (prepared->pages.size() == 1 ? " page" : " pages")
        << '\n';
    return Ok;
}

// Record number of the archive into record; false once the reason is told.
bool readRecord(const QString &archive, const QString &numberText, qint64 &number, EmployeeRecord &record,
                QTextStream &err)
{
    bool ok = false;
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

// A picture of the program directory that holds the archive; null, with a
// warning when it is there but cannot be read.
QImage besideArchive(const QString &archive, const QString &relative, QStringView without, QTextStream &err)
{
    const QString path = QFileInfo(archive).absoluteDir().filePath(relative);
    if (!QFileInfo::exists(path))
        return {};
    QString error;
    QImage picture = PictureFile::read(path, &error);
    if (picture.isNull())
        err << path << ": " << error << "; " << without << '\n';
    return picture;
}

QString photoName(qint64 number)
{
    return u"Anagrafica/Scheda_Dipendente_%1.jpg"_s.arg(number);
}

int renderSheet(const QString &archive, const QString &numberText, const QString &path, QTextStream &out,
                QTextStream &err)
{
    qint64 number = 0;
    EmployeeRecord record;
    if (!readRecord(archive, numberText, number, record, err))
        return Failure;
    const QImage photo = besideArchive(archive, photoName(number), u"the sheet has no photo", err);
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
        const auto millimetres = PrintSettings::printedMargin(text.replace(u'.', u','));
        if (!millimetres || !std::isfinite(*millimetres) || std::abs(*millimetres) > 1000) {
            fail(err, u"%1 %2: not a margin in millimetres"_s.arg(word, arguments[i + 1]));
            return false;
        }
        (word == u"--top"_s ? options.top : options.left) = *millimetres;
        arguments.remove(i, 2);
    }
    return true;
}

// The company texts as the badge window shows them: each trimmed, its
// placeholder when empty.
std::array<QString, 4> companyTexts(const QString &archive)
{
    const CompanyData::Texts stored =
        CompanyData::read(QFileInfo(archive).absoluteDir().filePath(u"Vallora.ini"_s));
    const QString placeholders[] = {BadgeTexts::companyNamePlaceholder(), BadgeTexts::addressPlaceholder(),
                                    BadgeTexts::contactsPlaceholder(), BadgeTexts::notesPlaceholder()};
    std::array<QString, 4> texts;
    for (size_t i = 0; i < texts.size(); ++i) {
        texts[i] = TextRules::trimmed(stored[i]);
        if (texts[i].isEmpty())
            texts[i] = placeholders[i];
    }
    return texts;
}

int renderBadge(QStringList arguments, QTextStream &out, QTextStream &err)
{
    BadgeOptions options;
    if (!readBadgeOptions(arguments, options, err))
        return Failure;
    if (arguments.size() != 3) {
        err << u"usage:"_s << renderUsage().mid(6);
        return Failure;
    }
    const QString &archive = arguments[0];
    qint64 number = 0;
    EmployeeRecord record;
    if (!readRecord(archive, arguments[1], number, record, err))
        return Failure;

    BadgeTemplate::Content content;
    const std::array<QString, 4> company = companyTexts(archive);
    std::copy(company.begin(), company.end(), content.texts.begin());
    const EmployeeField employee[] = {EmployeeField::Dipendente, EmployeeField::Reparto,
                                      EmployeeField::Qualifica, EmployeeField::DataRil,
                                      EmployeeField::DataSca};
    for (size_t i = 0; i < std::size(employee); ++i)
        content.texts[company.size() + i] = TextRules::trimmed(record[employee[i]]);
    content.logo = besideArchive(archive, u"Anagrafica/Logo.bmp"_s, u"the badge has no logo", err);
    content.photo = besideArchive(archive, photoName(number), u"the badge has no photo", err);
    // Without a photo, the badge window's silhouette where the program has one.
    Resources::init();
    if (content.photo.isNull() && QFileInfo::exists(u":/images/badges/imgBianco.png"_s))
        content.photo = QImage(u":/images/badges/imgBianco.png"_s);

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
    file.close();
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
