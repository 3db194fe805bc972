#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

// The console report, and after it, for every task timed as "Floor/<task>" (or beside a
// floor of its own kind, "Qt floor/<task>") and as "<side>/<task>" (Store, Triggers, …),
// the side's time over each floor's time, of the wall clock and of the CPU (the thread's,
// or the process's for a task registered with MeasureProcessCPUTime()): on a machine that
// others load too, the CPU ratio is the steadier. With repetitions the median stands for a
// task, else its one run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override;
    void Finalize() override;

private:
    struct Times {
        double wall = 0;    // milliseconds
        double cpu = 0;
    };
    // By task, then by side.
    std::map<std::string, std::map<std::string, Times>> m_times;
};

} // namespace bench
