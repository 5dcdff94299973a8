#include "employees/EmployeeSave.h"

#include "archive/ChangeRegister.h"
#include "archive/EmployeePhoto.h"
#include "archive/ProgramDir.h"
#include "employees/EmployeeTexts.h"

#include <QFile>

namespace EmployeeSave {

namespace {

SaveOutcome failed(const RecordFile &archive, qint64 number = 0, const QString &cause = {})
{
    SaveOutcome outcome;
    outcome.number = number;
    outcome.failure = Failure::onFile(archive, cause);
    return outcome;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
    // What the record held, for the register of changes: the names of the
    // fields the save changes.
    EmployeeRecord before;
    if (number && !archive.read(*number, before))
        before = EmployeeRecord();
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
    QStringList changed =
        ChangeRegister::changedFields(EmployeeRecord::layout(), before.values, record.values);
    if (photo) {
        const QString photoFile = DataFiles::photo(outcome.number);
        const QByteArray old = fileBytes(photoFile);
        outcome.photoStored = EmployeePhoto::storeRecordPhoto(outcome.number, *photo);
        if (outcome.photoStored && fileBytes(photoFile) != old)
            changed.append(EmployeeTexts::photoField());
    }
    // A save that changed nothing is no change; a new record always is.
    if (!changed.isEmpty() || !number)
        outcome.registerFailure = ChangeRegister::append(
            ProgramDir::path(), {EmployeeTexts::registerKind(), outcome.number, changed});
    return outcome;
}

} // namespace EmployeeSave
