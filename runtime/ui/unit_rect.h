#pragma once

namespace rt {

// A place in layout units, as the system's declarations give it: position relative to the
// parent's client area, then size.
struct UnitRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const UnitRect&, const UnitRect&) = default;
};

} // namespace rt
