#include "checks/PartitaIva.h"

#include "platform/TypingFilters.h"

#include <QKeyEvent>
#include <QLineEdit>

using namespace Qt::StringLiterals;

frmPartitaIva::frmPartitaIva(QWidget *parent)
    : CheckWindow(parent, {u"frmPartitaIva"_s, u" Controllo partita IVA"_s, QColor(0x46, 0x82, 0xB4),
                           u"Immettere il numero di partita IVA e premere il pulsante di controllo."_s,
                           u"txtPartitaIva"_s, kPartitaIvaLength})
{
}

bool frmPartitaIva::txtPartitaIvaKeyDown(QKeyEvent *key)
{
    return TypingFilters::partitaIvaKey(key->key(), key->text()) == TypingFilters::KeyVerdict::Swallow;
}

void frmPartitaIva::check()
{
    const PartitaIvaVerdict verdict = checkPartitaIva(txtPartitaIva()->text());
    report(
        verdict.verdict,
        {u"Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' stato rilasciato dall'Ufficio IVA del "
         u"Comune di "_s +
             verdict.office + u"."_s,
         u"Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\nNon è quindi possibile "
         u"fornire "
         u"informazioni relative all'Ufficio IVA che lo ha rilasciato."_s,
         u"Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."_s});
}
