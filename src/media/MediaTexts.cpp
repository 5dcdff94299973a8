/*
 * Fixed Italian texts for the attachments, webcam, zoom and slideshow windows, grouped by window
 * in nested namespaces. Each function builds and returns a new string.
 */
#include "media/MediaTexts.h"

using namespace Qt::StringLiterals;

namespace MediaTexts {

namespace {

// "1°", "2°", "3°" for slots 0 to 2.
QString ordinal(int slot)
{
    return QString::number(slot + 1) + u'\u00B0';
}

} // namespace

namespace Attachments {

QString caption()
{
    // The leading blank is part of the caption; the heading trims it before drawing.
    return u" Allega file"_s;
}

QString fileCaption(int slot)
{
    return u"Nome %1 file allegato:"_s.arg(ordinal(slot));
}

QString descriptionCaption(int slot)
{
    return u"Descrizione %1 file allegato:"_s.arg(ordinal(slot));
}

QString browse()
{
    return u"Sfoglia..."_s;
}

QString open()
{
    return u"Apri"_s;
}

QString cancel()
{
    return u"Annulla"_s;
}

QString apply()
{
    return u"Applica e chiudi"_s;
}

QString clearHint()
{
    return u"Togli il file allegato"_s;
}

QString dialogTitle()
{
    return u"Selezionare il file da allegare:"_s;
}

QString dialogFilter()
{
    // Written in the file dialog's "description (pattern)" form, with one pattern matching every
    // name.
    return u"Tutti i file (*.*)"_s;
}

QString overwriteQuestion()
{
    // "\r\n\r\n" puts an empty line between the warning and the question.
    return u"Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso nome.\r\n\r\n"
           u"Si vuole sovrascrivere il file esistente?"_s;
}

QString copyFailed(const QString &reason)
{
    // A full stop follows the reason, so a reason ending in its own full stop shows two.
    return u"Attenzione: non è stato possibile copiare il file nella cartella dei documenti allegati.\r\n\r\n"_s +
           reason + u'.';
}

} // namespace Attachments

namespace WebCam {

QString caption()
{
    return u" Cattura foto con webcam"_s;
}

QString switchOn()
{
    return u"Accendi webcam"_s;
}

QString switchOff()
{
    return u"Spegni webcam"_s;
}

QString capture()
{
    return u"Cattura foto"_s;
}

QString saveFrame()
{
    return u"Salva foto su disco"_s;
}

QString importPhoto()
{
    return u"Importa foto in scheda"_s;
}

QString close()
{
    return u"Annulla"_s;
}

QString dialogTitle()
{
    return u"Selezionare la cartella in cui si desidera salvare il file Jpeg."_s;
}

QString dialogFilter()
{
    return u"File Jpeg (*.jpg)"_s;
}

QString proposedName()
{
    // The name offered by default when the user saves a frame.
    return u"Foto.jpg"_s;
}

} // namespace WebCam

namespace Zoom {

QString caption()
{
    return u" Fai clic sulla foto per chiudere questa finestra"_s;
}

} // namespace Zoom

namespace Slideshow {

QString caption()
{
    return u" Slide show foto dipendenti"_s;
}

QString emptyArchive()
{
    // Shown instead of the slideshow when the archive has no record.
    return u"L'archivio non contiene nessuna scheda."_s;
}

} // namespace Slideshow

} // namespace MediaTexts
