#pragma once

namespace rt {
class WindowClasses;
}

namespace common {

// The splash, about, wait and notice windows.
void registerCommonWindows(rt::WindowClasses& classes);

} // namespace common
