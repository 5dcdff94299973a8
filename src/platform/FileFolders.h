// Where the file dialogs start: each kind of file the user keeps in one
// place has a folder of its own, the one the user last chose a file in,
// kept per user of the computer across runs.
#pragma once

#include <QString>

// One kind for each kind of file a user keeps together.
enum class FileKind
{
    Pictures,     // employee photos, camera shots, the company logo
    Attachments,  // documents attached to the records
    Spreadsheets, // lists of employees to import
    Backups,      // backup copies of the data
    Pdf,          // reports saved from a preview
    DataFolders,  // the folder of the program's data
    Calendars,    // the deadlines written for the office calendar
};

namespace FileFolders {

// The folder of the last file chosen for this kind while it is still a
// folder; else the user's documents folder, or the home folder where
// there is none.
QString startFolder(FileKind kind);
// Keeps the folder of a file the user chose for this kind.
void remember(FileKind kind, const QString &chosenFile);
// The user's documents folder, or the home folder where there is none.
QString documentsFolder();

} // namespace FileFolders
