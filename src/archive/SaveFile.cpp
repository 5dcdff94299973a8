#include "archive/SaveFile.h"

#include "archive/DataLock.h"
#include "archive/SystemError.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#include <unistd.h>

namespace SaveFile {

bool writeAll(QFileDevice &file, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qint64 written = file.write(bytes.data(), bytes.size());
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

namespace {

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

// The file changed in place, for when no temporary file can be made beside
// it. Refusing to write there would keep an installation on such a shared
// folder from saving anything at all (the password among them); writing
// straight over the file, as QSaveFile's direct-write fallback does, would
// truncate it first and lose it to a full disk or a size limit. So the file
// first grows to the new length, the only step that needs more room, while
// its old bytes are all still in place: if that fails the file is cut back
// to its old length. Then the new bytes replace the old ones, which needs no
// more room; should even that fail, the old bytes are written back. Last the
// file is cut to the new length.
bool writeInPlace(const QString &path, const QByteArray &content, QString *error)
{
    QFile file(path);
    // Unbuffered: a write that fails must fail at once, not at a later flush.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return fail(error, SystemError::reasonOf(file));
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(error, SystemError::reasonOf(file));
    const auto writeAt = [&file](qint64 offset, QByteArrayView bytes) {
        return file.seek(offset) && writeAll(file, bytes);
    };
    if (content.size() > old.size() && !writeAt(old.size(), QByteArrayView(content).sliced(old.size()))) {
        const QString reason = SystemError::reasonOf(file);
        file.resize(old.size());
        return fail(error, reason);
    }
    const qsizetype common = qMin(old.size(), content.size());
    bool replaced = writeAt(0, QByteArrayView(content).first(common)) && file.resize(content.size());
    QString reason = replaced ? QString() : SystemError::reasonOf(file);
    // A shared folder's server may refuse what was written only when asked
    // to keep it: asked here, while the old bytes can still be put back.
    if (replaced && ::fsync(file.handle()) != 0) {
        replaced = false;
        reason = SystemError::reason(errno);
    }
    if (!replaced) {
        writeAt(0, QByteArrayView(old).first(common));
        file.resize(old.size());
        return fail(error, reason);
    }
    return true;
}

bool replace(const QString &path, const QByteArray &content, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const QString reason = SystemError::reasonOf(file);
        const QFileInfo target(path);
        if (target.isFile() && target.isWritable())
            return writeInPlace(path, content, error);
        return fail(error, reason);
    }
    // Unbuffered, so that a write that fails (a full disk, a size limit)
    // fails here with its reason, before commit() could put the truncated
    // file in place of the good one. Without a commit the temporary file is
    // discarded.
    if (!writeAll(file, content) || !file.commit())
        return fail(error, SystemError::reasonOf(file));
    return true;
}

} // namespace

bool write(const QString &path, const QByteArray &content, QString *error)
{
    const DataLock lock(path, DataLock::Kind::Exclusive);
    if (!lock.held())
        return fail(error, lock.errorString());
    return replace(path, content, error);
}

bool writeOutput(const QString &path, const QByteArray &content, QString *error)
{
    return replace(path, content, error);
}

} // namespace SaveFile
