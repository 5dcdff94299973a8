// The fixed texts of the employee records window: its messages, the hints
// of the information line and the help text.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace EmployeeTexts {

QString caption();      // the window's title bar
QString archiveError(); // any failure while working with the archive
// A failed Save, with the system's words for the cause when it gave any.
QString archiveError(const QString &cause);
QString emptyArchive();
QString recordOverwritten(); // Save of a record already in the archive
QString recordAppended();    // Save of a new record
// After a Save whose append replaced a damaged partial record at the end of
// the archive: where its bytes were kept (the file's name).
QString damagedEndKept(const QString &keptFile);
// The register of changes: what a save of the records window is called
// there, and the photo among the fields changed.
QString registerKind();
QString photoField();
QString duplicateNeedsRecord(); // Duplicate on a form not yet saved
QString duplicateReady();
QString workLogNeedsRecord(); // work log on a form not yet saved
QString workLogNeedsName();
// The photo's file dialogs: Carica foto and Salva foto.
QString loadPhotoTitle();
QStringList loadPhotoFilters();
QString savePhotoTitle();
QStringList savePhotoFilters();
QString savePhotoName();

// The information line before the mouse first moves over the window.
QString readyHint();

// The hint of a command, or a null string for a control that has none.
QString hintFor(QStringView control);

struct Hint
{
    const char16_t *control;
    const char16_t *text;
};
// Every command with its hint, in the order of the window.
extern const Hint kHints[24];

// The help window's title and its eleven paragraphs, separated by an empty
// line ("\r\n\r\n").
QString helpTitle();
QString helpText();

} // namespace EmployeeTexts
