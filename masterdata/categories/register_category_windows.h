#pragma once

namespace rt {
class WindowClasses;
}

namespace masterdata {

// The product category windows.
void registerCategoryWindows(rt::WindowClasses& classes);

} // namespace masterdata
