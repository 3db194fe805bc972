#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

// The console report, and after it, for every task timed as "Store/<task>" and
// "Raw/<task>", the store's time over the raw time.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override;
    void Finalize() override;

private:
    std::map<std::string, double> m_store;      // milliseconds by task
    std::map<std::string, double> m_raw;
};

} // namespace bench
