#include "archive/Failure.h"

#include "archive/ArchiveTexts.h"
#include "archive/RecordFile.h"

Failure Failure::onFile(const RecordFile &file, const QString &cause)
{
    const bool busy = file.isBusy();
    return {busy ? ArchiveTexts::busyError() : ArchiveTexts::accessError(cause), file.errorString(), busy};
}
