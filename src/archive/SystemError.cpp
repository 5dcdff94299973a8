#include "archive/SystemError.h"

#include "archive/ArchiveTexts.h"

#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>

namespace SystemError {

QString reason(int code)
{
    return ArchiveTexts::systemReason(code);
}

int codeOf(const QFileDevice &file)
{
    const int saved = errno;
    const QFileDevice::FileError error = file.error();
    const QString name = file.fileName();
    if (!file.isOpen() && !name.isEmpty() &&
        (error == QFileDevice::OpenError || error == QFileDevice::WriteError)) {
        // Qt opens a folder for reading and refuses it itself, and QSaveFile
        // refuses a folder or a read-only file before the system is asked:
        // errno then tells nothing of it.
        const QFileInfo info(name);
        if (info.isDir())
            return EISDIR;
        if (error == QFileDevice::WriteError && info.exists() && !info.isWritable())
            return EACCES;
    }
    if (error == QFileDevice::NoError)
        return 0;
    return saved;
}

QString reasonOf(const QFileDevice &file)
{
    return reason(codeOf(file));
}

QString onFile(const QFileDevice &file)
{
    const QString why = reasonOf(file);
    return ArchiveTexts::fileReason(file.fileName(), why);
}

} // namespace SystemError
