#pragma once

namespace rt {
class WindowClasses;
}

namespace common {

// The older previews w_comm_preview and w_xstz_preview.
void registerPrinterWindows(rt::WindowClasses& classes);

} // namespace common
