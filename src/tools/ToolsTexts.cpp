#include "tools/ToolsTexts.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace ToolsTexts {

QString caption()
{
    return u" Vallora - Strumenti"_s;
}

QString heading()
{
    return u"Strumenti"_s;
}

QString sectionsName()
{
    return u"Sezioni degli strumenti"_s;
}

QString ready()
{
    return u"Scegliere una sezione a sinistra."_s;
}

QString helpHint()
{
    return u"Visualizza la pagina della guida sensibile al contesto."_s;
}

QString closeHint()
{
    return u"Esci da questo ambiente di lavoro."_s;
}

namespace Badges {

QString section()
{
    return u"Tesserini in scadenza"_s;
}

QString daysCaption()
{
    return u"Tesserini che scadono entro:"_s;
}

QString daysSuffix()
{
    return u"giorni"_s;
}

QString refreshCommand()
{
    return u"Aggiorna"_s;
}

QString refreshHint()
{
    return u"Rilegge l'archivio e aggiorna la lista dei tesserini in scadenza."_s;
}

QString expiryColumn()
{
    return u"Scadenza"_s;
}

QString nameColumn()
{
    return u"Cognome e nome"_s;
}

QString numberColumn()
{
    return u"N."_s;
}

QString stateColumn()
{
    return u"Stato"_s;
}

QString expired(qint64 daysAgo)
{
    if (daysAgo == 1)
        return u"Scaduto ieri"_s;
    return u"Scaduto da %1 giorni"_s.arg(daysAgo);
}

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

QString allCommand()
{
    return u"Tutti"_s;
}

QString allHint()
{
    return u"Sceglie tutti i tesserini della lista."_s;
}

QString noneCommand()
{
    return u"Nessuno"_s;
}

QString noneHint()
{
    return u"Toglie la scelta da tutti i tesserini della lista."_s;
}

QString previewHint()
{
    return u"Anteprima dei tesserini scelti su fogli A4."_s;
}

QString printHint()
{
    return u"Stampa i tesserini scelti su fogli A4."_s;
}

QString calibrationHint()
{
    return u"Stampa una pagina di taratura per regolare i margini della stampante."_s;
}

QString count(qsizetype listed, qsizetype chosen, int days)
{
    const QString badges = listed == 1 ? u"1 tesserino scade"_s : u"%1 tesserini scadono"_s.arg(listed);
    const QString within = days == 1 ? u"entro 1 giorno"_s : u"entro %1 giorni"_s.arg(days);
    const QString picked = chosen == 1 ? u"1 scelto"_s : u"%1 scelti"_s.arg(chosen);
    return u"%1 %2 o sono già scaduti: %3."_s.arg(badges, within, picked);
}

QString noneListed(int days)
{
    return days == 1 ? u"Nessun tesserino scade entro 1 giorno."_s
                     : u"Nessun tesserino scade entro %1 giorni."_s.arg(days);
}

QString notRead()
{
    return u"L'archivio non è stato letto: la lista è vuota."_s;
}

QString noneChosen()
{
    return u"Nessun tesserino scelto.\r\n\r\nSpuntare nella lista i tesserini da stampare, oppure fare clic "
           u"su Tutti."_s;
}

} // namespace Badges

namespace Import {

QString section()
{
    return u"Importazione dipendenti"_s;
}

QString chooseCommand()
{
    return u"&Scegli il file..."_s;
}

QString chooseHint()
{
    return u"Sceglie il foglio di calcolo o il file CSV con i dipendenti da importare."_s;
}

QString noFile()
{
    return u"Nessun file scelto."_s;
}

QString dialogTitle()
{
    return u"Selezionare il file con i dipendenti da importare."_s;
}

QStringList dialogFilters()
{
    return {u"Fogli di calcolo e file di testo (*.xls *.htm *.html *.csv *.tsv *.txt)"_s,
            u"Tutti i file (*)"_s};
}

QString previewCaption()
{
    return u"&Anteprima delle schede da aggiungere:"_s;
}

QString problemsCaption()
{
    return u"&Problemi e avvisi:"_s;
}

QString importCommand()
{
    return u"&Importa"_s;
}

QString importHint()
{
    return u"Aggiunge all'archivio i dipendenti dell'anteprima."_s;
}

QString ready(qsizetype records)
{
    return records == 1 ? u"1 dipendente pronto per l'importazione."_s
                        : u"%1 dipendenti pronti per l'importazione."_s.arg(records);
}

QString problemsFound(qint64 problems)
{
    return problems == 1
               ? u"Un problema impedisce l'importazione: correggere il file e sceglierlo di nuovo."_s
               : u"%1 problemi impediscono l'importazione: correggere il file e sceglierlo di nuovo."_s.arg(
                     problems);
}

QString nothingToImport()
{
    return u"Il file non contiene dipendenti da importare."_s;
}

QString notice(const QString &text)
{
    return u"Avviso: "_s + text;
}

} // namespace Import

QString helpTitle()
{
    return u"Strumenti"_s;
}

QString helpText()
{
    return QStringList{
        u"La finestra degli strumenti raccoglie le funzioni di servizio di Vallora, divise in sezioni: si "
        u"sceglie la sezione nella lista a sinistra e si lavora nella parte destra della finestra."_s,
        u"La sezione Tesserini in scadenza elenca i dipendenti il cui tesserino scade entro il numero di "
        u"giorni indicato (30 se non si cambia), insieme a quelli già scaduti, in ordine di data di "
        u"scadenza. I tesserini scaduti sono segnati in rosso; una data di scadenza scritta in modo che non "
        u"si possa leggere compare in fondo alla lista, perché la si possa correggere nell'archivio."_s,
        u"Cambiato il numero di giorni, premere Invio o fare clic su Aggiorna. Nella lista si spuntano i "
        u"tesserini da rinnovare; Tutti e Nessuno mettono o tolgono la scelta a tutta la lista."_s,
        u"Anteprima mostra i tesserini scelti disposti su fogli A4, Stampa li manda alla stampante. Prima "
        u"di stampare su fogli di cartoncino conviene stampare la pagina di taratura, con Taratura, e "
        u"regolare i margini della stampante."_s,
        u"La sezione Importazione dipendenti aggiunge all'archivio i dipendenti di un foglio di calcolo: il "
        u"file dell'esportazione in Excel, anche dopo averlo modificato e salvato, oppure un file CSV. La "
        u"prima riga deve riportare i nomi delle colonne, come nell'esportazione. Scelto il file, "
        u"l'anteprima "
        u"mostra le schede come saranno salvate e l'elenco indica, con riga e colonna, ogni valore che non "
        u"si può salvare: corretto il file, lo si sceglie di nuovo. Importa aggiunge tutti i dipendenti in "
        u"una "
        u"volta sola, dopo una conferma; se qualcosa va storto non ne viene aggiunto nessuno."_s,
    }
        .join(u"\r\n\r\n"_s);
}

} // namespace ToolsTexts
