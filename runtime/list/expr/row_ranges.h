#pragma once

#include "row_range.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace rt::expr {

// The range of `ranges`, sorted by first row and not overlapping, that holds `row`.
inline std::optional<RowRange> rangeHolding(const std::vector<RowRange>& ranges, int row)
{
    const auto found = std::upper_bound(ranges.begin(), ranges.end(), row,
                                        [](int r, const RowRange& range) { return r < range.first; });
    if (found == ranges.begin())
        return std::nullopt;
    const RowRange& candidate = *std::prev(found);
    if (!candidate.contains(row))
        return std::nullopt;
    return candidate;
}

} // namespace rt::expr
