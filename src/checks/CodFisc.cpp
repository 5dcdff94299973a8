#include "checks/CodFisc.h"

#include "checks/CheckTexts.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

frmCodFisc::frmCodFisc(QWidget *parent)
    : CheckWindow(parent, {u"frmCodFisc"_s, CheckTexts::CodFisc::caption(), QColor(0x00, 0x80, 0x00),
                           CheckTexts::CodFisc::prompt(), u"txtCodFisc"_s, kCodFiscLength})
{
    connect(txtCodFisc(), &QLineEdit::textChanged, this, &frmCodFisc::txtCodFiscTyping);
}

void frmCodFisc::check()
{
    report(checkCodFisc(txtCodFisc()->text()),
           {CheckTexts::CodFisc::valid(), CheckTexts::CodFisc::wrong(), CheckTexts::CodFisc::length()});
}
