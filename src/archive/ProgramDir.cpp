/*
 * Gives the program directory, which is a path set by setPath or else the executable's folder, and
 * builds from it the path of each data file of an installation. Each DataFiles function joins its
 * name to any folder it is given, the program directory by default. ensureDirectory makes a folder
 * and, when it cannot, says which folder and why.
 */
#include "archive/ProgramDir.h"

#include "archive/ArchiveTexts.h"
#include "archive/SystemError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace {

// A function-local static, made on first use. An empty path means no override, so setPath with an
// empty string acts as reset.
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
    // Cleared so that a failure of mkpath that sets no errno is not reported with a stale code
    // from an earlier call.
    errno = 0;
    if (QDir().mkpath(directory))
        return true;
    int code = errno;
    // A file in the folder's place: the system's answer to making it.
    if (code == 0 && QFileInfo::exists(directory))
        code = EEXIST;
    // When errno stayed 0 and nothing is in the folder's place, the reason of code 0 is what the
    // user is told.
    if (error)
        *error = ArchiveTexts::fileReason(directory, SystemError::reason(code));
    return false;
}

} // namespace ProgramDir

namespace DataFiles {

using namespace Qt::StringLiterals;

namespace {

QString in(const QString &directory, const QString &relative)
{
    // QDir::filePath returns an absolute relative as it stands, and otherwise joins it to
    // directory with a separator.
    return QDir(directory).filePath(relative);
}

} // namespace

QString archive(const QString &directory)
{
    return in(directory, u"Archivio_Dipendenti.pro"_s);
}
QString photoDirectory(const QString &directory)
{
    return in(directory, u"Anagrafica"_s);
}
QString photo(qint64 number, const QString &directory)
{
    // The number is written in decimal, so 12 gives Anagrafica/Scheda_Dipendente_12.jpg in
    // directory.
    return in(directory, u"Anagrafica/Scheda_Dipendente_%1.jpg"_s.arg(number));
}
QString logo(const QString &directory)
{
    return in(directory, u"Anagrafica/Logo.bmp"_s);
}
QString workLogDirectory(const QString &directory)
{
    return in(directory, u"Archivio_Lavori"_s);
}
QString workLog(qint64 number, const QString &directory)
{
    return in(directory, u"Archivio_Lavori/Lavori_Dipendente_%1.pro"_s.arg(number));
}
QString attachmentsDirectory(const QString &directory)
{
    return in(directory, u"Documenti_Allegati"_s);
}
QString passwordStore(const QString &directory)
{
    return in(directory, u"unins000.dll"_s);
}
QString companyData(const QString &directory)
{
    return in(directory, u"Vallora.ini"_s);
}
QString badgeSettings(const QString &directory)
{
    return in(directory, u"Tesserini.ini"_s);
}
QString deadlines(const QString &directory)
{
    return in(directory, u"Archivio_Scadenze.pro"_s);
}
QString deadlineTypes(const QString &directory)
{
    return in(directory, u"Scadenze.ini"_s);
}
QString spreadsheet(const QString &directory)
{
    return in(directory, u"Archivio_Dipendenti.xls"_s);
}
QString guide(const QString &directory)
{
    return in(directory, u"Guida.pdf"_s);
}
QString changeRegister(const QString &directory)
{
    return in(directory, u"Registro_Modifiche.txt"_s);
}

QStringList installationFiles(const QString &directory)
{
    // Six files. The spreadsheet, the guide and the change register are not among them, so a
    // backup of these paths leaves them out.
    return {archive(directory),       passwordStore(directory), companyData(directory),
            badgeSettings(directory), deadlines(directory),     deadlineTypes(directory)};
}
QStringList installationFolders(const QString &directory)
{
    // Three folders, each taken whole with everything it holds.
    return {photoDirectory(directory), workLogDirectory(directory), attachmentsDirectory(directory)};
}

} // namespace DataFiles
