#include "employees/EmployeeSave.h"

#include "archive/EmployeePhoto.h"
#include "archive/ProgramDir.h"

namespace EmployeeSave {

namespace {

SaveOutcome failed(const RecordFile &archive, qint64 number = 0, const QString &cause = {})
{
    SaveOutcome outcome;
    outcome.number = number;
    outcome.failure = Failure::onFile(archive, cause);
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
        return failed(archive);
    }
    SaveOutcome outcome;
    if (number) {
        if (!archive.overwrite(*number, record))
            return failed(archive, 0, archive.systemError());
        outcome.number = archive.position();
    } else {
        outcome.number = archive.append(record);
        if (outcome.number == 0)
            return failed(archive, 0, archive.systemError());
    }
    if (!archive.close())
        return failed(archive, outcome.number, archive.systemError());
    outcome.keptTail = archive.keptTail();
    if (photo)
        outcome.photoStored = EmployeePhoto::storeRecordPhoto(outcome.number, *photo);
    return outcome;
}

} // namespace EmployeeSave
