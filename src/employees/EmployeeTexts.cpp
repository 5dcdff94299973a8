/*
 * Holds the Italian texts of the employee records window: its caption and the messages for saving,
 * duplicating and the work log, the titles and filters of the photo dialogs, one hint per command
 * looked up by control name, and the help text. The archive access messages are taken from the
 * shared archive texts. The help's list of fields is built from the captions in the form table, so
 * changing a caption changes the help as well. Each function builds a new string on every call.
 */
#include "employees/EmployeeTexts.h"

#include "archive/ArchiveTexts.h"
#include "archive/TextRules.h"
#include "employees/EmployeeForm.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace EmployeeTexts {

QString caption()
{
    return u" Vallora - Archivio Dipendenti"_s;
}

QString archiveError()
{
    // Both overloads pass to ArchiveTexts; the second also hands over the cause it is given.
    return ArchiveTexts::accessError();
}

QString archiveError(const QString &cause)
{
    return ArchiveTexts::accessError(cause);
}

QString emptyArchive()
{
    return ArchiveTexts::emptyArchive();
}

QString recordOverwritten()
{
    return u"Le modifiche apportate alla scheda corrente sono state salvate in archivio."_s;
}

QString recordAppended()
{
    return u"La scheda corrente è stata inserita in archivio."_s;
}

QString registerKind()
{
    // EmployeeSave uses this as the kind of each entry it adds to the register of changes,
    // together with the record number and the names of the changed fields.
    return u"Scheda"_s;
}

QString photoField()
{
    // EmployeeSave appends this name to the changed fields only when the photo was stored and the
    // photo file's bytes differ from those read before the write.
    return u"Foto"_s;
}

QString damagedEndKept(const QString &keptFile)
{
    // keptFile takes the place of %1, the only placeholder in the text.
    return u"Attenzione: la fine dell'archivio era danneggiata. I byte incompleti sono stati conservati "
           u"nel file %1."_s.arg(keptFile);
}

QString duplicateNeedsRecord()
{
    return u"Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata "
           u"inserita "
           u"in archivio."_s;
}

QString loadPhotoTitle()
{
    return u"Selezionare un file di immagine in formato Jpeg o Bitmap."_s;
}

QStringList loadPhotoFilters()
{
    // The load dialog accepts JPEG and bitmap files, while saving offers JPEG only, which matches
    // what EmployeePhoto::writeJpeg writes.
    return {u"Immagine JPEG (*.jpg *.jpeg)"_s, u"Immagine Bitmap (*.bmp)"_s};
}

QString savePhotoTitle()
{
    return u"Selezionare la cartella in cui si desidera salvare il file Jpeg."_s;
}

QStringList savePhotoFilters()
{
    return {u"File Jpeg (*.jpg)"_s};
}

QString savePhotoName()
{
    return u"Foto.jpg"_s;
}

QString duplicateReady()
{
    return u"E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
           u"Al termine premere Salva per inserire la scheda in archivio."_s;
}

QString workLogNeedsRecord()
{
    return u"Attenzione: la registrazione dei lavori svolti può avvenire soltanto dopo aver salvato la "
           u"scheda "
           u"del dipendente."_s;
}

QString workLogNeedsName()
{
    return u"Attenzione: per registrare i lavori svolti è necessario indicare il nome del dipendente."_s;
}

QString readyHint()
{
    return u"Pronto per archiviare una nuova scheda..."_s;
}

// The size is fixed at 24 and the table fills all of it: fourteen cmd commands, including the four
// arrows, and ten btn side buttons. A key is the exact control name, so renaming a control without
// renaming its key here leaves that control with no hint.
const Hint kHints[24] = {
    {u"cmdNuovo", u"Prepara la schermata per l'inserimento di una nuova scheda."},
    {u"cmdDuplica",
     u"Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti."},
    {u"cmdSalva", u"Salva la scheda in archivio."},
    {u"cmdTrova", u"Trova una scheda in archivio."},
    {u"cmdFile", u"Allega file alla scheda."},
    {u"cmdAnteprima", u"Visualizza l'anteprima di stampa della scheda."},
    {u"cmdStampa", u"Stampa la scheda."},
    {u"cmdPrimo", u"Visualizza la prima scheda in archivio."},
    {u"cmdIndietro", u"Visualizza la scheda precedente in archivio."},
    {u"cmdAvanti", u"Visualizza la scheda successiva in archivio."},
    {u"cmdUltimo", u"Visualizza l'ultima scheda in archivio."},
    {u"cmdSlideshow", u"Esegui lo slide show."},
    {u"cmdGuida", u"Visualizza la guida in linea."},
    {u"cmdEsci", u"Esci da questa schermata di lavoro."},
    {u"btnCaricaFoto", u"Carica una foto esistente."},
    {u"btnWebcam", u"Cattura la foto con una webcam."},
    {u"btnSalvaFoto", u"Salva la foto su disco."},
    {u"btnCancFoto", u"Cancella la foto."},
    {u"btnZoomFoto", u"Visualizza la foto nelle sue dimensioni reali."},
    {u"btnCodFisc", u"Controlla il codice fiscale."},
    {u"btnPartitaIva", u"Controlla il numero di partita IVA."},
    {u"btnIban", u"Controlla l'IBAN."},
    {u"btnEmail", u"Invia una e-mail all'indirizzo indicato."},
    {u"btnLavori", u"Registra i lavori svolti dal dipendente."},
};

