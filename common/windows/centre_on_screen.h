#pragma once

#include "ui/screen.h"

namespace rt {
class Window;
}

namespace common {

// Moves a window of its own to the middle of the screen by its outer size, the frame the
// window manager draws around it included: x = (screen width − outer width) / 2 and likewise y,
// in layout units, truncated toward zero (a window larger than the screen overhangs both edges
// equally). False, and the window stays where it is, when the screen size cannot be read.
bool centreOnScreen(rt::Window& window);
// The same on a screen of the given size in layout units.
bool centreOnScreen(rt::Window& window, const rt::ScreenSize& screenInUnits);

} // namespace common
