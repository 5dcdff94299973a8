// A change of several of an installation's files and folders made by
// renames (a restore puts each of its files in place and the old one aside),
// that every program after this one finds whole or not at all, however this
// one ends: a kill, a crash, a power cut, a network folder lost half way.
//
// Before the first rename a note in the installation's folder,
// Vallora.spostamenti, lists every rename in order and the work folder that
// holds what they move; the note is on the disk before anything moves, and
// goes once the last rename is. The next program that takes the
// installation's lock (DataLock) finds the note and carries the change to its
// end before it reads anything, or back to its start when the change was
// being taken back; then the work folder goes.
//
// Each rename moves a name that no other rename of the change moves into, or
// into a name that no other moves out of (a file aside into the work folder,
// a new one out of it): whether a rename was done is then plain from what is
// there, and a change is carried on from wherever it stopped.
//
// A change may also write over parts of a file and add to its end (an
// import that updates records and adds others): the note then names the
// file, its length before the change and a file of the work folder that
// holds the old bytes of each part written over (OldBytes), each kept there
// and on the disk before the part is written. Such a change cannot be
// carried on by another program, which has none of the new bytes: it is
// taken back, the old bytes put back and the file cut to its length.
#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class WorkFolder;

namespace MoveNote {

struct Move
{
    QString from; // relative to the installation's folder
    QString to;
};

// A file written over in parts and added to, relative to the
// installation's folder like its file of old bytes.
struct Rewrite
{
    QString file;
    qint64 length = 0; // before the change
    QString oldBytes;
};

struct Change
{
    QString folder;     // the installation's folder
    QString workFolder; // its name in folder; removed once the change is whole
    QList<Move> moves;
    QList<Rewrite> rewrites;
    bool back = false; // being taken back to its start
};

// The old bytes of the parts of a file written over, one part after the
// other, each with where it lies and a CRC: a part cut short by the end of
// its program is known as such and was never written over.
class OldBytes
{
public:
    explicit OldBytes(const QString &path);
    // Makes the file, empty; false with errno set when it cannot be.
    bool open();
    // The bytes that lay at offset before they are written over.
    bool keep(qint64 offset, QByteArrayView bytes);
    // Every part kept is on the disk: only then may they be written over.
    bool sync();
    int error() const { return m_error; }

private:
    QFile m_file;
    int m_error = 0;
};

QString fileName(); // Vallora.spostamenti

// Writes the note of change, on the disk when it returns true; else error
// is the errno of why not, and nothing was moved.
bool write(const Change &change, int *error);

// The renames of change not yet done, in order (taken back: those done, in
// the opposite order, then each rewritten file's old bytes put back and the
// file cut to its length). Stops at the first that fails: false, error set
// to its errno and failed to its path. The note stays until the change is
// whole.
bool carryOut(const Change &change, int *error, QString *failed);

// The change done: the note goes, then the work folder.
void finish(const Change &change);

// Run by a program that holds the lock of folder exclusively: carries out
// the change whose note it finds there, then removes the work folders of
// programs that are gone. False with the system's reason when a note was
// there and could not be carried out; the note then stays, and the data
// must not be read.
bool settle(const QString &folder, QString *reason);

// Whether folder holds a note (a stat, cheap enough for every lock taken).
bool pending(const QString &folder);

// A change that writes over parts of one file of an installation and adds
// to its end, set up as such changes must be: its work folder made, and
// the note on the disk, naming the file's length and the file of old bytes
// in the work folder, before the first byte is written. More renames may
// join the change, the note written again, before they are done.
class Rewriting
{
public:
    // path the file, length its length before the change; the work folder
    // is named prefix (WorkFolder) and the old bytes oldName in it.
    Rewriting(const QString &path, qint64 length, const QString &prefix, const QString &oldName);
    ~Rewriting();
    Rewriting(const Rewriting &) = delete;
    Rewriting &operator=(const Rewriting &) = delete;

    // Another file of the installation written over in the same change,
    // named before begin(): its old bytes.
    OldBytes &alsoRewrite(const QString &path, qint64 length, const QString &oldName);
    // A file of the installation that goes with the change: moved into the
    // work folder as name, removed with it once the change is whole, put
    // back should the change be taken back. Named before begin().
    void alsoRemove(const QString &path, const QString &name);
    // False with what to tell the user and the detail when the work folder
    // or the note cannot be made; then nothing was written.
    bool begin(QString *error, QString *detail);
    // The old bytes of the first file, and of the others in their order.
    OldBytes &oldBytes(qsizetype file = 0) { return *m_oldBytes[size_t(file)]; }
    Change &change() { return m_change; }
    // Taken back by its note: the old bytes put back, the file cut to its
    // length, the renames done undone. The file must be closed first.
    void takeBack();
    // Whole: the note goes, then the work folder.
    void finish();

private:
    std::unique_ptr<WorkFolder> m_work;
    Change m_change;
    std::vector<std::unique_ptr<OldBytes>> m_oldBytes;
};

// Tests: the rename after this many fails once with an input/output error,
// as a lost network folder would make it (negative: none fails).
void failRenameAfterForTests(int renames);

} // namespace MoveNote
