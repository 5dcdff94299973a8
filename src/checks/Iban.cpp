/*
 * Sets up the IBAN window on CheckWindow and hands report the verdict of checkIban on the field's
 * text, with its three messages.
 */
#include "checks/Iban.h"

#include "checks/CheckTexts.h"
#include "platform/Palette.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

frmIban::frmIban(QWidget *parent)
    : CheckWindow(parent, {u"frmIban"_s, CheckTexts::Iban::caption(), Palette::SteelBlue,
                           CheckTexts::Iban::prompt(), u"txtIban"_s, kIbanLength})
{
    // Each change of the text runs trimUpperField on the field, through txtIbanTyping.
    connect(txtIban(), &QLineEdit::textChanged, this, &frmIban::txtIbanTyping);
}

void frmIban::check()
{
    report(checkIban(txtIban()->text()),
           {CheckTexts::Iban::valid(), CheckTexts::Iban::wrong(), CheckTexts::Iban::length()});
}
