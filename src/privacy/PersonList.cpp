/*
 * Lists every record of the archive with its number, trimmed name and trimmed badge expiry, and
 * marks the erased ones and those who left long ago; it also filters lines of the register of
 * changes. Only the name and expiry fields are decoded, straight from each raw record at their
 * layout offsets. A read that fails part way discards everything read so far, so a listing is
 * either complete or empty with its failure set.
 */
#include "privacy/PersonList.h"

#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "archive/RecordDate.h"
#include "archive/TextRules.h"
#include "privacy/PrivacyTexts.h"

#include <QFileInfo>

namespace PersonList {

Listing read(const QString &dataFolder, QDate today, int years)
{
    Listing listing;
    const QString path = DataFiles::archive(dataFolder);
    // A data folder with no archive yet gives an empty listing with no failure; only an archive
    // that exists but won't open sets one.
    if (!QFileInfo::exists(path))
        return listing;
    ArchiveFile file(path);
    if (!file.open(RecordFile::Mode::ReadOnly)) {
        listing.failure = Failure::onFile(file);
        return listing;
    }
    // Offsets and widths are looked up once, before the loop, and then applied to every raw
    // record.
    const RecordLayout &layout = EmployeeRecord::layout();
    const int nameAt = layout.offset(int(EmployeeField::Dipendente));
    const int nameWidth = layout.width(int(EmployeeField::Dipendente));
    const int expiryAt = layout.offset(int(EmployeeField::DataSca));
    const int expiryWidth = layout.width(int(EmployeeField::DataSca));
    listing.people.reserve(size_t(file.count()));
    // readNextRaw gives null both at the end and on an error; the check after the loop tells the
    // two apart.
    while (const char *raw = file.readNextRaw()) {
        Person person;
        person.record = file.position();
        person.name = TextRules::trimmed(RecordLayout::decodeField(raw + nameAt, nameWidth));
        person.expiryText = TextRules::trimmed(RecordLayout::decodeField(raw + expiryAt, expiryWidth));
        // An expiry that doesn't read as a date leaves expiry empty, and leftLongAgo is then
        // always false for that person.
        if (const std::optional<RecordDate::Day> day = RecordDate::read(person.expiryText))
            person.expiry = day->date();
        person.erased = PrivacyTexts::isErasedName(person.name);
        person.leftLongAgo = leftLongAgo(person.expiry, person.erased, today, years);
        listing.people.push_back(std::move(person));
    }
    // A non-empty error string after the loop means it stopped on an error rather than at the end.
    if (!file.errorString().isEmpty()) {
        listing.failure = Failure::onFile(file, file.systemError());
        listing.people.clear();
    }
    return listing;
}

bool leftLongAgo(const std::optional<QDate> &expiry, bool erased, QDate today, int years)
{
    // The comparison is strict: an expiry exactly years before today does not count, one a day
    // earlier does.
    return !erased && expiry && *expiry < today.addYears(-years);
}

std::vector<ChangeRegister::Line> changes(const std::vector<ChangeRegister::Line> &lines, qint64 record,
                                          QDate from, QDate to)
{
    std::vector<ChangeRegister::Line> kept;
    for (const ChangeRegister::Line &line : lines) {
        const QDate day = line.when.date();
        // Bounds are inclusive and only the date part of when is compared, so time of day never
        // excludes a line; lines keep their input order.
        if ((record == 0 || line.record == record) && (!from.isValid() || day >= from) &&
            (!to.isValid() || day <= to))
            kept.push_back(line);
    }
    return kept;
}

} // namespace PersonList
