// The program's windows in their order of creation, one line per window,
// and how each persistent window is wired to the moves between windows and
// to the per-use windows it opens.
#include "app/Startup.h"

#include "app/AppTexts.h"
#include "app/Avvio.h"
#include "app/CambiaPassword.h"
#include "app/Guida.h"
#include "app/Info.h"
#include "app/Password.h"
#include "app/Splash.h"
#include "app/WindowRegistry.h"
#include "badges/BadgePrintWindows.h"
#include "badges/BadgeSheetPrint.h"
#include "badges/DatiEnte.h"
#include "badges/Tessera.h"
#include "checks/CodFisc.h"
#include "checks/Iban.h"
#include "checks/PartitaIva.h"
#include "deadlines/ScadenzeDipendente.h"
#include "deadlines/TipiScadenza.h"
#include "employees/Dipendenti.h"
#include "export/ExpDipendenti.h"
#include "media/AllegaCartella.h"
#include "media/Slideshow_Dipendenti.h"
#include "media/WebCam.h"
#include "media/Zoom.h"
#include "reports/AnteprimaDipendenti.h"
#include "reports/StampaDipendenti.h"
#include "search/TrovaDipendenti.h"
#include "tools/Strumenti.h"
#include "worklog/Lavori_Svolti.h"

namespace {

// A check window whose field receives the text handed over.
template <class W> frmDipendenti::Openers::Check checkWindow(WindowRegistry &windows)
{
    // windows is captured by reference. The registry deletes every window it keeps in its
    // destructor, so it outlives the records window that stores this opener. Each call opens a new
    // W whose field gets the text handed over.
    return [&windows](QWidget *parent, const QString &text) {
        windows.open<W>(parent, [&](W &window) { window.setFieldText(text); });
    };
}

// An employee sheet window, filled from what the records window shows.
template <class W> frmDipendenti::Openers::Window sheetWindow(WindowRegistry &windows)
{
    // The records window is both the opener and the parent. Its form record and photo are read at
    // the moment of the click, not when the opener is wired.
    return [&windows](frmDipendenti &records) {
        windows.open<W>(&records,
                        [&](W &window) { window.setRecordsWindow(records.formRecord(), records.photo()); });
    };
}

// The search window, whose pick the records window shows.
frmDipendenti::Openers::Window searchWindow(WindowRegistry &windows)
{
    return [&windows](frmDipendenti &records) {
        // The search window gets the records window's memory name. Its pick, a record with its
        // number, goes back through the target to showRecord on the records window.
        windows.open<frmTrovaDipendenti>(&records, [&records](frmTrovaDipendenti &search) {
            search.setMemory(frmTrovaDipendenti::kMemoryRecords.toString());
            search.setTarget([&records](const EmployeeRecord &record, qint64 number) {
                records.showRecord(record, number);
            });
        });
    };
}

// The work-log window of the employee the records window shows.
frmDipendenti::Openers::Window workLogWindow(WindowRegistry &windows)
{
    return [&windows](frmDipendenti &records) {
        // The log opens on the employee the records window shows, by name and record number.
        windows.open<frmLavori_Svolti>(&records, [&records](frmLavori_Svolti &log) {
            log.setEmployee(records.employeeName(), records.recordNumber());
        });
    };
}

// The attachments window on the records window's six attachment labels,
// which "Applica e chiudi" sets.
frmDipendenti::Openers::Window attachmentsWindow(WindowRegistry &windows)
{
    return [&windows](frmDipendenti &records) {
        // The current six texts go in first. The target writes the edited list back through
        // setAttachmentTexts.
        windows.open<frmAllegaCartella>(&records, [&records](frmAllegaCartella &attachments) {
            attachments.setMemory(frmAllegaCartella::kMemoryRecords.toString());
            attachments.setAttachments(records.attachmentTexts());
            attachments.setTarget(
                [&records](const QStringList &texts) { records.setAttachmentTexts(texts); });
        });
    };
}

// The webcam window, whose imported picture becomes the records window's
// photo.
frmDipendenti::Openers::Window webcamWindow(WindowRegistry &windows)
{
    return [&windows](frmDipendenti &records) {
        // A picture the webcam window imports goes straight to setPhoto; nothing is read from the
        // records window beforehand.
        windows.open<frmWebCam>(&records, [&records](frmWebCam &webcam) {
            webcam.setMemory(frmWebCam::kMemoryRecords.toString());
            webcam.setTarget([&records](const QImage &picture) { records.setPhoto(picture); });
        });
    };
}

// The help window on the topic given.
void openHelp(WindowRegistry &windows, QWidget *parent, const QString &title, const QString &text)
{
    // Every help request from the wired windows comes through here: a new frmGuida, parented to
    // the window that asked, given the title and the text.
    windows.open<frmGuida>(parent, [&](frmGuida &help) { help.setTopic(title, text); });
}

// The login window only signals, and the registry makes the moves. Acceptance swaps the login for
// the launcher, a change request swaps it for the password-change window, and exit ends the
// program.
void wireLogin(WindowRegistry &windows, frmPassword &login)
{
    QObject::connect(&login, &frmPassword::loginAccepted, &windows, &WindowRegistry::loginAccepted);
    QObject::connect(&login, &frmPassword::changePasswordRequested, &windows,
                     &WindowRegistry::openChangePassword);
    QObject::connect(&login, &frmPassword::exitRequested, &windows, &WindowRegistry::endProgram);
}

void wireLauncher(WindowRegistry &windows, frmAvvio &launcher)
{
    // The registry finds the archive and badge windows by object name, not by type.
    QObject::connect(&launcher, &frmAvvio::employeeArchiveRequested, &windows,
                     &WindowRegistry::openEmployeeArchive);
    QObject::connect(&launcher, &frmAvvio::badgesRequested, &windows, &WindowRegistry::openBadges);
    QObject::connect(&launcher, &frmAvvio::exportRequested, &windows, [&windows, &launcher] {
        // The export window gets only a help opener, set in the setup callback each time one
        // opens.
        windows.open<frmExpDipendenti>(&launcher, [&windows](frmExpDipendenti &exporter) {
            exporter.setHelpOpener([&windows](QWidget *parent, const QString &title, const QString &text) {
                openHelp(windows, parent, title, text);
            });
        });
    });
    QObject::connect(&launcher, &frmAvvio::informationRequested, &windows,
                     [&windows, &launcher] { windows.open<frmInfo>(&launcher); });
    QObject::connect(&launcher, &frmAvvio::splashRequested, &windows,
                     [&windows, &launcher] { windows.open<frmSplash>(&launcher); });
    QObject::connect(&launcher, &frmAvvio::helpRequested, &windows, [&windows, &launcher] {
        openHelp(windows, &launcher, AppTexts::Launcher::helpTitle(), AppTexts::Launcher::helpText());
    });
    // A tools window is per-use, so its openers are filled afresh on each opening. The badge-sheet
    // ones are plain function pointers into BadgeSheetPrint.
    QObject::connect(&launcher, &frmAvvio::toolsRequested, &windows, [&windows, &launcher] {
        windows.open<frmStrumenti>(&launcher, [&windows](frmStrumenti &tools) {
            tools.openers().help = [&windows](QWidget *parent, const QString &title, const QString &text) {
                openHelp(windows, parent, title, text);
            };
            tools.openers().sheets.preview = &BadgeSheetPrint::preview;
            tools.openers().sheets.print = &BadgeSheetPrint::print;
            tools.openers().sheets.calibration = &BadgeSheetPrint::previewCalibration;
            // A record to correct is shown in the persistent records window, made modal above the
            // tools window. With no records window, the request does nothing. The window is shown
            // first, then given the record, its number, the field and the reason.
            tools.openers().record = [&windows](QWidget *, const RecordToCorrect &request) {
                if (auto *records = windows.window<frmDipendenti>()) {
                    windows.openEmployeeArchiveAbove();
                    records->showRecordToCorrect(request.record, request.number, request.field, request.why);
                }
            };
            // The deadlines window opens on the employee number given, captured by value into the
            // setup.
            tools.openers().deadlines.employee = [&windows](QWidget *parent, qint64 employee) {
                windows.open<frmScadenzeDipendente>(parent, [employee](frmScadenzeDipendente &deadlines) {
                    deadlines.setEmployee(employee);
                });
            };
            tools.openers().deadlines.types = [&windows](QWidget *parent) {
                windows.open<frmTipiScadenza>(parent);
            };
        });
    });
    // Exit from the launcher uses the same registry slot as the login's exit. endProgram acts only
    // on its first call.
    QObject::connect(&launcher, &frmAvvio::exitRequested, &windows, &WindowRegistry::endProgram);
}

void wireRecords(WindowRegistry &windows, frmDipendenti &records)
{
    // Closing the records window brings the launcher back. returnToLauncher also drops the
    // modality that openEmployeeArchiveAbove set, and hands the keyboard back to the window below.
    QObject::connect(&records, &frmDipendenti::closed, &windows,
                     [&windows, &records] { windows.returnToLauncher(&records); });
    records.openers().help = [&windows](QWidget *parent, const QString &title, const QString &text) {
        openHelp(windows, parent, title, text);
    };
    records.openers().codFisc = checkWindow<frmCodFisc>(windows);
    records.openers().partitaIva = checkWindow<frmPartitaIva>(windows);
    records.openers().iban = checkWindow<frmIban>(windows);
    // Preview and print differ only in the window type; both read the form record and photo at the
    // click.
    records.openers().preview = sheetWindow<frmAnteprimaDipendenti>(windows);
    records.openers().print = sheetWindow<frmStampaDipendenti>(windows);
    records.openers().search = searchWindow(windows);
    records.openers().workLog = workLogWindow(windows);
    records.openers().attachments = attachmentsWindow(windows);
    records.openers().webcam = webcamWindow(windows);
    // The slideshow takes nothing from the records window beyond being opened over it.
    records.openers().slideshow = [&windows](frmDipendenti &opener) {
        windows.open<frmSlideshow_Dipendenti>(&opener);
    };
    records.openers().fullSize = [&windows](QWidget *parent, const QImage &picture) {
        // The zoom window shows the picture passed in, parented to the window that asked.
        windows.open<frmZoom>(parent, [&picture](frmZoom &zoom) { zoom.setPicture(picture); });
    };
}

// A badge print window, filled from what the badge window shows.
template <class W> frmTessera::Openers::Window badgeWindow(WindowRegistry &windows)
{
    // Both badge print windows are filled from badges.content() at the moment of the click.
    return [&windows](frmTessera &badges) {
        windows.open<W>(&badges, [&](W &window) { window.setBadge(badges.content()); });
    };
}

void wireBadges(WindowRegistry &windows, frmTessera &badges)
{
    QObject::connect(&badges, &frmTessera::closed, &windows,
                     [&windows, &badges] { windows.returnToLauncher(&badges); });
    badges.openers().help = [&windows](QWidget *parent, const QString &title, const QString &text) {
        openHelp(windows, parent, title, text);
    };
    badges.openers().companyData = [&windows](frmTessera &window) {
        // Company texts go in from the badge window and come back through the target to
        // setCompanyTexts, under the badge window's memory name.
        windows.open<frmDatiEnte>(&window, [&window](frmDatiEnte &dialog) {
            dialog.setMemory(frmTessera::kMemory.toString());
            dialog.setTexts(window.companyTexts());
            dialog.setTarget([&window](const CompanyData::Texts &texts) { window.setCompanyTexts(texts); });
        });
    };
    badges.openers().importer = [&windows](frmTessera &window) {
        // An employee picked in the import window goes back, with its record number, to
        // showImported on the badge window.
        windows.open<frmImportaDipendenti>(&window, [&window](frmImportaDipendenti &importer) {
            importer.setMemory(frmTessera::kMemory.toString());
            importer.setTarget([&window](const EmployeeRecord &record, qint64 number) {
                window.showImported(record, number);
            });
        });
    };
    badges.openers().preview = badgeWindow<frmAnteprimaTessera>(windows);
    badges.openers().print = badgeWindow<frmStampaTessera>(windows);
}

} // namespace

