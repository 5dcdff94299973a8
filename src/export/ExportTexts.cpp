/*
 * Supplies the export window's fixed Italian texts: its caption, the grid's column headers, the
 * command hints, the messages of the export and the help text. Most functions return a single
 * literal; columnHeader picks from a table of 26, and helpText joins paragraphs.
 */
#include "export/ExportTexts.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace ExportTexts {

QString caption()
{
    return u" Vallora - Esportazione in Excel"_s;
}

QString columnHeader(int column)
{
    // Indexed like ExportGrid::kColumns: entry 0 heads the record number, and entries 1 to 25 head
    // the fields.
    static const char16_t *const headers[26] = {
        u"N.",
        u"Cognome e nome",
        u"Data nascita",
        u"Cittadinanza",
        u"Luogo nascita",
        u"Indirizzo",
        u"Città",
        u"CAP",
        u"Nazione",
        u"Codice fiscale",
        u"Stato civile",
        u"Partita IVA",
        u"Titolo di studio",
        u"Lingue conosciute",
        u"E-mail",
        u"Tel. casa",
        u"Tel. cellulare",
        u"Qualifica",
        u"Reparto",
        u"Data rilascio",
        u"Data scadenza",
        u"Mansioni",
        u"IBAN",
        u"Data assunzione",
        u"Retribuzione",
        u"Note",
    };
    // Outside 0 to 25 the result is a null string, which headerData passes on as the header.
    return column >= 0 && column < 26 ? QString::fromUtf16(headers[column]) : QString();
}

QString ready()
{
    return u"Pronto per esportare l'archivio in Excel..."_s;
}

QString exportHint()
{
    return u"Esporta l'archivio in formato Microsoft Excel."_s;
}

QString helpHint()
{
    return u"Visualizza la pagina della guida sensibile al contesto."_s;
}

QString gridName()
{
    return u"Archivio dipendenti"_s;
}

QString closeHint()
{
    return u"Esci da questo ambiente di lavoro."_s;
}

QString confirmExport()
{
    // The "\r\n\r\n" leaves an empty line between the two parts of the message.
    return u"L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede "
           u"presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?"_s;
}

QString confirmOpen()
{
    return u"Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?"_s;
}

QString exportFailed()
{
    return u"Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
           u"Accertarsi che il file di Excel non sia già aperto."_s;
}

QString helpTitle()
{
    return u"Esportazione archivio dipendenti in Microsoft Excel."_s;
}

QString helpText()
{
    // Three paragraphs, with an empty line between each pair.
    return QStringList{
        u"La funzione di esportazione scrive i dati testuali dell'archivio dipendenti in un foglio di "
        u"lavoro di Microsoft Excel, che può essere aperto da qualsiasi programma in grado di gestire i "
        u"file XLS, come ad esempio Open Office, Libre Office o Microsoft Office."_s,
        u"Dopo aver aperto la finestra con la griglia dei dati è sufficiente fare clic sull'icona di "
        u"Excel: viene creato all'istante un file XLS con le schede dei dipendenti, che può essere aperto "
        u"subito rispondendo sì alla domanda che segue."_s,
        u"A quel punto non resta che salvare il file sul disco con il nome che si preferisce."_s,
    }
        .join(u"\r\n\r\n"_s);
}

QString banner()
{
    // Used as the accessible name of the banner picture.
    return u"Esportazione archivio dipendenti in Excel"_s;
}

} // namespace ExportTexts
