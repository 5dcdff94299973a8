/*
 * Supplies the application's user-facing Italian texts, grouped by window into nested namespaces:
 * login, password change, launcher, help, information, first start and splash. Most functions
 * return a fixed literal. A few join a literal with a value from Maker, or put a caller's detail
 * into a template through arg. Nothing is shared between calls except the launcher's help
 * paragraphs, which are built once, so callers may ask for any text in any order. Every caption in
 * this file begins with a space, which is part of the returned string.
 */
#include "app/AppTexts.h"

#include "app/Maker.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace AppTexts {

namespace Login {

// The leading space belongs to the caption string itself, as in each caption function below.
QString caption()
{
    return u" Vallora - Autenticazione"_s;
}

QString prompt()
{
    return u"Immetti la password e premi OK."_s;
}

QString changePasswordCommand()
{
    return u"Cambia password"_s;
}

QString okCommand()
{
    return u"OK"_s;
}

QString exitCommand()
{
    return u"Esci"_s;
}

QString wrongPassword()
{
    return u"Attenzione: password errata."_s;
}

// The same advice to reinstall closes PasswordChange::changeError, so the two messages read alike.
QString readError()
{
    return u"Attenzione: si è verificato un errore durante la procedura di lettura della "
           u"password. Si consiglia di reinstallare il software."_s;
}

} // namespace Login

namespace PasswordChange {

QString caption()
{
    return u" Cambia password"_s;
}

QString oldPasswordCaption()
{
    return u"Vecchia password:"_s;
}

QString newPasswordCaption()
{
    return u"Nuova password:"_s;
}

QString confirmationCaption()
{
    return u"Conferma nuova password:"_s;
}

QString okCommand()
{
    return u"OK"_s;
}

QString closeCommand()
{
    return u"Chiudi"_s;
}

QString wrongOldPassword()
{
    return u"Attenzione: vecchia password errata."_s;
}

QString notConfirmed()
{
    return u"Attenzione: la nuova password non è stata confermata correttamente. E' necessario "
           u"reinserire entrambi i valori."_s;
}

// The limits quoted here, 255 characters and no symbols such as the euro sign, are only words in
// the message; this function checks nothing.
QString cannotBeStored()
{
    return u"Attenzione: la nuova password non può essere memorizzata. Usare al massimo 255 "
           u"caratteri, senza simboli speciali come €."_s;
}

QString changed()
{
    return u"Modifica della password completata con successo."_s;
}

QString changeError()
{
    return u"Attenzione: si è verificato un errore durante la procedura di modifica della "
           u"password. Si consiglia di reinstallare il software."_s;
}

} // namespace PasswordChange

