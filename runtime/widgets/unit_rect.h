#pragma once

namespace rt::widgets {

// A position and size in layout units, as the system's declarations give them.
struct UnitRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const UnitRect&) const = default;
};

} // namespace rt::widgets
