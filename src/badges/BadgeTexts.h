// The texts of the badge windows: the badge window frmTessera, the company
// data dialog frmDatiEnte, and the badge print and preview windows.
#pragma once

#include <QString>

namespace BadgeTexts {

// The state of an expiry date, as the lists of expiring badges and of
// deadlines tell it, from the days left before it (negative once past).
QString expired(qint64 daysAgo);
QString dueIn(qint64 days);
QString unreadableDate(); // a date written so that it cannot be read
QString missingDate();    // no date written

// frmTessera
QString caption();
QString readyHint();                         // panInfo until the first hint replaces it
QString hintFor(const QString &controlName); // empty for controls without a hint
QString helpTitle();
QString helpText();
QString logoDialogTitle();
QString jpegFilter();
QString bitmapFilter();
QString dateIssuedCaption();  // titDataRil
QString dateExpiresCaption(); // titDataScade
// What the pictures of instructions icoInstructions_01 to _03 say, for a
// screen reader; empty for the other pictures.
QString pictureName(const QString &controlName);

// What the badge's labels show when they hold nothing.
QString companyNamePlaceholder();
QString addressPlaceholder();
QString contactsPlaceholder();
QString notesPlaceholder();
QString employeePlaceholder();
QString departmentPlaceholder();
QString qualificationPlaceholder();
QString datePlaceholder();

// frmDatiEnte
QString companyDialogCaption();
QString companyDialogInstructions();
QString cancel();
QString applyAndClose();

// frmStampaTessera and frmAnteprimaTessera
QString printCaption();
QString previewCaption();
QString orientationTitle();
QString portrait();
QString landscape();
QString topMarginTitle();
QString leftMarginTitle();
QString millimetres();
// The "-" and "+" buttons beside a margin, for a screen reader.
QString narrowerMargin(bool top);
QString widerMargin(bool top);
QString working();
QString print();
QString showPreview();
QString printFailed();
QString templateName();

} // namespace BadgeTexts
