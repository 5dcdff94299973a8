// The launcher frmAvvio: the three applications as large pictures, the
// information, help, splash and exit icons, and the maker's web strip; at
// the foot, between the splash and exit icons, the tools button (also
// Alt+S). Closing it ends the program.
#pragma once

#include "platform/MaximisedWindow.h"

class PictureButton;

class frmAvvio : public MaximisedWindow
{
    Q_OBJECT

public:
    frmAvvio();

    void imgStaffClick();
    void imgExportClick();
    void imgBadgesClick();
    void imgInfoClick();
    void imgGuidaClick();
    void imgCopyrightClick();
    void imgSitoClick();
    void imgEsciClick();
    void imgStrumentiClick();

Q_SIGNALS:
    void employeeArchiveRequested();
    void badgesRequested();
    void exportRequested();
    void informationRequested();
    void helpRequested();
    void splashRequested();
    void toolsRequested();
    // The exit icon, or the window closed: the program ends.
    void exitRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // A picture command of the launcher, its key from the launcher's table:
    // tip shown over it, spoken its name for a screen reader.
    PictureButton *addCommand(const QString &name, const QString &resource, const QRect &geometry,
                              const QString &tip, const QString &spoken, void (frmAvvio::*click)());
};
