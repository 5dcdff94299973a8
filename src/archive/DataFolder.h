// Where an installation's data live: the archive, the photos, the work logs,
// the attached files, the password store, the INI files and the lock. Run
// from a folder that holds them (a copied installation, the build), the
// program keeps them there, beside itself; installed by a package, the
// program sits in a folder nobody may write, and the data live in a folder
// of their own, often one on the office's file server that every computer
// uses. The program's own files (the guide, the delivered password store)
// stay with the program.
#pragma once

#include <QString>
#include <QStringList>

namespace DataFolder {

// What named the folder, in the order they are asked.
enum class From
{
    CommandLine,   // --dati DIR
    Environment,   // VALLORA_DATI
    ProgramFolder, // the program's own folder, holding data or writable
    SystemSetting, // Dati= in Vallora/Vallora.conf of the system's configuration
    UserSetting,   // Dati= in the user's Vallora/Preferenze.ini
    Nowhere,       // nothing: the user is asked
};

struct Found
{
    QString folder; // absolute; empty only when from is Nowhere
    From from = From::Nowhere;
    // Why the folder named cannot be used, in the user's words (after the
    // folder's name); empty when it can.
    QString problem;

    bool usable() const { return !folder.isEmpty() && problem.isEmpty(); }
};

// The folder of "--dati DIR" or "--dati=DIR" among the program's
// arguments; empty when there is none.
QString fromArguments(const QStringList &arguments);

// Where the data are: the command line, the environment, the program's own
// folder when it holds an installation's data (or may be written and is no
// installed program's), the computer's setting for every user, the user's
// own. The first that names a folder decides, usable or not: a folder the
// command line or the environment names may be missing (prepare makes it),
// one a setting names must be there (a file server not reached never gets
// a new, empty archive). Nothing is written.
Found find(const QStringList &arguments);
// The same for a program in programFolder.
Found find(const QStringList &arguments, const QString &programFolder);

// Whether folder holds any of an installation's data files or folders.
bool holdsInstallation(const QString &folder);

// Empty when folder may be a data folder: an existing folder the program
// may write that holds an installation's data, or nothing at all; else why
// not, in the user's words.
QString unfit(const QString &folder);

// Makes folder ready for a first start: made with any missing parent, and
// given the delivered password store when it has none. Empty on success,
// else what failed and why, in the user's words ("path: reason").
QString prepare(const QString &folder);
// The same with the delivered store taken from deliveredStore.
QString prepare(const QString &folder, const QString &deliveredStore);

// Keeps folder as the user's data folder, for the next start. False with
// the reason in error when the setting could not be written.
bool remember(const QString &folder, QString *error = nullptr);

// A file delivered with the program (Guida.pdf, the delivered password
// store): beside the program, as in the build and in a copied
// installation, else in the installed program's shared folder
// (../share/vallora from the program's folder); empty when in neither.
QString programFile(const QString &name);
QString programFile(const QString &name, const QString &programFolder);

// Where the computer's setting for every user and the user's own are read
// (the first configuration folder that has the file, for the computer's).
QString systemSettingFile();
QString userSettingFile();

} // namespace DataFolder
