// The fixed texts of the report windows: the preview window of every
// printout, the employee sheet's preview and print windows, and the
// messages of printing. One function per text, grouped by window.
#pragma once

#include <QString>

namespace ReportTexts {

// The preview window ReportPreview: its toolbar and its messages.
namespace Preview {
QString printCommand();
QString printTip();
QString saveCommand();
QString saveTip();
QString zoomOutTip();
QString zoomTip();                // the zoom list
QString zoomPercent(int percent); // an item of the zoom list
QString fitWidthItem();
QString fitPageItem();
QString zoomInTip();
QString fullScreenCommand();
QString fullScreenTip();
QString firstPageTip();
QString previousPageTip();
QString nextPageTip();
QString lastPageTip();
QString closeCommand();
QString closeTip();
QString pageOf(int page, int pages); // lblPagina, page counted from 1
// The save dialog and its failure.
QString saveTitle();
QString pdfFilter();
QString saveFailed(const QString &path);
} // namespace Preview

// Printing, from any window.
namespace Printing {
QString noPrinter();
// The printer refused the job, for that reason.
QString refused(const QString &printer, const QString &reason);
// Why the print service refuses a job, where it gives a common cause; for
// any other, serviceWords (its own, in its language).
enum class Refusal
{
    NotAccepting, // the queue was stopped from taking jobs
    NotFound,     // the printer is no longer known
    NotAllowed,   // the user may not print there
    Busy,
    Unavailable, // the service or the device failed
    Other
};
QString refusalReason(Refusal refusal, const QString &serviceWords);
// Why a report could not be drawn or printed.
QString noPages();
QString outputNotOpened();
QString pageRefused(qsizetype page); // 1-based
QString outputNotCompleted();
QString printerError(const QString &printer);
QString noScratchFolder(const QString &reason);
} // namespace Printing

// What the employee sheet's two windows share.
namespace Sheet {
QString cancelCommand(); // btnAnnulla
} // namespace Sheet

// The employee sheet's preview window frmAnteprimaDipendenti.
namespace SheetPreview {
QString caption();
QString showCommand(); // btnStampa
QString failure();
} // namespace SheetPreview

// The employee sheet's print window frmStampaDipendenti.
namespace SheetPrint {
QString caption();
QString printCommand(); // btnStampa
QString failure();
} // namespace SheetPrint

} // namespace ReportTexts
