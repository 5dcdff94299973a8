// Draws each window of the program as a user sees it and writes one PNG per
// window: vallora-screenshots DIR [name ...]. Run by scripts/screenshots on
// a virtual X screen. A window joins the list with one entry in shots().
#include "app/Avvio.h"
#include "app/Guida.h"
#include "app/Info.h"
#include "app/Splash.h"
#include "app/Startup.h"
#include "app/WindowRegistry.h"
#include "checks/CodFisc.h"
#include "checks/Iban.h"
#include "checks/PartitaIva.h"
#include "reports/AnteprimaDipendenti.h"
#include "reports/EmployeeSheet.h"
#include "reports/ReportPreview.h"
#include "reports/StampaDipendenti.h"
#include "support/FakePlatform.h"
#include "support/SampleEmployees.h"
#include "support/TempProgramDir.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTest>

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

    QWidget *launcher() { return windows.window<frmAvvio>(); }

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

// The photo control's placeholder stands in for a photo: the sheet's photo
// box shows how a portrait picture is fitted.
QImage samplePhoto()
{
    return QImage(u":/images/photo/placeholder.png"_s);
}

void fillFromSample(SheetWindow &window)
{
    window.setRecordsWindow(SampleEmployees::complete(), samplePhoto());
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
             return c.openPerUse<frmGuida>(
                 [](frmGuida &help) { help.setTopic(frmAvvio::helpTitle(), frmAvvio::helpText()); });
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
             EmployeeSheet::fill(sheet, SampleEmployees::complete(), samplePhoto());
             auto *preview = new ReportPreview(c.launcher(), *Report::prepare(sheet, QDate(2026, 3, 15)),
                                               sheet.preview, sheet.print);
             c.perUse.emplace_back(preview);
             preview->show();
             return preview;
         }},
    };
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
    context.windows.setQuitsApplication(false);
    Startup::registerWindows(context.windows);

    int failures = 0;
    for (const Shot &shot : shots()) {
        const QString name = QString::fromLatin1(shot.name);
        if (!args.isEmpty() && !args.contains(name))
            continue;
        QWidget *window = shot.open(context);
        const QString file = out.filePath(name + u".png"_s);
        if (capture(window).save(file)) {
            std::printf("%s\n", qPrintable(file));
        } else {
            std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(file));
            ++failures;
        }
        window->hide();
    }
    return failures == 0 ? 0 : 1;
}
