/*
 * Plans and performs the erasure of one employee record. planWith only reads the archive, the
 * other records' attachment fields, the data folder and the deadline listing, and gathers what
 * would go. erase takes the exclusive lock and plans again under it. It then keeps and syncs the
 * old bytes of every record it will overwrite and moves the files aside. Finally it overwrites the
 * record with one holding only the erased name and marks each of the person's deadline records as
 * removed. Any failure after rewriting.begin goes through takeBack. Only after finish is the
 * erasure appended to the change register.
 */
#include "privacy/PersonErasure.h"

#include "archive/ArchiveTexts.h"
#include "archive/ChangeRegister.h"
#include "archive/DataLock.h"
#include "archive/EmployeeRecord.h"
#include "archive/MoveNote.h"
#include "archive/ProgramDir.h"
#include "archive/SystemError.h"
#include "archive/TextRules.h"
#include "archive/WorkFolder.h"
#include "deadlines/DeadlineList.h"
#include "deadlines/DeadlineRecord.h"
#include "privacy/PrivacyTexts.h"
#include "privacy/RecordAttachments.h"

#include <QDir>
#include <QFileInfo>

#include <vector>

using namespace Qt::StringLiterals;

namespace PersonErasure {

namespace {

// The three attachment fields of a record. The scan of the other records decodes only these.
constexpr EmployeeField kFileFields[] = {EmployeeField::File01, EmployeeField::File02, EmployeeField::File03};

QString attachmentPath(const QString &dataFolder, const QString &name)
{
    return QDir(DataFiles::attachmentsDirectory(dataFolder)).filePath(name);
}

// The plan, and the deadline records it counts.
Plan planWith(const QString &dataFolder, qint64 number, std::vector<qint64> &deadlines)
{
    Plan plan;
    plan.record = number;
    ArchiveFile archive(DataFiles::archive(dataFolder));
    if (!archive.open(RecordFile::Mode::ReadOnly)) {
        plan.failure = Failure::onFile(archive);
        return plan;
    }
    // Record numbers run from 1 to count. Zero, a negative number or one past the end gives the
    // noRecord failure without reading anything.
    if (number < 1 || number > archive.count()) {
        plan.failure = {PrivacyTexts::noRecord(number), archive.path() + u": no record %1"_s.arg(number)};
        return plan;
    }
    EmployeeRecord record;
    if (!archive.read(number, record)) {
        plan.failure = Failure::onFile(archive, archive.systemError());
        return plan;
    }
    plan.name = TextRules::trimmed(record[EmployeeField::Dipendente]);
    // Every non-blank field except the name is listed by its layout name, and erase later writes
    // these names into the register entry.
    for (int i = 0; i < EmployeeRecord::FieldCount; ++i)
        if (i != int(EmployeeField::Dipendente) && !TextRules::isBlank(record.values[size_t(i)]))
            plan.fields.append(QString::fromLatin1(EmployeeRecord::layout().field(i).name));
    QStringList named;
    // Only names that RecordAttachments marks as being in the attachments folder take part. Any
    // other names are neither removed nor reported.
    for (const RecordAttachments::Named &file : RecordAttachments::of(record))
        if (file.inFolder)
            named.append(file.name);
    // A file another record names stays: it is that record's too.
    if (!named.isEmpty()) {
        const RecordLayout &layout = EmployeeRecord::layout();
        QString value;
        for (qint64 other = 1; other <= archive.count(); ++other) {
            if (other == number)
                continue;
            const QByteArray raw = archive.readRaw(other);
            // An empty raw read is taken as a failure, so the plan stops instead of deleting a
            // file that might still be shared.
            if (raw.isEmpty()) {
                plan.failure = Failure::onFile(archive, archive.systemError());
                return plan;
            }
            for (const EmployeeField field : kFileFields) {
                RecordLayout::decodeField(raw.constData() + layout.offset(int(field)),
                                          layout.width(int(field)), value);
                const QString name = TextRules::trimmed(value);
                // removeAll both drops the name from the files to delete and says whether it was
                // there. For example, with named holding a.pdf and b.pdf, and another record
                // naming b.pdf in File02, b.pdf moves to shared and named keeps only a.pdf.
                // Because the name has been removed, a second record naming it does not add it to
                // shared again.
                if (named.removeAll(name) > 0)
                    plan.shared.append(name);
            }
        }
    }
    archive.close();
    // The archive is closed before the files are checked. Each remaining name is split by whether
    // it is a file now: present files go, and absent ones are only reported.
    for (const QString &name : std::as_const(named)) {
        if (QFileInfo(attachmentPath(dataFolder, name)).isFile())
            plan.attachments.append(name);
        else
            plan.missing.append(name);
    }
    plan.photo = QFileInfo(DataFiles::photo(number, dataFolder)).isFile();
    plan.workLog = QFileInfo(DataFiles::workLog(number, dataFolder)).isFile();
    // The spreadsheet export is one path for the whole data folder, not one per person. It is
    // taken whenever it exists.
    plan.spreadsheet = QFileInfo(DataFiles::spreadsheet(dataFolder)).isFile();
    // The person's deadlines as every list of them counts them, renewed
    // and removed ones too.
    const DeadlineListing listing = DeadlineList::ofEmployee(dataFolder, number, QDate::currentDate());
    // A listing failure is recorded, yet the deadlines it returned are still collected and
    // counted. erase stops on the failure, so it only uses the numbers when the listing succeeded.
    if (listing.failure)
        plan.failure = listing.failure;
    for (const Deadline &deadline : listing.deadlines)
        deadlines.push_back(deadline.record);
    // The count is the vector's size, so the vector must be empty on entry, as both callers pass
    // it.
    plan.deadlines = qint64(deadlines.size());
    return plan;
}

} // namespace

Plan plan(const QString &dataFolder, qint64 record)
{
    // plan discards the deadline numbers; only erase needs them, to overwrite those records.
    std::vector<qint64> deadlines;
    return planWith(dataFolder, record, deadlines);
}

Outcome erase(const QString &dataFolder, qint64 number, QDate today)
{
    Outcome outcome;
    const QString archivePath = DataFiles::archive(dataFolder);
    // Nobody reads or writes the installation while it changes: what the
    // plan found is what goes.
    DataLock lock(archivePath, DataLock::Kind::Exclusive);
    if (!lock.held()) {
        outcome.failure = Failure::onLock(lock, archivePath, &PrivacyTexts::notErased);
        return outcome;
    }
    std::vector<qint64> deadlineNumbers;
    // A plan made earlier, outside the lock, may be out of date. This one is made while nobody
    // else can change the files, and it is what gets erased.
    Plan plan = planWith(dataFolder, number, deadlineNumbers);
    if (plan.failure) {
        outcome.failure = plan.failure;
        return outcome;
    }

    ArchiveFile archive(archivePath);
    if (!archive.open()) {
        outcome.failure = Failure::onFile(archive);
        return outcome;
    }
    const QString deadlinesPath = DataFiles::deadlines(dataFolder);
    DeadlineFile deadlines(deadlinesPath);
    // The deadline file is opened only when the person has deadlines to mark.
    if (!deadlineNumbers.empty() && !deadlines.open()) {
        outcome.failure = Failure::onFile(deadlines);
        return outcome;
    }

    // The rewriting covers the whole archive, count × record size bytes. Each further file is
    // registered under a word of its own, and attachments are numbered from 1 so that several of
    // them never share a word.
    MoveNote::Rewriting rewriting(archivePath, archive.count() * EmployeeRecord::Size,
                                  WorkFolder::changePrefix(), u"scheda"_s);
    MoveNote::OldBytes *deadlineBytes =
        deadlineNumbers.empty()
            ? nullptr
            : &rewriting.alsoRewrite(deadlinesPath, deadlines.count() * DeadlineRecord::Size, u"scadenze"_s);
    if (plan.photo)
        rewriting.alsoRemove(DataFiles::photo(number, dataFolder), u"foto"_s);
    if (plan.workLog)
        rewriting.alsoRemove(DataFiles::workLog(number, dataFolder), u"lavori"_s);
    for (qsizetype i = 0; i < plan.attachments.size(); ++i)
        rewriting.alsoRemove(attachmentPath(dataFolder, plan.attachments[i]), u"allegato-%1"_s.arg(i + 1));
    if (plan.spreadsheet)
        rewriting.alsoRemove(DataFiles::spreadsheet(dataFolder), u"esportazione"_s);
    QString error;
    QString detail;
    // Until begin succeeds there is nothing to take back, so the failures above simply return.
    // From here on, every failure goes through takeBack.
    if (!rewriting.begin(&error, &detail)) {
        outcome.failure = {error, detail};
        return outcome;
    }
    // The lambda closes both files before the rewriting puts everything back, and it returns the
    // outcome, so each failing step below ends in a single return.
    const auto takeBack = [&](const Failure &failure) {
        archive.close();
        deadlines.close();
        rewriting.takeBack();
        outcome.failure = failure;
        return outcome;
    };
    const auto keptFailure = [](const MoveNote::OldBytes &kept) {
        const QString reason = SystemError::reason(kept.error());
        return Failure{ArchiveTexts::accessError(reason), u"old bytes: "_s + reason};
    };

    // The old bytes of everything written over, on the disk first.
    MoveNote::OldBytes &archiveBytes = rewriting.oldBytes();
    const QByteArray oldRecord = archive.readRaw(number);
    if (oldRecord.isEmpty())
        return takeBack(Failure::onFile(archive, archive.systemError()));
    // The old bytes are kept at the record's offset in the archive; for example, record 3 starts
    // at 2 × Size. They are synced before anything is moved or overwritten, so an interrupted
    // program leaves enough on disk to restore them.
    if (!archiveBytes.open() || !archiveBytes.keep((number - 1) * EmployeeRecord::Size, oldRecord) ||
        !archiveBytes.sync())
        return takeBack(keptFailure(archiveBytes));
    if (deadlineBytes) {
        if (!deadlineBytes->open())
            return takeBack(keptFailure(*deadlineBytes));
        // Each deadline record's old bytes are kept at its own offset, and a single sync covers
        // them all before any deadline is overwritten.
        for (const qint64 record : deadlineNumbers) {
            const QByteArray old = deadlines.readRaw(record);
            if (old.isEmpty())
                return takeBack(Failure::onFile(deadlines, deadlines.systemError()));
            if (!deadlineBytes->keep((record - 1) * DeadlineRecord::Size, old))
                return takeBack(keptFailure(*deadlineBytes));
        }
        if (!deadlineBytes->sync())
            return takeBack(keptFailure(*deadlineBytes));
    }

    // The files into the work folder, then the records written over.
    MoveNote::Change forward = rewriting.change();
    // A copy of the change with back cleared is carried out. On failure, where names the file that
    // could not be moved and code holds the system error.
    forward.back = false;
    int code = 0;
    QString where;
    if (!MoveNote::carryOut(forward, &code, &where)) {
        const QString reason =
            ArchiveTexts::fileReason(QDir::toNativeSeparators(where), SystemError::reason(code));
        return takeBack({ArchiveTexts::accessError(reason), where + u": cannot be moved aside: "_s + reason});
    }
    EmployeeRecord erased;
    // A default record with only the name set replaces the old one, so every other field is
    // emptied and no record number moves.
    erased[EmployeeField::Dipendente] = PrivacyTexts::erasedName(today);
    if (!archive.overwrite(number, erased))
        return takeBack(Failure::onFile(archive, archive.systemError()));
    DeadlineRecord removed;
    // Deadlines are marked with the removed state rather than deleted, so the numbers of the other
    // deadline records stay the same.
    removed[DeadlineField::Stato] = DeadlineRecord::removed();
    for (const qint64 record : deadlineNumbers)
        if (!deadlines.overwrite(record, removed))
            return takeBack(Failure::onFile(deadlines, deadlines.systemError()));
    // Closing is checked because a failed close can mean the written bytes did not reach the file,
    // and that case is taken back too.
    if (!archive.close())
        return takeBack(Failure::onFile(archive, archive.systemError()));
    // The deadline file is closed only if it was opened above, that is, when the person had
    // deadlines.
    if (deadlines.isOpen() && !deadlines.close())
        return takeBack(Failure::onFile(deadlines, deadlines.systemError()));
    // Whole: the note goes, and the files moved aside with the work folder.
    rewriting.finish();
    outcome.done = plan;

    // The register entry lists the name field first, then the plan's fields, then one word for
    // each kind of thing that went. For example, the name, two filled fields and a photo give four
    // entries.
    QStringList fields = plan.fields;
    fields.prepend(QString::fromLatin1(EmployeeRecord::layout().field(int(EmployeeField::Dipendente)).name));
    for (const auto &[gone, word] : {std::pair{plan.photo, PrivacyTexts::photoWord()},
                                     std::pair{plan.workLog, PrivacyTexts::workLogWord()},
                                     std::pair{!plan.attachments.isEmpty(), PrivacyTexts::attachmentsWord()},
                                     std::pair{plan.deadlines > 0, PrivacyTexts::deadlinesWord()}})
        if (gone)
            fields.append(word);
    // A register failure does not undo the erasure. It is reported on its own in registerFailure,
    // while failure stays empty.
    outcome.registerFailure =
        ChangeRegister::append(dataFolder, {PrivacyTexts::erasureKind(), number, fields});
    return outcome;
}

} // namespace PersonErasure