// The order is fixed. start creates and shows only the first entry, the login, and the rest are
// created in this order once it has been drawn. The registry deletes them in reverse order, so a
// window may refer to any registered before it. Persistent windows are created once and wired
// here; per-use ones are made anew on each open and deleted when they return.
void Startup::registerWindows(WindowRegistry &windows)
{
    windows.addPersistent<frmPassword>([&windows](frmPassword &login) { wireLogin(windows, login); }); // main
    windows.addPerUse<frmGuida>();
    windows.addPerUse<frmInfo>();
    windows.addPerUse<frmSplash>();
    // When the password-change window closes, the registry returns to the login, which empties,
    // shows and focuses its field.
    windows.addPersistent<frmCambiaPassword>([&windows](frmCambiaPassword &change) {
        QObject::connect(&change, &frmCambiaPassword::closed, &windows,
                         &WindowRegistry::changePasswordClosed);
    });
    windows.addPersistent<frmAvvio>([&windows](frmAvvio &launcher) { wireLauncher(windows, launcher); });
    windows.addPerUse<frmAllegaCartella>();
    windows.addPerUse<frmZoom>();
    windows.addPerUse<frmCodFisc>();
    windows.addPerUse<frmPartitaIva>();
    windows.addPerUse<frmWebCam>();
    windows.addPersistent<frmDipendenti>(
        [&windows](frmDipendenti &records) { wireRecords(windows, records); });
    windows.addPerUse<frmSlideshow_Dipendenti>();
    windows.addPerUse<frmAnteprimaDipendenti>();
    windows.addPerUse<frmIban>();
    windows.addPerUse<frmStampaDipendenti>();
    windows.addPerUse<frmTrovaDipendenti>();
    windows.addPerUse<frmLavori_Svolti>();
    windows.addPerUse<frmExpDipendenti>();
    windows.addPersistent<frmTessera>([&windows](frmTessera &badges) { wireBadges(windows, badges); });
    windows.addPerUse<frmDatiEnte>();
    windows.addPerUse<frmStampaTessera>();
    windows.addPerUse<frmAnteprimaTessera>();
    windows.addPerUse<frmImportaDipendenti>();
    // Beyond the windows above, created in their order: the tools.
    windows.addPerUse<frmStrumenti>();
    windows.addPerUse<frmScadenzeDipendente>();
    windows.addPerUse<frmTipiScadenza>();
}
