/*
 * Writes a zip of what the installation holds about one employee. The zip holds a PDF sheet of the
 * record, the photo, the record as a spreadsheet row, the work log as a PDF, the attached files, a
 * text of the deadlines and the register's lines about the record. A Leggimi.txt describes each
 * entry. write reads the record under a shared lock, and gather then adds the parts in that order.
 * A part that cannot be read is recorded in outcome.leftOut and skipped, while a refusal by libzip
 * or a sheet that cannot be made stops the export and discards the zip. The zip is built in a work
 * folder beside the destination and closed while the lock is still held. It is then synced and
 * renamed over the destination.
 */
#include "privacy/PersonExport.h"

#include "archive/ArchiveTexts.h"
#include "archive/ChangeRegister.h"
#include "archive/DataLock.h"
#include "archive/EmployeeRecord.h"
#include "archive/PictureFile.h"
#include "archive/ProgramDir.h"
#include "archive/SaveFile.h"
#include "archive/TextRules.h"
#include "archive/WorkFolder.h"
#include "deadlines/DeadlineList.h"
#include "export/Spreadsheet.h"
#include "privacy/PersonList.h"
#include "privacy/PrivacyTexts.h"
#include "privacy/RecordAttachments.h"
#include "reports/EmployeeSheet.h"
#include "reports/ReportLayout.h"
#include "reports/ReportRenderer.h"
#include "reports/SummaryList.h"
#include "worklog/WorkLogList.h"
#include "worklog/WorkLogTexts.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <list>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace PersonExport {

