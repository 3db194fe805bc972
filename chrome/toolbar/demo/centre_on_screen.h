#pragma once

namespace rt {
class Window;
}

namespace chrome {

// Places a window of its own in the middle of the screen; a sheet or a window on an unknown
// screen stays where it is.
void centreOnScreen(rt::Window& window);

} // namespace chrome
