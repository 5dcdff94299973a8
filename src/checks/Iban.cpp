#include "checks/Iban.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

frmIban::frmIban(QWidget *parent)
    : CheckWindow(parent,
                  {u"frmIban"_s, u" Controllo IBAN"_s, QColor(0x46, 0x82, 0xB4),
                   u"Immettere l'IBAN e premere il pulsante di controllo."_s, u"txtIban"_s, kIbanLength})
{
    connect(txtIban(), &QLineEdit::textChanged, this, &frmIban::txtIbanTyping);
}

void frmIban::check()
{
    report(checkIban(txtIban()->text()),
           {u"L'IBAN digitato è VALIDO."_s, u"Attenzione: l'IBAN digitato è ERRATO!"_s,
            u"Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."_s});
}
