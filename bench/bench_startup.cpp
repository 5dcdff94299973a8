// Start-up: from the start of the process to the login window on screen,
// against a minimal Qt Widgets program that shows one empty dialog. Each
// measure starts this same executable as a child in one of its roles;
// the child leaves as soon as its window has been exposed and painted, so
// both measures hold the process start, Qt's start-up and the first
// painting, and nothing of the shutdown. A third child, the dialog with one
// line of text, shows what any window with text costs.
#include "BenchRatio.h"

#include "app/Startup.h"
#include "app/WindowRegistry.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWindow>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char **environ;

namespace {

constexpr const char *kMinimal = "--child=minimal-dialog";
constexpr const char *kLabel = "--child=label-dialog";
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

// The empty dialog, or one with a single line of text: any text costs the
// loading of the system's font configuration, which the empty dialog skips.
int minimalDialog(int argc, char **argv, bool withText)
{
    QApplication app(argc, argv);
    QDialog dialog;
    if (withText)
        new QLabel(QStringLiteral("Immetti la password e premi OK."), &dialog);
    dialog.show();
    leaveWhenShown(&dialog);
    return app.exec();
}

int vallora(int argc, char **argv)
{
    return Startup::run(argc, argv, [](WindowRegistry &windows) { leaveWhenShown(windows.mainWindow()); });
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

constexpr int kRounds = 30;

// The three children are started in turn, round after round, so that
// whatever else the machine does weighs on all three alike; two rounds
// first warm the caches.
struct Samples
{
    std::vector<double> minimal, label, vallora;
};

const Samples &samples()
{
    static const Samples all = [] {
        Samples s;
        for (int round = -2; round < kRounds; ++round) {
            const double minimal = runChild(kMinimal);
            const double label = runChild(kLabel);
            const double login = runChild(kVallora);
            if (round < 0)
                continue;
            s.minimal.push_back(minimal);
            s.label.push_back(label);
            s.vallora.push_back(login);
        }
        return s;
    }();
    return all;
}

void replay(benchmark::State &state, const std::vector<double> &times)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const double seconds = times[i++ % times.size()];
        if (seconds < 0) {
            state.SkipWithError("the child did not show its window");
            break;
        }
        state.SetIterationTime(seconds);
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    state.counters["median_ms"] = sorted[sorted.size() / 2] * 1000;
}

void BM_MinimalDialogShown(benchmark::State &state)
{
    replay(state, samples().minimal);
}

void BM_LabelDialogShown(benchmark::State &state)
{
    replay(state, samples().label);
}

void BM_LoginWindowShown(benchmark::State &state)
{
    replay(state, samples().vallora);
}

BENCHMARK(BM_MinimalDialogShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kRounds);
BENCHMARK(BM_LabelDialogShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kRounds);
BENCHMARK(BM_LoginWindowShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kRounds);

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], kMinimal) == 0)
        return minimalDialog(argc, argv, false);
    if (argc > 1 && std::strcmp(argv[1], kLabel) == 0)
        return minimalDialog(argc, argv, true);
    if (argc > 1 && std::strcmp(argv[1], kVallora) == 0)
        return vallora(argc, argv);
    return BenchRatio::runAndReport(argc, argv,
                                    {{"BM_LoginWindowShown", "BM_MinimalDialogShown", 1.5},
                                     {"BM_LoginWindowShown", "BM_LabelDialogShown", 1.5}});
}
