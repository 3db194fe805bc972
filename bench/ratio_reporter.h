#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

// The console report, and after it, for every task timed as "Floor/<task>" and as
// "<side>/<task>" (Store, Triggers, …), the side's time over the floor's time. With
// repetitions the median stands for a task, else its one run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override;
    void Finalize() override;

private:
    // Milliseconds by task, then by side.
    std::map<std::string, std::map<std::string, double>> m_times;
};

} // namespace bench
