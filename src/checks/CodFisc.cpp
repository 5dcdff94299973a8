#include "checks/CodFisc.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

frmCodFisc::frmCodFisc(QWidget *parent)
    : CheckWindow(parent, {u"frmCodFisc"_s, u" Controllo codice fiscale"_s, QColor(0x00, 0x80, 0x00),
                           u"Immettere il codice fiscale e premere il pulsante di controllo."_s,
                           u"txtCodFisc"_s, kCodFiscLength})
{
    connect(txtCodFisc(), &QLineEdit::textChanged, this, &frmCodFisc::txtCodFiscTyping);
}

void frmCodFisc::check()
{
    report(checkCodFisc(txtCodFisc()->text()),
           {u"Il codice fiscale digitato è VALIDO."_s, u"Attenzione: il codice fiscale digitato è ERRATO."_s,
            u"Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."_s});
}
