// A folder in which no new file can be made while the files already in it
// stay readable and writable, for the life of the object, root or not: where
// QSaveFile cannot make its temporary file beside a file it replaces. Root
// passes over permissions, so for root the calling thread's file accesses
// are checked as those of the unprivileged user nobody meanwhile (setfsuid
// changes them for this thread alone); the folders above it are opened to
// be passed through (a temporary folder is its owner's only).
#pragma once

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <utility>

#include <sys/fsuid.h>
#include <unistd.h>

class ClosedFolder
{
public:
    explicit ClosedFolder(const QString &folder) : m_folder(folder), m_saved(QFile::permissions(folder))
    {
        for (QDir above(folder); above.cdUp();) {
            const QFile::Permissions p = QFile::permissions(above.path());
            if (!(p & QFile::ExeOther)) {
                m_opened.append({above.path(), p});
                QFile::setPermissions(above.path(), p | QFile::ExeGroup | QFile::ExeOther);
            }
        }
        constexpr auto kReadWrite = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                    QFile::WriteUser | QFile::ReadGroup | QFile::WriteGroup |
                                    QFile::ReadOther | QFile::WriteOther;
        for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            QFile::setPermissions(QDir(folder).filePath(name), kReadWrite);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser |
                                          QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                          QFile::ExeOther);
        if (geteuid() == 0) {
            setfsgid(kNobody);
            setfsuid(kNobody);
            m_asNobody = true;
        }
    }
    ~ClosedFolder()
    {
        if (m_asNobody) {
            setfsuid(0);
            setfsgid(0);
        }
        QFile::setPermissions(m_folder, m_saved);
        for (const auto &[path, permissions] : m_opened)
            QFile::setPermissions(path, permissions);
    }
    ClosedFolder(const ClosedFolder &) = delete;
    ClosedFolder &operator=(const ClosedFolder &) = delete;

    // Whether a new file in the folder is refused, as it should be now.
    bool active() const
    {
        QFile probe(QDir(m_folder).filePath(QStringLiteral(".probe")));
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        probe.remove();
        return false;
    }

private:
    static constexpr uid_t kNobody = 65534;
    QString m_folder;
    QFile::Permissions m_saved;
    QList<std::pair<QString, QFile::Permissions>> m_opened;
    bool m_asNobody = false;
};
