#include "care/Backup.h"

#include "archive/ArchiveTexts.h"
#include "archive/DataLock.h"
#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "archive/SaveFile.h"
#include "archive/SystemError.h"
#include "care/CareTexts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace Backup {

namespace {

constexpr qint64 kPiece = 1 << 20;
int g_renamesBeforeFailure = -1;

struct ZipCloser
{
    void operator()(zip_t *zip) const { zip_discard(zip); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

// One file or folder of the data, by its name in the zip ("Anagrafica/Logo.bmp").
struct Item
{
    QString path;
    QString name;
    bool folder;
};

Outcome failed(QString error)
{
    Outcome outcome;
    outcome.error = std::move(error);
    return outcome;
}

QString reasonOn(const QString &path, int code)
{
    return ArchiveTexts::fileReason(QDir::toNativeSeparators(path), ArchiveTexts::systemReason(code));
}

// What libzip reports, in the user's words: the system's reason when the
// system refused, else what is wrong with the zip.
QString zipReason(const zip_error_t *error)
{
    if (zip_error_system_type(error) == ZIP_ET_SYS && zip_error_code_system(error) != 0)
        return ArchiveTexts::systemReason(zip_error_code_system(error));
    switch (zip_error_code_zip(error)) {
    case ZIP_ER_NOZIP:
        return CareTexts::zipNotZip();
    case ZIP_ER_INCONS:
        return CareTexts::zipInconsistent();
    case ZIP_ER_CRC:
        return CareTexts::zipCrc();
    case ZIP_ER_EOF:
    case ZIP_ER_SEEK:
    case ZIP_ER_READ:
        return CareTexts::zipTruncated();
    case ZIP_ER_COMPRESSED_DATA:
    case ZIP_ER_ZLIB:
        return CareTexts::zipCompressedData();
    default:
        return CareTexts::zipOther(zip_error_code_zip(error));
    }
}

QString zipReason(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    QString reason = zipReason(&error);
    zip_error_fini(&error);
    return reason;
}

// path and everything under it, folders before what they hold; pipes,
// devices and sockets are no data and would only wait.
void collect(const QString &path, const QString &name, QList<Item> &items)
{
    const QFileInfo info(path);
    if (info.isDir()) {
        items.append({path, name, true});
        const QStringList children = QDir(path).entryList(
            QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
        for (const QString &child : children)
            collect(QDir(path).filePath(child), name + u'/' + child, items);
    } else if (info.isFile()) {
        items.append({path, name, false});
    }
}

bool copyFile(const QString &from, const QString &to, qint64 *bytes, QString *error)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = SystemError::onFile(in);
        return false;
    }
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        *error = SystemError::onFile(out);
        return false;
    }
    QByteArray piece(kPiece, Qt::Uninitialized);
    for (;;) {
        const qint64 got = in.read(piece.data(), piece.size());
        if (got < 0) {
            *error = SystemError::onFile(in);
            return false;
        }
        if (got == 0)
            break;
        if (!SaveFile::writeAll(out, QByteArrayView(piece.constData(), got))) {
            *error = SystemError::onFile(out);
            return false;
        }
        *bytes += got;
    }
    // The zip keeps each file's time.
    out.setFileTime(in.fileTime(QFileDevice::FileModificationTime), QFileDevice::FileModificationTime);
    return true;
}

bool syncPath(const QString &path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// A name as a backup may hold it: relative, no "." or "..", no empty part.
bool isPlainName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u'\\'))
        return false;
    const QStringList parts =
        QStringView(name).endsWith(u'/') ? name.chopped(1).split(u'/') : name.split(u'/');
    for (const QString &part : parts) {
        if (part.isEmpty() || part == u"."_s || part == u".."_s)
            return false;
    }
    return true;
}

QStringList namesIn(const QString &directory, const QStringList &paths)
{
    QStringList names;
    for (const QString &path : paths)
        names.append(QDir(directory).relativeFilePath(path));
    return names;
}

