#pragma once

namespace rt {
class WindowClasses;
}

namespace common {

// w_filter.
void registerFilterWindows(rt::WindowClasses& classes);

} // namespace common
