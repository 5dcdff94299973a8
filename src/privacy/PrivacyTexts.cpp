#include "privacy/PrivacyTexts.h"

using namespace Qt::StringLiterals;

namespace PrivacyTexts {

namespace {

QString erasedPrefix()
{
    return u"Scheda cancellata il "_s;
}

} // namespace

QString erasedName(QDate day)
{
    return erasedPrefix() + day.toString(u"dd/MM/yyyy"_s);
}

bool isErasedName(const QString &name)
{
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

} // namespace PrivacyTexts