// The installation's own files, the archive's note of an unfinished append
// with them: a restored archive is read as far as the note says, as the
// one backed up was.
QStringList dataFiles(const QString &directory)
{
    QStringList files = DataFiles::installationFiles(directory);
    files.append(RecordFile::notePath(DataFiles::archive(directory)));
    return files;
}

int renameEntry(const QString &from, const QString &to)
{
    if (g_renamesBeforeFailure >= 0 && g_renamesBeforeFailure-- == 0)
        return EIO;
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return errno != 0 ? errno : EIO;
    return 0;
}

bool exists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// A temporary folder in directory, its system reason when it cannot be made.
bool makeWorkFolder(QTemporaryDir &folder, const QString &directory, QString *error)
{
    if (folder.isValid())
        return true;
    const int code = errno;
    const QFileInfo info(directory);
    *error = reasonOn(directory, info.exists() && !info.isDir() ? ENOTDIR : code);
    return false;
}

} // namespace

void failRenameAfterForTests(int renames)
{
    g_renamesBeforeFailure = renames;
}

bool holdsInstallation(const QString &programDir)
{
    const QStringList data = dataFiles(programDir) + DataFiles::installationFolders(programDir);
    return std::any_of(data.cbegin(), data.cend(), exists);
}

Outcome backup(const QString &programDir, const QString &zipPath)
{
    const QStringList data = dataFiles(programDir) + DataFiles::installationFolders(programDir);
    if (!holdsInstallation(programDir))
        return failed(CareTexts::backupFailed(
            ArchiveTexts::fileReason(QDir::toNativeSeparators(programDir), CareTexts::noInstallation())));
    const QFileInfo out(zipPath);
    if (out.exists() && !out.isFile()) {
        return failed(
            CareTexts::backupFailed(out.isDir() ? reasonOn(zipPath, EISDIR)
                                                : ArchiveTexts::fileReason(QDir::toNativeSeparators(zipPath),
                                                                           ArchiveTexts::notRegularFile())));
    }

    // The copy is taken beside the zip: the room the zip needs is checked
    // with it, and the shared lock is held only for as long as copying takes.
    QTemporaryDir copy(out.absolutePath() + u"/.vallora-copia-XXXXXX"_s);
    QString error;
    if (!makeWorkFolder(copy, out.absolutePath(), &error))
        return failed(CareTexts::backupFailed(error));
    QList<Item> items;
    Outcome outcome;
    {
        DataLock lock(DataFiles::archive(programDir), DataLock::Kind::Shared);
        if (!lock.held())
            return failed(CareTexts::backupFailed(
                ArchiveTexts::fileReason(QDir::toNativeSeparators(programDir), lock.errorString())));
        for (const QString &path : data)
            collect(path, QDir(programDir).relativeFilePath(path), items);
        for (Item &item : items) {
            const QString target = copy.filePath(item.name);
            if (item.folder) {
                if (!QDir().mkpath(target))
                    return failed(CareTexts::backupFailed(reasonOn(target, errno)));
            } else {
                if (!copyFile(item.path, target, &outcome.bytes, &error))
                    return failed(CareTexts::backupFailed(error));
                ++outcome.files;
            }
            item.path = target;
        }
    }

    int code = 0;
    ZipHandle zip(zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!zip)
        return failed(CareTexts::backupFailed(
            ArchiveTexts::fileReason(QDir::toNativeSeparators(zipPath), zipReason(code))));
    const auto zipFailure = [&] {
        return failed(CareTexts::backupFailed(ArchiveTexts::fileReason(QDir::toNativeSeparators(zipPath),
                                                                       zipReason(zip_get_error(zip.get())))));
    };
    for (const Item &item : items) {
        const QByteArray name = item.name.toUtf8();
        if (item.folder) {
            if (zip_dir_add(zip.get(), name.constData(), ZIP_FL_ENC_UTF_8) < 0)
                return zipFailure();
            continue;
        }
        zip_source_t *source = zip_source_file(zip.get(), QFile::encodeName(item.path).constData(), 0, -1);
        if (!source)
            return zipFailure();
        const zip_int64_t index = zip_file_add(zip.get(), name.constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            return zipFailure();
        }
        // Photos are compressed already; the rest is deflated as zip does
        // by default (level 6: libzip's own default, 9, takes three times as long
        // for the archive and gains little).
        if (item.name.endsWith(u".jpg"_s, Qt::CaseInsensitive))
            zip_set_file_compression(zip.get(), zip_uint64_t(index), ZIP_CM_STORE, 0);
        else
            zip_set_file_compression(zip.get(), zip_uint64_t(index), ZIP_CM_DEFLATE, 6);
    }
    // libzip writes a temporary file beside the zip and renames it over the
    // zip once complete.
    if (zip_close(zip.get()) != 0)
        return zipFailure();
    zip.release();
    if (!syncPath(zipPath, O_RDONLY))
        return failed(CareTexts::backupFailed(reasonOn(zipPath, errno)));
    syncPath(out.absolutePath(), O_RDONLY | O_DIRECTORY);
    outcome.ok = true;
    return outcome;
}