namespace Launcher {

QString caption()
{
    return u" Vallora"_s;
}

QString informationTip()
{
    return u"Informazioni su Vallora"_s;
}

QString helpTip()
{
    return u"Guida"_s;
}

QString staffTip()
{
    return u"Archivio dipendenti"_s;
}

QString exportTip()
{
    return u"Esportazione in Excel"_s;
}

QString badgesTip()
{
    return u"Stampa tesserini"_s;
}

// Returns Maker::website unchanged, so the tooltip shows exactly that string.
QString websiteTip()
{
    return Maker::website();
}

QString copyrightTip()
{
    return u"© "_s + Maker::name();
}

QString exitTip()
{
    return u"Esci"_s;
}

QString toolsName()
{
    return u"Strumenti"_s;
}

// The shortcut in parentheses is written out again here, not taken from toolsKey, so the two
// strings must be changed together to stay in agreement.
QString toolsTip()
{
    return u"Strumenti (Alt+S)"_s;
}

QString toolsKey()
{
    return u"Alt+S"_s;
}

QString helpTitle()
{
    return u"Uno sguardo a Vallora"_s;
}

// One paragraph per subject.
QString helpText()
{
    // The list is a function-local static, built on the first call and kept for the program's
    // lifetime; C++ makes that first initialization thread-safe. Literals that break mid-sentence
    // are adjacent literals, so each pair joins into one paragraph, and the trailing spaces keep
    // the words apart.
    static const QStringList paragraphs = {
        u"Vallora è il software pensato per le aziende di ogni tipo che vogliono tenere l'archivio dei "
        u"propri "
        u"dipendenti e stampare i tesserini di riconoscimento. Ogni tesserino riporta il nome e la foto del "
        u"dipendente, il reparto e la qualifica, insieme al nome, al logo, all'indirizzo, ai recapiti e alle "
        u"note "
        u"dell'azienda. Con Vallora si tiene traccia di tutto il personale, dei suoi dati anagrafici e dei "
        u"lavori "
        u"svolti."_s,

        u"L'applicazione Archivio Dipendenti conserva per ogni dipendente cognome e nome, sesso, data e "
        u"luogo di "
        u"nascita, cittadinanza, indirizzo di residenza, città, CAP e nazione, codice fiscale, stato civile, "
        u"partita IVA, titolo di studio, lingue conosciute, e-mail, telefono di casa e cellulare, qualifica, "
        u"reparto, data di rilascio e di scadenza del tesserino, mansioni, IBAN, data di assunzione, "
        u"retribuzione "
        u"e note. A ogni scheda si può associare una foto in formato JPEG o bitmap, che viene adattata "
        u"automaticamente alla cornice dell'anteprima e si può vedere a grandezza naturale facendo clic "
        u"sull'icona della lente."_s,

        u"L'archivio diventa così lo storico di tutte le persone che lavorano o hanno lavorato in azienda. "
        u"Tra le "
        u"funzioni avanzate ci sono l'invio di un'e-mail al dipendente e il controllo del codice fiscale, "
        u"della "
        u"partita IVA e dell'IBAN. Lo scopo principale dell'archivio resta però quello di conservare i dati "
        u"che "
        u"vengono stampati sui tesserini."_s,

        u"Per inserire una nuova scheda fare clic su Nuovo, compilare i campi, caricare la foto e fare clic "
        u"su "
        u"Salva. I campi obbligatori sono cognome e nome, sesso, reparto, qualifica, data di rilascio e data "
        u"di "
        u"scadenza del tesserino. Per modificare una scheda, trovarla con le frecce di scorrimento o con la "
        u"ricerca, cambiare i dati e fare clic su Salva."_s,

        u"Il pulsante Duplica crea una nuova scheda a partire da quella visualizzata: è comodo quando si "
        u"devono "
        u"inserire dipendenti con dati molto simili, per esempio dello stesso reparto e con la stessa "
        u"qualifica."_s,

        u"La foto si può scattare anche con una webcam: fare clic su Accendi webcam, poi su Cattura foto, "
        u"importare la foto nella scheda e infine fare clic su Salva."_s,

        u"Con l'icona dello zoom la foto si vede a tutto schermo. Per ritoccare una foto basta salvarla su "
        u"disco, modificarla con un programma di grafica e ricaricarla con il pulsante Carica; allo stesso "
        u"modo "
        u"si carica una foto JPEG scattata con una fotocamera digitale."_s,

        u"Il pulsante Slide Show mostra a tutto schermo, una dopo l'altra, le foto di tutti i dipendenti, "
        u"cambiando foto ogni sei secondi e ricominciando dalla prima dopo l'ultima. Per terminare basta "
        u"fare "
        u"clic in un punto qualsiasi dello schermo."_s,

        u"La ricerca trova le schede usando uno o più filtri contemporaneamente, per esempio il reparto, la "
        u"qualifica o le lingue conosciute."_s,

        u"Con Allega file si possono collegare a ogni dipendente fino a tre file di qualsiasi tipo, per "
        u"esempio "
        u"la scansione di un documento d'identità o il contratto firmato, ciascuno con una descrizione. I "
        u"file "
        u"allegati si aprono in qualsiasi momento con il pulsante Apri."_s,

        u"Dopo aver salvato la scheda, il pulsante Lavori svolti apre il registro delle attività del "
        u"dipendente, "
        u"dove si inseriscono o si modificano, per ogni attività, la data, il tipo di lavoro, il luogo, "
        u"l'orario di lavoro e il totale delle ore. Il pulsante Stampa riepilogo stampa l'elenco delle "
        u"attività."_s,

        u"Ogni scheda dipendente si può vedere in anteprima e stampare."_s,

        u"L'applicazione Esportazione in Excel esporta i dati di testo dell'archivio in un foglio di lavoro "
        u"in "
        u"formato XLS, che si apre con qualsiasi programma in grado di leggere i file XLS."_s,

        u"Per esportare, aprire la finestra con la griglia dei dati e fare clic sull'icona del foglio di "
        u"calcolo: il file XLS viene creato immediatamente e, rispondendo sì alla domanda che segue, si può "
        u"aprire subito."_s,

        u"Il file esportato si può poi salvare in qualsiasi cartella del disco e con qualsiasi nome."_s,

        u"L'applicazione Stampa Tesserini serve a stampare i tesserini e a inserire i dati e il logo "
        u"dell'azienda. Il dipendente si sceglie con le frecce di scorrimento delle schede oppure con la "
        u"ricerca "
        u"del pulsante Importa. Per cambiare il logo o i dati dell'azienda basta fare clic su di essi; dati "
        u"e "
        u"logo vengono salvati automaticamente quando si esce dalla finestra dei tesserini."_s,

        u"Ogni tesserino riporta i dati e il logo dell'azienda, il cognome e il nome del dipendente, la "
        u"foto, la "
        u"qualifica, il reparto, la data di rilascio e quella di scadenza e, in basso, le note. I dati "
        u"dell'azienda restano memorizzati da un utilizzo all'altro del programma."_s,

        u"I margini di stampa superiore e sinistro si regolano per qualsiasi stampante, così da stampare su "
        u"tessere di plastica del formato di una carta di credito, su fogli A4 o su cartoncini di piccolo "
        u"formato. Prima di stampare si può vedere l'anteprima del tesserino."_s,

        u"La foto del tesserino è quella memorizzata nella scheda del dipendente. Conviene usare foto con le "
        u"proporzioni della cornice del tesserino, cioè in verticale: in stampa vengono comunque adattate "
        u"alla "
        u"cornice."_s,

        u"Vallora si può usare anche in una rete locale, per condividere gli archivi fra più postazioni di "
        u"lavoro."_s,

        u"L'accesso al programma è protetto da una password, che si può cambiare in qualsiasi momento con il "
        u"pulsante Cambia password della finestra di accesso. Al primo accesso digitare la password "
        u"vallora."_s,

        u"Vallora funziona anche da una chiavetta USB: basta copiarvi la cartella del programma. Copiare la "
        u"cartella è anche il modo più rapido per fare una copia di sicurezza di tutti gli archivi."_s,

        u"In conclusione, Vallora è uno strumento rapido e facile da imparare per conservare lo storico del "
        u"personale e delle sue attività e per stampare tesserini con foto."_s,
    };
    // Separates the 23 paragraphs with a blank line written as CR LF twice, giving 22 separators
    // and none at the start or end.
    return paragraphs.join(u"\r\n\r\n"_s);
}

} // namespace Launcher

