#pragma once

#include "us_statusbar_panel.h"

#include <QLineF>
#include <QRectF>

#include <optional>
#include <vector>

namespace chrome {

// Where one panel's parts stand in the status bar, in layout units. The frame lines make the
// panel look sunken: top and left dark, bottom and right light.
struct PanelGeometry {
    int panel = 0;                 // counted from 1
    int x1 = 0;                    // left and right edge
    int x2 = 0;
    QRectF text;
    std::optional<QRectF> picture; // 16 x 16 pixels, when the panel has one
    QLineF bottom;
    QLineF left;
    QLineF right;
    QLineF top;
};

struct GripLine {
    int number = 0;                // 1, 2, 3, 5, 6, 7, 9, 10, 11
    QLineF line;
    bool light = false;
};

// Lays the first `count` panels out across a status bar `width` x `height` units from left
// to right, 3 pixels apart. A last panel while the window is not maximised leaves the lower
// right corner to the size grip.
std::vector<PanelGeometry> layOutPanels(const std::vector<us_statusbar_panel>& panels, int count, int width,
                                        int height, bool parentMaximized);

// The nine parallel lines of the size grip in the lower right corner.
std::vector<GripLine> resizeGripLines(int width, int height);

} // namespace chrome
