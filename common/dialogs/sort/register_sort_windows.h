#pragma once

namespace rt {
class WindowClasses;
}

namespace common {

// w_sort.
void registerSortWindows(rt::WindowClasses& classes);

} // namespace common
