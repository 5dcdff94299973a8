#include "archive/ArchiveTexts.h"

#include "archive/RecordFile.h"

using namespace Qt::StringLiterals;

namespace ArchiveTexts {

QString accessError()
{
    return u"Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
           u"Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma."_s;
}

QString busyError()
{
    return u"Attenzione: l'archivio è in uso da un'altra postazione.\n\r\n\r"
           u"Riprovare tra qualche istante."_s;
}

QString openError(const RecordFile &file)
{
    return file.isBusy() ? busyError() : accessError();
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
