#pragma once

namespace rt {
class WindowClasses;
}

namespace masterdata {

// The bank and cash account windows.
void registerAccountWindows(rt::WindowClasses& classes);

} // namespace masterdata
