// Runs the registered benchmarks and prints, after the usual table, the ratio
// of each measured benchmark to its baseline measured in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace BenchRatio {

// What a goal compares: the time on the clock, or the processor's time of
// the thread that runs the benchmark, for work whose clock time is mostly
// the disk's (a save's sync), which varies from run to run on its own.
enum class Time
{
    Clock,
    Processor
};

struct Goal
{
    std::string measured;
    std::string baseline;
    double limit; // the ratio must not exceed this
    Time time = Time::Clock;
};

class Recorder : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                times[key(run)] = run.GetAdjustedRealTime();
                processorTimes[key(run)] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
    std::map<std::string, double> processorTimes;

private:
    // The benchmark's name and arguments, without options such as min_time.
    static std::string key(const Run &run)
    {
        const auto &name = run.run_name;
        return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
    }
};

// Returns non-zero when a goal is missed, so scripts can notice.
inline int runAndReport(int argc, char **argv, const std::vector<Goal> &goals)
{
    benchmark::Initialize(&argc, argv);
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    int missed = 0;
    std::printf("\n%-44s %-36s %8s %6s\n", "measured", "baseline", "ratio", "goal");
    for (const Goal &g : goals) {
        const auto &times = g.time == Time::Processor ? recorder.processorTimes : recorder.times;
        const auto m = times.find(g.measured);
        const auto b = times.find(g.baseline);
        if (m == times.end() || b == times.end() || b->second <= 0)
            continue;
        const double ratio = m->second / b->second;
        const bool ok = ratio <= g.limit;
        missed += ok ? 0 : 1;
        std::printf("%-44s %-36s %8.2f %6.2f %s%s\n", g.measured.c_str(), g.baseline.c_str(), ratio, g.limit,
                    ok ? "ok" : "MISSED", g.time == Time::Processor ? " (processor time)" : "");
    }
    return missed == 0 ? 0 : 1;
}

} // namespace BenchRatio
