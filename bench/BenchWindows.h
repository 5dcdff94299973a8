// What the benchmarks of windows share: the platform seam answering every
// box at once, and the main() of a program whose windows run offscreen and
// that may also measure a peak-memory goal.
#pragma once

#include "BenchRatio.h"

#include "platform/PictureButton.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QByteArray>
#include <QString>

#include <cstring>
#include <functional>
#include <vector>

namespace BenchWindows {

// The picture command named name of window clicked, as the mouse clicks it.
inline void click(const QWidget &window, const QString &name)
{
    window.findChild<PictureButton *>(name)->click();
}

// The platform seam with every box answered at once and no modal window
// run, so that commands go on without a person.
class QuietPlatform : public Platform
{
public:
    QuietPlatform() { Platform::install(this); }
    ~QuietPlatform() override { Platform::install(nullptr); }
    Answer message(QWidget *, MessageKind, const QString &) override { return Answer::Ok; }
    QString openFileName(QWidget *, const FileDialogOptions &) override { return {}; }
    QString saveFileName(QWidget *, const FileDialogOptions &) override { return {}; }
    int execModal(QDialog *) override { return 0; }
    void shellOpen(const QString &) override {}
    QDate today() override { return QDate(2026, 3, 15); }
    Camera *createCamera(QObject *) override { return nullptr; }
};

struct PeakMemory
{
    // Runs in the fresh child process (argv: --peak-memory-child DIR),
    // building its own application.
    std::function<int(const QString &dir, char **argv)> child;
    // Runs in the parent (argv: --peak-memory) and starts the child.
    std::function<int(char **argv)> parent;
};

// Offscreen unless a platform is asked for; the timing goals, or with the
// arguments above the peak-memory goal.
inline int main(int argc, char **argv, const std::vector<BenchRatio::Goal> &goals,
                const PeakMemory &peakMemory = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (peakMemory.child && argc == 3 && std::strcmp(argv[1], "--peak-memory-child") == 0)
        return peakMemory.child(QString::fromLocal8Bit(argv[2]), argv);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    if (peakMemory.parent && argc == 2 && std::strcmp(argv[1], "--peak-memory") == 0)
        return peakMemory.parent(argv);
    return BenchRatio::runAndReport(argc, argv, goals);
}

} // namespace BenchWindows
