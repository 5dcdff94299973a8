#include "employees/EmployeeSave.h"

#include "archive/ArchiveTexts.h"
#include "archive/EmployeePhoto.h"
#include "archive/ProgramDir.h"

QString SaveOutcome::failure() const
{
    return busy ? ArchiveTexts::busyError() : ArchiveTexts::accessError(cause);
}

namespace EmployeeSave {

namespace {

SaveOutcome failed(const RecordFile &archive, qint64 number = 0)
{
    SaveOutcome outcome;
    outcome.number = number;
    outcome.failed = true;
    outcome.busy = archive.isBusy();
    outcome.cause = archive.systemError();
    return outcome;
}

} // namespace

SaveOutcome save(const EmployeeRecord &record, std::optional<qint64> number,
                 const std::optional<QImage> &photo)
{
    ArchiveFile archive(DataFiles::archive());
    if (!archive.open()) {
        // What the lock or the system said stays for the maintainers: the
        // user is told the archive could not be reached.
        SaveOutcome outcome = failed(archive);
        outcome.cause.clear();
        return outcome;
    }
    SaveOutcome outcome;
    if (number) {
        if (!archive.overwrite(*number, record))
            return failed(archive);
        outcome.number = archive.position();
    } else {
        outcome.number = archive.append(record);
        if (outcome.number == 0)
            return failed(archive);
    }
    if (!archive.close())
        return failed(archive, outcome.number);
    outcome.keptTail = archive.keptTail();
    if (photo)
        outcome.photoStored = EmployeePhoto::storeRecordPhoto(outcome.number, *photo);
    return outcome;
}

} // namespace EmployeeSave
