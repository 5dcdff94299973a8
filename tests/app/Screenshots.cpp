// Draws each window of the program as a user sees it and writes one PNG per
// window: vallora-screenshots DIR [name ...]. Run by scripts/screenshots on
// a virtual X screen. A window joins the list with one entry in shots(); a
// name on the command line picks that picture, or with the first word of a
// name ("records", "sheet") every picture whose name starts so.
#include "app/AppTexts.h"
#include "app/Avvio.h"
#include "app/Guida.h"
#include "app/Info.h"
#include "app/Splash.h"
#include "app/Startup.h"
#include "app/WindowRegistry.h"
#include "archive/ChangeRegister.h"
#include "archive/ProgramDir.h"
#include "badges/BadgePrintWindows.h"
#include "badges/BadgeSettings.h"
#include "badges/BadgeSheet.h"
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
#include "platform/LineList.h"
#include "platform/PictureButton.h"
#include "reports/AnteprimaDipendenti.h"
#include "reports/EmployeeSheet.h"
#include "reports/ReportPreview.h"
#include "reports/StampaDipendenti.h"
#include "search/TrovaDipendenti.h"
#include "support/FakePlatform.h"
#include "support/FindingsSample.h"
#include "support/NamedControl.h"
#include "support/SampleEmployees.h"
#include "support/SamplePhotos.h"
#include "support/SampleWorkLog.h"
#include "support/TempProgramDir.h"
#include "tools/BackupSection.h"
#include "tools/PrivacySection.h"
#include "tools/RegistroModifiche.h"
#include "tools/Strumenti.h"
#include "tools/ToolsFixture.h"
#include "worklog/Lavori_Svolti.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// What the shots share: every window of the program, a program directory
// of their own and a platform that never blocks.
struct Context
{
    TempProgramDir dir;
    FakePlatform platform;
    WindowRegistry windows;
    std::vector<std::unique_ptr<QWidget>> perUse; // per-use windows shown so far
    // A shot that wrote an archive of its own has the two employees back
    // once its picture is taken: a window that follows the archive would
    // otherwise show them instead.
    bool archiveBackAfterShot = false;

    // The program directory holds an archive of two employees, the second
    // with a photo, for the records window.
    bool fillProgramDir()
    {
        const auto make = [](int n) {
            EmployeeRecord r = SampleEmployees::complete();
            if (n == 1) {
                r[EmployeeField::Dipendente] = u"Rossi Mario"_s;
                r[EmployeeField::Sesso] = u"M"_s;
                r[EmployeeField::DataNasc] = u"01/01/1980"_s;
                r[EmployeeField::LuogoNasc] = u"Roma (RM)"_s;
                r[EmployeeField::Civile] = u"Celibe"_s;
                r[EmployeeField::CodFisc] = u"RSSMRA80A01H501U"_s;
                r[EmployeeField::Email] = u"mario.rossi@example.it"_s;
                r[EmployeeField::Iban] = u"IT07X0542811101000000654321"_s;
            }
            return r;
        };
        return SampleArchive::write(DataFiles::archive(), 2, make) &&
               SamplePhotos::write(DataFiles::photo(2), SamplePhotos::portrait(), "jpg");
    }

    QWidget *launcher() { return windows.window<frmAvvio>(); }

    bool isPerUse(const QWidget *window) const
    {
        return std::any_of(perUse.begin(), perUse.end(), [&](const auto &w) { return w.get() == window; });
    }

    // The records window, opened from the launcher.
    frmDipendenti *records()
    {
        windows.openEmployeeArchive();
        return windows.window<frmDipendenti>();
    }

    // The records window showing the last record, the one with a photo.
    frmDipendenti *lastRecord()
    {
        frmDipendenti *window = records();
        namedControl<PictureButton>(window, u"cmdUltimo"_s)->click();
        return window;
    }

