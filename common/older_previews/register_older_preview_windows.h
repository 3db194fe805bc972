#pragma once

namespace rt {
class WindowClasses;
}

namespace common {

// The older previews w_comm_preview and w_xstz_preview.
void registerOlderPreviewWindows(rt::WindowClasses& classes);

} // namespace common
