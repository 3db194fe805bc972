#pragma once

namespace rt {
class FrameWindow;
}

namespace app {

enum class SheetLayout {
    Tile,            // side by side in a grid
    Cascade,         // overlapping, each a step below and right of the one before
    TileHorizontal,  // full width, one above the other
};

// Rearranges the frame's sheets that are not minimised.
void arrangeSheets(rt::FrameWindow& frame, SheetLayout layout);

} // namespace app
