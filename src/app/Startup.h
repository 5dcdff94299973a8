// The program's start-up: the application object, the pictures, fonts and
// Qt's Italian texts, then every window in its order, the login window
// shown, and the event loop.
#pragma once

#include <QStringList>

#include <functional>

class QApplication;
class WindowRegistry;

namespace Startup {

// Every window of the program, created in its fixed order.
void registerWindows(WindowRegistry &windows);

// What comes before the application object: the software renderer, and a
// file that may grow no further failing the write instead of ending the
// program.
void beforeApplication();
// What comes after it: pictures, fonts, Italian texts.
void prepareApplication(QApplication &app);
// The program's icon on every window.
void setWindowIcon(QApplication &app);

// Settles where the data are before any window reads them (DataFolder):
// the folder found, made ready for a first start, or the one the user
// chooses in the first-start window when none is found or the one found
// cannot be used. A folder the command line or the environment names that
// cannot be used is said in a message, and nothing opens. False when the
// program is to end.
bool settleDataFolder(const QStringList &arguments);

// Registers every window and shows the login window; the others are
// created once it has been drawn.
void showLogin(QApplication &app, WindowRegistry &windows);

// Runs the program to its end. started runs once the login window has been
// shown (programs that measure the start-up use it).
int run(int argc, char **argv, const std::function<void(WindowRegistry &)> &started = {});

} // namespace Startup
