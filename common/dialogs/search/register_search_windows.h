#pragma once

namespace rt {
class WindowClasses;
}

namespace common {

// w_comm_search. The notice it shows while it retrieves, w_message, is registered with the
// common windows.
void registerSearchWindows(rt::WindowClasses& classes);

} // namespace common
