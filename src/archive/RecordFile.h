// A file of fixed-size records (the archive, a work log). Every action is one
// cycle of open, work, close; nothing is cached between actions. Record
// numbers are 1-based: record n starts at byte (n - 1) × record size.
#pragma once

#include "archive/DataLock.h"
#include "archive/FileStamp.h"
#include "archive/RecordLayout.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>
#include <span>
#include <utility>

class RecordFile
{
public:
    RecordFile(QString path, const RecordLayout &layout);
    RecordFile(const RecordFile &) = delete;
    RecordFile &operator=(const RecordFile &) = delete;
    ~RecordFile();

    const QString &path() const { return m_path; }
    const RecordLayout &layout() const { return m_layout; }

    enum class Mode
    {
        ReadWrite,
        ReadOnly,
        Snapshot
    };
    // ReadWrite: a missing file is created empty; an existing file that
    // cannot be opened is an error and is never replaced. ReadOnly (for
    // maintenance tools): the file must exist and is never changed. From
    // open to close the program holds the lock guarding the file (DataLock),
    // exclusive for ReadWrite: what it counts and reads stays so until it
    // has written. A lock another program keeps beyond the wait is an error
    // too (isBusy()), and so is one the system refuses (systemError() says
    // why). Snapshot (for readers whose output may wait, such as
    // vallora-tool dump into a pager): as ReadOnly, but the file is copied
    // into a temporary file and read from the copy, so that the lock is let
    // go at once. The copy is the file as it was at one moment, taken in
    // pieces under the shared lock held a moment each, so that a program
    // saving meanwhile waits for one piece, never for the whole copy
    // (takeSnapshot); a file that other programs keep changing is busy,
    // like a lock kept beyond the wait. A name that stands for something
    // other than a file or a folder (a pipe, a device) is refused in every
    // mode: reading it could wait for ever, holding the lock.
    bool open(Mode mode = Mode::ReadWrite);
    // Flushes, makes what was written reach the disk, and closes; false
    // when the last writes could not be completed.
    bool close();
    bool isBusy() const { return m_busy; }
    bool isOpen() const { return m_file.isOpen(); }

    // Whole records only: a trailing partial record is not counted.
    qint64 count() const;
    qint64 byteSize() const;
    // The stamp of the file as it stands open (FileStamp::of); in Snapshot
    // mode, the copy's.
    FileStamp stamp() const { return FileStamp::of(m_file.handle()); }

    // Reads record n into values (one per field); positions after it.
    bool read(qint64 number, std::span<QString> values);
    // The raw bytes of record n, recordSize() long, or empty on failure.
    QByteArray readRaw(qint64 number);

    // Sequential reading from the current position, buffered in large
    // chunks. Returns false at the end of the whole records or on failure
    // (then errorString() is set).
    bool readNext(std::span<QString> values);
    // For tests and fuzzing: sequential reads fetch this many records at a
    // time instead of the usual 256 (0 or less: the usual), so that short
    // files cross chunk boundaries.
    static void setChunkRecords(qint64 records);
    // For tests and benchmarks: every megabyte a snapshot copies takes this
    // many milliseconds more, as from a slow disk or network (0: none).
    static void setSnapshotDelay(int milliseconds);
    const char *readNextRaw();
    // Moves before record n (1 = the start of the file).
    bool seek(qint64 number);
    // Number of records before the current position: after a read, the
    // number of the record just read.
    qint64 position() const { return m_position; }

    bool overwrite(qint64 number, std::span<const QString> values);
    // Appends at the end; returns the new record's number, 0 on failure. A
    // failed append takes the file back to the bytes it had.
    qint64 append(std::span<const QString> values);
    // Appends records already encoded (a whole number of them): all of them
    // or, on failure, none. Returns the first new record's number, 0 on
    // failure.
    qint64 appendEncoded(const QByteArray &records);