    // The badge window, opened from the launcher, showing the employee with
    // a photo under the company data and logo of a small firm.
    frmTessera *badges()
    {
        if (!QFileInfo::exists(DataFiles::companyData())) {
            CompanyData::write({u"Rossi & Figli s.r.l."_s, u"Via Emilia 1234, 47521 Cesena (FC)"_s,
                                u"Tel. 0547 612345 - info@rossiefigli.it"_s,
                                u"Tesserino di riconoscimento"_s});
            CompanyLogo::save(SamplePhotos::solid(QSize(240, 200), QColor(0x2E, 0x7D, 0x52)));
        }
        windows.openBadges();
        auto *window = windows.window<frmTessera>();
        namedControl<PictureButton>(window, u"cmdUltimo"_s)->click();
        return window;
    }

    // A per-use window, shown the way its opener shows it but without
    // running its modal loop.
    template <class W> QWidget *openPerUse(const std::function<void(W &)> &fill = {})
    {
        auto *window = new W(launcher());
        perUse.emplace_back(window);
        if (fill)
            fill(*window);
        window->show();
        return window;
    }
};

// Two filters of the search window that both employees of the sample
// archive meet.
void fillTwoFilters(QWidget &search)
{
    search.findChild<QLineEdit *>(u"txtQualifica"_s)->setText(u"responsabile"_s);
    search.findChild<QLineEdit *>(u"txtReparto"_s)->setText(u"produzione"_s);
}

void fillFromSample(SheetWindow &window)
{
    window.setRecordsWindow(SampleEmployees::complete(), SamplePhotos::portrait());
}

// The work log of record 2, a dozen activities, shown for that employee.
void workLogOfRecord2(frmLavori_Svolti &window)
{
    SampleWorkLog::write(DataFiles::workLog(2), 12, [](int k) {
        WorkLogRecord entry = SampleWorkLog::numbered(k);
        if (k % 4 == 3)
            entry[WorkLogField::Luogo] = u"Sede di Cesena"_s;
        return entry;
    });
    window.setEmployee(SampleEmployees::complete()[EmployeeField::Dipendente], 2);
}

struct Shot
{
    const char *name;
    std::function<QWidget *(Context &)> open;
};

