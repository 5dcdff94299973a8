/*
 * Sets up the codice fiscale window on CheckWindow and hands report the verdict of checkCodFisc on
 * the field's text, with the valid, wrong and length messages.
 */
#include "checks/CodFisc.h"

#include "checks/CheckTexts.h"
#include "platform/Palette.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

frmCodFisc::frmCodFisc(QWidget *parent)
    : CheckWindow(parent, {u"frmCodFisc"_s, CheckTexts::CodFisc::caption(), Palette::Green,
                           CheckTexts::CodFisc::prompt(), u"txtCodFisc"_s, kCodFiscLength})
{
    // Each change of the text runs trimUpperField on the field, through txtCodFiscTyping.
    connect(txtCodFisc(), &QLineEdit::textChanged, this, &frmCodFisc::txtCodFiscTyping);
}

void frmCodFisc::check()
{
    report(checkCodFisc(txtCodFisc()->text()),
           {CheckTexts::CodFisc::valid(), CheckTexts::CodFisc::wrong(), CheckTexts::CodFisc::length()});
}
