#pragma once

namespace rt {
class WindowClasses;
}

namespace masterdata {

// The places-of-origin window.
void registerOriginWindows(rt::WindowClasses& classes);

} // namespace masterdata
