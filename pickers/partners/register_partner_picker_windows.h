#pragma once

namespace rt {
class WindowClasses;
}

namespace pickers {

// The partner picker w_sel_khxx.
void registerPartnerPickerWindows(rt::WindowClasses& classes);

} // namespace pickers
