#pragma once

namespace rt {
class WindowClasses;
}

namespace masterdata {

// The warehouse windows.
void registerWarehouseWindows(rt::WindowClasses& classes);

} // namespace masterdata
