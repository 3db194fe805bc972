#pragma once

namespace rt {
class WindowClasses;
}

namespace app {

// Every window class of the program: calls the registration function of each folder.
void registerAllWindows(rt::WindowClasses& classes);

} // namespace app
