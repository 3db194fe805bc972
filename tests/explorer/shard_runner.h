#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace explorer {

// What the watching process runs: each window with each seed in a process of its own (this
// program, started as `kestrava_explore <window> --seed N`), watched for a crash and for a step
// that does not end within `hangSeconds`; the findings printed with the window, the seed, the
// steps and the command that replays them.
struct ShardRun {
    QStringList windows;
    std::vector<unsigned> seeds;
    int hangSeconds = 10;
};

// Returns the number of explorations with findings.
int runShard(const ShardRun& run);

} // namespace explorer
