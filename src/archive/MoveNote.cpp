/*
 * Keeps a note on the disk of renames and in-place rewrites inside an installation's folder, so
 * that an action cut short can be finished or undone by the next settle. write puts the note down
 * whole or not at all. carryOut then does its renames forward, or when going back undoes them in
 * reverse and puts back the saved old bytes; finish deletes the note and the work folder.
 * Rewriting drives one such change: its constructor makes the work folder and lists the file to
 * rewrite, and begin writes the note. From then on the caller's OldBytes hold the bytes about to
 * change, until finish or takeBack.
 */
#include "archive/MoveNote.h"

#include "archive/ArchiveTexts.h"
#include "archive/SaveFile.h"
#include "archive/SystemError.h"
#include "archive/WorkFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace MoveNote {

namespace {

// The note's lines as bytes: the heading, then forward or back, then the work folder, then a
// from-tab-to line per move and a four-field line per rewrite, then the end line and a final
// break.
const QByteArray kHeading = "Vallora: spostamenti";
const QByteArray kForward = "avanti";
const QByteArray kBack = "indietro";
const QByteArray kEnd = "fine";
const QByteArray kRewrite = "riscritto";

// Test hook: -1 does every rename. A value n lets n renames through, fails the next with EIO, then
// falls back to -1; with 2, the third rename fails.
int g_renamesBeforeFailure = -1;

// CRC-32, the zip's, a byte at a time.
constexpr std::array<quint32, 256> kCrcTable = [] {
    // Each entry is its byte shifted through 8 bits; the mask 0u - (crc & 1u) is all ones when the
    // low bit is set and zero otherwise, so the xor needs no branch.
    std::array<quint32, 256> table{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 crc = n;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        table[n] = crc;
    }
    return table;
}();

quint32 crcOf(QByteArrayView bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes)
        crc = kCrcTable[(crc ^ static_cast<unsigned char>(c)) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

QByteArray native(const QString &folder, const QString &relative)
{
    return QFile::encodeName(QDir(folder).filePath(relative));
}

bool exists(const QString &folder, const QString &relative)
{
    struct stat info = {};
    // lstat, so a symbolic link counts as present even when what it points to is gone.
    return ::lstat(native(folder, relative).constData(), &info) == 0;
}

bool syncFolder(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A file system that cannot sync a folder gives EINVAL; that counts as done.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

// A name the note may hold: inside the installation's folder, one line.
bool isPlainName(const QString &name)
{
    // A tab separates names on a note line and a break ends it, so neither may appear in a name.
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u'\\') || name.contains(u'\t') ||
        name.contains(u'\n') || name.contains(u'\r'))
        return false;
    const QStringList parts = name.split(u'/');
    // No empty, '.' or '..' part, so 'a//b' and 'a/../b' are refused and a name cannot leave the
    // folder.
    return std::none_of(parts.cbegin(), parts.cend(), [](const QString &part) {
        return part.isEmpty() || part == u"."_s || part == u".."_s;
    });
}

bool isSource(const Change &change, const QString &name)
{
    return std::any_of(change.moves.cbegin(), change.moves.cend(),
                       [&](const Move &move) { return move.from == name; });
}

bool isTarget(const Change &change, const QString &name)
{
    return std::any_of(change.moves.cbegin(), change.moves.cend(),
                       [&](const Move &move) { return move.to == name; });
}

// Whether the rename was done, from what is there now (see the header).
bool isDone(const Change &change, const Move &move)
{
    // Where the target is also some move's source, as b in b→c then a→b, its presence says
    // nothing, so the move counts done once its source is gone. Otherwise it counts done once its
    // target is there.
    if (!isSource(change, move.to))
        return exists(change.folder, move.to);
    return !exists(change.folder, move.from);
}

bool isWellFormed(const Change &change)
{
    // The work folder must be one name directly inside the folder.
    if (!isPlainName(change.workFolder) || change.workFolder.contains(u'/'))
        return false;
    for (const Rewrite &rewrite : change.rewrites) {
        if (!isPlainName(rewrite.file) || !isPlainName(rewrite.oldBytes) || rewrite.length < 0)
            return false;
    }
    return std::all_of(change.moves.cbegin(), change.moves.cend(), [&](const Move &move) {
        // A move whose target is a source and whose source is a target, as in a→b with b→a, is
        // refused.
        return isPlainName(move.from) && isPlainName(move.to) && move.from != move.to &&
               (!isSource(change, move.to) || !isTarget(change, move.from));
    });
}

int renameOne(const QString &folder, const QString &from, const QString &to)
{
    if (g_renamesBeforeFailure >= 0 && g_renamesBeforeFailure-- == 0)
        return EIO;
    // A file another computer holds open refuses to move for a moment.
    return SaveFile::renameOver(QDir(folder).filePath(from), QDir(folder).filePath(to));
}

// Each part a file of old bytes holds, from the first, as long as they are
// whole and their CRC right; visit(offset, bytes).
template <class Visit> void readOldBytes(const QString &path, Visit &&visit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    for (;;) {
        // Each part is 8 bytes of offset and 4 of size in the machine's byte order, then the
        // bytes, then 4 bytes of CRC over all before it, as OldBytes::keep writes them.
        const QByteArray head = file.read(12);
        if (head.size() < 12)
            return;
        qint64 offset = 0;
        quint32 size = 0;
        std::memcpy(&offset, head.constData(), 8);
        std::memcpy(&size, head.constData() + 8, 4);
        // A negative offset or a size over 16 MiB (1 << 24) ends the reading like a torn part.
        if (offset < 0 || size > (1u << 24))
            return;
        const QByteArray bytes = file.read(size);
        const QByteArray crc = file.read(4);
        if (bytes.size() != qsizetype(size) || crc.size() != 4)
            return;
        quint32 stored = 0;
        std::memcpy(&stored, crc.constData(), 4);
        // Reading stops at the first part that is short or whose CRC differs, such as one cut off
        // while being kept; the parts before it are still used.
        if (stored != crcOf(head + bytes))
            return;
        visit(offset, bytes);
    }
}

// The file's old bytes put back, the last part first (a part written over
// twice gets its first bytes back), and the file cut to its length; 0 or
// the errno.
int putBack(const QString &folder, const Rewrite &rewrite)
{
    // A missing or unreadable file of old bytes gives no parts, and the file is then only cut to
    // its length.
    QList<std::pair<qint64, QByteArray>> parts;
    readOldBytes(QDir(folder).filePath(rewrite.oldBytes), [&](qint64 offset, const QByteArray &bytes) {
        parts.append({offset, bytes});
    });
    const int fd = ::open(native(folder, rewrite.file).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? 0 : errno;
    int error = 0;
    // Parts go back from the last kept to the first: if one range was kept twice, its first copy,
    // the older bytes, is written last and stays.
    for (auto part = parts.crbegin(); error == 0 && part != parts.crend(); ++part) {
        if (part->first + part->second.size() > rewrite.length)
            continue; // beyond the length: cut below
        qsizetype at = 0;
        while (error == 0 && at < part->second.size()) {
            const ssize_t written = ::pwrite(fd, part->second.constData() + at,
                                             std::size_t(part->second.size() - at), off_t(part->first + at));
            if (written < 0 && errno != EINTR)
                error = errno;
            else if (written > 0)
                at += written;
        }
    }
    struct stat info = {};
    // Only a file now longer than its recorded length is cut; a shorter one keeps its size.
    if (error == 0 && ::fstat(fd, &info) == 0 && info.st_size > rewrite.length &&
        ::ftruncate(fd, off_t(rewrite.length)) != 0)
        error = errno;
    // Synced before returning 0, so the restored bytes are on the disk before the note can be
    // deleted.
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    ::close(fd);
    return error;
}

QString notePath(const QString &folder)
{
    return QDir(folder).filePath(fileName());
}

// The change a note holds; false when it holds anything else.
bool read(const QString &folder, Change *change)
{
    QFile note(notePath(folder));
    if (!note.open(QIODevice::ReadOnly))
        return false;
    // A note lists a few dozen renames; anything far longer is none.
    const QByteArray text = note.read(1 << 20);
    QList<QByteArray> lines = text.split('\n');
    // A note needs at least its heading, direction, work folder and end line, plus the empty piece
    // after the final break: 5 pieces. A note cut short lacks that piece or the end line and is
    // refused.
    if (lines.size() < 5 || lines.takeFirst() != kHeading || !lines.last().isEmpty())
        return false;
    lines.removeLast();
    if (lines.takeLast() != kEnd)
        return false;
    const QByteArray direction = lines.takeFirst();
    if (direction != kForward && direction != kBack)
        return false;
    change->folder = folder;
    change->back = direction == kBack;
    change->workFolder = QString::fromUtf8(lines.takeFirst());
    change->moves.clear();
    change->rewrites.clear();
    for (const QByteArray &line : std::as_const(lines)) {
        const QList<QByteArray> names = line.split('\t');
        // Four tab-separated fields led by the rewrite word make a rewrite; any other line must be
        // exactly a from and a to.
        if (names.size() == 4 && names[0] == kRewrite) {
            bool ok = false;
            change->rewrites.append(
                {QString::fromUtf8(names[1]), names[2].toLongLong(&ok), QString::fromUtf8(names[3])});
            if (!ok)
                return false;
            continue;
        }
        if (names.size() != 2)
            return false;
        change->moves.append({QString::fromUtf8(names[0]), QString::fromUtf8(names[1])});
    }
    // Only its program had the new bytes: another takes it back.
    if (!change->rewrites.isEmpty())
        change->back = true;
    // Checked as write asserts, so a note naming paths outside the folder moves nothing.
    return isWellFormed(*change);
}

} // namespace

OldBytes::OldBytes(const QString &path) : m_file(path) {}

bool OldBytes::open()
{
    // Unbuffered, so each keep goes straight to the file and sync has nothing left in this process
    // to flush.
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return true;
    m_error = SystemError::codeOf(m_file);
    return false;
}

bool OldBytes::keep(qint64 offset, QByteArrayView bytes)
{
    // Laid out as readOldBytes expects. For 5 bytes at offset 100, the part is 12 + 5 + 4 = 21
    // bytes.
    QByteArray part(12, Qt::Uninitialized);
    const quint32 size = quint32(bytes.size());
    std::memcpy(part.data(), &offset, 8);
    std::memcpy(part.data() + 8, &size, 4);
    part += bytes;
    const quint32 crc = crcOf(part);
    part.append(reinterpret_cast<const char *>(&crc), 4);
    for (QByteArrayView rest = part; !rest.isEmpty();) {
        const qint64 written = m_file.write(rest.data(), rest.size());
        if (written <= 0) {
            m_error = SystemError::codeOf(m_file);
            // A failed write that leaves no error code still reports EIO, so a failure never reads
            // as 0.
            if (m_error == 0)
                m_error = EIO;
            return false;
        }
        rest = rest.sliced(written);
    }
    return true;
}

bool OldBytes::sync()
{
    if (::fsync(m_file.handle()) == 0)
        return true;
    m_error = errno;
    return false;
}

QString fileName()
{
    return u"Vallora.spostamenti"_s;
}

bool pending(const QString &folder)
{
    return exists(folder, fileName());
}

void failRenameAfterForTests(int renames)
{
    g_renamesBeforeFailure = renames;
}

bool write(const Change &change, int *error)
{
    Q_ASSERT(isWellFormed(change));
    QByteArray text =
        kHeading + '\n' + (change.back ? kBack : kForward) + '\n' + change.workFolder.toUtf8() + '\n';
    for (const Move &move : change.moves)
        text += move.from.toUtf8() + '\t' + move.to.toUtf8() + '\n';
    for (const Rewrite &rewrite : change.rewrites)
        text += kRewrite + '\t' + rewrite.file.toUtf8() + '\t' + QByteArray::number(rewrite.length) + '\t' +
                rewrite.oldBytes.toUtf8() + '\n';
    text += kEnd + '\n';
    // Whole under a temporary name, on the disk, then renamed: a note is
    // either complete or absent.
    const QString path = notePath(change.folder);
    // The note is made under its name plus ".nuovo" and renamed only once written and synced;
    // settle deletes any leftover of that name.
    const QByteArray making = QFile::encodeName(path + u".nuovo"_s);
    const int fd = ::open(making.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        *error = errno;
        return false;
    }
    qsizetype at = 0;
    while (at < text.size()) {
        const ssize_t written = ::write(fd, text.constData() + at, std::size_t(text.size() - at));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        at += written;
    }
    *error = at < text.size() ? (errno != 0 ? errno : ENOSPC) : 0;
    if (*error == 0 && ::fsync(fd) != 0)
        *error = errno;
    ::close(fd);
    if (*error == 0)
        *error = SaveFile::renameOver(QFile::decodeName(making), path);
    // The folder is synced so that the rename itself, not only the note's bytes, is on the disk.
    if (*error == 0 && !syncFolder(change.folder))
        *error = errno;
    if (*error != 0) {
        ::unlink(making.constData());
        return false;
    }
    return true;
}

bool carryOut(const Change &change, int *error, QString *failed)
{
    // failed names the file that would not move, for the reason settle builds from it.
    const auto step = [&](const QString &from, const QString &to) {
        *error = renameOne(change.folder, from, to);
        if (*error != 0)
            *failed = QDir(change.folder).filePath(from);
        return *error == 0;
    };
    if (change.back) {
        // Going back undoes moves in reverse order and only those done: after two of five renames,
        // only those two move back.
        for (auto move = change.moves.crbegin(); move != change.moves.crend(); ++move) {
            if (isDone(change, *move) && exists(change.folder, move->to) && !step(move->to, move->from))
                return false;
        }
        // A failed putBack stops the remaining rewrites and names the rewritten file.
        for (const Rewrite &rewrite : change.rewrites) {
            if ((*error = putBack(change.folder, rewrite)) != 0) {
                *failed = QDir(change.folder).filePath(rewrite.file);
                return false;
            }
        }
    } else {
        for (const Move &move : change.moves) {
            // A name planned but gone meanwhile has nothing left to move.
            if (!isDone(change, move) && exists(change.folder, move.from) && !step(move.from, move.to))
                return false;
        }
    }
    // Every folder whose names changed, on the disk before the note goes.
    QSet<QString> folders;
    // Both sides of each move count, since a name leaving one folder for another changes both;
    // sync results do not change the outcome.
    for (const Move &move : change.moves) {
        folders.insert(QFileInfo(QDir(change.folder).filePath(move.from)).absolutePath());
        folders.insert(QFileInfo(QDir(change.folder).filePath(move.to)).absolutePath());
    }
    for (const QString &folder : std::as_const(folders))
        syncFolder(folder);
    return true;
}

void finish(const Change &change)
{
    // The note goes before the work folder, so that once the folder is being removed, no note
    // still points into it.
    if (::unlink(QFile::encodeName(notePath(change.folder)).constData()) == 0)
        syncFolder(change.folder);
    WorkFolder::remove(QDir(change.folder).filePath(change.workFolder));
}

bool settle(const QString &folder, QString *reason)
{
    if (pending(folder)) {
        Change change;
        if (!read(folder, &change)) {
            // Not a note this program writes: it cannot say what to move, so
            // nothing moves.
            ::unlink(QFile::encodeName(notePath(folder)).constData());
        } else {
            int error = 0;
            QString failed;
            if (!carryOut(change, &error, &failed)) {
                *reason = QDir::toNativeSeparators(failed) + u": "_s + SystemError::reason(error);
                return false;
            }
            finish(change);
        }
    }
    ::unlink(QFile::encodeName(notePath(folder) + u".nuovo"_s).constData());
    WorkFolder::sweep(folder);
    return true;
}

// The change starts with the file as its one rewrite, its old bytes kept in the work folder under
// oldName, and back set. The work folder is made in the file's own folder, which is the change's
// folder.
Rewriting::Rewriting(const QString &path, qint64 length, const QString &prefix, const QString &oldName)
    : m_work(std::make_unique<WorkFolder>(QFileInfo(path).absolutePath(), prefix)),
      m_change{QFileInfo(path).absolutePath(),
               m_work->name(),
               {},
               {{QFileInfo(path).fileName(), length, m_work->name() + u'/' + oldName}},
               true}
{
    // m_oldBytes[i] writes the old bytes of m_change.rewrites[i]; the two lists grow together.
    m_oldBytes.push_back(
        std::make_unique<OldBytes>(QDir(m_change.folder).filePath(m_change.rewrites.first().oldBytes)));
}

OldBytes &Rewriting::alsoRewrite(const QString &path, qint64 length, const QString &oldName)
{
    const QDir folder(m_change.folder);
    // Named from the installation's folder, whatever folder the path was
    // given from.
    m_change.rewrites.append({folder.relativeFilePath(QFileInfo(path).absoluteFilePath()), length,
                              m_work->name() + u'/' + oldName});
    m_oldBytes.push_back(std::make_unique<OldBytes>(folder.filePath(m_change.rewrites.last().oldBytes)));
    return *m_oldBytes.back();
}

void Rewriting::alsoRemove(const QString &path, const QString &name)
{
    // A file to remove is listed as a move into the work folder: it goes with that folder at
    // finish and is moved back by takeBack or settle.
    m_change.moves.append({QDir(m_change.folder).relativeFilePath(QFileInfo(path).absoluteFilePath()),
                           m_work->name() + u'/' + name});
}

Rewriting::~Rewriting() = default;

bool Rewriting::begin(QString *error, QString *detail)
{
    const QString &directory = m_change.folder;
    // A work folder that could not be made fails before any note exists, so nothing is left to
    // settle.
    if (!m_work->isValid()) {
        const QString reason = ArchiveTexts::fileReason(QDir::toNativeSeparators(directory),
                                                        SystemError::reason(m_work->error()));
        *error = ArchiveTexts::accessError(reason);
        *detail = directory + QStringLiteral(": no work folder: ") + reason;
        return false;
    }
    int code = 0;
    if (!write(m_change, &code)) {
        const QString reason = ArchiveTexts::fileReason(
            QDir::toNativeSeparators(QDir(directory).filePath(fileName())), SystemError::reason(code));
        *error = ArchiveTexts::accessError(reason);
        *detail = reason;
        return false;
    }
    // From here the note owns the work folder: a sweep leaves it while the
    // note is there.
    m_work->keep();
    return true;
}

void Rewriting::takeBack()
{
    // A copy with back set, so carryOut undoes the renames and puts back the old bytes.
    Change back = m_change;
    back.back = true;
    int unused = 0;
    QString where;
    // Only a complete undo ends the change; otherwise the note stays and the next settle goes back
    // from where this stopped.
    if (carryOut(back, &unused, &where))
        MoveNote::finish(back);
}

void Rewriting::finish()
{
    // Keeps the changes made by deleting the note and the work folder, with the old bytes and
    // removed files it holds.
    MoveNote::finish(m_change);
}

} // namespace MoveNote
