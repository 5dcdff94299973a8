/*
 * Builds the fixed Italian texts the archive code shows to users. Whole messages end with a full
 * stop. The reasons start in lower case with no final stop, so they can follow a file path or the
 * accessError heading. systemReason turns an errno number into one of these reasons by searching a
 * constant table, and names the bare number when the table has no row for it.
 */
#include "archive/ArchiveTexts.h"

#include <cerrno>

using namespace Qt::StringLiterals;

namespace ArchiveTexts {

QString accessError()
{
    // The paragraphs are separated by the same "\n\r\n\r" break that accessError(cause) puts
    // before the cause, so every block in the message is spaced alike.
    return u"Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
           u"Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma."_s;
}

QString busyError()
{
    return u"Attenzione: l'archivio è in uso da un'altra postazione.\n\r\n\r"
           u"Riprovare tra qualche istante."_s;
}

QString accessError(const QString &cause)
{
    // An empty cause gives the plain message, so the cause heading never appears with nothing
    // after it.
    if (cause.isEmpty())
        return accessError();
    // For example, cause "il disco è pieno" yields the plain message, a break, then "Causa
    // indicata dal sistema: il disco è pieno." with the stop added here, because reasons carry
    // none.
    return accessError() + u"\n\r\n\rCausa indicata dal sistema: "_s + cause + u'.';
}

QString emptyArchive()
{
    return u"L'archivio non contiene nessuna scheda."_s;
}

namespace {

// Pairs an error number with its text. The text is a UTF-16 literal, so the table stays constexpr
// and a QString is built only for the row that matches.
struct Reason
{
    int code;
    const char16_t *text;
};

// EAGAIN and EWOULDBLOCK are one number on the systems the program runs on,
// as are EDEADLK and EDEADLOCK; EOPNOTSUPP and ENOTSUP.
constexpr Reason kReasons[] = {
    {EPERM, u"operazione non consentita dal sistema"},
    {ENOENT, u"il file o la cartella non esiste"},
    {EIO, u"errore di lettura o scrittura sul disco"},
    {EBADF, u"il file non è aperto per questa operazione"},
    {EAGAIN, u"il file è momentaneamente bloccato da un altro programma"},
    {ENOMEM, u"memoria insufficiente"},
    {EACCES, u"accesso negato: mancano i permessi necessari"},
    {EBUSY, u"il file o il disco è occupato"},
    {EEXIST, u"esiste già un file con questo nome"},
    {EXDEV, u"il file non può essere spostato su un altro disco"},
    {ENOTDIR, u"una parte del percorso non è una cartella"},
    {EISDIR, u"è una cartella, non un file"},
    {EINVAL, u"il nome o l'operazione non è valido per il sistema"},
    {ENFILE, u"il sistema ha troppi file aperti"},
    {EMFILE, u"il programma ha troppi file aperti"},
    {ETXTBSY, u"il file è in uso da un programma in esecuzione"},
    {EFBIG, u"il file ha raggiunto la dimensione massima consentita"},
    {ENOSPC, u"il disco è pieno"},
    {EROFS, u"il disco è di sola lettura"},
    {EPIPE, u"il programma che riceveva i dati ha smesso di leggerli"},
    {ENAMETOOLONG, u"il nome del file è troppo lungo"},
    {ENOLCK, u"il sistema non permette di bloccare il file"},
    {ELOOP, u"il percorso contiene troppi collegamenti simbolici"},
    {ESTALE, u"il file sulla cartella di rete non è più disponibile"},
    {EDQUOT, u"è stato superato lo spazio su disco assegnato all'utente"},
    {ETIMEDOUT, u"la cartella di rete non ha risposto in tempo"},
    {EOPNOTSUPP, u"operazione non supportata dal disco o dalla cartella di rete"},
};

} // namespace

QString systemReason(int code)
{
    if (code == 0)
        return unspecifiedReason();
    // The table is searched in order and the first row with the number wins, so each number needs
    // exactly one row.
    for (const Reason &reason : kReasons) {
        if (reason.code == code)
            return QString::fromUtf16(reason.text);
    }
    // A number with no row, such as 123, gives "errore di sistema n. 123".
    return u"errore di sistema n. %1"_s.arg(code);
}

QString unspecifiedReason()
{
    return u"il sistema non ha indicato la causa"_s;
}

QString notRegularFile()
{
    return u"non è un file di dati ma una pipe, un dispositivo o un socket"_s;
}

QString sharedFilesBusy()
{
    return u"i file condivisi sono in uso da un'altra postazione"_s;
}

QString changeUnfinished(const QString &reason)
{
    // The reason goes inside the parentheses, usually already in fileReason form, so the file is
    // named there.
    return u"un ripristino interrotto non è stato portato a termine (%1)"_s.arg(reason);
}

QString fileReason(const QString &path, const QString &reason)
{
    // The path is used exactly as passed. The shown callers first convert it with
    // QDir::toNativeSeparators. For example, "/dati/x" and "il disco è pieno" give "/dati/x: il
    // disco è pieno".
    return path + u": "_s + reason;
}

QString registerNotWritten(const QString &reason)
{
    // The reason is expected as fileReason builds it, so the message names the register's path and
    // the system's cause together.
    return u"Attenzione: la modifica è stata salvata, ma il registro delle modifiche non è stato "
           u"aggiornato. Causa indicata dal sistema: %1"_s.arg(reason);
}

namespace DataFolders {

QString notFolder()
{
    return u"non è una cartella"_s;
}

QString unreachable()
{
    return u"la cartella non si trova (se è su un server, controlla che il computer sia collegato)"_s;
}

QString notAbsolute()
{
    return u"il percorso della cartella deve essere completo, a partire dalla radice"_s;
}

QString notWritable(const QString &reason)
{
    // Reads after the folder's name; the reason inside the parentheses is the system's reason for
    // the failed probe.
    return u"la cartella non può essere scritta (%1)"_s.arg(reason);
}

QString otherFiles()
{
    return u"la cartella contiene altri file ma non i dati di Vallora: scegli una cartella vuota, "
           u"o quella che contiene già i dati"_s;
}

QString noDeliveredStore()
{
    return u"manca il file della password consegnato con il programma: "
           u"si consiglia di reinstallare il software"_s;
}

} // namespace DataFolders

} // namespace ArchiveTexts
