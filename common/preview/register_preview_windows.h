#pragma once

namespace rt {
class WindowClasses;
}

namespace common {

// w_preview and w_btsz.
void registerPreviewWindows(rt::WindowClasses& classes);

} // namespace common
