/*
 * The constructor only dresses the window's panel and binds its keys; the rest comes from
 * SheetWindow. output hands the prepared sheet to the shared ReportOutput preview, together with
 * the sheet's own preview and print settings.
 */
#include "reports/AnteprimaDipendenti.h"

#include "platform/CommandKeys.h"
#include "platform/WindowParts.h"
#include "reports/ReportOutput.h"
#include "reports/ReportTexts.h"

using namespace Qt::StringLiterals;
using namespace WindowParts;

frmAnteprimaDipendenti::frmAnteprimaDipendenti(QWidget *parent)
    : SheetWindow(parent, u"frmAnteprimaDipendenti"_s, ReportTexts::SheetPreview::caption(),
                  ReportTexts::SheetPreview::showCommand(), ReportTexts::SheetPreview::failure())
{
    // What the window does, in pictures: the heading over a steel blue bar,
    // then two notes, each beside its information icon.
    QWidget *panel = shpSfondo();
    addPicture(panel, u"imgLogo01"_s, u":/images/reports/anteprima_titolo.png"_s, QRect(12, 10, 302, 56));
    addSteelBar(panel, u"shpSepara"_s, QRect(12, 70, 302, 4));
    addPicture(panel, u"icoInf01"_s, u":/images/reports/icoInf.png"_s, QRect(14, 90, 24, 24));
    addPicture(panel, u"icoInf02"_s, u":/images/reports/icoInf.png"_s, QRect(14, 150, 24, 24));
    addPicture(panel, u"imgSezione04"_s, u":/images/reports/anteprima_testo.png"_s, QRect(46, 84, 268, 120));

    // Keys are given to buttons by object name: btnStampa takes the preview key, btnAnnulla the
    // close key.
    static const CommandKeys::Key keys[] = {
        {u"btnStampa", CommandKeys::preview()},
        {u"btnAnnulla", CommandKeys::close()},
    };
    CommandKeys::give(this, keys);
}

bool frmAnteprimaDipendenti::output(const Report::PreparedReport &sheet, QString *error)
{
    // this->sheet() is the window's template, whose preview and print settings are passed on; the
    // parameter sheet is the prepared report to show. The result and error are whatever preview
    // gives back.
    return ReportOutput::instance().preview(this, sheet, this->sheet().preview, this->sheet().print, error);
}