// A linear scan with a case-sensitive exact match; an unknown control name gets an empty string.
QString hintFor(QStringView control)
{
    for (const Hint &hint : kHints) {
        if (control == QStringView(hint.control))
            return QString::fromUtf16(hint.text);
    }
    return QString();
}

QString helpTitle()
{
    return u"App Archivio Dipendenti"_s;
}

namespace {

// The data fields in the words of their captions: "cognome e nome, sesso,
// ..., partita IVA, ..." (a word in capitals keeps them).
QString fieldList()
{
    QStringList names;
    // The captions are taken in record order, so the help lists the fields in the same order as
    // the form.
    for (const FormField &f : EmployeeForm::kFields) {
        QString name = f.captionText();
        name.chop(1); // the colon
        // A caption is lowercased only when its second character is not a capital, so a word
        // written in capitals keeps its case. For example, "Cognome e nome" becomes "cognome e
        // nome" and "E-mail" becomes "e-mail", while "CAP" and "IBAN" stay as they are and
        // "Partita IVA" becomes "partita IVA". The size check keeps at(1) inside a one-letter
        // name.
        if (name.size() > 1 && !name.at(1).isUpper())
            name[0] = QChar(TextRules::toLowerAscii(name.at(0).unicode()));
        names.append(name);
    }
    // kFields is asserted to hold 26 entries, so takeLast always has a name to take. The last name
    // is joined with " e ", and the list ends "..., retribuzione e note".
    const QString last = names.takeLast();
    return names.join(u", "_s) + u" e "_s + last;
}

} // namespace

QString helpText()
{
    // Only the first paragraph follows the form table. The mandatory fields named in the third
    // paragraph are written out by hand, so changing kMandatoryFields leaves that sentence as it
    // is.
    const QStringList paragraphs = {
        u"Ogni scheda dell'archivio raccoglie i dati di un dipendente: "_s + fieldList() +
            u". Alla scheda si associa una foto in formato JPEG o bitmap, ridotta per entrare nel riquadro; "
            u"con l'icona della lente d'ingrandimento la foto si vede a tutto schermo nelle sue dimensioni "
            u"reali."_s,
        u"L'archivio è il registro storico di tutte le persone che lavorano o hanno lavorato per l'azienda. "
        u"Dalla scheda si può inviare una e-mail al dipendente e controllare il codice fiscale, il numero di "
        u"partita IVA e l'IBAN. Lo scopo principale dell'archivio resta però raccogliere i dati che "
        u"compaiono "
        u"sui tesserini di riconoscimento."_s,
        u"Per inserire una nuova scheda premere Nuovo, compilare i campi, caricare la foto e premere Salva. "
        u"Sono obbligatori cognome e nome, sesso, reparto, qualifica e le date di rilascio e di scadenza del "
        u"tesserino. Per modificare una scheda già in archivio visualizzarla con le frecce o con la ricerca, "
        u"apportare le modifiche e premere Salva."_s,
        u"Il pulsante Duplica serve a inserire schede simili, per esempio di dipendenti dello stesso reparto "
        u"o "
        u"con la stessa qualifica: visualizzare una scheda già in archivio, premere Duplica, cambiare i dati "
        u"che differiscono (almeno cognome e nome), caricare la foto del nuovo dipendente e premere Salva. "
        u"La "
        u"scheda di partenza resta invariata."_s,
        u"La foto si può catturare con una webcam: aprire la finestra della webcam, premere Accendi webcam, "
        u"inquadrare il dipendente e premere Cattura foto; importare quindi la foto nella scheda e premere "
        u"Salva "
        u"per archiviarla."_s,
        u"La foto si può vedere a tutto schermo nelle sue dimensioni reali, oppure salvare su disco per "
        u"ritoccarla con un programma di grafica e ricaricarla nella scheda con il pulsante Carica. Allo "
        u"stesso "
        u"modo si può caricare direttamente il file JPEG di una fotocamera digitale."_s,
        u"Il pulsante Slide Show mostra a tutto schermo le foto di tutti i dipendenti, una ogni sei secondi, "
        u"ricominciando dalla prima dopo l'ultima. Un clic in qualsiasi punto dello schermo lo termina."_s,
        u"La ricerca trova le schede in archivio con uno o più filtri insieme, per esempio il reparto, la "
        u"qualifica o le lingue conosciute."_s,
        u"Con la funzione Allega file si associano a ogni dipendente fino a tre file di qualsiasi tipo, "
        u"ciascuno con una descrizione; ogni allegato si apre con il pulsante Apri."_s,
        u"Dopo aver salvato la scheda, il pulsante Lavori svolti apre il registro dei lavori del dipendente: "
        u"si inseriscono nuove attività o si modificano quelle registrate indicando data, tipo di lavoro, "
        u"luogo, "
        u"orario di lavoro e totale delle ore. Il pulsante Stampa riepilogo stampa l'elenco dei lavori."_s,
        u"La scheda anagrafica di ogni singolo lavoratore può essere visualizzata in anteprima o stampata su "
        u"carta."_s,
    };
    // Paragraphs are separated by an empty line with CRLF line ends, with no line end before the
    // first or after the last.
    return paragraphs.join(u"\r\n\r\n"_s);
}

} // namespace EmployeeTexts
