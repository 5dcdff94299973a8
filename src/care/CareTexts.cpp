#include "care/CareTexts.h"

using namespace Qt::StringLiterals;

namespace CareTexts {

QString verdictWord(AuditFinding::Kind kind)
{
    using Kind = AuditFinding::Kind;
    switch (kind) {
    case Kind::Wrong:
        return u"ERRATO"_s;
    case Kind::Length:
        return u"LUNGHEZZA"_s;
    case Kind::Differs:
        return u"DIVERSO"_s;
    case Kind::Duplicate:
        return u"DOPPIO"_s;
    case Kind::Unreadable:
        return u"ILLEGGIBILE"_s;
    case Kind::Earlier:
        return u"ANTERIORE"_s;
    }
    return {};
}

QString explanation(const AuditFinding &finding)
{
    using Kind = AuditFinding::Kind;
    switch (finding.kind) {
    case Kind::Wrong:
        return u"Il valore non supera il controllo."_s;
    case Kind::Length:
        return u"Il valore non ha la lunghezza richiesta."_s;
    case Kind::Differs:
        return u"Il codice fiscale indica invece %1."_s.arg(finding.detail);
    case Kind::Duplicate:
        return u"Lo stesso codice fiscale è nella scheda %1 (%2)."_s.arg(finding.otherRecord)
            .arg(finding.otherName);
    case Kind::Unreadable:
        return finding.field == EmployeeField::CodFisc
                   ? u"Dal codice fiscale non si leggono data e luogo di nascita."_s
                   : u"La data non si legge nella forma gg/mm/aaaa."_s;
    case Kind::Earlier:
        return u"La scadenza precede il rilascio (%1)."_s.arg(finding.detail);
    }
    return {};
}

} // namespace CareTexts

namespace CareTexts {

QString backupFailed(const QString &reason)
{
    return u"La copia di sicurezza non è stata fatta: %1."_s.arg(reason);
}

QString restoreFailed(const QString &reason)
{
    return u"Il ripristino non è stato fatto e i dati dell'installazione sono come prima: %1."_s.arg(reason);
}

QString restoreNotUndone(const QString &reason, const QString &folder)
{
    return u"Il ripristino si è interrotto (%1) e non tutti i dati di prima sono tornati al loro posto: "
           u"si trovano nella cartella %2."_s.arg(reason, folder);
}

QString noInstallation()
{
    return u"la cartella non contiene dati di Vallora"_s;
}

QString installationPresent()
{
    return u"la cartella contiene già i dati di un'installazione"_s;
}

QString damagedBackup(const QString &detail)
{
    return u"la copia di sicurezza è danneggiata (%1)"_s.arg(detail);
}

QString foreignEntry(const QString &entry)
{
    return u"la copia di sicurezza contiene «%1», che non è un dato di Vallora"_s.arg(entry);
}

QString archiveNotWhole()
{
    return u"l'archivio nella copia di sicurezza non è fatto di schede intere"_s;
}

QString zipNotZip()
{
    return u"non è un file zip"_s;
}

QString zipInconsistent()
{
    return u"l'indice del file zip non corrisponde al contenuto"_s;
}

QString zipCrc()
{
    return u"un file non supera il controllo CRC"_s;
}

QString zipTruncated()
{
    return u"il file zip è incompleto"_s;
}

QString zipCompressedData()
{
    return u"i dati compressi di un file non sono validi"_s;
}

QString zipOther(int code)
{
    return u"errore zip n. %1"_s.arg(code);
}

} // namespace CareTexts
