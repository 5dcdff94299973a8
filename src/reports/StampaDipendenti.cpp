#include "reports/StampaDipendenti.h"

#include "platform/CommandKeys.h"
#include "platform/WindowParts.h"
#include "reports/ReportOutput.h"
#include "reports/ReportTexts.h"

using namespace Qt::StringLiterals;
using namespace WindowParts;

frmStampaDipendenti::frmStampaDipendenti(QWidget *parent)
    : SheetWindow(parent, u"frmStampaDipendenti"_s, ReportTexts::SheetPrint::caption(),
                  ReportTexts::SheetPrint::printCommand(), ReportTexts::SheetPrint::failure())
{
    // What the window does, in one picture: heading, then what Stampa and
    // Annulla do.
    addPicture(shpSfondo(), u"imgLogo01"_s, u":/images/reports/stampa.png"_s, QRect(12, 10, 302, 195));

    static const CommandKeys::Key keys[] = {
        {u"btnStampa", CommandKeys::print()},
        {u"btnAnnulla", CommandKeys::close()},
    };
    CommandKeys::give(this, keys);
}

bool frmStampaDipendenti::output(const Report::PreparedReport &sheet, QString *error)
{
    // A cancelled dialog, or no printer at all (the user has been told), is
    // no failure of the sheet.
    return ReportOutput::instance().print(this, sheet, this->sheet().print, error) != PrintResult::Failed;
}
