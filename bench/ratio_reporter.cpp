/*
 * Collects benchmark times while the console report is printed and turns them into a table of
 * ratios at the end. ReportRuns stores the times of each reported group in m_times by task and
 * side, and Finalize reads that map, so it has to come after the last ReportRuns. isFloor picks
 * the sides to divide by, and milliseconds brings runs with different units to one scale.
 */
#include "ratio_reporter.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace bench {
namespace {

// "Floor", or a floor of its own kind: "Qt floor".
bool isFloor(const std::string& side)
{
    static const std::string kFloor = " floor";
    // Something must stand before the suffix, so " floor" alone does not count; in "Qt floor" the
    // last 6 of 8 bytes match.
    return side == "Floor"
        || (side.size() > kFloor.size() && side.compare(side.size() - kFloor.size(), kFloor.size(), kFloor) == 0);
}

double milliseconds(double time, benchmark::TimeUnit unit)
{
    switch (unit) {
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
        // Repeated runs arrive singly and as aggregates such as mean and median; taking just the
        // median leaves one figure for each side.
        if (run.error_occurred || !(median || (run.run_type == Run::RT_Iteration && run.repetitions <= 1)))
            continue;
        const std::string name = run.run_name.function_name;
        // The first slash splits the name, so "Floor/a/b" is side "Floor" and task "a/b".
        const std::size_t slash = name.find('/');
        if (slash != std::string::npos) {
            m_times[name.substr(slash + 1)][name.substr(0, slash)] = {
                milliseconds(run.GetAdjustedRealTime(), run.time_unit),
                milliseconds(run.GetAdjustedCPUTime(), run.time_unit)};
        }
    }
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    // The task column as wide as the longest task, so that the figures stand in columns.
    int width = 44;
    for (const auto& entry : m_times)
        width = std::max(width, int(entry.first.size()));
    std::printf("\n%-*s %-8s %-8s %10s %10s %7s %10s %10s %7s\n", width, "task", "side", "floor", "ms", "floor ms",
                "ratio", "cpu ms", "floor cpu", "cpu r.");
    for (const auto& [task, sides] : m_times) {
        // Floors are gathered first because the map sorts sides by name and a side may come before
        // its floor. A task with floors alone prints nothing.
        std::vector<std::pair<std::string, Times>> floors;
        for (const auto& [side, times] : sides) {
            if (isFloor(side))
                floors.emplace_back(side, times);
        }
        for (const auto& [side, times] : sides) {
            if (isFloor(side))
                continue;
            if (floors.empty())
                std::printf("%-*s %-8s %-8s %10.2f %10s %7s %10.2f %10s %7s\n", width, task.c_str(), side.c_str(),
                            "-", times.wall, "-", "-", times.cpu, "-", "-");
            // One line for each floor: 30 ms over a floor of 20 ms shows 1.50.
            for (const auto& [floor, floorTimes] : floors) {
                std::printf("%-*s %-8s %-8s %10.2f %10.2f %7.2f %10.2f %10.2f %7.2f\n", width, task.c_str(),
                            side.c_str(), floor.c_str(), times.wall, floorTimes.wall, times.wall / floorTimes.wall, times.cpu,
                            floorTimes.cpu, times.cpu / floorTimes.cpu);
            }
        }
    }
}

} // namespace bench
