/*
 * Returns the fixed Italian texts of the badge windows, one function per text. Most are built from
 * a literal at each call; only hintFor's table and its shared company hint are made once, at the
 * first call. The expiry functions choose a wording from a day count, with their own words for the
 * counts that need them. hintFor and pictureName map a control's object name to its text and give
 * an empty string for any other name.
 */
#include "badges/BadgeTexts.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace BadgeTexts {

// Only exactly 1 has its own words. Every other count, zero and negatives included, goes into the
// numbered form; for example 5 gives the phrase with 5 days.
QString expired(qint64 daysAgo)
{
    if (daysAgo == 1)
        return u"Scaduto ieri"_s;
    return u"Scaduto da %1 giorni"_s.arg(daysAgo);
}

// Zero and one have their own words. Any other count, including a negative one, is filled into the
// numbered form; for example 3 gives the three-day phrase.
QString dueIn(qint64 days)
{
    if (days == 0)
        return u"Scade oggi"_s;
    if (days == 1)
        return u"Scade domani"_s;
    return u"Scade tra %1 giorni"_s.arg(days);
}

QString unreadableDate()
{
    return u"Data di scadenza non leggibile"_s;
}

QString missingDate()
{
    return u"Data di scadenza mancante"_s;
}

QString caption()
{
    // The leading space is part of the caption, as it is in the other window captions here.
    return u" Vallora - Stampa Tesserini"_s;
}

QString readyHint()
{
    return u"Pronto per stampare una nuova tessera..."_s;
}

QString hintFor(const QString &controlName)
{
    // The four company labels share this one hint, just as the badge window gives them one command
    // and one key together.
    static const QString company = u"Premi qui per inserire i dati dell'azienda."_s;
    // Looked up by exact object name; QHash::value returns an empty string for a name missing from
    // the table, and the window's controls without a hint rely on that.
    static const QHash<QString, QString> hints = {
        {u"cmdNuovo"_s, u"Cancella i dati del tesserino."_s},
        {u"cmdTrova"_s, u"Importa i dati e la foto di un dipendente dall'archivio anagrafico."_s},
        {u"cmdAnteprima"_s, u"Visualizza l'anteprima di stampa del tesserino."_s},
        {u"cmdStampa"_s, u"Stampa il tesserino."_s},
        {u"cmdPrimo"_s, u"Visualizza la prima scheda in archivio."_s},
        {u"cmdIndietro"_s, u"Visualizza la scheda precedente in archivio."_s},
        {u"cmdAvanti"_s, u"Visualizza la scheda successiva in archivio."_s},
        {u"cmdUltimo"_s, u"Visualizza l'ultima scheda in archivio."_s},
        {u"imgLogo"_s, u"Premi qui per caricare il logo dell'azienda."_s},
        {u"titAssociazione"_s, company},
        {u"titSottotitolo01"_s, company},
        {u"titSottotitolo02"_s, company},
        {u"titAnnotazioni"_s, company},
        {u"btnCancFoto"_s, u"Cancella foto."_s},
        {u"btnCancLogo"_s, u"Cancella logo."_s},
        {u"imgGuida"_s, u"Visualizza la guida in linea."_s},
        {u"imgEsci"_s, u"Esci da questa schermata di lavoro."_s},
    };
    return hints.value(controlName);
}

QString helpTitle()
{
    return u"App Stampa Tesserini"_s;
}

QString helpText()
{
    // Paragraphs are separated by two CR LF pairs, so each one leaves an empty line before the
    // next.
    return u"L'applicazione Stampa Tesserini serve a stampare i tesserini di riconoscimento dei dipendenti e "
           u"a inserire i dati e il logo dell'azienda che vi compaiono. Un dipendente si richiama con le "
           u"frecce di scorrimento dell'archivio oppure si cerca con il pulsante Importa; il logo e i dati "
           u"dell'azienda si inseriscono facendo clic su di essi. Il logo e i testi vengono salvati "
           u"automaticamente all'uscita dalla finestra.\r\n"
           u"\r\n"
           u"Ogni tesserino riporta i dati e il logo dell'azienda, il cognome e il nome del dipendente, la "
           u"sua foto, la qualifica, il reparto, le date di rilascio e di scadenza e le annotazioni a piè "
           u"del tesserino. I dati dell'azienda vengono ricordati da un utilizzo all'altro.\r\n"
           u"\r\n"
           u"I margini di stampa superiore e sinistro si possono regolare sulla propria stampante. I "
           u"tesserini si possono stampare su una tessera di plastica del formato di una carta bancomat, su "
           u"un foglio A4 o su un cartoncino di piccolo formato; prima di stampare è disponibile "
           u"l'anteprima.\r\n"
           u"\r\n"
           u"La foto è quella salvata in formato JPEG o bitmap con la scheda del dipendente. Conviene "
           u"scattare le foto in verticale, con le proporzioni del riquadro della foto del tesserino: in "
           u"stampa la foto viene adattata al riquadro."_s;
}

