// Start-up: from the start of the process to the login window on screen,
// against a minimal Qt Widgets program that shows one empty dialog. Each
// iteration starts this same executable as a child in one of the two roles;
// the child leaves as soon as its window has been exposed and painted, so
// both measures hold the process start, Qt's start-up and the first
// painting, and nothing of the shutdown.
#include "BenchRatio.h"

#include "app/Password.h"
#include "app/Startup.h"
#include "app/WindowRegistry.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

extern char **environ;

namespace {

constexpr const char *kMinimal = "--child=minimal-dialog";
constexpr const char *kVallora = "--child=vallora";

// Ends the process once the window has been exposed and the paint that
// follows has run.
class LeaveWhenShown : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Expose)
            QTimer::singleShot(0, [] { std::_Exit(0); });
        return false;
    }
};

void leaveWhenShown(QWidget *window)
{
    window->windowHandle()->installEventFilter(new LeaveWhenShown(window));
}

int minimalDialog(int argc, char **argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.show();
    leaveWhenShown(&dialog);
    return app.exec();
}

int vallora(int argc, char **argv)
{
    return Startup::run(argc, argv, [](WindowRegistry &windows) { leaveWhenShown(windows.window<frmPassword>()); });
}

std::string ownPath()
{
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        std::abort();
    return std::string(path, std::size_t(n));
}

// Seconds from starting the child to its end; negative when it failed.
double runChild(const char *role)
{
    static const std::string exe = ownPath();
    char *args[] = {const_cast<char *>(exe.c_str()), const_cast<char *>(role), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, args, environ) != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void measure(benchmark::State &state, const char *role)
{
    for (auto _ : state) {
        const double seconds = runChild(role);
        if (seconds < 0) {
            state.SkipWithError("the child did not show its window");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_MinimalDialogShown(benchmark::State &state)
{
    measure(state, kMinimal);
}

void BM_LoginWindowShown(benchmark::State &state)
{
    measure(state, kVallora);
}

BENCHMARK(BM_MinimalDialogShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_LoginWindowShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], kMinimal) == 0)
        return minimalDialog(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], kVallora) == 0)
        return vallora(argc, argv);
    return BenchRatio::runAndReport(argc, argv, {{"BM_LoginWindowShown", "BM_MinimalDialogShown", 1.5}});
}
