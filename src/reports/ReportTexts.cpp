/*
 * Returns each fixed Italian text of the report windows as a new QString built from a literal, one
 * function per text, grouped in namespaces by window. Functions that take values fill the %1 and
 * %2 markers with QString::arg, and refusalReason picks a fixed sentence for each common refusal,
 * falling back to the service's own words. No state is kept, so the functions can be called in any
 * order and any number of times.
 */
#include "reports/ReportTexts.h"

using namespace Qt::StringLiterals;

namespace ReportTexts {

namespace Preview {

QString printCommand()
{
    return u"Stampa"_s;
}

QString printTip()
{
    return u"Stampa il documento"_s;
}

QString saveCommand()
{
    return u"Salva PDF"_s;
}

QString saveTip()
{
    return u"Salva il documento in un file PDF"_s;
}

QString zoomOutTip()
{
    return u"Riduci"_s;
}

QString zoomTip()
{
    return u"Ingrandimento della pagina"_s;
}

// The number is followed by a space before the percent sign: 150 gives "150 %".
QString zoomPercent(int percent)
{
    return u"%1 %"_s.arg(percent);
}

QString fitWidthItem()
{
    return u"Larghezza pagina"_s;
}

QString fitPageItem()
{
    return u"Pagina intera"_s;
}

QString zoomInTip()
{
    return u"Ingrandisci"_s;
}

QString fullScreenCommand()
{
    return u"Schermo intero"_s;
}

QString fullScreenTip()
{
    return u"Mostra l'anteprima a tutto schermo"_s;
}

QString firstPageTip()
{
    return u"Prima pagina"_s;
}

QString previousPageTip()
{
    return u"Pagina precedente"_s;
}

QString nextPageTip()
{
    return u"Pagina successiva"_s;
}

QString lastPageTip()
{
    return u"Ultima pagina"_s;
}

QString closeCommand()
{
    return u"Chiudi"_s;
}

QString closeTip()
{
    return u"Chiudi l'anteprima"_s;
}

// Chained arg calls fill %1 first, then %2: page 3 of 12 gives "Pagina 3 di 12".
QString pageOf(int page, int pages)
{
    return u"Pagina %1 di %2"_s.arg(page).arg(pages);
}

QString saveTitle()
{
    return u"Salva documento"_s;
}

QString pdfFilter()
{
    return u"Documenti PDF (*.pdf)"_s;
}

// The path goes on its own line below the message, so a long path does not lengthen the first
// line.
QString saveFailed(const QString &path)
{
    return u"Attenzione: non è stato possibile salvare il documento nel file\n%1"_s.arg(path);
}

} // namespace Preview

namespace Printing {

QString noPrinter()
{
    return u"Attenzione: nel sistema non è installata alcuna stampante.\n\n"
           u"Installare una stampante e ripetere la stampa."_s;
}

// The two-argument arg replaces %1 and %2 in one pass, so a printer name that itself contains "%2"
// is kept as written rather than replaced by the reason.
QString refused(const QString &printer, const QString &reason)
{
    return u"Attenzione: la stampante \"%1\" ha rifiutato la stampa.\n\n%2"_s.arg(printer, reason);
}

// Each common cause returns its own sentence straight from the switch; Other breaks out to the
// final return, which quotes serviceWords after a fixed lead-in, and so does any value outside the
// listed ones.
QString refusalReason(Refusal refusal, const QString &serviceWords)
{
    switch (refusal) {
    case Refusal::NotAccepting:
        return u"La stampante non accetta nuove stampe: è stata fermata dall'amministratore del sistema."_s;
    case Refusal::NotFound:
        return u"La stampante non è più presente nel sistema."_s;
    case Refusal::NotAllowed:
        return u"L'utente non è autorizzato a stampare su questa stampante."_s;
    case Refusal::Busy:
        return u"La stampante è occupata: riprovare tra qualche istante."_s;
    case Refusal::Unavailable:
        return u"Il servizio di stampa o la stampante non sono disponibili."_s;
    case Refusal::Other:
        break;
    }
    return u"Il servizio di stampa ha risposto: %1"_s.arg(serviceWords);
}

// This reason and the ones after it begin in lower case and end without a full stop.
QString noPages()
{
    return u"il rapporto da stampare non contiene nessuna pagina"_s;
}

QString outputNotOpened()
{
    return u"non è stato possibile iniziare a disegnare le pagine"_s;
}

// The number is printed as given, with no shift, so the caller passes it already counted from 1.
QString pageRefused(qsizetype page)
{
    return u"la pagina %1 non è stata accettata"_s.arg(page);
}

QString outputNotCompleted()
{
    return u"non è stato possibile completare le pagine"_s;
}

QString printerError(const QString &printer)
{
    return u"la stampante \"%1\" ha segnalato un errore"_s.arg(printer);
}

QString noScratchFolder(const QString &reason)
{
    return u"non è stato possibile creare una cartella temporanea: %1"_s.arg(reason);
}

} // namespace Printing

namespace Sheet {

QString cancelCommand()
{
    return u"Annulla"_s;
}

} // namespace Sheet

namespace SheetPreview {

QString caption()
{
    // The caption begins with a space, and so does the print window's caption.
    return u" Anteprima di stampa"_s;
}

QString showCommand()
{
    return u"Mostra anteprima"_s;
}

QString failure()
{
    // Two "\n\r" pairs separate the warning from the advice that follows it.
    return u"Attenzione: la visualizzazione dell'anteprima di stampa non è andata a buon fine.\n\r\n\r"
           u"Si consiglia di ridurre le dimensioni della foto."_s;
}

} // namespace SheetPreview

namespace SheetPrint {

QString caption()
{
    return u" Stampa scheda"_s;
}

QString printCommand()
{
    return u"Stampa"_s;
}

QString failure()
{
    return u"Attenzione: la stampa della scheda non è andata a buon fine.\n\r\n\r"
           u"Si consiglia di ridurre le dimensioni della foto."_s;
}

} // namespace SheetPrint

} // namespace ReportTexts
