#pragma once

namespace rt {
class Window;
}

namespace bench {

// Opens the window class `className` anew (closing one left open) and gives the window; ends
// the program when it does not open.
rt::Window& openAnew(const char* className);

} // namespace bench