std::vector<Shot> shots()
{
    return {
        {"login",
         [](Context &c) {
             c.windows.start();
             QWidget *login = c.windows.window(u"frmPassword"_s);
             QTest::keyClicks(login->findChild<QLineEdit *>(u"txtPassword"_s), u"vallora"_s);
             return login;
         }},
        {"change-password",
         [](Context &c) {
             c.windows.openChangePassword();
             QWidget *change = c.windows.window(u"frmCambiaPassword"_s);
             QTest::keyClicks(change->findChild<QLineEdit *>(u"txtPasswordOld"_s), u"vallora"_s);
             return change;
         }},
        {"launcher",
         [](Context &c) {
             c.windows.loginAccepted();
             return c.launcher();
         }},
        {"help",
         [](Context &c) {
             return c.openPerUse<frmGuida>([](frmGuida &help) {
                 help.setTopic(AppTexts::Launcher::helpTitle(), AppTexts::Launcher::helpText());
             });
         }},
        {"information", [](Context &c) { return c.openPerUse<frmInfo>(); }},
        {"splash", [](Context &c) { return c.openPerUse<frmSplash>(); }},
        {"codfisc",
         [](Context &c) {
             return c.openPerUse<frmCodFisc>([](frmCodFisc &w) { w.setFieldText(u"RSSMRA80A01H501U"_s); });
         }},
        {"partitaiva",
         [](Context &c) {
             return c.openPerUse<frmPartitaIva>([](frmPartitaIva &w) { w.setFieldText(u"12345670967"_s); });
         }},
        {"iban",
         [](Context &c) {
             return c.openPerUse<frmIban>(
                 [](frmIban &w) { w.setFieldText(u"IT60X0542811101000000123456"_s); });
         }},
        {"sheet-preview", [](Context &c) { return c.openPerUse<frmAnteprimaDipendenti>(fillFromSample); }},
        {"sheet-print", [](Context &c) { return c.openPerUse<frmStampaDipendenti>(fillFromSample); }},
        {"sheet-preview-window",
         [](Context &c) {
             Report::Template sheet = EmployeeSheet::sheetTemplate();
             EmployeeSheet::fill(sheet, SampleEmployees::complete(), SamplePhotos::portrait());
             auto *preview = new ReportPreview(c.launcher(), *Report::prepare(sheet, QDate(2026, 3, 15)),
                                               sheet.preview, sheet.print);
             c.perUse.emplace_back(preview);
             preview->show();
             return preview;
         }},
        {"search-filters",
         [](Context &c) {
             QWidget *w = c.openPerUse<frmTrovaDipendenti>();
             fillTwoFilters(*w);
             return w;
         }},
        {"search-results",
         [](Context &c) {
             auto *w = static_cast<frmTrovaDipendenti *>(c.openPerUse<frmTrovaDipendenti>());
             fillTwoFilters(*w);
             w->btnCercaClick();
             return static_cast<QWidget *>(w);
         }},
        {"export-filled", [](Context &c) { return c.openPerUse<frmExpDipendenti>(); }},
        {"export-editing",
         [](Context &c) {
             auto *w = static_cast<frmExpDipendenti *>(c.openPerUse<frmExpDipendenti>());
             QTableView *grid = w->grdRecords();
             const QModelIndex note = grid->model()->index(1, 25);
             grid->setCurrentIndex(note);
             grid->edit(note);
             // The pointer over the export command shows its hint.
             QTest::mouseMove(w->findChild<QWidget *>(u"cmdEsporta"_s), QPoint(10, 10));
             return static_cast<QWidget *>(w);
         }},
        {"tools-badges",
         [](Context &c) {
             // The badges of a small staff, some about to expire, two of
             // them chosen; the archive of the other shots is put back once
             // the window has read it.
             ToolsSample::writeArchive();
             auto *w = static_cast<frmStrumenti *>(c.openPerUse<frmStrumenti>());
             c.archiveBackAfterShot = true;
             QTreeWidget *list = w->badges()->lstTesserini();
             for (int row : {1, 3})
                 list->topLevelItem(row)->setCheckState(0, Qt::Checked);
             // The pointer over the print command shows its hint.
             QTest::mouseMove(w->findChild<QWidget *>(u"cmdStampa"_s), QPoint(10, 10));
             return static_cast<QWidget *>(w);
         }},
        {"tools-keyboard",
         [](Context &c) {
             // The print picture reached with Tab: the ring around it.
             auto *w = static_cast<frmStrumenti *>(c.openPerUse<frmStrumenti>());
             w->findChild<QWidget *>(u"cmdStampa"_s)->setFocus(Qt::TabFocusReason);
             return static_cast<QWidget *>(w);
         }},
        {"tools-archive",
         [](Context &c) {
             // The check of an archive with something of every kind to
             // correct, one finding chosen; the archive of the other shots
             // is put back once the check has read it.
             FindingsSample::writeArchive(DataFiles::archive());
             auto *w = static_cast<frmStrumenti *>(c.openPerUse<frmStrumenti>());
             w->lstSezioni()->setCurrentRow(1);
             w->archive()->cmdControllaClick();
             const bool checked = QTest::qWaitFor([w] { return !w->archive()->isChecking(); }, 20000);
             Q_UNUSED(checked); // the picture shows what came of it
             c.archiveBackAfterShot = true;
             QTreeView *list = w->archive()->lstSegnalazioni();
             list->setFocus();
             list->setCurrentIndex(list->model()->index(2, 0));
             // The pointer over the check command shows its hint.
             QTest::mouseMove(w->findChild<QWidget *>(u"cmdControlla"_s), QPoint(10, 10));
             return static_cast<QWidget *>(w);
         }},
        {"tools-import",
         [](Context &c) {
             // A spreadsheet of employees chosen in the import section: the
             // export's record number passed over, one employee already in
             // the archive, a postal code too long for its field.
             auto *w = static_cast<frmStrumenti *>(c.openPerUse<frmStrumenti>());
             w->lstSezioni()->setCurrentRow(2);
             const QString file = QDir(ProgramDir::path()).filePath(u"Nuovi_Dipendenti.csv"_s);
             QFile csv(file);
             if (csv.open(QIODevice::WriteOnly))
                 csv.write(
                     "N.;Cognome e nome;Sesso;Citt\xc3\xa0;CAP;Codice fiscale;Qualifica;Reparto;Note\r\n"
                     "1;Ferretti Giulia;F;Forl\xc3\xac;47121;;Impiegata;Amministrazione;\"Part-time; "
                     "mattina\"\r\n"
                     "2;Rossi Mario;M;Roma;00100;RSSMRA80A01H501U;Impiegato;Amministrazione;\r\n"
                     "3;Rossi & Figli;M;Cesena;475210000001;;Operaio;Produzione;\r\n"
                     "4;Bianchi Luca;M;Cesenatico;47042;;Magazziniere;Logistica;Patente C\r\n");
             csv.close();
             w->importSection()->load(file);
             QFile::remove(file);
             return static_cast<QWidget *>(w);
         }},
        {"tools-backup",
         [](Context &c) {
             // A backup just made, its outcome under the commands.
             auto *w = static_cast<frmStrumenti *>(c.openPerUse<frmStrumenti>());
             w->lstSezioni()->setCurrentRow(3);
             c.platform.queueSaveFile(c.dir.filePath(u"Vallora_copia_2026-03-15.zip"_s));
             w->backups()->cmdCopiaClick();
             QTest::mouseMove(w->findChild<QWidget *>(u"cmdRipristina"_s), QPoint(10, 10));
             return static_cast<QWidget *>(w);
         }},
        {"tools-deadlines",
         [](Context &c) {
             // The deadlines due within 30 days of the double's day, the
             // badges' among them, one past and one today.
             ToolsSample::writeArchive();
             ToolsSample::writeDeadlines();
             c.archiveBackAfterShot = true;
             auto *w = static_cast<frmStrumenti *>(c.openPerUse<frmStrumenti>());
             w->lstSezioni()->setCurrentRow(4);
             QTreeView *list = w->deadlines()->lstScadenze();
             list->setFocus();
             list->setCurrentIndex(list->model()->index(2, 0));
             QTest::mouseMove(w->findChild<QWidget *>(u"cmdCalendario"_s), QPoint(10, 10));
             return static_cast<QWidget *>(w);
         }},
        {"deadlines-employee",
         [](Context &c) {
             // Rossi Mario's deadlines: a visit past, a course renewed and
             // its successor; the visit chosen.
             ToolsSample::writeArchive();
             ToolsSample::writeDeadlines();
             c.archiveBackAfterShot = true;
             auto *w = static_cast<frmScadenzeDipendente *>(c.openPerUse<frmScadenzeDipendente>(
                 [](frmScadenzeDipendente &window) { window.setEmployee(1); }));
             w->lstScadenze()->setCurrentItem(w->lstScadenze()->topLevelItem(0));
             w->lstScadenze()->setFocus();
             return static_cast<QWidget *>(w);
         }},
        {"deadlines-types",
         [](Context &c) {
             // The delivered kinds of deadline, the first chosen.
             return c.openPerUse<frmTipiScadenza>();
         }},
        {"tools-privacy",
         [](Context &c) {
             // Those whose badge expired more than ten years before the
             // double's day, one chosen for the erasure.
             ToolsSample::writeArchive();
             c.archiveBackAfterShot = true;
             auto *w = static_cast<frmStrumenti *>(c.openPerUse<frmStrumenti>());
             w->lstSezioni()->setCurrentRow(5);
             w->privacy()->txtAnni()->setValue(1);
             w->privacy()->chkUsciti()->setChecked(true);
             QTreeWidget *list = w->privacy()->lstPersone();
             list->setFocus();
             list->setCurrentItem(list->topLevelItem(7));
             QTest::mouseMove(w->findChild<QWidget *>(u"cmdCancellaDati"_s), QPoint(10, 10));
             return static_cast<QWidget *>(w);
         }},
        {"privacy-register",
         [](Context &c) {
             // Three changes of the register, two of the first record.
             const QString folder = ProgramDir::path();
             ChangeRegister::setStamp(ChangeRegister::Stamp{QDateTime(QDate(2026, 3, 2), QTime(9, 12, 4)),
                                                            u"UFFICIO-1"_s, u"anna"_s});
             ChangeRegister::append(folder, {u"Scheda"_s, 1, {u"Iban"_s, u"Email"_s}});
             ChangeRegister::setStamp(ChangeRegister::Stamp{QDateTime(QDate(2026, 3, 9), QTime(16, 40, 31)),
                                                            u"UFFICIO-2"_s, u"mario"_s});
             ChangeRegister::append(folder, {u"Lavori svolti"_s, 1, {u"Data"_s, u"Attivita"_s}});
             ChangeRegister::append(
                 folder, {u"Scadenza aggiunta"_s, 2, {u"Dipendente"_s, u"Tipo"_s, u"DataScadenza"_s}});
             ChangeRegister::setStamp(std::nullopt);
             auto *w = static_cast<frmRegistroModifiche *>(c.openPerUse<frmRegistroModifiche>());
             return static_cast<QWidget *>(w);
         }},
        {"tools-sheets-preview",
         [](Context &c) {
             // The chosen badges on their A4 sheet, in the preview the
             // tools window opens; the pages are built while it shows.
             ToolsSample::writeArchive();
             static const BadgeSheet::Pages pages = BadgeSheet::storedSheet(DataFiles::archive(), {3, 2});
             auto *preview =
                 new ReportPreview(c.launcher(), pages, Report::PreviewOptions(), Report::PrintOptions());
             c.perUse.emplace_back(preview);
             preview->show();
             QTest::qWait(500);
             c.archiveBackAfterShot = true;
             return static_cast<QWidget *>(preview);
         }},
        {"worklog-empty",
         [](Context &c) {
             return c.openPerUse<frmLavori_Svolti>(
                 [](frmLavori_Svolti &w) { w.setEmployee(u"Rossi Mario"_s, 1); });
         }},
        {"worklog-entries",
         [](Context &c) {
             auto *w = static_cast<frmLavori_Svolti *>(c.openPerUse<frmLavori_Svolti>(workLogOfRecord2));
             w->findChild<QLineEdit *>(u"txtTrova"_s)->setText(u"cesena"_s);
             namedControl<QPushButton>(w, u"btnTrova"_s)->click();
             return static_cast<QWidget *>(w);
         }},
        {"worklog-editing",
         [](Context &c) {
             auto *w = static_cast<frmLavori_Svolti *>(c.openPerUse<frmLavori_Svolti>(workLogOfRecord2));
             w->findChild<LineList *>(u"lstRecords"_s)->setCurrentRow(2);
             w->btnModificaClick();
             QLineEdit *place = w->findChild<QLineEdit *>(u"txtLuogo"_s);
             place->setFocus();
             place->end(false);
             return static_cast<QWidget *>(w);
         }},
        {"attachments",
         [](Context &c) {
             return c.openPerUse<frmAllegaCartella>([](frmAllegaCartella &w) {
                 w.setMemory(frmAllegaCartella::kMemoryRecords.toString());
                 w.setAttachments({u"Contratto di assunzione.pdf"_s, u"Contratto firmato il 15/03/2010"_s,
                                   u"Carta d'identità.jpg"_s, u"Documento d'identità, fronte e retro"_s,
                                   QString(), QString()});
             });
         }},
        {"webcam-placeholders", [](Context &c) { return c.openPerUse<frmWebCam>(); }},
        {"webcam-frame",
         [](Context &c) {
             auto *w = static_cast<frmWebCam *>(c.openPerUse<frmWebCam>());
             w->btnAccendiClick();
             c.platform.camera->deliver(
                 SamplePhotos::portrait().scaled(QSize(640, 480), Qt::KeepAspectRatio));
             QCoreApplication::processEvents();
             w->btnCatturaClick();
             return static_cast<QWidget *>(w);
         }},
        {"zoom",
         [](Context &c) {
             return c.openPerUse<frmZoom>([](frmZoom &w) { w.setPicture(SamplePhotos::portrait()); });
         }},
        {"slideshow",
         [](Context &c) {
             auto *w = static_cast<frmSlideshow_Dipendenti *>(c.openPerUse<frmSlideshow_Dipendenti>());
             // The second step shows the second record, the one with a photo.
             w->cmdAvantiClick();
             w->cmdAvantiClick();
             return static_cast<QWidget *>(w);
         }},
        {"records-empty", [](Context &c) -> QWidget * { return c.records(); }},
        {"records-loaded", [](Context &c) -> QWidget * { return c.lastRecord(); }},
        {"records-editing",
         [](Context &c) -> QWidget * {
             frmDipendenti *window = c.lastRecord();
             auto *reparto = window->findChild<QLineEdit *>(u"txtReparto"_s);
             reparto->setFocus();
             reparto->end(false);
             // The pointer over the save command shows its hint.
             QTest::mouseMove(window->findChild<QWidget *>(u"cmdSalva"_s), QPoint(10, 10));
             return window;
         }},
        {"badges-loaded", [](Context &c) -> QWidget * { return c.badges(); }},
        {"badges-company",
         [](Context &c) {
             frmTessera *badges = c.badges();
             return c.openPerUse<frmDatiEnte>([badges](frmDatiEnte &w) {
                 w.setMemory(frmTessera::kMemory.toString());
                 w.setTexts(badges->companyTexts());
             });
         }},
        {"badges-print",
         [](Context &c) {
             frmTessera *badges = c.badges();
             return c.openPerUse<frmStampaTessera>(
                 [badges](frmStampaTessera &w) { w.setBadge(badges->content()); });
         }},
        {"badges-preview",
         [](Context &c) {
             frmTessera *badges = c.badges();
             return c.openPerUse<frmAnteprimaTessera>(
                 [badges](frmAnteprimaTessera &w) { w.setBadge(badges->content()); });
         }},
    };
}

