// The program's windows in their order of creation: one line per window.
#include "app/Startup.h"

#include "app/Avvio.h"
#include "app/CambiaPassword.h"
#include "app/Guida.h"
#include "app/Info.h"
#include "app/Password.h"
#include "app/Splash.h"
#include "app/WindowRegistry.h"
#include "employees/Dipendenti.h"

void Startup::registerWindows(WindowRegistry &windows)
{
    windows.addPersistent<frmPassword>(); // the main window
    windows.addPerUse<frmGuida>();
    windows.addPerUse<frmInfo>();
    windows.addPerUse<frmSplash>();
    windows.addPersistent<frmCambiaPassword>();
    windows.addPersistent<frmAvvio>();
    windows.addPersistent<frmDipendenti>([&windows](frmDipendenti &records) {
        QObject::connect(&records, &frmDipendenti::closed, &windows,
                         [&windows, &records] { windows.returnToLauncher(&records); });
        records.openers().help = [](QWidget *parent, const QString &title, const QString &text) {
            openPerUse<frmGuida>(parent, [&](frmGuida &help) { help.setTopic(title, text); });
        };
    });
}
