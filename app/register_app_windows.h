#pragma once

namespace rt {
class WindowClasses;
}

namespace app {

// The windows of the start-up: w_login and the frame w_main.
void registerAppWindows(rt::WindowClasses& classes);

} // namespace app
