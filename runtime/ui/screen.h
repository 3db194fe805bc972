#pragma once

namespace rt {

// Width and height of the primary screen; both -1 when there is no screen to ask.
struct ScreenSize {
    int width = -1;
    int height = -1;

    bool isKnown() const { return width >= 0 && height >= 0; }
};

ScreenSize screenSizeInPixels();
// The same in layout units, for placing windows (centring: x = (screen width - width) / 2).
ScreenSize screenSizeInUnits();

} // namespace rt
