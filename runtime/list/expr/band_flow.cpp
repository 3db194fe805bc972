/*
 * Builds the sequence of bands for a list by walking its rows once and comparing each row with the
 * group ranges that EvalContext reports. The `has` callback is asked once per band before the
 * walk, and its answers decide what is emitted. With one level, all bands present and groups of
 * rows 1-2 and 3, the result is header 1, detail 1, detail 2, trailer 2, header 3, detail 3,
 * trailer 3, summary 3.
 */
#include "band_flow.h"

#include "eval_context.h"

namespace rt::expr {

std::vector<FlowBand> bandFlow(const EvalContext& rows, int levels, const HasBand& has)
{
    using Kind = FlowBand::Kind;
    std::vector<FlowBand> flow;
    // Levels count from 1, so the vectors have one extra slot and index 0 stays unused.
    std::vector<bool> headers(size_t(levels) + 1, false);
    std::vector<bool> trailers(size_t(levels) + 1, false);
    bool anyGroupBand = false;
    for (int level = 1; level <= levels; ++level) {
        headers[size_t(level)] = has(Kind::GroupHeader, level);
        trailers[size_t(level)] = has(Kind::GroupTrailer, level);
        anyGroupBand = anyGroupBand || headers[size_t(level)] || trailers[size_t(level)];
    }
    const bool details = has(Kind::Detail, 0);
    const int count = rows.rowCount();
    flow.reserve(size_t(count) + 1);
    std::vector<bool> starts(size_t(levels) + 1, false);
    for (int row = 1; row <= count; ++row) {
        // Group ranges are not looked up at all when no group band would be shown.
        if (anyGroupBand) {
            for (int level = 1; level <= levels; ++level) {
                const std::optional<RowRange> range = rows.groupRange(level, row);
                starts[size_t(level)] = range && range->first == row;
            }
            if (row > 1) {
                // A group starting at this row means the previous one of that level ended at row -
                // 1, provided that row belonged to a group.
                for (int level = levels; level >= 1; --level)
                    if (trailers[size_t(level)] && starts[size_t(level)] && rows.groupRange(level, row - 1))
                        flow.push_back({Kind::GroupTrailer, level, row - 1});
            }
            for (int level = 1; level <= levels; ++level)
                if (headers[size_t(level)] && starts[size_t(level)])
                    flow.push_back({Kind::GroupHeader, level, row});
        }
        if (details)
            flow.push_back({Kind::Detail, 0, row});
    }
    // No later row exists to close the last groups, so their trailers are added here.
    for (int level = levels; level >= 1; --level)
        if (count > 0 && trailers[size_t(level)] && rows.groupRange(level, count))
            flow.push_back({Kind::GroupTrailer, level, count});
    if (has(Kind::Summary, 0))
        flow.push_back({Kind::Summary, 0, count});
    return flow;
}

} // namespace rt::expr
