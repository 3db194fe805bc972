#include "ratio_reporter.h"

#include <cstdio>

namespace bench {
namespace {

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
    // With repetitions the median stands for the task, else its one run.
    for (const Run& run : reports) {
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.error_occurred || !(median || run.run_type == Run::RT_Iteration))
            continue;
        const std::string name = run.run_name.function_name;
        const std::size_t slash = name.find('/');
        if (slash == std::string::npos)
            continue;
        const std::string task = name.substr(slash + 1);
        std::map<std::string, double>* side = name.compare(0, slash, "Store") == 0 ? &m_store
            : name.compare(0, slash, "Raw") == 0                                 ? &m_raw
                                                                                 : nullptr;
        if (side && (median || run.repetitions <= 1))
            (*side)[task] = milliseconds(run);
    }
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::printf("\n%-28s %12s %12s %8s\n", "task", "store ms", "raw ms", "ratio");
    for (const auto& [task, store] : m_store) {
        const auto raw = m_raw.find(task);
        if (raw == m_raw.end())
            std::printf("%-28s %12.2f %12s %8s\n", task.c_str(), store, "-", "-");
        else
            std::printf("%-28s %12.2f %12.2f %8.2f\n", task.c_str(), store, raw->second, store / raw->second);
    }
}

} // namespace bench
