// The first-start window frmPrimoAvvio: where the data are, asked when
// nothing says so (an installed program's first start on a computer), or
// when the folder a setting names cannot be used (a file server not
// reached). A new archive in the user's documents, or a folder that holds
// the data already (the office's shared one); the choice is kept for the
// next start.
#pragma once

#include "platform/FixedDialog.h"

class QLabel;

class frmPrimoAvvio : public FixedDialog
{
    Q_OBJECT

public:
    // problem, when given, says why the folder named until now cannot be
    // used; deliveredStore is the password store a new data folder gets.
    frmPrimoAvvio(QWidget *parent, const QString &problem, const QString &deliveredStore);

    // The data folder chosen, ready for a first start; empty until one is.
    QString chosenFolder() const { return m_chosen; }

    // The folder a new archive goes in: Vallora in the user's documents.
    static QString newArchiveFolder();

    void btnNuovoClick();
    void btnEsistenteClick();

private:
    // Takes folder when it can hold the data (made ready for a first start
    // and kept for the next), else says why not and stays.
    void take(const QString &folder);

    QString m_deliveredStore;
    QString m_chosen;
};