QString logoDialogTitle()
{
    return u"Selezionare un file di immagine in formato Jpeg o Bitmap."_s;
}

// Filters in the usual description-and-patterns form of a file dialog; the logo dialog offers
// these two.
QString jpegFilter()
{
    return u"Immagine JPEG (*.jpg *.jpeg)"_s;
}

QString bitmapFilter()
{
    return u"Immagine Bitmap (*.bmp)"_s;
}

QString dateIssuedCaption()
{
    return u"Data rilascio:"_s;
}

QString dateExpiresCaption()
{
    return u"Data scadenza:"_s;
}

QString pictureName(const QString &controlName)
{
    // Only the three instruction pictures are named. Every other name, the decorations included,
    // returns an empty string, which the window sets as their accessible name.
    if (controlName == u"icoInstructions_01"_s)
        return u"Per richiamare i dati di un dipendente fare clic sul pulsante Importa oppure usare le "
               u"frecce "
               u"di scorrimento dell'archivio."_s;
    if (controlName == u"icoInstructions_02"_s)
        return u"Fare clic sul logo o sui dati dell'azienda per inserirli o modificarli."_s;
    if (controlName == u"icoInstructions_03"_s)
        return u"Il logo e i dati dell'azienda vengono salvati automaticamente all'uscita da questa finestra."_s;
    return {};
}

QString companyNamePlaceholder()
{
    return u"Denominazione azienda"_s;
}

QString addressPlaceholder()
{
    return u"Indirizzo"_s;
}

QString contactsPlaceholder()
{
    return u"Recapiti"_s;
}

QString notesPlaceholder()
{
    return u"Note"_s;
}

QString employeePlaceholder()
{
    return u"Cognome e nome"_s;
}

QString departmentPlaceholder()
{
    return u"Reparto"_s;
}

QString qualificationPlaceholder()
{
    return u"Qualifica"_s;
}

QString datePlaceholder()
{
    return u"GG/MM/AAAA"_s;
}

QString companyDialogCaption()
{
    return u" Dati azienda"_s;
}

QString companyDialogInstructions()
{
    return u"Inserire i dati e fare clic su Applica e chiudi per salvare le modifiche."_s;
}

QString cancel()
{
    return u"Annulla"_s;
}

QString applyAndClose()
{
    return u"Applica e chiudi"_s;
}

QString printCaption()
{
    return u" Stampa tesserino"_s;
}

QString previewCaption()
{
    return u" Anteprima di stampa"_s;
}

QString orientationTitle()
{
    return u"Orientamento:"_s;
}

QString portrait()
{
    return u"Verticale"_s;
}

QString landscape()
{
    return u"Orizzontale"_s;
}

QString topMarginTitle()
{
    return u"Margine superiore:"_s;
}

QString leftMarginTitle()
{
    return u"Margine sinistro:"_s;
}

QString narrowerMargin(bool top)
{
    // true picks the top margin's wording and false the left margin's; widerMargin below follows
    // the same rule.
    return top ? u"Riduci il margine superiore di un millimetro"_s
               : u"Riduci il margine sinistro di un millimetro"_s;
}

QString widerMargin(bool top)
{
    return top ? u"Aumenta il margine superiore di un millimetro"_s
               : u"Aumenta il margine sinistro di un millimetro"_s;
}

QString millimetres()
{
    return u"mm"_s;
}

QString working()
{
    return u"Elaborazione in corso. Attendere..."_s;
}

QString print()
{
    return u"Stampa"_s;
}

QString showPreview()
{
    return u"Mostra anteprima"_s;
}

QString printFailed()
{
    // The blank lines between the two sentences are written as LF followed by CR, twice.
    return u"Attenzione: la stampa non è andata a buon fine.\n\r\n\rAccertarsi che la stampante sia "
           u"configurata correttamente."_s;
}

QString templateName()
{
    // BadgeTemplate uses this as the name of both badge templates.
    return u"Tesserino"_s;
}

} // namespace BadgeTexts
