// A key for every command a window offers with a picture or a button, so
// that the whole program can be worked without a mouse.
#pragma once

#include <QKeySequence>
#include <QString>
#include <QStringView>

#include <span>

class PictureButton;
class QAbstractButton;
class QShortcut;
class QWidget;

namespace CommandKeys {

// The keys of the commands every window that has them shares, written out
// so that they are the same under any desktop: those other programs give
// these meanings (Ctrl+N new, Ctrl+S save, Ctrl+F find, Ctrl+P print, F1
// help), Alt with Home, the arrows and End to move through the archive,
// Ctrl+W to leave a window, Ctrl+Q to end the program.
QKeySequence newRecord();
QKeySequence save();
QKeySequence find();
QKeySequence preview();
QKeySequence print();
QKeySequence first();
QKeySequence previous();
QKeySequence next();
QKeySequence last();
QKeySequence help();
QKeySequence close();
QKeySequence exitProgram();

// A window's commands and their keys, by the commands' object names.
struct Key
{
    const char16_t *command;
    QKeySequence key;
};
// The key of the command named name in keys; none when it has none.
QKeySequence keyOf(std::span<const Key> keys, QStringView name);

// Gives command its key: pressed anywhere in the command's window, while the
// command is shown and enabled, it acts as a click. Assistive technology
// gets the key as the command's key binding and name as its name, unless
// it has one. A command without a tooltip of its own shows hint with the
// key ("Salva la scheda in archivio (Ctrl+S)"); one with a tooltip keeps it.
void give(PictureButton *command, const QKeySequence &key, const QString &name, const QString &hint);
void give(QAbstractButton *command, const QKeySequence &key, const QString &name, const QString &hint);

// Gives each command of window named in keys its key, the command named
// and hinted by what it shows: a button by its accessible name or else its
// text, a picture by its accessible name. The small windows' commands, whose
// texts and names already say what they do, take their keys this way.
void give(QWidget *window, std::span<const Key> keys);

// The key of a picture or label that acts when clicked: it acts while area
// is shown and enabled once the caller connects the shortcut's activated();
// area without a tooltip shows hint with the key, and a screen reader
// announces the key with the press of an area it reads as a button.
QShortcut *give(QWidget *area, const QKeySequence &key, const QString &hint);

} // namespace CommandKeys
