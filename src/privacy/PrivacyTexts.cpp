/*
 * Each function returns one fixed Italian text, or fills its placeholders with QString::arg;
 * nothing is stored, so they can be called in any order. The erased-name prefix lives in a single
 * private function so that the name an erasure writes and the test that recognises it always
 * agree.
 */
#include "privacy/PrivacyTexts.h"

using namespace Qt::StringLiterals;

namespace PrivacyTexts {

namespace {

QString erasedPrefix()
{
    return u"Scheda cancellata il "_s;
}

} // namespace

// The day is written as dd/MM/yyyy after the prefix.
QString erasedName(QDate day)
{
    return erasedPrefix() + day.toString(u"dd/MM/yyyy"_s);
}

bool isErasedName(const QString &name)
{
    // Only the prefix is tested, so any date, or any other text, after it still counts as erased.
    return name.startsWith(erasedPrefix());
}

QString notErased(const QString &reason)
{
    return u"I dati non sono stati cancellati.\n\r\n\rCausa indicata dal sistema: %1."_s.arg(reason);
}

QString noRecord(qint64 number)
{
    return u"L'archivio non contiene la scheda n. %1."_s.arg(number);
}

QString photoWord()
{
    return u"Foto"_s;
}

QString workLogWord()
{
    return u"Lavori svolti"_s;
}

QString attachmentsWord()
{
    return u"Allegati"_s;
}

QString deadlinesWord()
{
    return u"Scadenze"_s;
}

QString erasureKind()
{
    return u"Cancellazione dei dati personali"_s;
}

QString sheetEntry()
{
    return u"Scheda.pdf"_s;
}

QString rowEntry()
{
    return u"Scheda.xls"_s;
}

QString photoEntry()
{
    return u"Foto.jpg"_s;
}

QString workLogEntry()
{
    return u"Lavori_svolti.pdf"_s;
}

QString deadlinesEntry()
{
    return u"Scadenze.txt"_s;
}

QString attachmentsFolder()
{
    return u"Allegati"_s;
}

QString readmeEntry()
{
    return u"Leggimi.txt"_s;
}

// The multi-argument arg fills %1 to %4 in one pass, so a name holding "%2" is not filled again;
// day and time both come from made.
QString readmeHeading(const QString &name, qint64 number, const QDateTime &made)
{
    return u"Dati conservati su %1 (scheda n. %2), raccolti il %3 alle %4."_s.arg(
        name, QString::number(number), made.toString(u"dd/MM/yyyy"_s), made.toString(u"HH:mm"_s));
}

QString readmeHolds()
{
    return u"Questo file compresso contiene:"_s;
}

QString sheetAbout()
{
    return u"la scheda del dipendente, come la stampa il programma"_s;
}

QString rowAbout()
{
    return u"la scheda come riga di foglio di calcolo, con la riga delle intestazioni"_s;
}

QString photoAbout()
{
    return u"la foto"_s;
}

QString workLogAbout()
{
    return u"l'elenco dei lavori svolti, come lo stampa il programma"_s;
}

QString changesEntry()
{
    return u"Registro_modifiche.txt"_s;
}

QString changesAbout()
{
    return u"chi ha modificato la scheda e quando, con i nomi dei campi cambiati (mai i valori)"_s;
}

QString changesHeading(const QString &name)
{
    return u"Modifiche dei dati di %1"_s.arg(name);
}

// The placeholders are filled as when, kind, user, computer, not in the parameters' order.
QString changeLine(const QString &when, const QString &computer, const QString &user, const QString &kind,
                   const QString &fields)
{
    QString line = u"%1  %2 (%3, computer %4)"_s.arg(when, kind, user, computer);
    // A colon and the list of fields are added only when fields is non-empty, so a change naming
    // no fields ends after the parenthesis.
    if (!fields.isEmpty())
        line += u": "_s + fields;
    return line;
}

QString changesLeftOut(const QString &reason)
{
    return u"il registro delle modifiche, che non si legge: %1"_s.arg(reason);
}

QString deadlinesAbout()
{
    return u"le scadenze, con quelle rinnovate"_s;
}

QString attachmentAbout()
{
    return u"un documento allegato alla scheda"_s;
}

QString readmeLeftOut()
{
    return u"Non è stato possibile includere:"_s;
}

QString deadlinesHeading(const QString &name)
{
    return u"Scadenze di %1"_s.arg(name);
}

QString deadlineType(const QString &type)
{
    return u"Tipo: %1"_s.arg(type);
}

QString deadlineDone(const QString &date)
{
    return u"Eseguita il: %1"_s.arg(date);
}

QString deadlineExpiry(const QString &date)
{
    return u"Scadenza: %1"_s.arg(date);
}

QString deadlineState(const QString &state, const QString &status)
{
    // With an empty status the parentheses are left out entirely.
    return status.isEmpty() ? u"Stato: %1"_s.arg(state) : u"Stato: %1 (%2)"_s.arg(state, status);
}

QString deadlineNote(const QString &note)
{
    return u"Nota: %1"_s.arg(note);
}

QString exportFailed(const QString &reason)
{
    return u"I dati della persona non sono stati esportati: %1."_s.arg(reason);
}

QString noSuchRecord(qint64 number, qint64 count)
{
    // The chained arg first fills %1 with number, then %2 with count; numbers hold no '%', so the
    // second call can't hit text from the first.
    return u"la scheda n. %1 non c'è, l'archivio ne ha %2"_s.arg(number).arg(count);
}

QString zipNotWritten(const QString &reason)
{
    return u"il file compresso non è stato scritto (%1)"_s.arg(reason);
}

QString photoLeftOut(const QString &reason)
{
    return u"la foto, che non si legge: %1"_s.arg(reason);
}

QString workLogLeftOut(const QString &reason)
{
    return u"i lavori svolti, che non si leggono: %1"_s.arg(reason);
}

QString deadlinesLeftOut(const QString &reason)
{
    return u"le scadenze, che non si leggono: %1"_s.arg(reason);
}

QString attachmentMissing(const QString &name)
{
    // The name is set between « and » so that spaces in it stay readable; the same holds for the
    // other two attachment texts below.
    return u"l'allegato «%1», che non è nella cartella dei documenti allegati"_s.arg(name);
}

QString attachmentLeftOut(const QString &name, const QString &reason)
{
    return u"l'allegato «%1», che non si legge: %2"_s.arg(name, reason);
}

QString attachmentNotInFolder(const QString &name)
{
    return u"l'allegato «%1», che non è il nome di un file della cartella dei documenti allegati"_s.arg(name);
}

} // namespace PrivacyTexts
