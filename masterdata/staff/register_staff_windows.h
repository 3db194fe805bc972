#pragma once

namespace rt {
class WindowClasses;
}

namespace masterdata {

// The staff list w_ywyxx and its entry dialog w_ywyxxlr.
void registerStaffWindows(rt::WindowClasses& classes);

} // namespace masterdata