namespace {

struct ZipCloser
{
    // zip_discard frees the handle without writing, so an early return drops the half-made zip.
    void operator()(zip_t *zip) const { zip_discard(zip); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

// The zip being made, and the bytes of the entries made here, which libzip
// reads only as it writes the zip.
struct Zip
{
    ZipHandle handle;
    // A std::list, so earlier buffers never move as more are added. zip_source_buffer keeps
    // pointers to them until zip_close reads them.
    std::list<QByteArray> kept;
    // Points at outcome.entries. Each entry the zip accepts is appended there, in order, for the
    // readme.
    QStringList *entries;
};

QString reasonOn(const QString &path, int code)
{
    return ArchiveTexts::fileReason(QDir::toNativeSeparators(path), ArchiveTexts::systemReason(code));
}

Failure notMade(const QString &reason)
{
    return {PrivacyTexts::exportFailed(reason), reason};
}

// What libzip says went wrong: the system's reason when the system refused.
QString zipReason(zip_error_t *error)
{
    // When ZIP_ET_SYS comes with a nonzero error number, the system's wording is used; otherwise
    // libzip's own message is.
    if (zip_error_system_type(error) == ZIP_ET_SYS && zip_error_code_system(error) != 0)
        return ArchiveTexts::systemReason(zip_error_code_system(error));
    return QString::fromUtf8(zip_error_strerror(error));
}

Failure zipFailure(zip_t *zip, const QString &zipPath)
{
    return notMade(ArchiveTexts::fileReason(QDir::toNativeSeparators(zipPath),
                                            PrivacyTexts::zipNotWritten(zipReason(zip_get_error(zip)))));
}

// add owns source from this point: a refused add frees it here, and an accepted one passes it to
// the zip. A null source, whose creation failed, just gives false. packed chooses deflate or
// store.
bool add(Zip &zip, const QString &name, zip_source_t *source, bool packed)
{
    if (!source)
        return false;
    const zip_int64_t index =
        zip_file_add(zip.handle.get(), name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    zip_set_file_compression(zip.handle.get(), zip_uint64_t(index), packed ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                             0);
    zip.entries->append(name);
    return true;
}

bool addBytes(Zip &zip, const QString &name, QByteArray bytes)
{
    // emplace_back returns the new element, whose bytes stay in place until the Zip is destroyed.
    const QByteArray &kept = zip.kept.emplace_back(std::move(bytes));
    return add(zip, name, zip_source_buffer(zip.handle.get(), kept.constData(), zip_uint64_t(kept.size()), 0),
               true);
}

// A stored file (the photo, an attached file) opened for the zip: a plain
// file only, never reached through a link nor a pipe that would only wait.
struct Stored
{
    FILE *file = nullptr; // null when it cannot be read
    bool missing = false;
    QString reason; // why not, with the file's name
};

Stored openStored(const QString &path)
{
    Stored stored;
    // With O_NOFOLLOW, a symbolic link fails to open, and O_NONBLOCK keeps the open from blocking
    // on a FIFO.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Only ENOENT counts as missing. Any other error is a file that is there but cannot be
        // read.
        stored.missing = errno == ENOENT;
        stored.reason = reasonOn(path, errno);
        return stored;
    }
    struct stat info = {};
    // fstat checks the descriptor that was opened, not the path a second time. When fstat itself
    // fails, the zeroed info gives the not-a-regular-file wording.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        stored.reason = S_ISDIR(info.st_mode) ? reasonOn(path, EISDIR)
                                              : ArchiveTexts::fileReason(QDir::toNativeSeparators(path),
                                                                         ArchiveTexts::notRegularFile());
        ::close(fd);
        return stored;
    }
    // On success the descriptor belongs to the FILE. Before that, each failing path closes it by
    // hand.
    stored.file = ::fdopen(fd, "rb");
    if (!stored.file) {
        stored.reason = reasonOn(path, errno);
        ::close(fd);
    }
    return stored;
}

// The file goes into the zip, which closes it.
bool addStored(Zip &zip, const QString &name, FILE *file, bool packed)
{
    // Start 0 and length -1 take the whole file. The source closes the file when it is freed, and
    // when no source is made the file is closed here, so it is not left open.
    zip_source_t *source = zip_source_filep(zip.handle.get(), file, 0, -1);
    if (!source) {
        std::fclose(file);
        return false;
    }
    return add(zip, name, source, packed);
}

bool exists(const QString &path)
{
    struct stat info = {};
    // lstat is used so that a link counts as present; openStored then refuses it with a reason
    // instead of the file being treated as absent.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

// A report as a PDF document; empty with error set when it cannot be made.
QByteArray pdf(const Report::Template &report, QDate today, QString *error)
{
    const auto prepared = Report::prepare(report, today, error);
    if (!prepared)
        return {};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!Report::renderToPdf(*prepared, buffer, error))
        return {};
    return buffer.data();
}

Failure readRecord(const QString &archive, qint64 number, EmployeeRecord &record)
{
    ArchiveFile file(archive);
    if (!file.open(RecordFile::Mode::ReadOnly))
        return Failure::onFile(file);
    const qint64 count = file.count();
    // The range is 1 to count, as in the archive. The message gives both numbers, for example
    // record 12 of 10.
    if (number < 1 || number > count) {
        return {PrivacyTexts::exportFailed(ArchiveTexts::fileReason(
                    QDir::toNativeSeparators(archive), PrivacyTexts::noSuchRecord(number, count))),
                u"%1: no record %2 (%3 records)"_s.arg(archive).arg(number).arg(count)};
    }
    // A failed close also counts as a failure to read the record.
    if (!file.read(number, record) || !file.close())
        return Failure::onFile(file);
    return {};
}

// A listing's failure as the reason a part was left out.
QString reasonOf(const Failure &failure)
{
    // The detail is preferred. The text, collapsed onto one line, is used only when there is no
    // detail.
    return failure.detail.isEmpty() ? failure.text.simplified() : failure.detail;
}

void leaveOut(Outcome &outcome, QString (*text)(const QString &), const QString &reason)
{
    outcome.leftOut.push_back({text(reason), reason});
}

QByteArray lines(const QStringList &lines)
{
    // Every line ends in CR LF, the last one included; for example, a and b give "a\r\nb\r\n".
    return lines.join(u"\r\n"_s).append(u"\r\n"_s).toUtf8();
}

QByteArray deadlinesText(const QString &name, const std::vector<Deadline> &deadlines)
{
    QStringList text{PrivacyTexts::deadlinesHeading(name)};
    for (const Deadline &deadline : deadlines) {
        // An empty string goes before each deadline, leaving a blank line between the blocks.
        text << QString() << PrivacyTexts::deadlineType(deadline.type)
             << PrivacyTexts::deadlineDone(deadline.doneText)
             << PrivacyTexts::deadlineExpiry(deadline.expiryText)
             << PrivacyTexts::deadlineState(deadline.state, deadline.status)
             << PrivacyTexts::deadlineNote(deadline.note.simplified());
    }
    return lines(text);
}

// The register's lines about the record: who changed which fields of it,
// and when.
QByteArray changesText(const QString &name, const std::vector<ChangeRegister::Line> &changes)
{
    QStringList text{PrivacyTexts::changesHeading(name), QString()};
    for (const ChangeRegister::Line &line : changes)
        text << PrivacyTexts::changeLine(line.when.toString(u"dd/MM/yyyy hh:mm:ss"_s), line.computer,
                                         line.user, line.kind, line.fields.join(u", "_s));
    return lines(text);
}

// What an entry is, for Leggimi.txt.
QString about(const QString &entry)
{
    // The entry is matched against the fixed entry names, and any other entry is taken to be an
    // attached file.
    if (entry == PrivacyTexts::sheetEntry())
        return PrivacyTexts::sheetAbout();
    if (entry == PrivacyTexts::rowEntry())
        return PrivacyTexts::rowAbout();
    if (entry == PrivacyTexts::photoEntry())
        return PrivacyTexts::photoAbout();
    if (entry == PrivacyTexts::workLogEntry())
        return PrivacyTexts::workLogAbout();
    if (entry == PrivacyTexts::deadlinesEntry())
        return PrivacyTexts::deadlinesAbout();
    if (entry == PrivacyTexts::changesEntry())
        return PrivacyTexts::changesAbout();
    return PrivacyTexts::attachmentAbout();
}

QByteArray readme(const Outcome &outcome, qint64 number, const QDateTime &now)
{
    QStringList text{PrivacyTexts::readmeHeading(outcome.name, number, now), QString(),
                     PrivacyTexts::readmeHolds()};
    for (const QString &entry : outcome.entries)
        text << u"- %1: %2"_s.arg(entry, about(entry));
    // The left-out section appears only when some part was left out.
    if (!outcome.leftOut.empty()) {
        text << QString() << PrivacyTexts::readmeLeftOut();
        for (const Failure &left : outcome.leftOut)
            text << u"- "_s + left.text;
    }
    return lines(text);
}

// The attached files the record names, each a bare name in the folder of
// attached files, once.
void addAttachments(Zip &zip, const QString &folder, const EmployeeRecord &record, Outcome &outcome,
                    bool &zipped)
{
    const QString attachments = DataFiles::attachmentsDirectory(folder);
    for (const auto &[name, inFolder] : RecordAttachments::of(record)) {
        // A name that is not a bare file name in the attachments folder is never opened; it is
        // only reported.
        if (!inFolder) {
            outcome.leftOut.push_back({PrivacyTexts::attachmentNotInFolder(name),
                                       u"%1: not a file name in %2"_s.arg(name, attachments)});
            continue;
        }
        const Stored stored = openStored(QDir(attachments).filePath(name));
        if (!stored.file) {
            // A missing file and an unreadable one are worded differently, and both carry the
            // reason.
            outcome.leftOut.push_back({stored.missing ? PrivacyTexts::attachmentMissing(name)
                                                      : PrivacyTexts::attachmentLeftOut(name, stored.reason),
                                       stored.reason});
            continue;
        }
        // A zip refusal stops the loop and reports through zipped. The attachments already added
        // stay listed.
        if (!addStored(zip, PrivacyTexts::attachmentsFolder() + u'/' + name, stored.file, true)) {
            zipped = false;
            return;
        }
        outcome.attachments.append(name);
    }
}

// Every part into the zip but Leggimi.txt; false when the zip refused one,
// or the sheet could not be made (error set).
bool gather(Zip &zip, const QString &folder, qint64 number, const EmployeeRecord &record,
            const QDateTime &now, Outcome &outcome, QString *error)
{
    // The photo, read for the sheet as well.
    QImage picture;
    Stored photo;
    const QString photoPath = DataFiles::photo(number, folder);
    // The photo is opened before the sheet is made. When it cannot be opened, it is left out of
    // the zip and the sheet has no picture. When it opens, it is also read by path for the sheet.
    if (exists(photoPath)) {
        photo = openStored(photoPath);
        if (photo.file)
            picture = PictureFile::read(photoPath);
        else
            leaveOut(outcome, PrivacyTexts::photoLeftOut, photo.reason);
    }

    Report::Template sheet = EmployeeSheet::sheetTemplate();
    EmployeeSheet::fill(sheet, record, picture);
    QByteArray sheetPdf = pdf(sheet, now.date(), error);
    if (sheetPdf.isEmpty()) {
        // Until the photo's FILE is handed to addStored, every early return must close it.
        if (photo.file)
            std::fclose(photo.file);
        return false;
    }
    if (!addBytes(zip, PrivacyTexts::sheetEntry(), std::move(sheetPdf))) {
        if (photo.file)
            std::fclose(photo.file);
        return false;
    }
    if (photo.file) {
        // A photo is packed already.
        if (!addStored(zip, PrivacyTexts::photoEntry(), photo.file, false))
            return false;
        outcome.photo = true;
    }
    if (!addBytes(zip, PrivacyTexts::rowEntry(), Spreadsheet::content(record)))
        return false;

    const QString workLog = DataFiles::workLog(number, folder);
    if (exists(workLog)) {
        // A work log file that does not exist gives neither a part nor a note, and an empty
        // listing adds no part either.
        const WorkLogList::Listing listing = WorkLogList::readStored(workLog);
        if (listing.failure) {
            leaveOut(outcome, PrivacyTexts::workLogLeftOut, reasonOf(listing.failure));
        } else if (!listing.lines.isEmpty()) {
            Report::Template list = SummaryList::listTemplate();
            SummaryList::fill(list, WorkLogTexts::title(outcome.name), WorkLogList::printout(listing.lines));
            QString pdfError;
            QByteArray listPdf = pdf(list, now.date(), &pdfError);
            if (listPdf.isEmpty()) {
                leaveOut(outcome, PrivacyTexts::workLogLeftOut, pdfError);
            } else {
                if (!addBytes(zip, PrivacyTexts::workLogEntry(), std::move(listPdf)))
                    return false;
                outcome.workLogLines = listing.lines.size();
            }
        }
    }

    bool zipped = true;
    addAttachments(zip, folder, record, outcome, zipped);
    if (!zipped)
        return false;

    const DeadlineListing deadlines = DeadlineList::ofEmployee(folder, number, now.date());
    if (deadlines.failure) {
        leaveOut(outcome, PrivacyTexts::deadlinesLeftOut, reasonOf(deadlines.failure));
    } else if (!deadlines.deadlines.empty()) {
        if (!addBytes(zip, PrivacyTexts::deadlinesEntry(), deadlinesText(outcome.name, deadlines.deadlines)))
            return false;
        outcome.deadlines = qsizetype(deadlines.deadlines.size());
    }

    // An unreadable register leaves only this part out, not the whole export.
    Failure unread;
    const std::vector<ChangeRegister::Line> changes =
        PersonList::changes(ChangeRegister::read(folder, &unread), number, QDate(), QDate());
    if (unread) {
        leaveOut(outcome, PrivacyTexts::changesLeftOut, reasonOf(unread));
    } else if (!changes.empty()) {
        if (!addBytes(zip, PrivacyTexts::changesEntry(), changesText(outcome.name, changes)))
            return false;
        outcome.changes = qsizetype(changes.size());
    }
    return true;
}

} // namespace

Outcome write(const QString &dataFolder, qint64 number, const QString &zipPath, const QDateTime &now)
{
    Outcome outcome;
    const QString folder = QFileInfo(dataFolder).absoluteFilePath();
    const QString archive = DataFiles::archive(folder);
    const QFileInfo out(zipPath);
    // An existing destination is replaced only if it is a plain file. A directory gets the EISDIR
    // wording, and anything else gets the not-a-regular-file wording.
    if (out.exists() && !out.isFile()) {
        outcome.failure = notMade(out.isDir() ? reasonOn(zipPath, EISDIR)
                                              : ArchiveTexts::fileReason(QDir::toNativeSeparators(zipPath),
                                                                         ArchiveTexts::notRegularFile()));
        return outcome;
    }

    // The zip is made in a work folder beside its place, as a backup is,
    // and takes that place in one rename once whole and on the disk.
    const QString destination = out.absolutePath();
    WorkFolder::sweep(destination);
    WorkFolder work(destination, WorkFolder::backupPrefix());
    if (!work.isValid()) {
        const QFileInfo place(destination);
        outcome.failure =
            notMade(reasonOn(destination, place.exists() && !place.isDir() ? ENOTDIR : work.error()));
        return outcome;
    }
    const QString made = work.filePath(u"dati.zip"_s);
    {
        // Held until the zip is written: libzip reads the stored files as
        // it writes, and no save on another computer changes them meanwhile.
        DataLock lock(archive, DataLock::Kind::Shared);
        if (!lock.held()) {
            outcome.failure = Failure::onLock(lock, folder, PrivacyTexts::exportFailed);
            return outcome;
        }
        EmployeeRecord record;
        if (Failure failure = readRecord(archive, number, record)) {
            outcome.failure = std::move(failure);
            return outcome;
        }
        outcome.name = TextRules::trimmed(record[EmployeeField::Dipendente]);

        int code = 0;
        // ZIP_TRUNCATE empties any file of the same name in the work folder. On failure, code
        // holds libzip's error, which is wrapped in a zip_error_t only to get its text.
        Zip zip{ZipHandle(zip_open(QFile::encodeName(made).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code)),
                {},
                &outcome.entries};
        if (!zip.handle) {
            zip_error_t error;
            zip_error_init_with_code(&error, code);
            outcome.failure = notMade(ArchiveTexts::fileReason(
                QDir::toNativeSeparators(zipPath), PrivacyTexts::zipNotWritten(zipReason(&error))));
            zip_error_fini(&error);
            return outcome;
        }
        QString error;
        if (!gather(zip, folder, number, record, now, outcome, &error)) {
            // If error was set, the sheet PDF could not be made. If it is empty, libzip refused an
            // entry, and the handle holds the reason.
            outcome.failure = error.isEmpty() ? zipFailure(zip.handle.get(), zipPath) : notMade(error);
            return outcome;
        }
        // The readme goes last so it can list every entry and every part left out. zip_close then
        // reads all the sources while the lock is still held.
        if (!addBytes(zip, PrivacyTexts::readmeEntry(), readme(outcome, number, now)) ||
            zip_close(zip.handle.get()) != 0) {
            outcome.failure = zipFailure(zip.handle.get(), zipPath);
            return outcome;
        }
        // A successful zip_close frees the handle, so the handle is released to keep ZipCloser
        // from discarding it a second time.
        zip.handle.release();
    }
    // The zip is synced before the rename, so the destination's name never points at a zip whose
    // contents are not yet on disk.
    if (!SaveFile::sync(made)) {
        outcome.failure = notMade(reasonOn(zipPath, errno));
        return outcome;
    }
    if (const int refused = SaveFile::renameOver(made, zipPath); refused != 0) {
        outcome.failure = notMade(reasonOn(zipPath, refused));
        return outcome;
    }
    // Syncing the folder puts the rename on disk. Its result is not checked, because the zip is
    // already in place.
    SaveFile::sync(destination);
    return outcome;
}

} // namespace PersonExport
