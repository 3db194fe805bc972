#pragma once

namespace rt {
class WindowClasses;
}

namespace chrome {

// The tool-bar test frame w_main2 and the empty sheet w_test.
void registerToolbarDemoWindows(rt::WindowClasses& classes);

} // namespace chrome
