#pragma once

namespace rt {
class Window;
}

namespace common {

// Moves a window of its own to the middle of the screen: x = (screen width − width) / 2 and
// likewise y, in layout units, truncated toward zero (a window larger than the screen
// overhangs both edges equally). False, and the window stays where it is, when the screen
// size cannot be read.
bool centreOnScreen(rt::Window& window);

} // namespace common
