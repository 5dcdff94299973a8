// The splash window frmSplash: presents the maker, with a link to their web
// site.
#pragma once

#include "platform/FixedDialog.h"

class LinkLabel;

class frmSplash : public FixedDialog
{
    Q_OBJECT

public:
    explicit frmSplash(QWidget *parent);

    void lnkWebClick();

private:
    LinkLabel *m_lnkWeb;
};
