// The information window frmInfo: who makes Vallora, and a link that starts
// an e-mail to them.
#pragma once

#include "platform/FixedDialog.h"

class LinkLabel;

class frmInfo : public FixedDialog
{
    Q_OBJECT

public:
    explicit frmInfo(QWidget *parent);

    // The text handed to the desktop for a new e-mail to the maker.
    static QString emailCommand();

    void lnkWebClick();

private:
    LinkLabel *m_lnkWeb;
};
