// The program's windows in their order of creation: one line per window.
#include "app/Startup.h"

#include "app/Avvio.h"
#include "app/CambiaPassword.h"
#include "app/Guida.h"
#include "app/Info.h"
#include "app/Password.h"
#include "app/Splash.h"
#include "app/WindowRegistry.h"
#include "checks/CodFisc.h"
#include "checks/Iban.h"
#include "checks/PartitaIva.h"
#include "employees/Dipendenti.h"
#include "employees/PhotoView.h"
#include "reports/AnteprimaDipendenti.h"
#include "reports/StampaDipendenti.h"

namespace {

// A check window whose field receives the text handed over.
template <class W>
frmDipendenti::Openers::Check checkWindow()
{
    return [](QWidget *parent, const QString &text) {
        openPerUse<W>(parent, [&](W &window) { window.setFieldText(text); });
    };
}

// An employee sheet window, filled from what the records window shows.
template <class W>
frmDipendenti::Openers::Window sheetWindow()
{
    return [](frmDipendenti &records) {
        openPerUse<W>(&records,
                      [&](W &window) { window.setRecordsWindow(records.formRecord(), records.imgFoto()->picture()); });
    };
}

} // namespace

void Startup::registerWindows(WindowRegistry &windows)
{
    windows.addPersistent<frmPassword>(); // the main window
    windows.addPerUse<frmGuida>();
    windows.addPerUse<frmInfo>();
    windows.addPerUse<frmSplash>();
    windows.addPersistent<frmCambiaPassword>();
    windows.addPersistent<frmAvvio>();
    windows.addPerUse<frmCodFisc>();
    windows.addPerUse<frmPartitaIva>();
    windows.addPersistent<frmDipendenti>([&windows](frmDipendenti &records) {
        QObject::connect(&records, &frmDipendenti::closed, &windows,
                         [&windows, &records] { windows.returnToLauncher(&records); });
        records.openers().help = [](QWidget *parent, const QString &title, const QString &text) {
            openPerUse<frmGuida>(parent, [&](frmGuida &help) { help.setTopic(title, text); });
        };
        records.openers().codFisc = checkWindow<frmCodFisc>();
        records.openers().partitaIva = checkWindow<frmPartitaIva>();
        records.openers().iban = checkWindow<frmIban>();
        records.openers().preview = sheetWindow<frmAnteprimaDipendenti>();
        records.openers().print = sheetWindow<frmStampaDipendenti>();
    });
    windows.addPerUse<frmAnteprimaDipendenti>();
    windows.addPerUse<frmIban>();
    windows.addPerUse<frmStampaDipendenti>();
}
