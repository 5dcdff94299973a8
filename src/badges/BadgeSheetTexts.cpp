/*
 * Returns the texts of the badge sheets and the calibration page. Each is a fixed string, except
 * the instructions, which fill in where the cross belongs, and the failure message, which is the
 * single badge's own.
 */
#include "badges/BadgeSheetTexts.h"

#include "badges/BadgeTexts.h"

using namespace Qt::StringLiterals;

namespace BadgeSheetTexts {

QString sheetName()
{
    return u"Tesserini"_s;
}

QString calibrationName()
{
    return u"Prova dei margini del tesserino"_s;
}

QString calibrationInstructions(const QString &top, const QString &left)
{
    return u"Misurare il centro della croce dai bordi del foglio: deve stare a %1 mm dall'alto e a %2 mm "
           u"da sinistra. Togliere dai margini i mm in più, aggiungere quelli in meno."_s.arg(top, left);
}

// The label is the bare number of millimetres, with no unit.
QString rulerLabel(int millimetres)
{
    return QString::number(millimetres);
}

QString noBadges()
{
    return u"Nessuna scheda scelta per la stampa dei tesserini."_s;
}

QString printFailed()
{
    return BadgeTexts::printFailed();
}

} // namespace BadgeSheetTexts
