/*
 * Sets up the partita IVA window on CheckWindow. It has no textChanged handler: fieldKeyDown sends
 * each key to TypingFilters::partitaIvaKey instead.
 */
#include "checks/PartitaIva.h"

#include "checks/CheckTexts.h"
#include "platform/Palette.h"
#include "platform/TypingFilters.h"

#include <QKeyEvent>
#include <QLineEdit>

using namespace Qt::StringLiterals;

frmPartitaIva::frmPartitaIva(QWidget *parent)
    : CheckWindow(parent, {u"frmPartitaIva"_s, CheckTexts::PartitaIva::caption(), Palette::SteelBlue,
                           CheckTexts::PartitaIva::prompt(), u"txtPartitaIva"_s, kPartitaIvaLength})
{
}

bool frmPartitaIva::txtPartitaIvaKeyDown(QKeyEvent *key)
{
    // The key has no effect only when the filter's verdict for its code and text is Swallow.
    return TypingFilters::partitaIvaKey(key->key(), key->text()) == TypingFilters::KeyVerdict::Swallow;
}

void frmPartitaIva::check()
{
    const PartitaIvaVerdict verdict = checkPartitaIva(txtPartitaIva()->text());
    // The valid message is built with verdict.office, the office that issued the number.
    report(verdict.verdict, {CheckTexts::PartitaIva::valid(verdict.office), CheckTexts::PartitaIva::wrong(),
                             CheckTexts::PartitaIva::length()});
}