Outcome restore(const QString &zipPath, const QString &programDir)
{
    const auto refused = [&](const QString &reason) {
        return failed(
            CareTexts::restoreFailed(ArchiveTexts::fileReason(QDir::toNativeSeparators(zipPath), reason)));
    };
    const QFileInfo in(zipPath);
    if (in.exists() && !in.isFile() && !in.isDir())
        return refused(ArchiveTexts::notRegularFile());
    // What keeps the file from being read is the system's to say.
    QFile probe(zipPath);
    if (!probe.open(QIODevice::ReadOnly))
        return refused(SystemError::reasonOf(probe));
    probe.close();
    int code = 0;
    ZipHandle zip(zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!zip)
        return refused(CareTexts::damagedBackup(zipReason(code)));

    QString error;
    if (exists(programDir) && !QFileInfo(programDir).isDir())
        return failed(CareTexts::restoreFailed(reasonOn(programDir, ENOTDIR)));
    if (!ProgramDir::ensureDirectory(programDir, &error))
        return failed(CareTexts::restoreFailed(error));
    QTemporaryDir work(QDir(programDir).filePath(u".vallora-ripristino-XXXXXX"_s));
    if (!makeWorkFolder(work, programDir, &error))
        return failed(CareTexts::restoreFailed(error));
    const QString fresh = work.filePath(u"nuovi"_s);
    const QString aside = work.filePath(u"precedenti"_s);
    if (!QDir().mkpath(fresh) || !QDir().mkpath(aside))
        return failed(CareTexts::restoreFailed(reasonOn(work.path(), errno)));

    // Every entry read whole into the work folder: the CRC is checked as
    // the last byte is read.
    const QStringList files = namesIn(programDir, dataFiles(programDir));
    const QStringList folders = namesIn(programDir, DataFiles::installationFolders(programDir));
    Outcome outcome;
    QByteArray piece(kPiece, Qt::Uninitialized);
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(zip.get(), zip_uint64_t(i), 0, &stat) != 0)
            return refused(CareTexts::damagedBackup(zipReason(zip_get_error(zip.get()))));
        const QString name = QString::fromUtf8(stat.name);
        const bool folder = name.endsWith(u'/');
        const QString top = name.section(u'/', 0, 0);
        const bool fits =
            isPlainName(name) && ((files.contains(top) && top == name) || folders.contains(top));
        if (!fits)
            return refused(CareTexts::foreignEntry(name));
        const QString target = QDir(fresh).filePath(name);
        if (folder) {
            if (!QDir().mkpath(target))
                return failed(CareTexts::restoreFailed(reasonOn(target, errno)));
            continue;
        }
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            return failed(CareTexts::restoreFailed(reasonOn(QFileInfo(target).absolutePath(), errno)));
        zip_file_t *entry = zip_fopen_index(zip.get(), zip_uint64_t(i), 0);
        if (!entry)
            return refused(CareTexts::damagedBackup(zipReason(zip_get_error(zip.get()))));
        const std::unique_ptr<zip_file_t, int (*)(zip_file_t *)> closer(entry, zip_fclose);
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return failed(CareTexts::restoreFailed(SystemError::onFile(file)));
        zip_uint64_t total = 0;
        for (;;) {
            const zip_int64_t got = zip_fread(entry, piece.data(), zip_uint64_t(piece.size()));
            if (got < 0)
                return refused(CareTexts::damagedBackup(zipReason(zip_file_get_error(entry))));
            if (got == 0)
                break;
            if (!SaveFile::writeAll(file, QByteArrayView(piece.constData(), got)))
                return failed(CareTexts::restoreFailed(SystemError::onFile(file)));
            total += zip_uint64_t(got);
        }
        if ((stat.valid & ZIP_STAT_SIZE) && total != stat.size)
            return refused(CareTexts::damagedBackup(CareTexts::zipTruncated()));
        if (::fsync(file.handle()) != 0)
            return failed(CareTexts::restoreFailed(reasonOn(target, errno)));
        if (stat.valid & ZIP_STAT_MTIME)
            file.setFileTime(QDateTime::fromSecsSinceEpoch(stat.mtime), QFileDevice::FileModificationTime);
        ++outcome.files;
        outcome.bytes += qint64(total);
    }
    const QString archive = DataFiles::archive(fresh);
    if (QFileInfo(archive).isDir() || QFileInfo(archive).size() % EmployeeRecord::Size != 0)
        return refused(CareTexts::archiveNotWhole());

    // Each file and folder into its place, what was there aside; a failure
    // puts them back in the opposite order.
    DataLock lock(DataFiles::archive(programDir), DataLock::Kind::Exclusive);
    if (!lock.held())
        return failed(CareTexts::restoreFailed(
            ArchiveTexts::fileReason(QDir::toNativeSeparators(programDir), lock.errorString())));
    struct Step
    {
        QString name;
        bool movedAside = false;
        bool placed = false;
    };
    QList<Step> steps;
    int failure = 0;
    QString failedPath;
    for (const QString &name : files + folders) {
        Step step{name};
        const QString current = QDir(programDir).filePath(name);
        if (exists(current)) {
            if ((failure = renameEntry(current, QDir(aside).filePath(name))) != 0) {
                failedPath = current;
                break;
            }
            step.movedAside = true;
        }
        steps.append(step);
        const QString replacement = QDir(fresh).filePath(name);
        if (exists(replacement)) {
            if ((failure = renameEntry(replacement, current)) != 0) {
                failedPath = current;
                break;
            }
            steps.last().placed = true;
        }
    }
    if (failure != 0) {
        bool undone = true;
        for (auto step = steps.crbegin(); step != steps.crend(); ++step) {
            const QString current = QDir(programDir).filePath(step->name);
            if (step->placed && renameEntry(current, QDir(fresh).filePath(step->name)) != 0)
                undone = false;
            if (step->movedAside && renameEntry(QDir(aside).filePath(step->name), current) != 0)
                undone = false;
        }
        if (!undone) {
            work.setAutoRemove(false);
            return failed(
                CareTexts::restoreNotUndone(reasonOn(failedPath, failure), QDir::toNativeSeparators(aside)));
        }
        return failed(CareTexts::restoreFailed(reasonOn(failedPath, failure)));
    }
    syncPath(programDir, O_RDONLY | O_DIRECTORY);
    outcome.ok = true;
    return outcome;
}

} // namespace Backup
