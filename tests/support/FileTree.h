// A folder's files and folders as a map from their relative names to their
// bytes, to compare an installation before and after a change.
#pragma once

#include "archive/DataLock.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

// Relative path -> bytes; folders end in "/".
using FileTree = QMap<QString, QByteArray>;

// Every file and folder under dir, hidden ones too, but the lock files
// (made by whoever looks).
inline FileTree fileTree(const QString &dir)
{
    FileTree files;
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName() == DataLock::fileName())
            continue;
        const QString name = QDir(dir).relativeFilePath(path);
        if (it.fileInfo().isDir() && !it.fileInfo().isSymLink()) {
            files.insert(name + u'/', {});
        } else {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            files.insert(name, file.readAll());
        }
    }
    return files;
}

// Makes the file at path hold bytes, its folders made as needed; false when
// it could not.
inline bool putFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The bytes of the file at path; empty when it cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
