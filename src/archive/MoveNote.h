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
#pragma once

#include <QList>
#include <QString>

namespace MoveNote {

struct Move
{
    QString from; // relative to the installation's folder
    QString to;
};

struct Change
{
    QString folder;     // the installation's folder
    QString workFolder; // its name in folder; removed once the change is whole
    QList<Move> moves;
    bool back = false; // being taken back to its start
};

QString fileName(); // Vallora.spostamenti

// Writes the note of change, on the disk when it returns true; else error
// is the errno of why not, and nothing was moved.
bool write(const Change &change, int *error);

// The renames of change not yet done, in order (taken back: those done, in
// the opposite order). Stops at the first that fails: false, error set to its
// errno and failed to its path. The note stays until the change is whole.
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

// Tests: the rename after this many fails once with an input/output error,
// as a lost network folder would make it (negative: none fails).
void failRenameAfterForTests(int renames);

} // namespace MoveNote
