/*
 * Turns a record file's or a data lock's failed state into a Failure. When the file or lock
 * reports busy, the shared in-use text replaces the action's own text, and busy is set.
 */
#include "archive/Failure.h"

#include "archive/ArchiveTexts.h"
#include "archive/DataLock.h"
#include "archive/RecordFile.h"

#include <QDir>

Failure Failure::onFile(const RecordFile &file, const QString &cause)
{
    const bool busy = file.isBusy();
    return {busy ? ArchiveTexts::busyError() : ArchiveTexts::accessError(cause), file.errorString(), busy};
}

Failure Failure::onLock(const DataLock &lock, const QString &path, QString (*refused)(const QString &reason))
{
    const QString reason = ArchiveTexts::fileReason(QDir::toNativeSeparators(path), lock.errorString());
    return {lock.busy() ? ArchiveTexts::busyError() : refused(reason), reason, lock.busy()};
}
