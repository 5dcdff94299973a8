// A fresh temporary program directory for one test case; the program
// directory goes back to the executable's when the fixture ends.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TempProgramDir
{
public:
    TempProgramDir();
    ~TempProgramDir();

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &relative) const { return m_dir.filePath(relative); }

    void writeFile(const QString &relative, const QByteArray &bytes) const;
    QByteArray readFile(const QString &relative) const;
    // The names of the files in the directory (or one of its folders), the
    // lock file of the shared files aside, with the hidden ones.
    QStringList files(const QString &relative = QString()) const;

private:
    QTemporaryDir m_dir;
};

// Takes write permission away from a path for the life of the object; for
// root, which permissions do not stop, it makes the path immutable instead.
class ReadOnlyGuard
{
public:
    explicit ReadOnlyGuard(QString path);
    ~ReadOnlyGuard();
    ReadOnlyGuard(const ReadOnlyGuard &) = delete;
    ReadOnlyGuard &operator=(const ReadOnlyGuard &) = delete;

private:
    QString m_path;
    bool m_immutable = false;
};

// True when a ReadOnlyGuard keeps this process from writing: always for a
// user, for root where the file system has the immutable flag.
bool permissionsEnforced();
