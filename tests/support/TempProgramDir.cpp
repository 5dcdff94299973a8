#include "support/TempProgramDir.h"

#include "archive/DataLock.h"
#include "archive/ProgramDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

TempProgramDir::TempProgramDir()
{
    ProgramDir::setPath(m_dir.path());
}

TempProgramDir::~TempProgramDir()
{
    ProgramDir::reset();
}

void TempProgramDir::writeFile(const QString &relative, const QByteArray &bytes) const
{
    const QString path = filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QStringList TempProgramDir::files(const QString &relative) const
{
    QStringList names = QDir(filePath(relative)).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(DataLock::fileName());
    return names;
}

QByteArray TempProgramDir::readFile(const QString &relative) const
{
    QFile file(filePath(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ReadOnlyGuard::ReadOnlyGuard(QString path) : m_path(std::move(path))
{
    QFile::setPermissions(m_path, QFile::permissions(m_path) & ~(QFile::WriteOwner | QFile::WriteUser |
                                                                 QFile::WriteGroup | QFile::WriteOther));
}

ReadOnlyGuard::~ReadOnlyGuard()
{
    QFile::setPermissions(m_path, QFile::permissions(m_path) | QFile::WriteOwner | QFile::WriteUser);
}

bool permissionsEnforced()
{
    return geteuid() != 0;
}
