// A key for every command a window offers with a picture or a button, so
// that the whole program can be worked without a mouse.
#pragma once

#include <QKeySequence>
#include <QString>
#include <QStringView>

#include <functional>
#include <span>
#include <utility>

class HintLine;
class PictureButton;
class QAbstractButton;
class QPixmap;
class QRect;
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
// The key of the command named name in keys. A command the table does not
// name stops a checked build (VALLORA_ASSERTIONS) at once.
QKeySequence keyOf(std::span<const Key> keys, QStringView name);
// Stops a checked build when keys names a command that root does not hold:
// a window calls it on its table once its commands are all added.
void check(const QWidget *root, std::span<const Key> keys);

// The one way a window adds a command. Each takes its key from the window's
// table (keyOf), shows its hint on the window's information line (when the
// window has one) and runs its click guarded: a failure escaping it is
// reported and stops the action there.

// A picture that acts as a button, named name, at geometry in parent. A
// picture added without a click is given one by setClick.
PictureButton *addPicture(QWidget *parent, HintLine *hints, const QString &name, const QPixmap &picture,
                          const QRect &geometry, const QString &hint, const QKeySequence &key,
                          std::function<void()> click);
// What the picture does when clicked, run guarded as addPicture runs it:
// for the commands a shared piece wires after the window has placed them.
void setClick(PictureButton *command, std::function<void()> click);
// A button the window has made (text, font and place its own) as a command:
// named name for a screen reader unless it has a name. Without a click, the
// button acts through a signal of its own (a choice ticked or not). A text
// that marks a letter (Alt with it) must mark the key of the table, which a
// checked build stops at otherwise.
void addButton(QAbstractButton *button, HintLine *hints, const QString &name, const QString &hint,
               const QKeySequence &key, std::function<void()> click);
// Pictures or labels, each with its hint, that act as one command when
// clicked or when a screen reader presses them; the key, shown with each
// one's hint and announced with each, acts while the first is shown and
// enabled.
using Area = std::pair<QWidget *, QString>;
void addArea(HintLine *hints, std::span<const Area> areas, const QKeySequence &key,
             std::function<void()> click);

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
// texts and names already say what they do, take their keys this way; the
// table is checked as check() does.
void give(QWidget *window, std::span<const Key> keys);

} // namespace CommandKeys
