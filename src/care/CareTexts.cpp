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
