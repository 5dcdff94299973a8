#include "archive/ArchiveTexts.h"

using namespace Qt::StringLiterals;

namespace ArchiveTexts {

QString accessError()
{
    return u"Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
           u"Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma."_s;
}

QString accessError(const QString &cause)
{
    if (cause.isEmpty())
        return accessError();
    return accessError() + u"\n\r\n\rCausa indicata dal sistema: "_s + cause + u'.';
}

QString emptyArchive()
{
    return u"L'archivio non contiene nessuna scheda."_s;
}

} // namespace ArchiveTexts
