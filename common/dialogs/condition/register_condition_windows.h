#pragma once

namespace rt {
class WindowClasses;
}

namespace common {

// w_lcondition. The notice it shows while it retrieves, w_message, is registered with the
// common windows.
void registerConditionWindows(rt::WindowClasses& classes);

} // namespace common
