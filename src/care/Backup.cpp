#include "care/Backup.h"

#include "archive/ArchiveTexts.h"
#include "archive/ChangeRegister.h"
#include "archive/DataFolder.h"
#include "archive/DataLock.h"
#include "archive/EmployeeRecord.h"
#include "archive/MoveNote.h"
#include "archive/ProgramDir.h"
#include "archive/RecordFile.h"
#include "archive/SaveFile.h"
#include "archive/SystemError.h"
#include "archive/WorkFolder.h"
#include "care/CareTexts.h"
#include "care/ZipReason.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

using namespace Qt::StringLiterals;

namespace Backup {

namespace {

constexpr qint64 kPiece = 1 << 20;
// Deflate packs at most about 1,030 bytes into one, and only bytes that
// repeat one value; an archive of nearly empty records packs about 600 into
// one. Beyond this an entry is no data but a trap to fill the disk.
constexpr qint64 kMostPacked = 1000;
constexpr qint64 kPackedCheckedFrom = 1 << 20;
// Room kept free on the disk beyond the data a restore unpacks.
constexpr qint64 kSpareRoom = 4 << 20;
// The list is a line a file; a backup of a million files has one of about
// 80 MB.
constexpr zip_uint64_t kLongestManifest = zip_uint64_t(256) << 20;

const QByteArray kManifestHeading = "Copia di sicurezza di Vallora";

struct ZipCloser
{
    void operator()(zip_t *zip) const { zip_discard(zip); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

// One file or folder of the data, by its name in the zip
// ("Anagrafica/Logo.bmp"), and where its copy lies.
struct Item
{
    QString path;
    QString name;
    bool folder = false;
    qint64 size = 0;
    quint32 crc = 0;
};

// What a backup's list says.
struct Manifest
{
    QDateTime made;
    qint64 records = -1;
    QHash<QString, std::pair<qint64, quint32>> files; // name -> size, CRC
    QSet<QString> folders;                            // names ending in "/"
    QSet<QString> links;
};

Outcome failed(QString error)
{
    Outcome outcome;
    outcome.failure.text = std::move(error);
    return outcome;
}

QString reasonOn(const QString &path, int code)
{
    return ArchiveTexts::fileReason(QDir::toNativeSeparators(path), ArchiveTexts::systemReason(code));
}

// path and everything under it, folders before what they hold. A link is
// never followed, to a folder outside the data or round in a loop: it is
// named in links. Pipes, devices and sockets are no data and would only
// wait.
void collect(const QString &path, const QString &name, QList<Item> &items, QStringList &links)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return;
    if (S_ISLNK(info.st_mode)) {
        links.append(name);
    } else if (S_ISDIR(info.st_mode)) {
        items.append({path, name, true});
        const QStringList children = QDir(path).entryList(
            QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
        for (const QString &child : children)
            collect(QDir(path).filePath(child), name + u'/' + child, items, links);
    } else if (S_ISREG(info.st_mode)) {
        items.append({path, name, false});
    }
}

// The file's bytes into a new file, with their number and CRC.
bool copyFile(Item &item, const QString &to, QString *error)
{
    const int fd = ::open(QFile::encodeName(item.path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    QFile in;
    if (fd < 0 || !in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        *error = reasonOn(item.path, fd < 0 ? errno : EIO);
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        *error = SystemError::onFile(out);
        return false;
    }
    QByteArray piece(kPiece, Qt::Uninitialized);
    uLong crc = ::crc32(0, nullptr, 0);
    for (;;) {
        const qint64 got = in.read(piece.data(), piece.size());
        if (got < 0) {
            *error = ArchiveTexts::fileReason(QDir::toNativeSeparators(item.path), SystemError::reasonOf(in));
            return false;
        }
        if (got == 0)
            break;
        if (!SaveFile::writeAll(out, QByteArrayView(piece.constData(), got))) {
            *error = SystemError::onFile(out);
            return false;
        }
        crc = ::crc32(crc, reinterpret_cast<const Bytef *>(piece.constData()), uInt(got));
        item.size += got;
    }
    item.crc = quint32(crc);
    // The zip keeps each file's time.
    out.setFileTime(in.fileTime(QFileDevice::FileModificationTime), QFileDevice::FileModificationTime);
    return true;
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

bool exists(const QString &path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

QByteArray manifestText(const QList<Item> &items, const QStringList &links, qint64 records)
{
    QByteArray text = kManifestHeading + '\n';
    text += "Versione\t" VALLORA_VERSION "\n";
    text += "Data\t" + QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8() + '\n';
    text += "Schede\t" + QByteArray::number(records) + '\n';
    for (const Item &item : items) {
        if (item.folder)
            text += "Cartella\t" + item.name.toUtf8() + "/\n";
        else
            text += "File\t" + item.name.toUtf8() + '\t' + QByteArray::number(item.size) + '\t' +
                    QByteArray::number(item.crc, 16) + '\n';
    }
    for (const QString &link : links)
        text += "Collegamento\t" + link.toUtf8() + '\n';
    return text;
}

// The list's lines; false when the text is none.
bool parseManifest(const QByteArray &text, Manifest *manifest)
{
    const QList<QByteArray> lines = text.split('\n');
    if (lines.size() < 2 || lines.first() != kManifestHeading || !lines.last().isEmpty())
        return false;
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].split('\t');
        const QByteArray &kind = fields.first();
        const QString name = fields.size() > 1 ? QString::fromUtf8(fields[1]) : QString();
        bool ok = true;
        if (kind == "Data" && fields.size() == 2) {
            manifest->made = QDateTime::fromString(name, Qt::ISODate);
            ok = manifest->made.isValid();
        } else if (kind == "Schede" && fields.size() == 2) {
            manifest->records = fields[1].toLongLong(&ok);
        } else if (kind == "Cartella" && fields.size() == 2) {
            manifest->folders.insert(name);
        } else if (kind == "File" && fields.size() == 4) {
            bool crcOk = false;
            const qint64 size = fields[2].toLongLong(&ok);
            const quint32 crc = fields[3].toUInt(&crcOk, 16);
            ok = ok && crcOk && !manifest->files.contains(name);
            manifest->files.insert(name, {size, crc});
        } else if (kind == "Collegamento" && fields.size() == 2) {
            manifest->links.insert(name);
        }
        // Lines of other kinds are what later versions may add.
        if (!ok)
            return false;
    }
    return manifest->records >= 0;
}

// The entry's bytes whole, at most limit of them; empty with error set
// when they cannot be read.
QByteArray readEntry(zip_t *zip, zip_uint64_t index, zip_uint64_t limit, QString *error)
{
    zip_file_t *entry = zip_fopen_index(zip, index, 0);
    if (!entry) {
        *error = CareTexts::damagedBackup(ZipReason::of(zip_get_error(zip)));
        return {};
    }
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t *)> closer(entry, zip_fclose);
    QByteArray bytes(qsizetype(limit) + 1, Qt::Uninitialized);
    qsizetype total = 0;
    for (;;) {
        const zip_int64_t got = zip_fread(entry, bytes.data() + total, zip_uint64_t(bytes.size() - total));
        if (got < 0) {
            *error = CareTexts::damagedBackup(ZipReason::of(zip_file_get_error(entry)));
            return {};
        }
        if (got == 0)
            break;
        total += qsizetype(got);
        if (total == bytes.size()) {
            *error = CareTexts::damagedBackup(CareTexts::zipLargerThanStated());
            return {};
        }
    }
    bytes.truncate(total);
    return bytes;
}

// The whole records an archive's bytes show, as far as a note of an
// unfinished append beside it lets them be read.
qint64 visibleRecords(const QString &archive)
{
    if (!QFileInfo(archive).isFile() || QFileInfo(archive).isSymLink())
        return 0;
    TypedRecordFile<EmployeeRecord> file(archive);
    if (!file.open(RecordFile::Mode::ReadOnly))
        return 0;
    const qint64 count = file.count();
    file.close();
    return count;
}

// An entry of a backup, by its index in the zip.
struct Entry
{
    zip_uint64_t index;
    QString name; // a folder's ends in "/"
    qint64 size;
    quint32 crc;
};

// What a backup holds, every entry looked at before a byte is unpacked.
struct Contents
{
    QList<Entry> entries;
    QSet<QString> seen; // every name, a folder's without its "/"
    std::optional<zip_uint64_t> manifestIndex;
    qint64 total = 0; // bytes the files unpack to
    bool listed = false;
    Manifest manifest; // when listed
};

// A restore refused for what the backup is: the sentence naming it.
QString refusal(const QString &zipPath, const QString &reason)
{
    return CareTexts::restoreFailed(ArchiveTexts::fileReason(QDir::toNativeSeparators(zipPath), reason));
}

// The backup opened, once the system lets it be read and it is a zip.
ZipHandle openBackup(const QString &zipPath, QString *error)
{
    const QFileInfo in(zipPath);
    if (in.exists() && !in.isFile() && !in.isDir()) {
        *error = refusal(zipPath, ArchiveTexts::notRegularFile());
        return nullptr;
    }
    // What keeps the file from being read is the system's to say.
    QFile probe(zipPath);
    if (!probe.open(QIODevice::ReadOnly)) {
        *error = refusal(zipPath, SystemError::reasonOf(probe));
        return nullptr;
    }
    probe.close();
    int code = 0;
    ZipHandle zip(zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!zip)
        *error = refusal(zipPath, CareTexts::damagedBackup(ZipReason::ofCode(code)));
    return zip;
}

// Each entry's name is one of the installation's (files, folders), there
// once, no link, and each file's size and packing what data can be. Returns
// the reason of the first that is not.
QString listEntries(zip_t *zip, const QStringList &files, const QStringList &folders, Contents &contents)
{
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(zip, zip_uint64_t(i), 0, &stat) != 0)
            return CareTexts::damagedBackup(ZipReason::of(zip_get_error(zip)));
        const QString name = QString::fromUtf8(stat.name);
        const QString bare = name.endsWith(u'/') ? name.chopped(1) : name;
        if (contents.seen.contains(bare))
            return CareTexts::entryTwice(name);
        contents.seen.insert(bare);
        if (name == manifestName()) {
            contents.manifestIndex = zip_uint64_t(i);
            continue;
        }
        const bool folder = name.endsWith(u'/');
        const QString top = name.section(u'/', 0, 0);
        const bool fits = isPlainName(name) && ((files.contains(top) && top == name) ||
                                                (folders.contains(top) && (folder || name.contains(u'/'))));
        if (!fits)
            return CareTexts::foreignEntry(name);
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(zip, zip_uint64_t(i), 0, &system, &attributes) == 0 &&
            system == ZIP_OPSYS_UNIX) {
            const mode_t mode = mode_t(attributes >> 16);
            const bool plain = (mode & S_IFMT) == 0 || (folder ? S_ISDIR(mode) : S_ISREG(mode));
            if (!plain)
                return CareTexts::linkEntry(name);
        }
        if (folder) {
            contents.entries.append({zip_uint64_t(i), name, 0, 0});
            continue;
        }
        if (!(stat.valid & ZIP_STAT_SIZE) || !(stat.valid & ZIP_STAT_COMP_SIZE) ||
            !(stat.valid & ZIP_STAT_COMP_METHOD) || !(stat.valid & ZIP_STAT_CRC))
            return CareTexts::damagedBackup(CareTexts::zipInconsistent());
        if (stat.comp_method != ZIP_CM_STORE && stat.comp_method != ZIP_CM_DEFLATE)
            return CareTexts::unknownPacking(name);
        const qint64 size = qint64(std::min<zip_uint64_t>(stat.size, zip_uint64_t(1) << 62));
        if (size >= kPackedCheckedFrom && size > qint64(stat.comp_size) * kMostPacked)
            return CareTexts::packedBeyondData(name);
        contents.entries.append({zip_uint64_t(i), name, size, stat.crc});
        contents.total += size;
    }
    return {};
}

// The list, when the backup has one, names exactly what it holds; a backup
// made before backups held their list is taken only when it holds the
// archive. Returns the reason when not.
QString checkList(zip_t *zip, const QString &archiveName, Contents &contents)
{
    contents.listed = contents.manifestIndex.has_value();
    if (!contents.listed) {
        // Nothing says what the backed-up installation had.
        return contents.seen.contains(archiveName) ? QString() : CareTexts::noArchiveInBackup();
    }
    QString error;
    const QByteArray text = readEntry(zip, *contents.manifestIndex, kLongestManifest, &error);
    if (!error.isEmpty())
        return error;
    const Manifest &manifest = contents.manifest;
    if (!parseManifest(text, &contents.manifest))
        return CareTexts::manifestUnreadable();
    qsizetype listedFiles = 0;
    for (const Entry &entry : std::as_const(contents.entries)) {
        const bool matches = entry.name.endsWith(u'/') ? manifest.folders.contains(entry.name)
                                                       : manifest.files.value(entry.name, {-1, 0}) ==
                                                             std::pair(entry.size, entry.crc);
        if (!matches)
            return CareTexts::manifestMismatch(entry.name);
        listedFiles += entry.name.endsWith(u'/') ? 0 : 1;
    }
    if (listedFiles != manifest.files.size() ||
        contents.entries.size() - listedFiles != qsizetype(manifest.folders.size())) {
        for (auto it = manifest.files.cbegin(); it != manifest.files.cend(); ++it) {
            if (!contents.seen.contains(it.key()))
                return CareTexts::manifestMismatch(it.key());
        }
        return CareTexts::manifestMismatch(manifestName());
    }
    return {};
}

// The installation's folder there, with room for what the backup unpacks.
QString prepareFolder(const QString &programDir, qint64 total)
{
    QString error;
    if (exists(programDir) && !QFileInfo(programDir).isDir())
        return CareTexts::restoreFailed(reasonOn(programDir, ENOTDIR));
    if (!ProgramDir::ensureDirectory(programDir, &error))
        return CareTexts::restoreFailed(error);
    const QStorageInfo disk(programDir);
    if (disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < total + kSpareRoom)
        return CareTexts::restoreFailed(
            ArchiveTexts::fileReason(QDir::toNativeSeparators(programDir),
                                     CareTexts::noRoom(total + kSpareRoom, disk.bytesAvailable())));
    return {};
}

// One file entry read whole into target, never beyond the size it states:
// the CRC is checked as the last byte is read.
QString extractFile(zip_t *zip, const Entry &entryOf, const QString &target, const QString &zipPath,
                    QByteArray &piece)
{
    zip_file_t *entry = zip_fopen_index(zip, entryOf.index, 0);
    if (!entry)
        return refusal(zipPath, CareTexts::damagedBackup(ZipReason::of(zip_get_error(zip))));
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t *)> closer(entry, zip_fclose);
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return CareTexts::restoreFailed(SystemError::onFile(file));
    qint64 unpacked = 0;
    for (;;) {
        const zip_uint64_t wanted = zip_uint64_t(std::min<qint64>(piece.size(), entryOf.size - unpacked + 1));
        const zip_int64_t got = zip_fread(entry, piece.data(), wanted);
        if (got < 0)
            return refusal(zipPath, CareTexts::damagedBackup(ZipReason::of(zip_file_get_error(entry))));
        if (got == 0)
            break;
        if (unpacked + got > entryOf.size)
            return refusal(zipPath, CareTexts::damagedBackup(CareTexts::zipLargerThanStated()));
        if (!SaveFile::writeAll(file, QByteArrayView(piece.constData(), got)))
            return CareTexts::restoreFailed(SystemError::onFile(file));
        unpacked += got;
    }
    if (unpacked != entryOf.size)
        return refusal(zipPath, CareTexts::damagedBackup(CareTexts::zipTruncated()));
    if (::fsync(file.handle()) != 0)
        return CareTexts::restoreFailed(reasonOn(target, errno));
    zip_stat_t stat;
    if (zip_stat_index(zip, entryOf.index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_MTIME))
        file.setFileTime(QDateTime::fromSecsSinceEpoch(stat.mtime), QFileDevice::FileModificationTime);
    return {};
}

// Every entry into the folder fresh, counted in outcome; then the archive
// among them whole records, as many as the list says.
QString extract(zip_t *zip, const Contents &contents, const QString &fresh, const QString &zipPath,
                Outcome &outcome)
{
    QByteArray piece(kPiece, Qt::Uninitialized);
    for (const Entry &entry : contents.entries) {
        const QString target = QDir(fresh).filePath(entry.name);
        if (entry.name.endsWith(u'/')) {
            if (!QDir().mkpath(target))
                return CareTexts::restoreFailed(reasonOn(target, errno));
            continue;
        }
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            return CareTexts::restoreFailed(reasonOn(QFileInfo(target).absolutePath(), errno));
        if (const QString error = extractFile(zip, entry, target, zipPath, piece); !error.isEmpty())
            return error;
        ++outcome.files;
        outcome.bytes += entry.size;
    }
    const QString archive = DataFiles::archive(fresh);
    if (QFileInfo(archive).isDir() || QFileInfo(archive).size() % EmployeeRecord::Size != 0)
        return refusal(zipPath, CareTexts::archiveNotWhole());
    outcome.records = visibleRecords(archive);
    if (contents.listed && outcome.records != contents.manifest.records)
        return refusal(zipPath, CareTexts::manifestMismatch(QFileInfo(archive).fileName()));
    SaveFile::sync(fresh);
    return {};
}

// Each file and folder of the installation (names) into its place from the
// work folder's "nuovi", what was there into its "precedenti", as one change
// whole or none (MoveNote), under the installation's exclusive lock.
QString swap(const QString &programDir, WorkFolder &work, const QStringList &names, const Contents &contents)
{
    const QString freshName = work.name() + u"/nuovi"_s;
    const QString asideName = work.name() + u"/precedenti"_s;
    DataLock lock(DataFiles::archive(programDir), DataLock::Kind::Exclusive);
    if (!lock.held())
        return CareTexts::restoreFailed(
            ArchiveTexts::fileReason(QDir::toNativeSeparators(programDir), lock.errorString()));
    MoveNote::Change change{programDir, work.name(), {}, {}};
    for (const QString &name : names) {
        // What the backup does not hold stays, unless its list says the
        // installation it came from had none: then it goes. A link the
        // backup left out stays as well.
        const bool held = exists(QDir(work.filePath(u"nuovi"_s)).filePath(name));
        if (!held && (!contents.listed || contents.manifest.links.contains(name)))
            continue;
        if (exists(QDir(programDir).filePath(name)))
            change.moves.append({name, asideName + u'/' + name});
        if (held)
            change.moves.append({freshName + u'/' + name, name});
    }
    int failure = 0;
    if (!MoveNote::write(change, &failure))
        return CareTexts::restoreFailed(reasonOn(QDir(programDir).filePath(MoveNote::fileName()), failure));
    // From here the note names the work folder: whoever carries the change
    // out removes it.
    work.keep();
    QString failedPath;
    if (!MoveNote::carryOut(change, &failure, &failedPath)) {
        // Taken back, and the note says so first: should this program stop
        // now, the next one goes on taking it back.
        change.back = true;
        int unused = 0;
        MoveNote::write(change, &unused);
        QString stillFailed;
        if (!MoveNote::carryOut(change, &unused, &stillFailed))
            return CareTexts::restoreNotUndone(reasonOn(failedPath, failure),
                                               QDir::toNativeSeparators(work.filePath(u"precedenti"_s)));
        MoveNote::finish(change);
        return CareTexts::restoreFailed(reasonOn(failedPath, failure));
    }
    MoveNote::finish(change);
    return {};
}

} // namespace

