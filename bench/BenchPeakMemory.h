// Peak memory goals, measured in a fresh child process of the benchmark
// program, in which the step measured is the first large allocation: the
// child prints the growth of its peak resident memory and the size it is
// measured against, and the parent judges the ratio.
#pragma once

#include "BenchRatio.h"

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>

namespace BenchPeakMemory {

// The process's peak resident memory so far, in KiB.
inline long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// What the child prints: the growth and the size it is measured against
// in bytes, and how many items (lines, rows) the step produced.
inline void printChildResult(long growthKiB, qint64 size, int items)
{
    std::printf("%ld %lld %d\n", growthKiB * 1024, static_cast<long long>(size), items);
}

struct Goal
{
    const char *items;    // "lines", "rows"
    const char *size;     // what the growth is measured against
    const char *step;     // the step measured
    const char *measured; // the report's line
    double limit;
};

// Runs argv[0] --peak-memory-child dir and reports the ratio of the
// child's peak growth to its size; non-zero when the goal is missed.
inline int run(char **argv, const QString &dir, const Goal &goal)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--peak-memory-child"), dir});
    if (!child.waitForFinished(600'000) || child.exitCode() != 0) {
        std::fprintf(stderr, "the measuring process failed\n");
        return 1;
    }
    long long growth = 0;
    long long size = 0;
    int count = 0;
    if (std::sscanf(child.readAllStandardOutput().constData(), "%lld %lld %d", &growth, &size, &count) != 3 ||
        size <= 0)
        return 1;
    const double ratio = double(growth) / double(size);
    const bool ok = ratio <= goal.limit;
    std::printf("%s %d, %s %.1f MiB, peak growth %s %.1f MiB\n", goal.items, count, goal.size,
                size / 1048576.0, goal.step, growth / 1048576.0);
    std::printf("%-44s %-36s %8.2f %6.2f %s\n", goal.measured, goal.size, ratio, goal.limit,
                ok ? "ok" : "MISSED");
    return ok ? 0 : 1;
}

// The main of a benchmark without windows: with --peak-memory-child and
// its arguments (childArgc in all) the child's step, with --peak-memory
// the peak-memory goal, else the timing goals.
inline int main(int argc, char **argv, const std::vector<BenchRatio::Goal> &goals, int childArgc,
                int (*child)(int argc, char **argv), int (*parent)(char **argv))
{
    if (argc == childArgc && std::strcmp(argv[1], "--peak-memory-child") == 0)
        return child(argc, argv);
    int qtArgc = 1;
    QCoreApplication app(qtArgc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--peak-memory") == 0)
        return parent(argv);
    return BenchRatio::runAndReport(argc, argv, goals);
}

} // namespace BenchPeakMemory
