#include "archive/ProgramDir.h"

#include "archive/ArchiveTexts.h"
#include "archive/SystemError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace {

QString &overridePath()
{
    static QString path;
    return path;
}

} // namespace

namespace ProgramDir {

QString path()
{
    if (!overridePath().isEmpty())
        return overridePath();
    return QCoreApplication::applicationDirPath();
}

void setPath(const QString &directory)
{
    overridePath() = directory;
}

void reset()
{
    overridePath().clear();
}

QString filePath(const QString &relative)
{
    return QDir(path()).filePath(relative);
}

bool ensureDirectory(const QString &directory, QString *error)
{
    if (QFileInfo(directory).isDir())
        return true;
    errno = 0;
    if (QDir().mkpath(directory))
        return true;
    int code = errno;
    // A file in the folder's place: the system's answer to making it.
    if (code == 0 && QFileInfo::exists(directory))
        code = EEXIST;
    if (error)
        *error = ArchiveTexts::fileReason(directory, SystemError::reason(code));
    return false;
}

} // namespace ProgramDir

namespace DataFiles {

using namespace Qt::StringLiterals;

QString archive()
{
    return ProgramDir::filePath(u"Archivio_Dipendenti.pro"_s);
}
QString photoDirectory()
{
    return ProgramDir::filePath(u"Anagrafica"_s);
}
QString photo(qint64 number)
{
    return ProgramDir::filePath(u"Anagrafica/Scheda_Dipendente_%1.jpg"_s.arg(number));
}
QString logo()
{
    return ProgramDir::filePath(u"Anagrafica/Logo.bmp"_s);
}
QString workLogDirectory()
{
    return ProgramDir::filePath(u"Archivio_Lavori"_s);
}
QString workLog(qint64 number)
{
    return ProgramDir::filePath(u"Archivio_Lavori/Lavori_Dipendente_%1.pro"_s.arg(number));
}
QString attachmentsDirectory()
{
    return ProgramDir::filePath(u"Documenti_Allegati"_s);
}
QString passwordStore()
{
    return ProgramDir::filePath(u"unins000.dll"_s);
}
QString companyData()
{
    return ProgramDir::filePath(u"Vallora.ini"_s);
}
QString badgeSettings()
{
    return ProgramDir::filePath(u"Tesserini.ini"_s);
}
QString spreadsheet()
{
    return ProgramDir::filePath(u"Archivio_Dipendenti.xls"_s);
}
QString guide()
{
    return ProgramDir::filePath(u"Guida.pdf"_s);
}

} // namespace DataFiles
