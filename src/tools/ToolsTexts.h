// The fixed texts of the tools window frmStrumenti: caption, sections,
// captions and hints of its commands, the states of an expiring badge, the
// messages and the help, one function per text.
#pragma once

#include <QString>
#include <QStringList>

namespace ToolsTexts {

QString caption();
QString heading();      // titStrumenti, over the sections
QString sectionsName(); // lstSezioni, as a screen reader names it
QString ready();        // panInfo when the window opens
QString helpHint();     // imgGuida
QString closeHint();    // imgEsci

// The section of the expiring badges.
namespace Badges {
QString section(); // its line in lstSezioni and its heading
QString daysCaption();
QString daysSuffix();
QString refreshCommand();
QString refreshHint();
// The columns of lstTesserini.
QString expiryColumn();
QString nameColumn();
QString numberColumn();
QString stateColumn();
// What the state column says of a badge, from the days left before it
// expires (negative once it has).
QString expired(qint64 daysAgo);
QString dueIn(qint64 days);
QString unreadableDate(); // a date written so that it cannot be read
QString missingDate();    // no date written
QString allCommand();
QString allHint();
QString noneCommand();
QString noneHint();
QString previewHint();
QString printHint();
QString calibrationHint();
// The line under the list: how many it holds and how many are chosen.
QString count(qsizetype listed, qsizetype chosen, int days);
QString noneListed(int days);
QString notRead(); // the archive could not be read
QString noneChosen();
} // namespace Badges

// The section of the import of employees from a spreadsheet file.
namespace Import {
QString section(); // its line in lstSezioni and its heading
QString chooseCommand();
QString chooseHint();
QString noFile(); // lblFile before a file is chosen
QString dialogTitle();
QStringList dialogFilters();
QString previewCaption();  // over grdAnteprima, its buddy
QString problemsCaption(); // over lstProblemi, its buddy
QString importCommand();
QString importHint();
// lblEsito: what the file holds, before the import.
QString ready(qsizetype records);
QString problemsFound(qint64 problems);
QString nothingToImport();
// A notice in lstProblemi, after the problems.
QString notice(const QString &text);
} // namespace Import

QString helpTitle();
QString helpText();

} // namespace ToolsTexts
