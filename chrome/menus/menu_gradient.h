#pragma once

namespace chrome {

// One colour channel of the menu gradient at `column`: start + column × (end − start) /
// lastColumn, truncated toward zero. The fraction is taken against the last column counted
// from column 0, so a gradient shows the same colour at the same column wherever it starts.
// `lastColumn` must be above 0.
constexpr int gradientChannel(int start, int end, int column, int lastColumn)
{
    return static_cast<int>(start + double(column) * (end - start) / lastColumn);
}

} // namespace chrome
