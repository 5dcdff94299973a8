#include "app/Startup.h"

#include "app/AppTexts.h"
#include "app/PrimoAvvio.h"
#include "app/WindowRegistry.h"
#include "archive/ArchiveTexts.h"
#include "archive/DataFolder.h"
#include "archive/ProgramDir.h"
#include "platform/Fonts.h"
#include "platform/Platform.h"
#include "platform/Translations.h"
#include "platform/ValloraApplication.h"
#include "resources/Resources.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include <csignal>

using namespace Qt::StringLiterals;

namespace Startup {

void beforeApplication()
{
    // The windows are drawn by Qt's raster engine; anything that would use
    // OpenGL takes the software implementation where the platform has one.
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    // A file that may grow no further (a size limit) makes the write fail,
    // and the file is taken back, instead of ending the program part-way.
    std::signal(SIGXFSZ, SIG_IGN);
}

void prepareApplication(QApplication &app)
{
    Resources::init();
    Fonts::install();
    Translations::installItalian(app);
}

void setWindowIcon(QApplication &app)
{
    app.setWindowIcon(QIcon(u":/images/icons/vallora.png"_s));
}

bool settleDataFolder(const QStringList &arguments)
{
    using DataFolder::From;
    const DataFolder::Found found = DataFolder::find(arguments);
    // Run from a folder of its own, the program keeps its data there, as
    // it always has.
    if (found.from == From::ProgramFolder) {
        ProgramDir::setPath(found.folder);
        return true;
    }
    QString problem;
    if (!found.usable())
        problem = found.folder.isEmpty()
                      ? QString()
                      : ArchiveTexts::fileReason(QDir::toNativeSeparators(found.folder), found.problem);
    else
        problem = DataFolder::prepare(found.folder);
    if (problem.isEmpty() && found.usable()) {
        ProgramDir::setPath(found.folder);
        return true;
    }
    const bool named = found.from == From::CommandLine || found.from == From::Environment;
    if (named) {
        Platform::instance().message(nullptr, MessageKind::ErrorOk, AppTexts::FirstStart::problem(problem));
        return false;
    }
    frmPrimoAvvio window(nullptr, problem.isEmpty() ? QString() : AppTexts::FirstStart::problem(problem),
                         DataFolder::programFile(QFileInfo(DataFiles::passwordStore()).fileName()));
    if (Platform::instance().execModal(&window) != QDialog::Accepted || window.chosenFolder().isEmpty())
        return false;
    ProgramDir::setPath(window.chosenFolder());
    return true;
}

void showLogin(QApplication &app, WindowRegistry &windows)
{
    windows.setCreationPutOff(true);
    // The icon reaches the login window a moment after it is drawn: reading
    // the picture would hold up the first sight of the program.
    QObject::connect(&windows, &WindowRegistry::mainWindowDrawn, &app, [&app] { setWindowIcon(app); });
    registerWindows(windows);
    windows.start();
}

int run(int argc, char **argv, const std::function<void(WindowRegistry &)> &started)
{
    beforeApplication();
    ValloraApplication app(argc, argv);
    prepareApplication(app);
    if (!settleDataFolder(QCoreApplication::arguments()))
        return 0;
    // The login window stays alive, hidden, after the login: the program
    // ends only when the registry says so.
    app.setQuitOnLastWindowClosed(false);

    WindowRegistry windows;
    showLogin(app, windows);
    if (started)
        started(windows);
    return app.exec();
}

} // namespace Startup