namespace Help {

QString caption()
{
    return u" Guida all'utilizzo del software"_s;
}

QString topicPlaceholder()
{
    return u"Argomento della guida."_s;
}

QString pdfLink()
{
    return u"Visualizza guida in formato PDF"_s;
}

QString closeCommand()
{
    return u"Chiudi"_s;
}

} // namespace Help

namespace Information {

QString caption()
{
    return u" Informazioni su Vallora"_s;
}

QString closeCommand()
{
    return u"Chiudi"_s;
}

QString emailLink()
{
    // Returns Maker::email unchanged; emailSubject and emailBody give the subject and opening line
    // that go with it.
    return Maker::email();
}

QString emailSubject()
{
    return u"Software Vallora"_s;
}

QString emailBody()
{
    return u"Salve, desidererei avere le seguenti informazioni sul software in oggetto:"_s;
}

} // namespace Information

namespace FirstStart {

QString caption()
{
    return u" Vallora - Cartella dei dati"_s;
}

QString explanation()
{
    return u"Vallora non sa ancora dove tenere i suoi dati: l'archivio dei dipendenti, le foto, i lavori "
           u"svolti, i documenti allegati e la password.\n\n"
           u"Se è il primo computer dell'ufficio che usa Vallora, crea un nuovo archivio. Se un altro "
           u"computer usa già Vallora, scegli la cartella condivisa che contiene i suoi dati: tutti i "
           u"computer che la usano vedono le stesse schede."_s;
}

// The detail goes between the colon and the closing full stop, so it should carry no full stop of
// its own: "disco pieno" gives "La cartella dei dati non si può usare: disco pieno.".
QString problem(const QString &detail)
{
    return u"La cartella dei dati non si può usare: %1."_s.arg(detail);
}

// In Qt labels the ampersand marks the following letter as the keyboard mnemonic, here N;
// existingFolderCommand marks C, so the two commands do not clash.
QString newArchiveCommand()
{
    return u"&Nuovo archivio in Documenti"_s;
}

// The folder is inserted exactly as passed, with no quoting or shortening, so a long path makes a
// long hint.
QString newArchiveHint(const QString &folder)
{
    return u"Crea un archivio vuoto nella cartella %1"_s.arg(folder);
}

QString existingFolderCommand()
{
    return u"&Cartella esistente..."_s;
}

// Unlike newArchiveHint this takes no folder, because the folder is not known until the user has
// chosen it.
QString existingFolderHint()
{
    return u"Scegli la cartella che contiene già i dati di Vallora, anche su un server"_s;
}

QString exitCommand()
{
    return u"Esci"_s;
}

QString chooseFolderTitle()
{
    return u"Scegli la cartella dei dati di Vallora"_s;
}

// Same pattern as problem: the detail fills %1 before the closing full stop, so "sola lettura"
// gives "La cartella scelta non può contenere i dati di Vallora: sola lettura.".
QString refused(const QString &detail)
{
    return u"La cartella scelta non può contenere i dati di Vallora: %1."_s.arg(detail);
}

// Words the case where the folder is ready but the choice was not saved for the next start; the
// reason fills %1 before the final full stop.
QString notRemembered(const QString &reason)
{
    return u"La cartella dei dati è pronta, ma la scelta non è stata ricordata per il prossimo avvio: %1."_s
        .arg(reason);
}

} // namespace FirstStart

namespace Splash {

// Built from Maker's product and name with the same leading space as the other captions: a product
// "P" and a name "N" give " P - © N".
QString caption()
{
    return u' ' + Maker::product() + u" - © "_s + Maker::name();
}

QString websiteLink()
{
    // Same value as Launcher::websiteTip, since both return Maker::website.
    return Maker::website();
}

QString closeCommand()
{
    return u"Chiudi"_s;
}

} // namespace Splash

} // namespace AppTexts
