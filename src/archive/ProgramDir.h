// The program directory (the directory of the program file) and the names of
// every data file kept in it. Nothing depends on the current directory.
#pragma once

#include <QString>
#include <QStringList>

namespace ProgramDir {

// The directory of the executable, unless another one was set (tests use a
// temporary directory per case).
QString path();
void setPath(const QString &directory);
void reset();

// A path inside the program directory.
QString filePath(const QString &relative);

// Creates a directory with any missing parent; true when it exists
// afterwards, else error says which folder and why.
bool ensureDirectory(const QString &directory, QString *error = nullptr);

} // namespace ProgramDir

// The one list of the data files' names. Each lies in the program directory,
// or in the directory given (the tool works on the folder of the archive it
// is handed).
namespace DataFiles {

// Archivio_Dipendenti.pro
QString archive(const QString &directory = ProgramDir::path());
// Anagrafica
QString photoDirectory(const QString &directory = ProgramDir::path());
// Anagrafica/Scheda_Dipendente_<n>.jpg
QString photo(qint64 number, const QString &directory = ProgramDir::path());
// Anagrafica/Logo.bmp
QString logo(const QString &directory = ProgramDir::path());
// Archivio_Lavori
QString workLogDirectory(const QString &directory = ProgramDir::path());
// Archivio_Lavori/Lavori_Dipendente_<n>.pro
QString workLog(qint64 number, const QString &directory = ProgramDir::path());
// Documenti_Allegati
QString attachmentsDirectory(const QString &directory = ProgramDir::path());
// unins000.dll
QString passwordStore(const QString &directory = ProgramDir::path());
// Vallora.ini
QString companyData(const QString &directory = ProgramDir::path());
// Tesserini.ini
QString badgeSettings(const QString &directory = ProgramDir::path());
// Archivio_Scadenze.pro
QString deadlines(const QString &directory = ProgramDir::path());
// Scadenze.ini
QString deadlineTypes(const QString &directory = ProgramDir::path());
// Archivio_Dipendenti.xls
QString spreadsheet(const QString &directory = ProgramDir::path());
// Guida.pdf
QString guide(const QString &directory = ProgramDir::path());
// Registro_Modifiche.txt
QString changeRegister(const QString &directory = ProgramDir::path());

// The data of an installation, as paths in directory: what a backup holds.
// The files: the archive, the password store, the INI files and the
// deadlines with their types.
QStringList installationFiles(const QString &directory = ProgramDir::path());
// The folders, whole: photos and logo, work logs, attached files.
QStringList installationFolders(const QString &directory = ProgramDir::path());
// The spreadsheet export (made again on request), the guide (delivered with
// the program) and the lock file are none of it.

} // namespace DataFiles