QString manifestName()
{
    return u"Vallora_copia.txt"_s;
}

bool holdsInstallation(const QString &programDir)
{
    return DataFolder::holdsInstallation(programDir);
}

qint64 recordsIn(const QString &programDir)
{
    return visibleRecords(DataFiles::archive(programDir));
}

Outcome backup(const QString &givenDir, const QString &zipPath)
{
    // Names in the zip are taken relative to the folder: a relative folder
    // would name them relative to the current one.
    const QString programDir = QFileInfo(givenDir).absoluteFilePath();
    // The register of changes goes into the copy too, for whoever reads
    // the copy later; a restore leaves it out.
    const QStringList data = dataFiles(programDir) + QStringList{DataFiles::changeRegister(programDir)} +
                             DataFiles::installationFolders(programDir);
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
    const QString destination = out.absolutePath();
    WorkFolder::sweep(destination);
    WorkFolder work(destination, WorkFolder::backupPrefix());
    if (!work.isValid()) {
        const QFileInfo folder(destination);
        return failed(CareTexts::backupFailed(
            reasonOn(destination, folder.exists() && !folder.isDir() ? ENOTDIR : work.error())));
    }
    const QString copy = work.filePath(u"dati"_s);
    QList<Item> items;
    Outcome outcome;
    QString error;
    {
        DataLock lock(DataFiles::archive(programDir), DataLock::Kind::Shared);
        if (!lock.held())
            return failed(CareTexts::backupFailed(
                ArchiveTexts::fileReason(QDir::toNativeSeparators(programDir), lock.errorString())));
        for (const QString &path : data)
            collect(path, QDir(programDir).relativeFilePath(path), items, outcome.links);
        for (Item &item : items) {
            const QString target = QDir(copy).filePath(item.name);
            if (item.folder) {
                if (!QDir().mkpath(target))
                    return failed(CareTexts::backupFailed(reasonOn(target, errno)));
            } else {
                if (!QDir().mkpath(QFileInfo(target).absolutePath()))
                    return failed(CareTexts::backupFailed(reasonOn(QFileInfo(target).absolutePath(), errno)));
                if (!copyFile(item, target, &error))
                    return failed(CareTexts::backupFailed(error));
                ++outcome.files;
                outcome.bytes += item.size;
            }
            item.path = target;
        }
        outcome.records = recordsIn(programDir);
    }

    const QString made = work.filePath(u"copia.zip"_s);
    int code = 0;
    ZipHandle zip(zip_open(QFile::encodeName(made).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!zip)
        return failed(CareTexts::backupFailed(
            ArchiveTexts::fileReason(QDir::toNativeSeparators(zipPath), ZipReason::ofCode(code))));
    const auto zipFailure = [&] {
        return failed(CareTexts::backupFailed(ArchiveTexts::fileReason(
            QDir::toNativeSeparators(zipPath), ZipReason::of(zip_get_error(zip.get())))));
    };
    // The list first, so that a reader finds it at once; it lives until
    // the zip is written.
    const QByteArray manifest = manifestText(items, outcome.links, outcome.records);
    zip_source_t *list = zip_source_buffer(zip.get(), manifest.constData(), zip_uint64_t(manifest.size()), 0);
    if (!list)
        return zipFailure();
    if (zip_file_add(zip.get(), manifestName().toUtf8().constData(), list, ZIP_FL_ENC_UTF_8) < 0) {
        zip_source_free(list);
        return zipFailure();
    }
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
    // zip once complete; the zip then takes its place in one rename.
    if (zip_close(zip.get()) != 0)
        return zipFailure();
    zip.release();
    if (!SaveFile::sync(made))
        return failed(CareTexts::backupFailed(reasonOn(zipPath, errno)));
    if (const int refused = SaveFile::renameOver(made, zipPath); refused != 0)
        return failed(CareTexts::backupFailed(reasonOn(zipPath, refused)));
    SaveFile::sync(destination);
    outcome.zipBytes = QFileInfo(zipPath).size();
    return outcome;
}

Description describe(const QString &zipPath)
{
    Description description;
    const auto refused = [&](const QString &reason) {
        description.failure.text =
            CareTexts::restoreFailed(ArchiveTexts::fileReason(QDir::toNativeSeparators(zipPath), reason));
        return description;
    };
    QFile probe(zipPath);
    if (!QFileInfo(zipPath).isDir() && !probe.open(QIODevice::ReadOnly))
        return refused(SystemError::reasonOf(probe));
    int code = 0;
    ZipHandle zip(zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!zip)
        return refused(CareTexts::damagedBackup(ZipReason::ofCode(code)));
    zip_stat_t stat;
    const QByteArray manifest = manifestName().toUtf8();
    if (zip_stat(zip.get(), manifest.constData(), 0, &stat) == 0) {
        QString error;
        const QByteArray text = readEntry(zip.get(), stat.index, kLongestManifest, &error);
        Manifest parsed;
        if (!error.isEmpty())
            return refused(error);
        if (!parseManifest(text, &parsed))
            return refused(CareTexts::manifestUnreadable());
        description.made = parsed.made;
        description.records = parsed.records;
    } else if (zip_stat(zip.get(), QFileInfo(DataFiles::archive(QString())).fileName().toUtf8().constData(),
                        0, &stat) == 0) {
        description.made = QDateTime::fromSecsSinceEpoch(stat.mtime);
        description.records = qint64(stat.size) / EmployeeRecord::Size;
    } else {
        return refused(CareTexts::noArchiveInBackup());
    }
    return description;
}

Outcome restore(const QString &zipPath, const QString &givenDir)
{
    const QString programDir = QFileInfo(givenDir).absoluteFilePath();
    QString error;
    const ZipHandle zip = openBackup(zipPath, &error);
    if (!zip)
        return failed(error);
    const QString archiveName = QFileInfo(DataFiles::archive(programDir)).fileName();
    const QStringList files = namesIn(programDir, dataFiles(programDir));
    const QStringList folders = namesIn(programDir, DataFiles::installationFolders(programDir));
    // The register of changes a backup holds is checked with the rest but
    // never put back: the one in place is newer, and tells the restore too.
    const QString registerName = QFileInfo(DataFiles::changeRegister(programDir)).fileName();
    Contents contents;
    if (const QString reason = listEntries(zip.get(), files + QStringList{registerName}, folders, contents);
        !reason.isEmpty())
        return failed(refusal(zipPath, reason));
    if (const QString reason = checkList(zip.get(), archiveName, contents); !reason.isEmpty())
        return failed(refusal(zipPath, reason));
    for (qsizetype i = contents.entries.size() - 1; i >= 0; --i)
        if (contents.entries[i].name == registerName) {
            contents.total -= contents.entries[i].size;
            contents.entries.removeAt(i);
        }

    if (const QString failure = prepareFolder(programDir, contents.total); !failure.isEmpty())
        return failed(failure);
    WorkFolder work(programDir, WorkFolder::restorePrefix());
    if (!work.isValid())
        return failed(CareTexts::restoreFailed(reasonOn(programDir, work.error())));
    const QString fresh = work.filePath(u"nuovi"_s);
    if (!QDir().mkpath(fresh) || !QDir().mkpath(work.filePath(u"precedenti"_s)))
        return failed(CareTexts::restoreFailed(reasonOn(work.path(), errno)));
    Outcome outcome;
    if (const QString failure = extract(zip.get(), contents, fresh, zipPath, outcome); !failure.isEmpty())
        return failed(failure);
    if (const QString failure = swap(programDir, work, files + folders, contents); !failure.isEmpty())
        return failed(failure);
    outcome.registerFailure = ChangeRegister::append(programDir, {CareTexts::restoreKind(), 0, {}});
    return outcome;
}

} // namespace Backup
