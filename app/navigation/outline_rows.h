#pragma once

#include <map>

namespace rt::list {
class ListStore;
}

namespace app {

// The heights the outline gives rows of a tree list: a row shown as a child is 25 pixels
// high, a hidden one 0; a row the outline never touched keeps the band's height.
class RowHeights {
public:
    static constexpr int kUntouched = -1;

    int height(int row) const;
    void set(int row, int height) { m_heights[row] = height; }

private:
    std::map<int, int> m_heights;
};

// Expand and collapse over the columns `open` and `level` of a tree list, whose rows follow
// the outline order (a row's descendants directly after it, at greater levels). Both return 0.
// Expanding shows the direct children of `row` (each keeps its own open state); collapsing
// hides the whole subtree and marks every row of it collapsed.
int wf_expand_row(rt::list::ListStore& rows, RowHeights& heights, int row);
int wf_collapse_rows(rt::list::ListStore& rows, RowHeights& heights, int row);

} // namespace app