// Whether the command line asks for the picture of that name.
bool wanted(const QStringList &names, const QString &name)
{
    return names.isEmpty() || names.contains(name) || names.contains(name.section(u'-', 0, 0));
}

QPixmap capture(QWidget *window)
{
    window->raise();
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window))
        std::fprintf(stderr, "screenshots: %s was never shown\n", qPrintable(window->objectName()));
    QTest::qWait(300);
    // What the screen shows, frame and all where there is one; the window's
    // own drawing where the platform cannot read the screen back.
    const QRect frame = window->frameGeometry();
    QPixmap shot = window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    if (shot.isNull())
        shot = window->grab();
    return shot;
}

} // namespace

int main(int argc, char *argv[])
{
    Startup::beforeApplication();
    QApplication app(argc, argv);
    Startup::prepareApplication(app);
    Startup::setWindowIcon(app);
    app.setQuitOnLastWindowClosed(false);

    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: vallora-screenshots DIR [name ...]\n");
        return 2;
    }
    const QDir out(args.takeFirst());
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "screenshots: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }

    Context context;
    if (!context.fillProgramDir()) {
        std::fprintf(stderr, "screenshots: cannot write the sample archive in %s\n",
                     qPrintable(context.dir.path()));
        return 1;
    }
    context.windows.setQuitsApplication(false);
    Startup::registerWindows(context.windows);

    int failures = 0;
    // As in the program, a persistent window stays on screen until another
    // takes its place, and is the opener behind the per-use windows; the
    // shots of one window in several states show it without closing it.
    QWidget *persistent = nullptr;
    for (const Shot &shot : shots()) {
        const QString name = QString::fromLatin1(shot.name);
        if (!wanted(args, name))
            continue;
        QWidget *window = shot.open(context);
        const bool perUse = context.isPerUse(window);
        if (!perUse && persistent && persistent != window)
            persistent->hide();
        const QString file = out.filePath(name + u".png"_s);
        if (capture(window).save(file)) {
            std::printf("%s\n", qPrintable(file));
        } else {
            std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(file));
            ++failures;
        }
        if (context.archiveBackAfterShot && !context.fillProgramDir()) {
            std::fprintf(stderr, "screenshots: cannot write the sample archive again\n");
            ++failures;
        }
        context.archiveBackAfterShot = false;
        if (perUse)
            window->hide();
        else
            persistent = window;
    }
    return failures == 0 ? 0 : 1;
}
