#include "archive/DataFolder.h"

#include "archive/ArchiveTexts.h"
#include "archive/DataLock.h"
#include "archive/ProgramDir.h"
#include "archive/RecordFile.h"
#include "archive/SaveFile.h"
#include "archive/SystemError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

using namespace Qt::StringLiterals;

namespace DataFolder {

namespace {

const QString kKey = u"Dati"_s;
const QString kOption = u"--dati"_s;

bool present(const QString &path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

QString absolute(const QString &folder)
{
    return QDir::cleanPath(QDir(folder).absolutePath());
}

// The folder a settings file names, as written there; empty when none.
QString named(const QString &settingsFile)
{
    if (settingsFile.isEmpty() || !QFileInfo(settingsFile).isFile())
        return {};
    const QSettings settings(settingsFile, QSettings::IniFormat);
    return settings.value(kKey).toString().trimmed();
}

// Whether the program may make and remove a file in folder: what the system
// answers, whoever runs the program (the administrator passes every
// permission check, not a read-only disk or a file server's refusal).
QString writeProblem(const QString &folder)
{
    errno = 0;
    QTemporaryFile probe(QDir(folder).filePath(u".vallora-prova-XXXXXX"_s));
    if (probe.open())
        return {};
    const int code = errno;
    return ArchiveTexts::DataFolders::notWritable(code != 0 ? SystemError::reason(code)
                                                            : SystemError::reasonOf(probe));
}

// Nothing in folder but what the program itself leaves in a data folder
// before it holds data: the lock, a probe or work folder of its own, and
// the new copy of a data file that a program ended part-way through its
// write left beside it.
bool isEmpty(const QString &folder)
{
    QStringList own{DataLock::fileName()};
    for (const QString &file : DataFiles::installationFiles(folder))
        own.append(QFileInfo(file).fileName());
    const QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    return std::all_of(names.cbegin(), names.cend(), [&own](const QString &name) {
        return name.startsWith(u".vallora-"_s) ||
               std::any_of(own.cbegin(), own.cend(), [&name](const QString &file) {
                   return name == file || (name.startsWith(file) && name.at(file.size()) == u'.');
               });
    });
}

// Where an installed program's own files are: the folder of the shared
// files beside the folder of the program.
QString sharedFolder(const QString &programFolder)
{
    return QDir::cleanPath(programFolder + u"/../share/vallora"_s);
}

// The program's folder is the data folder when it holds data, or when the
// program may write there and was not installed by a package (whose folder
// of programs no user's data belong in, whatever the administrator may
// write).
bool programFolderServes(const QString &folder)
{
    if (holdsInstallation(folder))
        return true;
    const bool installed = QFileInfo(DataFiles::passwordStore(sharedFolder(folder))).isFile();
    return !installed && writeProblem(folder).isEmpty();
}

Found fromSetting(const QString &text, From from)
{
    Found found{absolute(text), from, {}};
    if (!QDir::isAbsolutePath(text))
        found.problem = ArchiveTexts::DataFolders::notAbsolute();
    else if (!QFileInfo::exists(found.folder))
        found.problem = ArchiveTexts::DataFolders::unreachable();
    else
        found.problem = unfit(found.folder);
    return found;
}

Found fromCommand(const QString &text, From from)
{
    Found found{absolute(text), from, {}};
    if (present(found.folder))
        found.problem = unfit(found.folder);
    return found;
}

} // namespace

QString fromArguments(const QStringList &arguments)
{
    QString folder;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == kOption && i + 1 < arguments.size())
            folder = arguments[++i];
        else if (arguments[i].startsWith(kOption + u'='))
            folder = arguments[i].mid(kOption.size() + 1);
    }
    return folder;
}

Found find(const QStringList &arguments)
{
    return find(arguments, QCoreApplication::applicationDirPath());
}

Found find(const QStringList &arguments, const QString &programFolder)
{
    if (const QString given = fromArguments(arguments); !given.isEmpty())
        return fromCommand(given, From::CommandLine);
    if (const QString given = qEnvironmentVariable("VALLORA_DATI").trimmed(); !given.isEmpty())
        return fromCommand(given, From::Environment);
    if (const QString own = absolute(programFolder); programFolderServes(own))
        return {own, From::ProgramFolder, {}};
    if (const QString system = named(systemSettingFile()); !system.isEmpty())
        return fromSetting(system, From::SystemSetting);
    if (const QString user = named(userSettingFile()); !user.isEmpty())
        return fromSetting(user, From::UserSetting);
    return {};
}

bool holdsInstallation(const QString &folder)
{
    QStringList data = DataFiles::installationFiles(folder) + DataFiles::installationFolders(folder);
    data.append(RecordFile::notePath(DataFiles::archive(folder)));
    return std::any_of(data.cbegin(), data.cend(), present);
}

QString unfit(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.exists())
        return ArchiveTexts::DataFolders::unreachable();
    if (!info.isDir())
        return ArchiveTexts::DataFolders::notFolder();
    if (const QString problem = writeProblem(folder); !problem.isEmpty())
        return problem;
    if (!holdsInstallation(folder) && !isEmpty(folder))
        return ArchiveTexts::DataFolders::otherFiles();
    return {};
}

QString prepare(const QString &folder)
{
    return prepare(folder, programFile(QFileInfo(DataFiles::passwordStore()).fileName()));
}

QString prepare(const QString &folder, const QString &delivered)
{
    QString error;
    if (!ProgramDir::ensureDirectory(folder, &error))
        return error;
    if (const QString problem = unfit(folder); !problem.isEmpty())
        return ArchiveTexts::fileReason(QDir::toNativeSeparators(folder), problem);
    const QString store = DataFiles::passwordStore(folder);
    if (present(store))
        return {};
    if (delivered.isEmpty() || !QFileInfo(delivered).isFile())
        return ArchiveTexts::fileReason(QDir::toNativeSeparators(store),
                                        ArchiveTexts::DataFolders::noDeliveredStore());
    QFile source(delivered);
    if (!source.open(QIODevice::ReadOnly))
        return SystemError::onFile(source);
    const QByteArray bytes = source.readAll();
    if (source.error() != QFile::NoError)
        return SystemError::onFile(source);
    // Whole or not at all: a store cut short would refuse every password.
    if (!SaveFile::write(store, bytes, &error))
        return error;
    return {};
}

bool remember(const QString &folder, QString *error)
{
    QSettings settings(userSettingFile(), QSettings::IniFormat);
    settings.setValue(kKey, folder);
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    if (error)
        *error = ArchiveTexts::fileReason(QDir::toNativeSeparators(userSettingFile()),
                                          ArchiveTexts::unspecifiedReason());
    return false;
}

QString programFile(const QString &name)
{
    return programFile(name, QCoreApplication::applicationDirPath());
}

QString programFile(const QString &name, const QString &programFolder)
{
    for (const QString &folder : {programFolder, sharedFolder(programFolder)}) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

QString systemSettingFile()
{
    // The configuration folders an administrator writes, in their order
    // (XDG_CONFIG_DIRS, /etc/xdg when unset).
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    for (const QString &folder : folders) {
        if (folder == home)
            continue;
        const QString path = QDir(folder).filePath(u"Vallora/Vallora.conf"_s);
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

QString userSettingFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(u"Vallora/Preferenze.ini"_s);
}

} // namespace DataFolder
