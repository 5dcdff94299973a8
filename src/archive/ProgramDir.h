// The program directory (the directory of the program file) and the names of
// every data file kept in it. Nothing depends on the current directory.
#pragma once

#include <QString>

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

namespace DataFiles {

QString archive();              // Archivio_Dipendenti.pro
QString photoDirectory();       // Anagrafica
QString photo(qint64 number);   // Anagrafica/Scheda_Dipendente_<n>.jpg
QString logo();                 // Anagrafica/Logo.bmp
QString workLogDirectory();     // Archivio_Lavori
QString workLog(qint64 number); // Archivio_Lavori/Lavori_Dipendente_<n>.pro
QString attachmentsDirectory(); // Documenti_Allegati
QString passwordStore();        // unins000.dll
QString companyData();          // Vallora.ini
QString badgeSettings();        // Tesserini.ini
QString spreadsheet();          // Archivio_Dipendenti.xls
QString guide();                // Guida.pdf

} // namespace DataFiles
