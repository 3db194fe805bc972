#pragma once

#include "ui/screen.h"

namespace rt {
class Window;
}

namespace app {

// Centres the window on the screen: X and Y become half of what the screen, in layout
// units, has beyond the window's outer width and height (its frame included), cut toward
// zero (common/windows/centre_on_screen.h). Nothing is clamped, so a window larger than the
// screen gets a negative place. With no screen to ask, the window stays where it is.
void gf_center_window(rt::Window& window);
// The same on a screen of the given size in layout units (unknown: the window stays).
void gf_center_window(rt::Window& window, const rt::ScreenSize& screenInUnits);

} // namespace app
