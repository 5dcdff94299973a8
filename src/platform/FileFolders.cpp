#include "platform/FileFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

QString keyFor(FileKind kind)
{
    switch (kind) {
    case FileKind::Pictures:
        return u"Cartelle/Immagini"_s;
    case FileKind::Attachments:
        return u"Cartelle/Allegati"_s;
    case FileKind::Spreadsheets:
        return u"Cartelle/FogliDiCalcolo"_s;
    case FileKind::Backups:
        return u"Cartelle/Copie"_s;
    case FileKind::Pdf:
        return u"Cartelle/Pdf"_s;
    case FileKind::DataFolders:
        return u"Cartelle/Dati"_s;
    case FileKind::Calendars:
        return u"Cartelle/Calendari"_s;
    }
    return {};
}

// The user's own settings, in the user's configuration folder (never in
// the program's folder, which several users and computers may share); an
// INI file on every system, as the program keeps no settings in a registry.
QSettings userSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, u"Vallora"_s, u"Preferenze"_s);
}

bool isFolder(const QString &path)
{
    return !path.isEmpty() && QDir::isAbsolutePath(path) && QFileInfo(path).isDir();
}

} // namespace

namespace FileFolders {

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return isFolder(documents) ? documents : QDir::homePath();
}

QString startFolder(FileKind kind)
{
    const QString last = userSettings().value(keyFor(kind)).toString();
    return isFolder(last) ? last : documentsFolder();
}

void remember(FileKind kind, const QString &chosenFile)
{
    if (chosenFile.isEmpty())
        return;
    QSettings settings = userSettings();
    settings.setValue(keyFor(kind), QFileInfo(chosenFile).absolutePath());
}

} // namespace FileFolders
