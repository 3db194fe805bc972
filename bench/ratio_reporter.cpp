#include "ratio_reporter.h"

#include <cstdio>

namespace bench {
namespace {

const std::string kFloor = "Floor";

double milliseconds(const benchmark::BenchmarkReporter::Run& run)
{
    const double time = run.GetAdjustedRealTime();
    switch (run.time_unit) {
    case benchmark::kNanosecond: return time / 1e6;
    case benchmark::kMicrosecond: return time / 1e3;
    case benchmark::kMillisecond: return time;
    case benchmark::kSecond: return time * 1e3;
    }
    return time;
}

} // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& reports)
{
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) {
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.error_occurred || !(median || (run.run_type == Run::RT_Iteration && run.repetitions <= 1)))
            continue;
        const std::string name = run.run_name.function_name;
        const std::size_t slash = name.find('/');
        if (slash != std::string::npos)
            m_times[name.substr(slash + 1)][name.substr(0, slash)] = milliseconds(run);
    }
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::printf("\n%-40s %-10s %10s %10s %7s\n", "task", "side", "ms", "floor ms", "ratio");
    for (const auto& [task, sides] : m_times) {
        const auto floor = sides.find(kFloor);
        for (const auto& [side, time] : sides) {
            if (side == kFloor)
                continue;
            if (floor == sides.end())
                std::printf("%-40s %-10s %10.2f %10s %7s\n", task.c_str(), side.c_str(), time, "-", "-");
            else
                std::printf("%-40s %-10s %10.2f %10.2f %7.2f\n", task.c_str(), side.c_str(), time, floor->second,
                            time / floor->second);
        }
    }
}

} // namespace bench
