#pragma once

namespace rt::list {
class ListControl;
}

namespace test {

// How far a grid list stands scrolled sideways, in pixels: its rows (the cells' scroll) and
// its headings. Both 0 when the list shows its left edge; equal whenever the headings stand
// over their columns.
struct SidewaysOffsets {
    int rows = -1;
    int headings = -1;
};
SidewaysOffsets sidewaysOffsets(const rt::list::ListControl& list);

} // namespace test
