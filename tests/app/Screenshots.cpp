// Draws each window of the program as a user sees it and writes one PNG per
// window: vallora-screenshots DIR [name ...]. Run by scripts/screenshots on
// a virtual X screen. A window joins the list with one entry in shots().
#include "app/Avvio.h"
#include "app/Guida.h"
#include "app/Info.h"
#include "app/Splash.h"
#include "app/Startup.h"
#include "app/WindowRegistry.h"
#include "support/FakePlatform.h"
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
    template <class W>
    QWidget *openPerUse(const std::function<void(W &)> &fill = {})
    {
        auto *window = new W(launcher());
        perUse.emplace_back(window);
        if (fill)
            fill(*window);
        window->show();
        return window;
    }
};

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
    };
}

QPixmap capture(QWidget *window)
{
    // Maximised windows fill the screen even where no window manager
    // maximises them.
    if (window->windowState() & Qt::WindowMaximized)
        window->setGeometry(window->screen()->availableGeometry());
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
