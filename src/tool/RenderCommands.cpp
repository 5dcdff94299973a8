#include "tool/RenderCommands.h"

#include "tool/ToolCommands.h"

#include "archive/EmployeeRecord.h"
#include "archive/PictureFile.h"
#include "reports/EmployeeSheet.h"
#include "reports/ReportLayout.h"
#include "reports/ReportRenderer.h"
#include "reports/SummaryList.h"
#include "search/EmployeeList.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Tool {

namespace {

int fail(QTextStream &err, const QString &message)
{
    err << message << '\n';
    return Failure;
}

// Prepares and writes the report; reports the pages written.
int write(const Report::Template &report, const QString &path, QTextStream &out, QTextStream &err)
{
    QString error;
    const auto prepared = Report::prepare(report, QDate::currentDate(), &error);
    if (!prepared)
        return fail(err, error);
    if (!Report::renderToPdf(*prepared, path, &error))
        return fail(err, error);
    out << path << ": " << prepared->pages.size() << (prepared->pages.size() == 1 ? " page" : " pages")
        << '\n';
    return Ok;
}

int renderSheet(const QString &archive, const QString &numberText, const QString &path, QTextStream &out,
                QTextStream &err)
{
    bool ok = false;
    const qint64 number = numberText.toLongLong(&ok);
    if (!ok || number < 1)
        return fail(err, u"%1: not a record number"_s.arg(numberText));
    ArchiveFile file(archive);
    if (!file.open(RecordFile::Mode::ReadOnly))
        return fail(err, file.errorString());
    const qint64 count = file.count();
    if (number > count)
        return fail(err, u"%1: no record %2 (%3 records)"_s.arg(archive).arg(number).arg(count));
    EmployeeRecord record;
    if (!file.read(number, record))
        return fail(err, file.errorString());
    file.close();

    QImage photo;
    const QString photoPath =
        QFileInfo(archive).absoluteDir().filePath(u"Anagrafica/Scheda_Dipendente_%1.jpg"_s.arg(number));
    if (QFileInfo::exists(photoPath)) {
        QString error;
        photo = PictureFile::read(photoPath, &error);
        if (photo.isNull())
            err << photoPath << ": " << error << "; the sheet has no photo\n";
    }
    Report::Template sheet = EmployeeSheet::sheetTemplate();
    EmployeeSheet::fill(sheet, record, photo);
    return write(sheet, path, out, err);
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
           "       vallora-tool render list ARCHIVE OUT.pdf\n"_s;
}

int render(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    if (arguments.size() == 4 && arguments[0] == u"sheet"_s)
        return renderSheet(arguments[1], arguments[2], arguments[3], out, err);
    if (arguments.size() == 3 && arguments[0] == u"list"_s)
        return renderList(arguments[1], arguments[2], out, err);
    err << u"usage:"_s << renderUsage().mid(6);
    return Failure;
}

} // namespace Tool