    // An append of any size, written in pieces, that every program after
    // this one sees whole or not at all, however this one ends (a crash, a
    // kill, a power cut). Before its first byte a note beside the file,
    // FILE.annulla, says how long the file was, and it goes only once every
    // byte is on the disk. A program that finds the note reads the file no
    // further than that length; the next one to open it for writing takes
    // the file back to it, keeping the bytes it cuts in FILE.resto (.2, .3
    // …) like a damaged end (keptTail()). Beside the file means beside the
    // file the path leads to (DataLock::resolvedPath), whatever links lead
    // there: every program writing the file finds the one note.
    //
    // beginAppend() writes the note; false when it could not, and then
    // nothing was written.
    bool beginAppend();
    // Whole encoded records after those already appended. On failure the
    // file is taken back at once and the append is over.
    bool appendMore(QByteArrayView records);
    // Makes the append lasting: the first new record's number, or 0 when it
    // failed and the file was taken back.
    qint64 finishAppend();
    // Takes the file back to the bytes it had before beginAppend().
    void cancelAppend();
    // The note of an unfinished append to the file at path, beside the
    // file the path leads to.
    static QString notePath(const QString &path);
    // Appending goes on after the whole records: a damaged partial record at
    // the end is replaced. Its bytes are first kept beside the file, in
    // FILE.resto (FILE.resto.2, .3 … when earlier ones are there, each
    // damaged end in a file of its own, never mixed with another); the
    // append fails rather than lose them. The file they went to during this
    // open, or empty.
    QString keptTail() const { return m_keptTail; }

    // The file, what failed and the system's reason, for the maintainers.
    QString errorString() const { return m_error; }
    // The system's reason for why the last write failed (a full disk, a
    // size limit, a server refusing to keep the data), for the user; empty
    // for other failures (a file that cannot be opened, no such record).
    QString systemError() const { return m_systemError; }

private:
    bool fail(const QString &what);
    // The same with the system's own words for errno code error.
    bool failWithCode(const QString &what, int error);
    bool setError(const QString &what, const QString &reason);
    bool writeAt(qint64 index, const QByteArray &bytes);
    bool writeFully(qint64 offset, QByteArrayView bytes);
    bool keepTail(qint64 from, qint64 to);
    bool fillBuffer();
    bool takeSnapshot();
    enum class CopyEnd
    {
        Done,
        Changed,
        Unsettled,
        Failed
    };
    CopyEnd copyPieces(QFileDevice &copy, qint64 end, const FileStamp &stamp);
    bool failSnapshot(const QString &reason, bool busy = false);
    bool takeLock(DataLock::Kind kind, const QString &what);
    bool writeNote(qint64 length);
    bool settleUnfinishedAppend(Mode mode);
    void forgetReplacedTail();

    // The file as the programs reading it see it: up to the length in the
    // note of an unfinished append, when there is one.
    qint64 visibleSize() const;

    QString m_path;
    const RecordLayout &m_layout;
    QFile m_file;
    QString m_error;
    QString m_keptTail;
    QString m_systemError;
    std::unique_ptr<DataLock> m_lock;
    bool m_busy = false;
    bool m_written = false;
    qint64 m_position = 0;
    QByteArray m_buffer;
    qint64 m_bufferFirst = 0; // index of the first record held in m_buffer
    qint64 m_bufferCount = 0;
    qint64 m_noteLength = -1; // an unfinished append's note read by a reader, or -1
    // The append under way: where its records start and the next one goes,
    // and the damaged end it replaced (shorter than a record).
    qint64 m_appendFirst = -1;
    qint64 m_appendEnd = 0;
    bool m_noted = false; // the append in progress left its note
    QByteArray m_replacedTail;
    QString m_keptBefore; // keptTail() before the append
};

// A record file of one record kind (EmployeeRecord, WorkLogRecord).
template <class Record> class TypedRecordFile : public RecordFile
{
public:
    explicit TypedRecordFile(QString path) : RecordFile(std::move(path), Record::layout()) {}

    bool read(qint64 number, Record &record) { return RecordFile::read(number, record.values); }
    bool readNext(Record &record) { return RecordFile::readNext(record.values); }
    bool overwrite(qint64 number, const Record &record)
    {
        return RecordFile::overwrite(number, record.values);
    }
    qint64 append(const Record &record) { return RecordFile::append(record.values); }

    // Every whole record from the first, in file order, in one buffered
    // pass: visit(number, record) for each. False when reading failed part
    // of the way (errorString() says why); the records visited so far stay
    // visited.
    template <class Visit> bool scan(Visit &&visit)
    {
        if (!seek(1))
            return false;
        Record record;
        while (readNext(record))
            visit(position(), std::as_const(record));
        return position() == count();
    }
};
